// The main window driven as a user drives it: typing, mode commands,
// filters, list keys and clicks, the list drawing and the hint window.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolButton>

#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include "fixture.h"
#include "platform/verblist.h"
#include "lexicon/attributes.h"
#include "platform/statusbar.h"
#include "platform/verblist.h"

using flexin::Mode;
using flexin::test::MainWindowFixture;

namespace {
constexpr int FIpre = 0, FIpasc = 5, FPpas = 12;
}

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingConjugatesAndFillsStatusPanels();
    void unknownVerbEmptiesEverything();
    void modeCommandsFollowAvailability();
    void maskNarrowsListAndKeepsNearestSelected();
    void reverseLookupListsCandidates();
    void keysFromEditFieldsWalkTheList();
    void enterTakesSelectedEntry();
    void clickShowsConjugationAndTranslation();
    void letterColumns();
    void hintShowsMovesAndTimesOut();
    void statusPanelHints();
    void clipboardHandlers();
};

void MainWindowTest::typingConjugatesAndFillsStatusPanels() {
    MainWindowFixture f;
    QCOMPARE(f.rows(), 10);
    f.typeVerb("parler");
    QCOMPARE(f.verbAt(f.selected()), QString("parler"));
    QVERIFY(f.memo(FIpre).startsWith("je parle\ntu parles\n"));
    QVERIFY(f.memo(FIpasc).startsWith(QString::fromUtf8("j'ai parlé")));
    QCOMPARE(f.panelText(1), QString("intransitiv"));
    QCOMPARE(f.panelText(2), QString("transitiv"));
    QCOMPARE(f.panelText(3), QString());
    QCOMPARE(f.panelText(9), QString("*=er"));
    QCOMPARE(f.panelText(10), QString("6"));
    QCOMPARE(f.form->Translation->text(), QString("sprechen"));

    // A prefix is conjugated as typed, with the nearest entry selected and
    // the rule defaults only: no translation.
    f.typeVerb("parl");
    QCOMPARE(f.verbAt(f.selected()), QString("parler"));
    QCOMPARE(f.form->Translation->text(), QString());
    // Past the last entry the selection wraps to the first.
    f.typeVerb("zzzer");
    QCOMPARE(f.selected(), 0);
    QVERIFY(f.memo(FIpre).startsWith("je zzze\n"));
}

void MainWindowTest::unknownVerbEmptiesEverything() {
    MainWindowFixture f;
    f.typeVerb("parler");
    f.typeVerb("xyz");
    for (int tag = 0; tag < flexin::kTenseWindowCount; ++tag) QVERIFY2(f.memo(tag).trimmed().isEmpty(), qPrintable(f.memo(tag)));
    for (int panel = 1; panel <= 10; ++panel) QCOMPARE(f.panelText(panel), QString());
    for (QAction* item : {f.form->M_AVIND, f.form->M_ETIND, f.form->M_REIND, f.form->M_PAIND}) QVERIFY(!item->isEnabled());
    for (QToolButton* b : {f.form->B_AVIND, f.form->B_ETIND, f.form->B_REIND, f.form->B_PAIND}) QVERIFY(!b->isEnabled());
}

