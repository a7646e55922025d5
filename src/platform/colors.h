// Colours as the core stores them: 0x00BBGGRR, or a system colour
// (high bit set, low byte the system colour index) that follows the palette.
#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

namespace flexin::platform {

using TColor = std::uint32_t;

inline constexpr TColor kSystemColor = 0x80000000;
inline constexpr TColor clActiveCaption = kSystemColor | 2;
inline constexpr TColor clMenu = kSystemColor | 4;
inline constexpr TColor clWindow = kSystemColor | 5;
inline constexpr TColor clWindowText = kSystemColor | 8;
inline constexpr TColor clCaptionText = kSystemColor | 9;
inline constexpr TColor clActiveBorder = kSystemColor | 10;
inline constexpr TColor clInfoBk = kSystemColor | 24;

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// Background (panels, labels: Window role; edits and memos: Base role) and
// font colour of a control. The value set is kept so that it reads back
// exactly, system colours included.
void SetColor(QWidget* control, TColor color);
void SetFontColor(QWidget* control, TColor color);
TColor Color(const QWidget* control);
TColor FontColor(const QWidget* control);

}  // namespace flexin::platform
