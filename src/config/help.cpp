#include "config/help.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace flexin::config {

QString WithoutProgramName(const QString& title, const QString& programName) {
    if (programName.isEmpty() || !title.startsWith(programName)) return title;
    QString rest = title.mid(programName.size());
    while (!rest.isEmpty() && (rest.front().isSpace() || rest.front().isPunct() || rest.front() == u'\u2013'))
        rest.remove(0, 1);
    return rest.isEmpty() ? title : rest;
}

QString ContextAnchor(int context) { return QStringLiteral("context-%1").arg(context); }

int HelpContextOf(const QObject* component) {
    for (const QObject* o = component; o; o = o->parent()) {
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
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() { qApp->removeEventFilter(this); }

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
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
    return true;
}

HelpSystem::HelpSystem(QStringList folders) : folders_(std::move(folders)) {}

HelpSystem::~HelpSystem() { delete window_.data(); }

QString HelpSystem::FindHelpFile() const {
    if (fileName_.isEmpty()) return {};
    for (const QString& folder : folders_) {
        const QString path = QDir(folder).filePath(fileName_);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

bool HelpSystem::ShowContents(QWidget* parent) { return Show(QLatin1String(kContentsAnchor), parent); }

bool HelpSystem::ShowHelpOnHelp(QWidget* parent) { return Show(QLatin1String(kHelpOnHelpAnchor), parent); }

bool HelpSystem::ShowContext(int context, QWidget* parent) { return Show(ContextAnchor(context), parent); }

bool HelpSystem::Show(const QString& anchor, QWidget* parent) {
    const QString path = FindHelpFile();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(
            parent, QCoreApplication::translate("THelpViewer", "Hilfe"),
            QCoreApplication::translate("THelpViewer", "Die Hilfedatei „%1“ wurde nicht gefunden.").arg(fileName_));
        return false;
    }
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setObjectName("HelpViewer");
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* column = new QVBoxLayout(window_);
        column->setContentsMargins(0, 0, 0, 0);
        browser_ = new QTextBrowser(window_);
        browser_->setObjectName("HelpBrowser");
        browser_->setOpenExternalLinks(true);
        column->addWidget(browser_);
        window_->resize(640, 560);
    }
    if (path != loadedPath_) {
        // Links inside the file are anchors of the same file.
        browser_->setSearchPaths({QFileInfo(path).path()});
        browser_->setHtml(QString::fromUtf8(file.readAll()));
        browser_->document()->setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(path).toString());
        loadedPath_ = path;
    }
    window_->setWindowTitle(WithoutProgramName(browser_->documentTitle(), QGuiApplication::applicationDisplayName()));
    browser_->scrollToAnchor(anchor);
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

}  // namespace flexin::config
