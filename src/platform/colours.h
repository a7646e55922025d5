// Colours as the core stores them: 0x00BBGGRR, or a system colour
// (high bit set, low byte the system colour index) that follows the palette.
#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

namespace flexin::platform {

using TColour = std::uint32_t;

inline constexpr TColour kSystemColour = 0x80000000;
inline constexpr TColour clActiveCaption = kSystemColour | 2;
inline constexpr TColour clMenu = kSystemColour | 4;
inline constexpr TColour clWindow = kSystemColour | 5;
inline constexpr TColour clWindowText = kSystemColour | 8;
inline constexpr TColour clCaptionText = kSystemColour | 9;
inline constexpr TColour clActiveBorder = kSystemColour | 10;
inline constexpr TColour clInfoBk = kSystemColour | 24;

QColor ToQColor(TColour colour);
TColour FromQColor(const QColor& colour);

// Background (panels, labels: Window role; edits and memos: Base role) and
// font colour of a control. The value set is kept so that it reads back
// exactly, system colours included.
void SetColour(QWidget* control, TColour colour);
void SetFontColour(QWidget* control, TColour colour);
// Both at once: the control and its children take one new palette, not two.
void SetColours(QWidget* control, TColour colour, TColour fontColour);
TColour Colour(const QWidget* control);
TColour FontColour(const QWidget* control);

}  // namespace flexin::platform