void MainWindowTest::modeCommandsFollowAvailability() {
    MainWindowFixture f;
    f.typeVerb("laver");  // avoir, transitive, reflexive
    QVERIFY(f.form->M_AVIND->isEnabled());
    QVERIFY(!f.form->M_ETIND->isEnabled());
    QVERIFY(f.form->M_REIND->isEnabled());
    QVERIFY(f.form->M_PAIND->isEnabled());
    QVERIFY(f.form->B_AVIND->isChecked());

    QTest::keyClick(f.form.get(), Qt::Key_F7);
    QCOMPARE(f.form->engine().currentMode(), Mode::Reflexive);
    QVERIFY(f.form->B_REIND->isChecked());
    QVERIFY(!f.form->B_AVIND->isChecked());
    QVERIFY(f.memo(FIpre).startsWith("je me lave\n"));

    QTest::mouseClick(f.form->B_PAIND, Qt::LeftButton);
    QCOMPARE(f.form->engine().currentMode(), Mode::Passive);
    QVERIFY(f.form->B_PAIND->isChecked());
    QVERIFY(!f.form->B_REIND->isChecked());
    QVERIFY(f.memo(FIpre).startsWith(QString::fromUtf8("je suis lavé\n")));

    // être is not possible for laver: its disabled command does nothing.
    QTest::keyClick(f.form.get(), Qt::Key_F6);
    QCOMPARE(f.form->engine().currentMode(), Mode::Passive);

    // A kept mode that the next verb does not allow restarts at the first possible.
    f.typeVerb("arriver");  // être, intransitive
    QCOMPARE(f.form->engine().currentMode(), Mode::Etre);
    QVERIFY(f.form->B_ETIND->isChecked());
    QVERIFY(!f.form->M_AVIND->isEnabled());
    QVERIFY(!f.form->B_PAIND->isEnabled());
    QVERIFY(f.memo(FIpasc).startsWith(QString::fromUtf8("je suis arrivé")));

    QTest::keyClick(f.form.get(), Qt::Key_F5);
    QCOMPARE(f.form->engine().currentMode(), Mode::Etre);
}

void MainWindowTest::maskNarrowsListAndKeepsNearestSelected() {
    MainWindowFixture f;
    f.typeVerb("aller");
    QTest::keyClicks(f.form->MaskEdit, "a*");
    QCOMPARE(f.rows(), 4);  // abader aimer aller arriver
    QCOMPARE(f.verbAt(f.selected()), QString("aller"));
    QVERIFY(!f.form->verbListView().showsFullList());

    f.form->MaskEdit->setText("e*");  // accents fold for ASCII mask letters
    QCOMPARE(f.rows(), 1);
    QCOMPARE(f.verbAt(0), QString::fromUtf8("écouter"));
    QCOMPARE(f.selected(), 0);

    f.form->MaskEdit->setText("q*");
    QCOMPARE(f.rows(), 0);
    QCOMPARE(f.selected(), -1);
    QCOMPARE(f.form->VerbEdit->text(), QString("aller"));
    QVERIFY(f.memo(FIpre).startsWith("je vais\n"));

    f.form->MaskEdit->clear();
    QCOMPARE(f.rows(), 10);
    QVERIFY(f.form->verbListView().showsFullList());
    QCOMPARE(f.verbAt(f.selected()), QString("aller"));
}

void MainWindowTest::reverseLookupListsCandidates() {
    MainWindowFixture f;
    // Typing alone does not rebuild.
    QTest::keyClicks(f.form->RekonEdit, "parlons");
    QCOMPARE(f.rows(), 10);
    QTest::keyClick(f.form->RekonEdit, Qt::Key_Return);
    QCOMPARE(f.rows(), 1);
    QCOMPARE(f.verbAt(0), QString("parler"));
    QCOMPARE(f.form->verbListView().visibleList().wort(0).attributes & flexin::notInListBit, 0);

    f.form->RekonEdit->setText("trouvons");
    QTest::keyClick(f.form->RekonEdit, Qt::Key_Enter);
    QCOMPARE(f.rows(), 1);
    QCOMPARE(f.verbAt(0), QString("trouver"));
    QCOMPARE(f.form->verbListView().visibleList().wort(0).attributes, 0x9F);

    // Leaving the field rebuilds too; with the mask the candidates narrow further.
    f.form->RekonEdit->setFocus();
    f.form->RekonEdit->setText("parlons");
    f.form->VerbEdit->setFocus();
    QCOMPARE(f.verbAt(0), QString("parler"));
    f.form->MaskEdit->setText("x*");
    QCOMPARE(f.rows(), 0);
}

