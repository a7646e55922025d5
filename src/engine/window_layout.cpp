#include "engine/window_layout.h"

#include <algorithm>
#include <cmath>

namespace flexin {

namespace {

constexpr int kOverlapGap = 10;

// One pass over every pair; true when a window moved.
bool ResolveOverlapsOnce(std::array<TenseWindowLayout, kTenseWindowCount>& layout) {
    bool moved = false;
    for (std::size_t a = 0; a < layout.size(); ++a) {
        for (std::size_t b = 0; b < layout.size(); ++b) {
            if (b == a) continue;
            const TenseWindowLayout& A = layout[a];
            const TenseWindowLayout& B = layout[b];
            if (A.top <= B.top && B.top <= A.top + A.height && A.left <= B.left && B.left <= A.left + A.width) {
                const std::int16_t x = B.left;
                const auto to = static_cast<std::int16_t>(A.left + A.width + kOverlapGap);
                for (std::size_t k = b; k < layout.size(); ++k) {
                    if (layout[k].left == x) layout[k].left = to;
                }
                moved = true;
            }
        }
    }
    return moved;
}

}  // namespace

void ScalePlaces(const std::array<TenseWindowLayout, kTenseWindowCount>& before,
                 std::array<TenseWindowLayout, kTenseWindowCount>& after) {
    double x = 0, y = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before[i].width > 0) x = std::max(x, double(after[i].width) / before[i].width);
        if (before[i].height > 0) y = std::max(y, double(after[i].height) / before[i].height);
    }
    if (x <= 0 || y <= 0) return;
    for (std::size_t i = 0; i < after.size(); ++i) {
        after[i].left = static_cast<std::int16_t>(std::ceil(before[i].left * x));
        after[i].top = static_cast<std::int16_t>(std::ceil(before[i].top * y));
    }
}

void ResolveOverlaps(std::array<TenseWindowLayout, kTenseWindowCount>& layout) {
    // A window moved late in a pass can come to cover a neighbour that was
    // placed beside it earlier, so passes repeat until nothing moves.
    // Windows only move right; the bound stops a pathological table.
    for (std::size_t pass = 0; pass < layout.size() && ResolveOverlapsOnce(layout); ++pass) {
    }
}

}  // namespace flexin
