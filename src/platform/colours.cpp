#include "platform/colours.h"
#include "platform/controls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace flexin::platform {

namespace {

constexpr const char* kColourProperty = "Color";
constexpr const char* kFontColourProperty = "FontColor";

QColor SystemColour(TColour colour) {
    const QPalette palette = QApplication::palette();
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
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

TColour FromQColor(const QColor& colour) {
    return static_cast<TColour>(colour.red()) | static_cast<TColour>(colour.green()) << 8 |
           static_cast<TColour>(colour.blue()) << 16;
}

void SetColour(QWidget* control, TColour colour) {
    control->setProperty(kColourProperty, static_cast<qulonglong>(colour));
    QPalette palette = control->palette();
    const QColor c = ToQColor(colour);
    if (UsesBaseRole(control)) {
        palette.setColor(QPalette::Base, c);
    } else {
        palette.setColor(QPalette::Window, c);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

void SetFontColour(QWidget* control, TColour colour) {
    control->setProperty(kFontColourProperty, static_cast<qulonglong>(colour));
    QPalette palette = control->palette();
    const QColor c = ToQColor(colour);
    palette.setColor(UsesBaseRole(control) ? QPalette::Text : QPalette::WindowText, c);
    control->setPalette(palette);
}

void SetColours(QWidget* control, TColour colour, TColour fontColour) {
    control->setProperty(kColourProperty, static_cast<qulonglong>(colour));
    control->setProperty(kFontColourProperty, static_cast<qulonglong>(fontColour));
    QPalette palette = control->palette();
    const bool base = UsesBaseRole(control);
    palette.setColor(base ? QPalette::Base : QPalette::Window, ToQColor(colour));
    palette.setColor(base ? QPalette::Text : QPalette::WindowText, ToQColor(fontColour));
    if (!base) control->setAutoFillBackground(true);
    control->setPalette(palette);
}

TColour Colour(const QWidget* control) {
    const QVariant v = control->property(kColourProperty);
    if (v.isValid()) return static_cast<TColour>(v.toULongLong());
    return FromQColor(control->palette().color(UsesBaseRole(control) ? QPalette::Base : QPalette::Window));
}

TColour FontColour(const QWidget* control) {
    const QVariant v = control->property(kFontColourProperty);
    if (v.isValid()) return static_cast<TColour>(v.toULongLong());
    return FromQColor(control->palette().color(UsesBaseRole(control) ? QPalette::Text : QPalette::WindowText));
}

}  // namespace flexin::platform
