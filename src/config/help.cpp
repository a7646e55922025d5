/*
 * Works out which help a component asks for and where the help file lies. HelpKey filters the
 * whole application's events and hands a component to its callback; HelpContextOf can turn that
 * component into a number, and ContextAnchor the number into an anchor. HelpSystem returns the
 * first folder's match for the file name set last.
 */
#include "config/help.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>

namespace flexin::config {

QString WithoutProgramName(const QString& title, const QString& programName) {
    if (programName.isEmpty() || !title.startsWith(programName)) return title;
    // With the program name "Flexin", "Flexin – Hilfe" becomes "Hilfe"; a title that is nothing
    // but the name stays whole.
    QString rest = title.mid(programName.size());
    while (!rest.isEmpty() && (rest.front().isSpace() || rest.front().isPunct() || rest.front() == u'\u2013'))
        rest.remove(0, 1);
    return rest.isEmpty() ? title : rest;
}

QString ContextAnchor(int context) { return QStringLiteral("context-%1").arg(context); }

int HelpContextOf(const QObject* component) {
    for (const QObject* o = component; o; o = o->parent()) {
        // A missing property converts to 0, so the walk goes on to the parent.
        if (const int context = o->property("HelpContext").toInt()) return context;
        // A menu item asks its menu, not the object that happens to own it.
        if (const auto* action = qobject_cast<const QAction*>(o)) {
            const QList<QObject*> shownIn = action->associatedObjects();
            for (const QObject* m : shownIn)
                if (qobject_cast<const QMenu*>(m)) return HelpContextOf(m);
        }
    }
    return 0;
}

HelpKey::HelpKey(std::function<void(const QObject*)> onHelp, QObject* parent)
    : QObject(parent), onHelp_(std::move(onHelp)) {
    // Needs a live application object, both here and in the destructor.
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() { qApp->removeEventFilter(this); }

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    // Qt also delivers key presses to the window object, which is no widget; skipping it keeps one
    // press from asking twice.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
        !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const QObject* target = watched;
    if (const auto* menu = qobject_cast<const QMenu*>(watched)) {
        if (menu->activeAction()) target = menu->activeAction();
    } else if (const QWidget* focus = QApplication::focusWidget()) {
        target = focus;
    }
    onHelp_(target);
    // Consumes the key, so it does not travel on to parent widgets.
    return true;
}

QString HelpSystem::FindHelpFile() const {
    if (fileName_.isEmpty()) return {};
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).filePath(fileName_);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

}  // namespace flexin::config