void MainWindowTest::keysFromEditFieldsWalkTheList() {
    MainWindowFixture f;
    f.typeVerb("aimer");
    QCOMPARE(f.selected(), 1);
    QTest::keyClick(f.form->VerbEdit, Qt::Key_Down);
    QCOMPARE(f.selected(), 2);
    QCOMPARE(f.form->VerbEdit->text(), QString("aller"));
    QVERIFY(f.memo(FIpre).startsWith("je vais\n"));
    QCOMPARE(f.form->Translation->text(), QString("gehen"));

    f.form->MaskEdit->setText("*");
    f.form->MaskEdit->setCursorPosition(1);
    QTest::keyClick(f.form->MaskEdit, Qt::Key_Down);
    QCOMPARE(f.verbAt(f.selected()), QString("arriver"));
    QCOMPARE(f.form->VerbEdit->text(), QString("arriver"));
    QCOMPARE(f.form->MaskEdit->cursorPosition(), 1);

    QTest::keyClick(f.form->RekonEdit, Qt::Key_Up);
    QCOMPARE(f.verbAt(f.selected()), QString("aller"));
    QTest::keyClick(f.form->RekonEdit, Qt::Key_PageDown);
    QVERIFY(f.selected() > 2);
    QCOMPARE(f.form->VerbEdit->text(), f.verbAt(f.selected()));
    QTest::keyClick(f.form->VerbEdit, Qt::Key_PageUp);
    QCOMPARE(f.selected(), 0);
    QCOMPARE(f.form->VerbEdit->text(), QString("abader"));
}

void MainWindowTest::enterTakesSelectedEntry() {
    MainWindowFixture f;
    f.typeVerb("cha");
    QCOMPARE(f.verbAt(f.selected()), QString("chanter"));
    QTest::keyClick(f.form->VerbEdit, Qt::Key_Return);
    QCOMPARE(f.form->VerbEdit->text(), QString("chanter"));
    QCOMPARE(f.form->Translation->text(), QString("singen"));
    QVERIFY(f.memo(FIpre).startsWith("je chante\n"));
}

void MainWindowTest::clickShowsConjugationAndTranslation() {
    MainWindowFixture f;
    auto* list = f.form->AuswahlWindow;
    auto clickRow = [&](int row) {
        const QRect r = list->visualRect(list->verbModel()->index(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    };
    clickRow(7);  // laver
    QCOMPARE(f.form->VerbEdit->text(), QString("laver"));
    QCOMPARE(f.form->Translation->text(), QString("waschen"));
    QVERIFY(f.memo(FPpas).contains(QString::fromUtf8("lavé")));
    QCOMPARE(f.panelText(3), QString("reflexiv"));
    // A click below the last line selects nothing else and keeps the verb.
    const QRect last = list->visualRect(list->verbModel()->index(f.rows() - 1));
    QVERIFY(last.bottom() + 10 < list->viewport()->height());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 10));
    QCOMPARE(f.selected(), 7);
    QCOMPARE(f.form->Translation->text(), QString("waschen"));

    // A click on the verb already shown, then a letter: the list is searched again.
    clickRow(7);
    QTest::keyClick(f.form->VerbEdit, Qt::Key_Backspace);
    QTest::keyClicks(f.form->VerbEdit, "r");
    QCOMPARE(f.selected(), 7);
    f.typeVerb("mang");
    QCOMPARE(f.verbAt(f.selected()), QString("manger"));
}

