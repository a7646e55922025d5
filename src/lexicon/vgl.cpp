#include "vgl.h"

#include <algorithm>

#include "pattern.h"

namespace flexin {

void SortRegelliste(Vglliste& list) {
    std::stable_sort(list.begin(), list.end(), [](const Vgl& x, const Vgl& y) {
        return ComparePatterns(x.pattern, y.pattern) < 0;
    });
}

std::optional<std::size_t> FirstMatchingEntry(const Vglliste& list, std::string_view verb) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (MatchPattern(verb, list[i].pattern).matched()) return i;
    return std::nullopt;
}

}  // namespace flexin
