/*
 * Converts between stored colour values and Qt colours, and applies them to controls. A setter
 * keeps the raw value as a dynamic property and puts the resolved colour into the control's
 * palette; a getter prefers the property and falls back to the palette. Both choose the palette
 * role through the same test, so they address the same colour.
 */
#include "platform/colors.h"
#include "platform/controls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace flexin::platform {

namespace {

constexpr const char* kColorProperty = "Color";
constexpr const char* kFontColorProperty = "FontColor";

QColor SystemColor(TColor color) {
    // The application's palette is used, not a control's, so colours set on single controls do not
    // feed back into system colours.
    const QPalette palette = QApplication::palette();
    switch (color & 0xFF) {
    case 2: return palette.color(QPalette::Active, QPalette::Highlight);
    case 4: return palette.color(QPalette::Button);
    case 5: return palette.color(QPalette::Base);
    case 8: return palette.color(QPalette::Text);
    case 9: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case 10: return palette.color(QPalette::Window);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
    }
}

bool UsesBaseRole(const QWidget* control) {
    return qobject_cast<const QAbstractScrollArea*>(control) || qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const Memo*>(control);
}

}  // namespace

QColor ToQColor(TColor color) {
    // The flag must be tested first, since a system colour's low byte is an index and not red.
    // Otherwise red is the lowest byte: 0x0000FF gives (255, 0, 0).
    if (color & kSystemColor) return SystemColor(color);
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color) {
    // Alpha is dropped, and the result never carries the system colour flag.
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

void SetColor(QWidget* control, TColor color) {
    control->setProperty(kColorProperty, static_cast<qulonglong>(color));
    QPalette palette = control->palette();
    const QColor c = ToQColor(color);
    if (UsesBaseRole(control)) {
        palette.setColor(QPalette::Base, c);
    } else {
        palette.setColor(QPalette::Window, c);
        // A plain widget does not paint its Window colour by itself unless this is on.
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

void SetFontColor(QWidget* control, TColor color) {
    control->setProperty(kFontColorProperty, static_cast<qulonglong>(color));
    QPalette palette = control->palette();
    const QColor c = ToQColor(color);
    palette.setColor(UsesBaseRole(control) ? QPalette::Text : QPalette::WindowText, c);
    control->setPalette(palette);
}

TColor Color(const QWidget* control) {
    const QVariant v = control->property(kColorProperty);
    // The palette holds only the resolved colour, so without the property clWindow would read back
    // as a plain RGB value.
    if (v.isValid()) return static_cast<TColor>(v.toULongLong());
    return FromQColor(control->palette().color(UsesBaseRole(control) ? QPalette::Base : QPalette::Window));
}

TColor FontColor(const QWidget* control) {
    const QVariant v = control->property(kFontColorProperty);
    if (v.isValid()) return static_cast<TColor>(v.toULongLong());
    return FromQColor(control->palette().color(UsesBaseRole(control) ? QPalette::Text : QPalette::WindowText));
}

}  // namespace flexin::platform
