#include "platform/system.h"

#include <QApplication>
#include <QGuiApplication>
#include <utility>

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

namespace {

class PlaceKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Marked as placed, it shows again at its last geometry.
        if (event->type() == QEvent::Hide && watched->isWidgetType())
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_Moved);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void KeepPlaceWhenReopened(QWidget* dialog) { dialog->installEventFilter(new PlaceKeeper(dialog)); }

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}
}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) { return std::exchange(Hook(), std::move(hook)); }

int MessageBox(QWidget* parent, const QString& text, const QString& caption,
               QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
    if (const MessageBoxHook& hook = Hook()) return hook({parent, text, caption, buttons, icon});
    QMessageBox box(icon, caption, text, buttons, parent);
    return box.exec();
}

void Beep() { QApplication::beep(); }

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace flexin::platform