void MainWindowTest::letterColumns() {
    MainWindowFixture f;
    auto* list = f.form->AuswahlWindow;
    const auto& columns = f.form->letterColumns();
    for (int i = 0; i < 5; ++i) QVERIFY(columns[static_cast<std::size_t>(i)] > columns[static_cast<std::size_t>(i + 1)]);

    // Ink in each letter column of one drawn line, for an attributes word.
    auto inkPerColumn = [&](std::uint16_t attributes) {
        flexin::Wortarray one;
        one.append("v", flexin::Wort{attributes, std::nullopt});
        flexin::platform::VerbListModel model;
        model.setList(&one);
        const int width = 200, height = f.form->lineHeight() + 1;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = QRect(0, 0, width, height);
        option.font = list->font();
        option.fontMetrics = QFontMetrics(list->font());
        option.palette.setColor(QPalette::Base, Qt::white);
        option.palette.setColor(QPalette::Text, Qt::black);
        list->verbDelegate()->paint(&painter, option, model.index(0));
        painter.end();
        std::array<bool, 6> ink{};
        for (int i = 0; i < 6; ++i) {
            const int from = width - columns[static_cast<std::size_t>(i)];
            const int to = i < 5 ? width - columns[static_cast<std::size_t>(i + 1)] : width;
            for (int x = from; x < to; ++x)
                for (int y = 0; y < height; ++y)
                    if (qGray(image.pixel(x, y)) < 128) ink[static_cast<std::size_t>(i)] = true;
        }
        return ink;
    };
    QCOMPARE(inkPerColumn(0x9), (std::array<bool, 6>{true, false, false, true, false, false}));
    QCOMPARE(inkPerColumn(0x30), (std::array<bool, 6>{false, false, false, false, true, true}));
    QCOMPARE(inkPerColumn(0), (std::array<bool, 6>{}));
    QCOMPARE(inkPerColumn(0x9F), (std::array<bool, 6>{true, true, true, true, true, true}));
}

void MainWindowTest::hintShowsMovesAndTimesOut() {
    MainWindowFixture f;
    auto* list = f.form->AuswahlWindow;
    const QPoint parler = list->visualRect(list->verbModel()->index(9)).center();
    const QPoint danser = list->visualRect(list->verbModel()->index(5)).center();
    QCursor::setPos(list->viewport()->mapToGlobal(parler));

    f.form->AuswahlWindowMouseMove(parler);
    QVERIFY(f.form->hintWindow->isVisible());
    QCOMPARE(f.form->hintWindow->text(), QString("sprechen"));
    QCOMPARE(f.form->hintWindow->pos(), list->viewport()->mapToGlobal(parler) + QPoint(10, 10));
    QVERIFY(f.form->Timer1->isActive());
    QCOMPARE(f.form->Timer1->interval(), 250);

    for (int tick = 1; tick <= 10; ++tick) f.form->MainTimer();
    QVERIFY(f.form->hintWindow->isVisible());
    f.form->MainTimer();
    QVERIFY(!f.form->hintWindow->isVisible());
    QVERIFY(!f.form->Timer1->isActive());

    // Same line again: no hint until the mouse was elsewhere.
    f.form->AuswahlWindowMouseMove(parler + QPoint(1, 0));
    QVERIFY(!f.form->hintWindow->isVisible());
    f.form->AuswahlWindowMouseMove(danser);  // no translation
    QVERIFY(!f.form->hintWindow->isVisible());
    f.form->AuswahlWindowMouseMove(parler);
    QVERIFY(f.form->hintWindow->isVisible());

    // Below the last line there is no item.
    f.form->AuswahlWindowMouseMove(QPoint(5, list->viewport()->height() - 2));
    QVERIFY(!f.form->hintWindow->isVisible());

    // Leaving list and status bar hides at the next tick.
    f.form->AuswahlWindowMouseMove(danser);
    f.form->AuswahlWindowMouseMove(parler);
    QCursor::setPos(f.form->KonjugationsBox->mapToGlobal(QPoint(50, 50)));
    f.form->MainTimer();
    QVERIFY(!f.form->hintWindow->isVisible());
    QCOMPARE(f.form->lastHintIndex, -1);

    // A long text wraps at 300 pixels.
    f.form->ShowInfoHint(QPoint(0, 0), QString("lang ").repeated(40));
    QVERIFY(f.form->hintWindow->width() <= 300 + 10);
    QVERIFY(f.form->hintWindow->height() > 2 * f.form->hintWindow->fontMetrics().height());
    f.form->HideInfoHint();
}

