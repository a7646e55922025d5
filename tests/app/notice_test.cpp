// What the program tells the user about its state where he looks: a window
// that cannot save, a second window on the same folder, a list line that is
// no verb.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

#include "fixture.h"
#include "lexicon/attributes.h"
#include "support/dialogs.h"

using flexin::test::Find;
using flexin::test::MainWindowFixture;

namespace {

// The hint of a widget under the mouse, as Qt sends it.
void HoverHint(const MainWindowFixture& f, const QString& hint) {
    QStatusTipEvent over(hint);
    QApplication::sendEvent(f.maskEdit(), &over);
}

// The mouse over `item` of the open `menu`.
void HoverItem(QMenu& menu, const QAction* item) {
    const QPoint at = menu.actionGeometry(const_cast<QAction*>(item)).center();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), menu.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&menu, &move);
}

}  // namespace

class NoticeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readOnlySecondWindowSaysSoAndWhy();
    void hypotheticalCandidateIsNotConjugated();
};

void NoticeTest::readOnlySecondWindowSaysSoAndWhy() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QStringLiteral(FLEXIN_APP_TEST_DATA "/flexin.dat"), folder.filePath("flexin.dat")));
    const QByteArray path = folder.path().toUtf8();
    MainWindowFixture first(path.constData());
    flexin::test::RecordedBoxes readOnly(QMessageBox::Yes);
    MainWindowFixture second(path.constData());
    const QString note = "Verbliste schreibgeschützt geöffnet, sie ist in einem anderen Fenster geöffnet";

    // The mark in the title, where it is always in sight.
    QCOMPARE(first.form->windowTitle(), QString("Flexin"));
    QCOMPARE(second.form->windowTitle(), QString::fromUtf8("[schreibgeschützt] Flexin"));
    // Not exactly over the first window: both took the same bounds.
    const QPoint offset = second.form->geometry().topLeft() - first.form->geometry().topLeft();
    QVERIFY2(offset.x() > 0 && offset.y() > 0, qPrintable(QDebug::toString(offset)));

    // The reason said at start stays under a resting mouse until the user
    // does something; then hints cover it while shown.
    QCOMPARE(second.panelText(0), note);
    HoverHint(second, "hint");
    QCOMPARE(second.panelText(0), note);
    QTest::keyClick(second.verbEdit(), Qt::Key_A);
    HoverHint(second, "hint");
    QCOMPARE(second.panelText(0), QString("hint"));
    HoverHint(second, QString());
    QCOMPARE(second.panelText(0), note);

    // The disabled «Verbliste speichern» names the reason under the mouse,
    // as enabled items name what they do.
    QAction* save = second.form->Action("M_SAVE_VERB");
    QVERIFY(!save->isEnabled());
    QMenu* menu = nullptr;
    for (QObject* shown : save->associatedObjects())
        if (auto* in = qobject_cast<QMenu*>(shown)) menu = in;
    QVERIFY(menu);
    menu->popup(second.form->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    HoverHint(second, "hint");
    HoverItem(*menu, save);
    QCOMPARE(second.panelText(0), note);
    QCOMPARE(save->toolTip(), note);
    menu->close();
}

// «finîmer ??????», a form «finîmes» could come from but no entry: picked,
// it says so and leaves the verb shown, as a typed text that is no entry
// is named «nicht in der Verbliste».
void NoticeTest::hypotheticalCandidateIsNotConjugated() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QFileInfo(QStringLiteral(FLEXIN_COMMON_VERBS)).dir().filePath("flexin.dat"),
                        folder.filePath("flexin.dat")));
    MainWindowFixture f(folder.path().toUtf8().constData());
    f.typeVerb("parler");
    f.wordEdit()->setText(QString::fromUtf8("finîmes"));
    QTest::keyClick(f.wordEdit(), Qt::Key_Return);
    int candidate = -1;
    for (int row = 0; row < f.rows(); ++row)
        if (f.verbAt(row) == QString::fromUtf8("finîmer")) candidate = row;
    QVERIFY(candidate >= 0);
    QVERIFY(f.verbList()->verbModel()->list()->wort(candidate).attributes & flexin::notInListBit);
    const QString verb = f.verbEdit()->text(), shown = f.memo(0);

    auto* list = f.verbList();
    const QRect row = list->visualRect(list->verbModel()->index(candidate));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(f.verbEdit()->text(), verb);
    QCOMPARE(f.memo(0), shown);
    QCOMPARE(f.verbAt(f.selected()), verb);
    QCOMPARE(f.panelText(0), QString::fromUtf8("„finîmer“ ist nur eine denkbare Grundform von „finîmes“ und nicht in "
                                               "der Verbliste: nicht konjugiert"));
}

QTEST_MAIN(NoticeTest)
#include "notice_test.moc"
