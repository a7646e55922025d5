/*
 * Spreads progress steps over a list's entries and moves covered tense windows aside.
 */
#include "forms/layout_rules.h"

namespace flexin {

namespace {
constexpr int kListFillSteps = 58;
constexpr int kOverlapGap = 10;
}  // namespace

// One step falls due per count / 58 + 1 entries, and one more for a remainder: 580 entries give 52
// steps, 57 entries give 57 + 1.
void StepListFill(int count, const ProgressStep& progress) {
    if (!progress) return;
    const int s = count / kListFillSteps;
    int countdown = s;
    for (int i = 0; i < count; ++i) {
        if (countdown > 0) {
            --countdown;
        } else {
            countdown = s;
            progress(1);
        }
    }
    if (count % kListFillSteps != 0) progress(1);
}

void ResolveOverlaps(std::array<TenseWindowLayout, kTenseWindowCount>& layout) {
    for (std::size_t a = 0; a < layout.size(); ++a) {
        for (std::size_t b = 0; b < layout.size(); ++b) {
            if (b == a) continue;
            const TenseWindowLayout& A = layout[a];
            const TenseWindowLayout& B = layout[b];
            if (A.top <= B.top && B.top <= A.top + A.height && A.left <= B.left && B.left <= A.left + A.width) {
                // B refers into layout, so its old left is copied before the loop overwrites it at
                // k = b. With A at 0 and 120 wide, a B at 100 moves to 130, and so does each later
                // window whose left is 100.
                const std::int16_t x = B.left;
                const auto moved = static_cast<std::int16_t>(A.left + A.width + kOverlapGap);
                for (std::size_t k = b; k < layout.size(); ++k) {
                    if (layout[k].left == x) layout[k].left = moved;
                }
            }
        }
    }
}

}  // namespace flexin
