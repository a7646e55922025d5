#include "platform/system.h"

#include <QApplication>
#include <QGuiApplication>

namespace flexin::platform {

QFont ResolveFont(const QString& name, int pixelSize, bool bold) {
    QString family = name;
    if (name == QLatin1String("MS Sans Serif")) {
        family = QStringLiteral("DejaVu Sans");
    } else if (name == QLatin1String("Arial Black")) {
        family = QStringLiteral("DejaVu Sans");
        bold = true;
    }
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption,
               QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
    QMessageBox box(icon, caption, text, buttons, parent);
    return box.exec();
}

void Beep() { QApplication::beep(); }

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace flexin::platform
