#include "platform/components.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QWidget>

namespace flexin::platform {

int Tag(const QObject* component) { return component->property("Tag").toInt(); }

void SetTag(QObject* component, int tag) { component->setProperty("Tag", tag); }

QString ShortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QObject* component, const QString& hint) {
    component->setProperty("Hint", hint);
    if (auto* widget = qobject_cast<QWidget*>(component)) {
        widget->setToolTip(ShortHint(hint));
        widget->setStatusTip(LongHint(hint));
    } else if (auto* action = qobject_cast<QAction*>(component)) {
        action->setToolTip(ShortHint(hint));
        action->setStatusTip(LongHint(hint));
    }
}

QString Hint(const QObject* component) {
    // SetHint makes it a dynamic property: looked for there first, rather
    // than among every property the classes declare, which most objects
    // without a hint would cost.
    if (!component->dynamicPropertyNames().contains("Hint")) return {};
    return component->property("Hint").toString();
}

void SetHelpContext(QObject* component, int context) { component->setProperty("HelpContext", context); }

HintHandler::HintHandler(std::function<void(const QString&)> onHint, QObject* parent)
    : QObject(parent), onHint_(std::move(onHint)) {
    qApp->installEventFilter(this);
}

HintHandler::~HintHandler() { qApp->removeEventFilter(this); }

bool HintHandler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) userActed_ = true;
    // A menu sends no status tip for a disabled item, whose hint is the
    // reason it is disabled.
    if (auto* menu = qobject_cast<QMenu*>(watched); menu && event->type() == QEvent::MouseMove) {
        const QAction* action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (action && !action->isEnabled() && !action->statusTip().isEmpty()) onHint_(action->statusTip());
    }
    // A status tip travels up the parents; take it once, where it starts.
    if (event->type() == QEvent::StatusTip && watched->isWidgetType()) {
        auto* tip = static_cast<QStatusTipEvent*>(event);
        onHint_(tip->tip());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace flexin::platform