void MainWindowTest::statusPanelHints() {
    MainWindowFixture f;
    auto* bar = f.form->StatusBar;
    auto panelStart = [&](int panel) {
        int x = 0;
        for (int i = 0; i < panel; ++i) x += bar->panel(i).width;
        return x + 1;
    };
    f.form->StatusBarMouseMove(QPoint(panelStart(9), 5));
    QVERIFY(f.form->hintWindow->isVisible());
    QCOMPARE(f.form->hintWindow->text(), QString("Angewendete Konjugationsregel"));
    f.form->StatusBarMouseMove(QPoint(panelStart(10), 5));
    QCOMPARE(f.form->hintWindow->text(), QString("Entsprechende Tabelle im Bescherelle"));
    f.form->StatusBarMouseMove(QPoint(panelStart(4), 5));
    QVERIFY(!f.form->hintWindow->isVisible());

    // List line 9 and status panel 9 share lastHintIndex.
    auto* list = f.form->AuswahlWindow;
    f.form->AuswahlWindowMouseMove(list->visualRect(list->verbModel()->index(9)).center());
    QVERIFY(f.form->hintWindow->isVisible());
    f.form->HideInfoHint();
    f.form->StatusBarMouseMove(QPoint(panelStart(9), 5));
    QVERIFY(!f.form->hintWindow->isVisible());
    f.form->StatusBarMouseMove(QPoint(panelStart(10), 5));
    QVERIFY(f.form->hintWindow->isVisible());

    // Panel widths: indicators as wide as their names + 8; panel 0 the rest.
    const QFontMetrics fm(bar->font());
    QCOMPARE(bar->panel(1).width, fm.horizontalAdvance("intransitiv") + 8);
    QCOMPARE(bar->panel(10).width, fm.horizontalAdvance("99") + 8);
    int others = 0;
    for (int i = 1; i < bar->panelCount(); ++i) others += bar->panel(i).width;
    QCOMPARE(bar->panel(0).width, bar->width() - others - bar->height());

    // The hint handler puts the long part of a hint into panel 0.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(f.form->RekonEdit, &enter);
    QCOMPARE(f.panelText(0), QString::fromUtf8("Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt"));
    QCOMPARE(f.form->RekonEdit->toolTip(), QString("Konjugiertes Wort suchen"));
}

void MainWindowTest::clipboardHandlers() {
    MainWindowFixture f;
    flexin::MainWindow& form = *f.form;
    QClipboard* clipboard = QGuiApplication::clipboard();
    f.typeVerb("parler");

    form.SetPopupComponent(form.VerbEdit);
    form.SelectAllPopupClick();
    form.CopyClick();
    QCOMPARE(clipboard->text(), QString("parler"));
    form.CutClick();
    QCOMPARE(form.VerbEdit->text(), QString());
    form.UndoClick();
    QCOMPARE(form.VerbEdit->text(), QString("parler"));
    form.VerbEdit->setSelection(4, 2);
    form.ClearClick();
    QCOMPARE(form.VerbEdit->text(), QString("parl"));
    form.PasteClick();
    QCOMPARE(form.VerbEdit->text(), QString("parlparler"));

    // The translation is shown, not edited: cutting copies, nothing deletes.
    f.typeVerb("chanter");
    QTest::keyClick(form.VerbEdit, Qt::Key_Return);
    QCOMPARE(form.Translation->text(), QString("singen"));
    form.SetPopupComponent(form.Translation);
    form.SelectAllPopupClick();
    form.CutClick();
    QCOMPARE(clipboard->text(), QString("singen"));
    form.ClearClick();
    form.PasteClick();
    QCOMPARE(form.Translation->text(), QString("singen"));

    // Opened on anything else, the handlers leave every field alone.
    form.SetPopupComponent(form.AuswahlWindow);
    form.CutClick();
    form.SetPopupComponent(nullptr);
    form.PasteClick();
    QCOMPARE(form.VerbEdit->text(), QString("chanter"));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
