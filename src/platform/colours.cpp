/*
 * Translates between stored colour values and Qt colours, and applies them to controls. A setter
 * keeps the raw value in a dynamic property and puts the resolved colour in the control's palette;
 * the getters prefer the property and fall back to the palette. Setters and getters choose the
 * palette role through the same test, so both look at the same place.
 */
#include "platform/colours.h"
#include "platform/controls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <optional>

namespace flexin::platform {

namespace {

constexpr const char* kColourProperty = "Color";
constexpr const char* kFontColourProperty = "FontColor";

QColor SystemColour(TColour colour) {
    // Resolved against the application palette as it is at the time of the call.
    const QPalette palette = QApplication::palette();
    // Only the low byte selects: clInfoBk is 0x80000018, and 0x18 is 24, the tool tip base. An
    // index without a case gets the window colour.
    switch (colour & 0xFF) {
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

QColor ToQColor(TColour colour) {
    if (colour & kSystemColour) return SystemColour(colour);
    // Red sits in the lowest byte: 0x00112233 gives red 0x33, green 0x22, blue 0x11.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

TColour FromQColor(const QColor& colour) {
    // Alpha is dropped and the system bit is never set, so a system colour can't be recovered from
    // a QColor. Red 1, green 2, blue 3 gives 0x00030201.
    return static_cast<TColour>(colour.red()) | static_cast<TColour>(colour.green()) << 8 |
           static_cast<TColour>(colour.blue()) << 16;
}

namespace {

// Either colour or both in one new palette: each palette change goes to the
// control and all its children.
void ApplyColours(QWidget* control, std::optional<TColour> colour, std::optional<TColour> fontColour) {
    // Starts from the control's present palette, so a colour not passed in keeps its value.
    QPalette palette = control->palette();
    const bool base = UsesBaseRole(control);
    if (colour) {
        // The unresolved value is stored, as the palette below receives plain RGB only.
        control->setProperty(kColourProperty, static_cast<qulonglong>(*colour));
        palette.setColor(base ? QPalette::Base : QPalette::Window, ToQColor(*colour));
        // Qt doesn't by itself fill a child widget's background with the Window role, so the
        // colour might not show without this.
        if (!base) control->setAutoFillBackground(true);
    }
    if (fontColour) {
        control->setProperty(kFontColourProperty, static_cast<qulonglong>(*fontColour));
        palette.setColor(base ? QPalette::Text : QPalette::WindowText, ToQColor(*fontColour));
    }
    control->setPalette(palette);
}

}  // namespace

void SetColour(QWidget* control, TColour colour) { ApplyColours(control, colour, std::nullopt); }

void SetFontColour(QWidget* control, TColour colour) { ApplyColours(control, std::nullopt, colour); }

void SetColours(QWidget* control, TColour colour, TColour fontColour) { ApplyColours(control, colour, fontColour); }

TColour Colour(const QWidget* control) {
    const QVariant v = control->property(kColourProperty);
    // Validity is tested rather than the value, because black is 0 and still counts as set.
    if (v.isValid()) return static_cast<TColour>(v.toULongLong());
    return FromQColor(control->palette().color(UsesBaseRole(control) ? QPalette::Base : QPalette::Window));
}

TColour FontColour(const QWidget* control) {
    const QVariant v = control->property(kFontColourProperty);
    if (v.isValid()) return static_cast<TColour>(v.toULongLong());
    // Reached when no font colour was set here; the result is then plain RGB, even where the
    // palette entry came from a system colour.
    return FromQColor(control->palette().color(UsesBaseRole(control) ? QPalette::Text : QPalette::WindowText));
}

}  // namespace flexin::platform
