// Where the main window and the dialogs open: a first start large enough
// for every tense window yet on screen (also at a scale factor of 2), and
// dialogs back where the user left them.
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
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
