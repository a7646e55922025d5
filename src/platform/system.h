// Fonts, message boxes, the wait cursor and the beep.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>

class QWidget;

namespace flexin::platform {

// "MS Sans Serif" and "Arial Black" stand for fonts that are installed
// everywhere we run; other names are taken as they are.
QFont ResolveFont(const QString& name, int pixelSize, bool bold = false);

int MessageBox(QWidget* parent, const QString& text, const QString& caption,
               QMessageBox::StandardButtons buttons, QMessageBox::Icon icon);

void Beep();

// The hourglass for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace flexin::platform
