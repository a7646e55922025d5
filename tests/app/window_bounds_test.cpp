// Where the main window and the dialogs open: a first start large enough
// for every tense window yet on screen (also at a scale factor of 2), and
// dialogs back where the user left them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "fixture.h"
#include "platform/statusbar.h"
#include "platform/system.h"

using flexin::test::Find;
using flexin::test::MainWindowFixture;

class WindowBoundsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartShowsEveryTenseWindowOnScreen();
    void statusPanelsFitTheWindow();
    void storedStateWithoutBoundsIsKept();
    void dialogsReopenWhereTheyWereLeft();
    void messageBoxWideEnoughForItsTitle();
};

void WindowBoundsTest::firstStartShowsEveryTenseWindowOnScreen() {
    MainWindowFixture f;
    flexin::MainWindow& form = *f.form;
    auto* statusBar = Find<flexin::platform::StatusBar>(form, "StatusBar");
    const QRect available = form.screen()->availableGeometry();
    QVERIFY2(available.contains(form.frameGeometry()), qPrintable(QDebug::toString(form.frameGeometry())));
    const QRect status(statusBar->mapToGlobal(QPoint(0, 0)), statusBar->size());
    QVERIFY(available.contains(status));
    // The hints have room, however narrow the window.
    const QFontMetrics fm(statusBar->font());
    QVERIFY(statusBar->panel(0).width > fm.horizontalAdvance(QStringLiteral("zu konjugierendes Verb")));

    const QSize area = Find<QWidget>(form, "KonjugationsArea")->size();
    const QSize viewport = Find<QScrollArea>(form, "KonjugationsBox")->viewport()->size();
    if (available.width() >= 1200 && available.height() >= 760) {
        // No scrolling needed at a first start on a screen this size.
        QVERIFY2(area.width() <= viewport.width() && area.height() <= viewport.height(),
                 qPrintable(QDebug::toString(area) + QDebug::toString(viewport)));
        QVERIFY(form.width() < available.width() - 100);
    } else {
        QCOMPARE(form.frameGeometry().width() > available.width() - 20 ||
                     form.frameGeometry().height() > available.height() - 60,
                 true);
    }
}

// Every indicator, the rule pattern and the table number whole, and the
// hints with room, in a window as wide as the screen allows at a first
// start and as a screen 1280 pixels wide at scale 2 gives.
void WindowBoundsTest::statusPanelsFitTheWindow() {
    // The shipped list: its rule patterns are long.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QFileInfo(QStringLiteral(FLEXIN_COMMON_VERBS)).dir().filePath("flexin.dat"),
                        folder.filePath("flexin.dat")));
    MainWindowFixture f(folder.path().toUtf8().constData());
    auto* statusBar = Find<flexin::platform::StatusBar>(*f.form, "StatusBar");
    f.typeVerb("appeler");
    const QFontMetrics fm(statusBar->font());
    for (const int width : {f.form->width(), 620}) {
        f.form->resize(width, f.form->height());
        QCoreApplication::processEvents();
        QCOMPARE(statusBar->width(), width);
        for (int i = 1; i < statusBar->panelCount(); ++i) {
            const QRect r = statusBar->panelRect(i);
            QVERIFY2(r.right() < width && r.width() == statusBar->panel(i).width - 2, qPrintable(QString::number(i)));
            QVERIFY2(r.bottom() < statusBar->height(), qPrintable(QString::number(i)));
            QVERIFY(!statusBar->cutShort(i));
            QCOMPARE(statusBar->panelAt(r.center()), i);
        }
        QVERIFY(statusBar->panelRect(0).width() > fm.horizontalAdvance(QStringLiteral("zu konjugierendes Verb")));
        QVERIFY(!statusBar->panelRect(0).intersects(statusBar->panelRect(1)));
    }
}

void WindowBoundsTest::storedStateWithoutBoundsIsKept() {
    MainWindowFixture f(nullptr, [] {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QMX"), QStringLiteral("Flexin"))
            .setValue(QStringLiteral("State"), 2);
    });
    QVERIFY(f.form->isMaximized());
}

void WindowBoundsTest::dialogsReopenWhereTheyWereLeft() {
    MainWindowFixture f;
    const QPoint corner = f.form->screen()->availableGeometry().topLeft();
    for (QDialog* dialog : std::initializer_list<QDialog*>{f.logicalSelection.get(), f.windowColours.get(),
                                                           f.verbAttributes.get(), f.ruleEditor.get()}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // As the window manager moves it when the user drags it.
        dialog->windowHandle()->setPosition(corner + QPoint(17, 23));
        QTRY_COMPARE(dialog->geometry().topLeft(), corner + QPoint(17, 23));
        dialog->hide();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->geometry().topLeft(), corner + QPoint(17, 23));
        dialog->hide();
    }
}

void WindowBoundsTest::messageBoxWideEnoughForItsTitle() {
    // The close question's caption, with the name the system adds.
    const QString caption = QString::fromUtf8("Verbliste bearbeiten");
    QMessageBox box(QMessageBox::Question, caption, QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    flexin::platform::FitTitle(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QString shown = caption + QString::fromUtf8(" — ") + QGuiApplication::applicationDisplayName();
    QVERIFY(box.width() > QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(shown));
}

QTEST_MAIN(WindowBoundsTest)
#include "window_bounds_test.moc"
