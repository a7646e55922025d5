#include "vgl.h"

#include <algorithm>

#include "pattern.h"

namespace flexin {

void SortRegelliste(Vglliste& list) {
    std::stable_sort(list.begin(), list.end(), [](const Vgl& x, const Vgl& y) {
        return ComparePatterns(x.pattern, y.pattern) < 0;
    });
}

}  // namespace flexin
