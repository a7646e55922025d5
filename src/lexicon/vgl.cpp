#include "vgl.h"

#include <algorithm>

#include "pattern.h"

namespace flexin {

void SortRegelliste(Vglliste& list) {
    // Sorted as pointers and moved into place once: a stable sort of the
    // entries themselves would move them at every merge.
    std::vector<Vgl*> order(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) order[i] = &list[i];
    std::stable_sort(order.begin(), order.end(),
                     [](const Vgl* x, const Vgl* y) { return ComparePatterns(x->pattern, y->pattern) < 0; });
    Vglliste sorted;
    sorted.reserve(list.size());
    for (Vgl* entry : order) sorted.push_back(std::move(*entry));
    list = std::move(sorted);
}

std::optional<std::size_t> FirstMatchingEntry(const Vglliste& list, std::string_view verb) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (MatchPattern(verb, list[i].pattern).matched()) return i;
    return std::nullopt;
}

}  // namespace flexin
