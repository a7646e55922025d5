#include "config/tense_window_layout.h"

#include <algorithm>
#include <cmath>

namespace flexin::config {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr TenseWindowColours kTeal{0x808000, kWhite, kBlack, 0xFFFF00};
constexpr TenseWindowColours kOlive{0x008080, kWhite, kBlack, 0x00FFFF};
constexpr TenseWindowColours kGreen{0x008000, kWhite, kBlack, 0x00FF00};
constexpr TenseWindowColours kNavy{0x800000, kWhite, kBlack, 0xFF0000};
constexpr TenseWindowColours kMaroon{0x000080, kWhite, kBlack, 0x0000FF};

// In the order of the engine's windows, named by their memos.
constexpr TenseWindowPlaces kDesignPlaces = {{
    {1, 40, 8, kTeal, 0, 0},       // FIpre
    {1, 145, 8, kOlive, 0, 0},     // FIimp
    {170, 40, 12, kOlive, 0, 0},   // FIplus
    {170, 145, 8, kOlive, 0, 0},   // FIpas
    {340, 145, 12, kOlive, 0, 0},  // FIpasa
    {535, 145, 12, kOlive, 0, 0},  // FIpasc
    {170, 250, 8, kGreen, 0, 0},   // FIfut
    {340, 250, 12, kGreen, 0, 0},  // FIfuta
    {535, 250, 12, kGreen, 0, 0},  // FIfutc
    {210, 355, 14, kTeal, 0, 0},   // FSpre
    {210, 460, 14, kOlive, 0, 0},  // FSimp
    {380, 1, 3, kTeal, 0, 0},      // FPpre
    {535, 1, 6, kOlive, 0, 0},     // FPpas
    {375, 80, 6, kNavy, 0, 0},     // FIMpre
    {535, 80, 6, kMaroon, 0, 0},   // FIMpas
    {420, 460, 18, kOlive, 0, 0},  // FSpas
    {420, 355, 18, kOlive, 0, 0},  // FSplus
    {1, 250, 8, kTeal, 0, 0},      // FCpre
    {1, 355, 14, kOlive, 0, 0},    // FCpas1
    {1, 460, 14, kOlive, 0, 0},    // FCpas2
    {30, 1, 3, kTeal, 0, 0},       // FINpre
    {170, 1, 6, kOlive, 0, 0},     // FINpas
}};

constexpr int kOverlapGap = 10;

// One pass over every pair; true when a window moved.
bool ResolveOverlapsOnce(TenseWindowPlaces& layout) {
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

TenseWindowPlaces DefaultTenseWindowLayout() { return kDesignPlaces; }

void ScalePlaces(const TenseWindowPlaces& before, TenseWindowPlaces& after) {
    double x = 0, y = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i].sizedByUser) continue;
        if (before[i].width > 0) x = std::max(x, double(after[i].width) / before[i].width);
        if (before[i].height > 0) y = std::max(y, double(after[i].height) / before[i].height);
    }
    if (x <= 0 || y <= 0) return;
    const auto scaled = [](int value, double by) { return static_cast<std::int16_t>(std::ceil(value * by)); };
    for (std::size_t i = 0; i < after.size(); ++i) {
        after[i].left = scaled(before[i].left, x);
        after[i].top = scaled(before[i].top, y);
        if (after[i].sizedByUser) {
            after[i].width = scaled(before[i].width, x);
            after[i].height = scaled(before[i].height, y);
        }
    }
}

void DoubleTops(TenseWindowPlaces& layout) {
    for (TenseWindowLayout& entry : layout) entry.top = static_cast<std::int16_t>(2 * entry.top);
}

void HalveTops(TenseWindowPlaces& layout) {
    for (TenseWindowLayout& entry : layout) entry.top = static_cast<std::int16_t>((entry.top + 1) / 2);
}

void ResolveOverlaps(TenseWindowPlaces& layout) {
    // A window moved late in a pass can come to cover a neighbour that was
    // placed beside it earlier, so passes repeat until nothing moves.
    // Windows only move right; the bound stops a pathological table.
    for (std::size_t pass = 0; pass < layout.size() && ResolveOverlapsOnce(layout); ++pass) {}
}

}  // namespace flexin::config
