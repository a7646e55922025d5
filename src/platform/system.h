// Fonts, message boxes, the wait cursor and the beep.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QWidget;

namespace flexin::platform {

// "MS Sans Serif" and "Arial Black" stand for fonts that are installed
// everywhere we run; other names are taken as they are.
QFont ResolveFont(const QString& name, int pixelSize, bool bold = false);
// The forms' font, "MS Sans Serif", at `pixelSize`; the forms are laid out
// for kDesignFontPixels.
inline constexpr int kDesignFontPixels = 11;
QFont DefaultFont(int pixelSize);
// The largest horizontal advance of `texts` in `font`, as measuring each
// with QFontMetrics would give; 0 for none.
int WidestAdvance(const QFont& font, const QStringList& texts);

int MessageBox(QWidget* parent, const QString& text, const QString& caption, QMessageBox::StandardButtons buttons,
               QMessageBox::Icon icon);
// A standard button named for what it does: the answer stays the standard
// button, the caption says what it does (empty: the standard caption).
struct NamedButton {
    QMessageBox::StandardButton button;
    QString text;
};
// A question whose buttons are named; Enter presses `defaultButton`.
int MessageBox(QWidget* parent, const QString& text, const QString& caption, QMessageBox::Icon icon,
               const QList<NamedButton>& buttons, QMessageBox::StandardButton defaultButton);
// Widens a message box so that its whole title shows.
void FitTitle(QMessageBox& box);

// What a message box was asked to show.
struct MessageBoxRequest {
    QWidget* parent;
    QString text;
    QString caption;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    // The captions of named buttons; empty for standard captions.
    QList<NamedButton> names;
    QMessageBox::StandardButton defaultButton;
};
// While a hook is set, MessageBox hands it the request and returns its
// answer instead of showing a box, so that callers can be driven without
// a modal loop. Returns the hook it replaces; an empty hook shows boxes.
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// False, after a warning box, when one of `texts` holds characters the
// verb list cannot store; `format` names them at its "%s".
bool CheckStorable(QWidget* parent, const QString& format, const QString& caption,
                   std::initializer_list<QString> texts);

void Beep();

// A dialog opened again appears where the user last left it; Qt would
// centre it over its parent on every show.
void KeepPlaceWhenReopened(QWidget* dialog);

// The hourglass for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace flexin::platform
