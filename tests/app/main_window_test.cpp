// The main window driven as a user drives it: typing, mode commands,
// filters, list keys and clicks, the list drawing and the hint window.
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolButton>

#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include "config/languages.h"
#include "fixture.h"
#include "lexicon/attributes.h"
#include "platform/statusbar.h"
#include "platform/verblist.h"

using flexin::test::Find;
namespace platform = flexin::platform;
using flexin::Mode;
using flexin::test::MainWindowFixture;

namespace {
// Tags for memo(), in the range 0 to kTenseWindowCount - 1 that unknownVerbEmptiesEverything()
// walks: 0 holds "je parle", 5 "j'ai parlé", and 12 the participle, as "lavé".
constexpr int FIpre = 0, FIpasc = 5, FPpas = 12;
}

// Qt Test runs the private slots in declaration order. Each slot builds its own MainWindowFixture,
// so typed text, mode and selection do not carry over, while the clipboard and the mouse position
// belong to the whole session. QVERIFY and QCOMPARE leave the function they stand in on failure,
// which is why the helper lambdas return values or act and leave the checking to the slot.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingConjugatesAndFillsStatusPanels();
    void unknownVerbEmptiesEverything();
    void modeCommandsFollowAvailability();
    void languageItemsAreRadioItems();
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
    // Row numbers in the other tests rest on these ten entries: abader is row 0, aimer 1, aller 2,
    // arriver 3, danser 5, laver 7 and parler 9.
    QCOMPARE(f.rows(), 10);
    f.typeVerb("parler");
    QCOMPARE(f.verbAt(f.selected()), QString("parler"));
    // The line break after "parles" is part of the check, so a longer form that merely begins this
    // way fails.
    QVERIFY(f.memo(FIpre).startsWith("je parle\ntu parles\n"));
    QVERIFY(f.memo(FIpasc).startsWith(QString::fromUtf8("j'ai parlé")));
    QCOMPARE(f.panelText(1), QString("intransitiv"));
    QCOMPARE(f.panelText(2), QString("transitiv"));
    // Panel 3 is the reflexive indicator, empty here because parler is not reflexive; a click on
    // laver fills it in clickShowsConjugationAndTranslation().
    QCOMPARE(f.panelText(3), QString());
    QCOMPARE(f.panelText(9), QString("*=er"));
    QCOMPARE(f.panelText(10), QString("6"));
    QCOMPARE(f.translation()->text(), QString("sprechen"));

    // A prefix is conjugated as typed, with the nearest entry selected and
    // the rule defaults only: no translation.
    f.typeVerb("parl");
    QCOMPARE(f.verbAt(f.selected()), QString("parler"));
    QCOMPARE(f.translation()->text(), QString());
    // Past the last entry the selection wraps to the first.
    f.typeVerb("zzzer");
    // Selection and conjugation are independent: "zzzer" matches no entry, yet its ending fits a
    // rule and gives "je zzze". The "xyz" of the next test fits none and gives nothing.
    QCOMPARE(f.selected(), 0);
    QVERIFY(f.memo(FIpre).startsWith("je zzze\n"));
}

void MainWindowTest::unknownVerbEmptiesEverything() {
    MainWindowFixture f;
    // A known verb comes first so that windows, panels and commands have something to lose; on a
    // fresh window the checks below could pass without any clearing.
    f.typeVerb("parler");
    f.typeVerb("xyz");
    for (int tag = 0; tag < flexin::kTenseWindowCount; ++tag)
        QVERIFY2(f.memo(tag).trimmed().isEmpty(), qPrintable(f.memo(tag)));
    // Panel 0 is left out because it carries messages and hints, not facts about the verb.
    for (int panel = 1; panel <= 10; ++panel) QCOMPARE(f.panelText(panel), QString());
    for (QAction* item :
         {f.form->Action("M_AVIND"), f.form->Action("M_ETIND"), f.form->Action("M_REIND"), f.form->Action("M_PAIND")})
        QVERIFY(!item->isEnabled());
    for (QToolButton* b : {Find<QToolButton>(*f.form, "B_AVIND"), Find<QToolButton>(*f.form, "B_ETIND"),
                           Find<QToolButton>(*f.form, "B_REIND"), Find<QToolButton>(*f.form, "B_PAIND")})
        QVERIFY(!b->isEnabled());
}

void MainWindowTest::modeCommandsFollowAvailability() {
    MainWindowFixture f;
    f.typeVerb("laver");  // avoir, transitive, reflexive
    QVERIFY(f.form->Action("M_AVIND")->isEnabled());
    QVERIFY(!f.form->Action("M_ETIND")->isEnabled());
    QVERIFY(f.form->Action("M_REIND")->isEnabled());
    QVERIFY(f.form->Action("M_PAIND")->isEnabled());
    QVERIFY(Find<QToolButton>(*f.form, "B_AVIND")->isChecked());

    // The menu's items are radio items: one group, the mode shown checked.
    const char* const items[] = {"M_AVIND", "M_ETIND", "M_REIND", "M_PAIND"};
    // Returns the checked items in menu order. Comparing the whole list shows in one step that the
    // expected item is checked and that no other is.
    auto checkedItems = [&] {
        QStringList checked;
        for (const char* item : items)
            if (f.form->Action(item)->isChecked()) checked << QLatin1String(item);
        return checked;
    };
    for (const char* item : items) {
        QVERIFY(f.form->Action(item)->isCheckable());
        // The group is tested for null first, as isExclusive() would otherwise be called through a
        // null pointer.
        QVERIFY(f.form->Action(item)->actionGroup() && f.form->Action(item)->actionGroup()->isExclusive());
        // Exclusivity works within one group, so four items in four exclusive groups would pass
        // the line above and still be checked together.
        QCOMPARE(f.form->Action(item)->actionGroup(), f.form->Action("M_AVIND")->actionGroup());
    }
    QCOMPARE(checkedItems(), QStringList{"M_AVIND"});

    // The key goes to the form, not to a field. Key, tool button and menu item must end in the
    // same state: engine mode, pressed button and checked item are compared after the change.
    QTest::keyClick(f.form.get(), Qt::Key_F7);
    QCOMPARE(f.form->engine().currentMode(), Mode::Reflexive);
    QVERIFY(Find<QToolButton>(*f.form, "B_REIND")->isChecked());
    QVERIFY(!Find<QToolButton>(*f.form, "B_AVIND")->isChecked());
    QCOMPARE(checkedItems(), QStringList{"M_REIND"});
    QVERIFY(f.memo(FIpre).startsWith("je me lave\n"));

    QTest::mouseClick(Find<QToolButton>(*f.form, "B_PAIND"), Qt::LeftButton);
    QCOMPARE(f.form->engine().currentMode(), Mode::Passive);
    QVERIFY(Find<QToolButton>(*f.form, "B_PAIND")->isChecked());
    QVERIFY(!Find<QToolButton>(*f.form, "B_REIND")->isChecked());
    QVERIFY(f.memo(FIpre).startsWith(QString::fromUtf8("je suis lavé\n")));

    // être is not possible for laver: its disabled command does nothing.
    QTest::keyClick(f.form.get(), Qt::Key_F6);
    QCOMPARE(f.form->engine().currentMode(), Mode::Passive);
    QCOMPARE(checkedItems(), QStringList{"M_PAIND"});
    // An item the engine refuses does not stay checked: the mode shown is.
    f.form->Action("M_ETIND")->setEnabled(true);
    // A disabled action ignores trigger(), hence the enabling first. Triggering a checkable item
    // checks it before its handler runs, and the exclusive group then unchecks the old one, so a
    // refusal has to move the mark back to the mode still in force.
    f.form->Action("M_ETIND")->trigger();
    QVERIFY(f.form->engine().currentMode() != Mode::Etre);
    QCOMPARE(checkedItems().size(), 1);
    QVERIFY(!f.form->Action("M_ETIND")->isChecked());

    // A kept mode that the next verb does not allow restarts at the first possible.
    f.typeVerb("arriver");  // être, intransitive
    // The passive needs a transitive verb and avoir is disabled for arriver, which leaves être as
    // the first possible mode.
    QCOMPARE(f.form->engine().currentMode(), Mode::Etre);
    QVERIFY(Find<QToolButton>(*f.form, "B_ETIND")->isChecked());
    QVERIFY(!f.form->Action("M_AVIND")->isEnabled());
    QVERIFY(!Find<QToolButton>(*f.form, "B_PAIND")->isEnabled());
    QVERIFY(f.memo(FIpasc).startsWith(QString::fromUtf8("je suis arrivé")));

    // A refusal by key again, now with être as the mode in force: it must stay.
    QTest::keyClick(f.form.get(), Qt::Key_F5);
    QCOMPARE(f.form->engine().currentMode(), Mode::Etre);
}

// One language at a time, the current one checked; one that does not load
// leaves the check where it was.
void MainWindowTest::languageItemsAreRadioItems() {
    MainWindowFixture f;
    // Walks the program's own language table instead of a list of names, so a language added there
    // is covered here too.
    auto checkedItems = [&] {
        QStringList checked;
        for (const auto& language : flexin::config::kInterfaceLanguages)
            if (f.form->Action(language.menuItem)->isChecked()) checked << QLatin1String(language.menuItem);
        return checked;
    };
    // One item's group serves as the reference that the loop compares the others with.
    const QActionGroup* group = f.form->Action("M_DEUTSCH")->actionGroup();
    QVERIFY(group && group->isExclusive());
    for (const auto& language : flexin::config::kInterfaceLanguages) {
        QVERIFY(f.form->Action(language.menuItem)->isCheckable());
        QCOMPARE(f.form->Action(language.menuItem)->actionGroup(), group);
    }
    QCOMPARE(checkedItems(), QStringList{"M_DEUTSCH"});
    // This window has no modules to load.
    f.form->Action("M_ENGLISCH")->trigger();
    // The triggered item has checked itself by now, so a failed load must give the mark back to
    // the language still shown.
    QCOMPARE(checkedItems(), QStringList{"M_DEUTSCH"});
}

void MainWindowTest::maskNarrowsListAndKeepsNearestSelected() {
    MainWindowFixture f;
    f.typeVerb("aller");
    // Typed key by key, so the mask is "a" for a moment before it is "a*"; the later masks are set
    // in one step.
    QTest::keyClicks(f.maskEdit(), "a*");
    QCOMPARE(f.rows(), 4);  // abader aimer aller arriver
    QCOMPARE(f.verbAt(f.selected()), QString("aller"));
    QVERIFY(!f.form->verbListView().showsFullList());

    f.maskEdit()->setText("e*");  // accents fold for ASCII mask letters
    QCOMPARE(f.rows(), 1);
    QCOMPARE(f.verbAt(0), QString::fromUtf8("écouter"));
    // The verb field still says aller, which the narrowed list lacks, so the nearest line is the
    // single one left.
    QCOMPARE(f.selected(), 0);

    f.maskEdit()->setText("q*");
    QCOMPARE(f.rows(), 0);
    // An empty list has no selection, given as -1. The verb field and the tense windows do not
    // follow it: they keep aller.
    QCOMPARE(f.selected(), -1);
    QCOMPARE(f.verbEdit()->text(), QString("aller"));
    QVERIFY(f.memo(FIpre).startsWith("je vais\n"));

    f.maskEdit()->clear();
    QCOMPARE(f.rows(), 10);
    QVERIFY(f.form->verbListView().showsFullList());
    // The selection is found again from the verb field, whose text outlived the empty list.
    QCOMPARE(f.verbAt(f.selected()), QString("aller"));
}

void MainWindowTest::reverseLookupListsCandidates() {
    MainWindowFixture f;
    // Typing alone does not rebuild.
    QTest::keyClicks(f.wordEdit(), "parlons");
    QCOMPARE(f.rows(), 10);
    QTest::keyClick(f.wordEdit(), Qt::Key_Return);
    QCOMPARE(f.rows(), 1);
    QCOMPARE(f.verbAt(0), QString("parler"));
    // The bit is clear because parler is one of the ten entries; a candidate is marked with it
    // when the list has no such verb.
    QCOMPARE(f.form->verbListView().visibleList().wort(0).attributes & flexin::notInListBit, 0);

    f.wordEdit()->setText("trouvons");
    // Key_Enter is the key of the number pad, Key_Return above the main one; both must start the
    // lookup.
    QTest::keyClick(f.wordEdit(), Qt::Key_Enter);
    QCOMPARE(f.rows(), 1);
    QCOMPARE(f.verbAt(0), QString("trouver"));
    // The candidates are not limited to the list: trouver is none of its ten verbs. The whole
    // attributes word is compared, and letterColumns() checks how this same value is drawn.
    QCOMPARE(f.form->verbListView().visibleList().wort(0).attributes, 0x9F);

    // Leaving the field rebuilds too; with the mask the candidates narrow further.
    f.wordEdit()->setFocus();
    f.wordEdit()->setText("parlons");
    // Setting the text does not rebuild the list; losing the focus does, which is why the field
    // was given the focus beforehand.
    f.verbEdit()->setFocus();
    QCOMPARE(f.verbAt(0), QString("parler"));
    f.maskEdit()->setText("x*");
    // The mask works on the candidates, not on the full list: parler is the one candidate and does
    // not match "x*".
    QCOMPARE(f.rows(), 0);
}

void MainWindowTest::keysFromEditFieldsWalkTheList() {
    MainWindowFixture f;
    f.typeVerb("aimer");
    QCOMPARE(f.selected(), 1);
    // The key is sent to the edit field, yet the list moves: row 1 to 2, and verb, conjugation and
    // translation follow the new line.
    QTest::keyClick(f.verbEdit(), Qt::Key_Down);
    QCOMPARE(f.selected(), 2);
    QCOMPARE(f.verbEdit()->text(), QString("aller"));
    QVERIFY(f.memo(FIpre).startsWith("je vais\n"));
    QCOMPARE(f.translation()->text(), QString("gehen"));

    // The mask "*" matches every entry, so the row numbers stay those of the full list. Cursor
    // position 1 is its end, and walking the list must not move it.
    f.maskEdit()->setText("*");
    f.maskEdit()->setCursorPosition(1);
    QTest::keyClick(f.maskEdit(), Qt::Key_Down);
    QCOMPARE(f.verbAt(f.selected()), QString("arriver"));
    QCOMPARE(f.verbEdit()->text(), QString("arriver"));
    QCOMPARE(f.maskEdit()->cursorPosition(), 1);

    QTest::keyClick(f.wordEdit(), Qt::Key_Up);
    QCOMPARE(f.verbAt(f.selected()), QString("aller"));
    QTest::keyClick(f.wordEdit(), Qt::Key_PageDown);
    // How far a page goes depends on the height of the list, so just the direction is checked
    // here.
    QVERIFY(f.selected() > 2);
    QCOMPARE(f.verbEdit()->text(), f.verbAt(f.selected()));
    QTest::keyClick(f.verbEdit(), Qt::Key_PageUp);
    // Reaching row 0 needs a page that spans the list: with a page of 3 the selection would go
    // from 2 to 5 and back to 2.
    QCOMPARE(f.selected(), 0);
    QCOMPARE(f.verbEdit()->text(), QString("abader"));
}

void MainWindowTest::enterTakesSelectedEntry() {
    MainWindowFixture f;
    f.typeVerb("cha");
    QCOMPARE(f.verbAt(f.selected()), QString("chanter"));
    // Before this key "cha" is conjugated as typed and has no translation. Return replaces the
    // text with the selected entry, and the translation comes with it.
    QTest::keyClick(f.verbEdit(), Qt::Key_Return);
    QCOMPARE(f.verbEdit()->text(), QString("chanter"));
    QCOMPARE(f.translation()->text(), QString("singen"));
    QVERIFY(f.memo(FIpre).startsWith("je chante\n"));
}

void MainWindowTest::clickShowsConjugationAndTranslation() {
    MainWindowFixture f;
    auto* list = f.verbList();
    // visualRect() gives viewport coordinates, so the click has to go to the viewport and not to
    // the list widget around it.
    auto clickRow = [&](int row) {
        const QRect r = list->visualRect(list->verbModel()->index(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    };
    clickRow(7);  // laver
    QCOMPARE(f.verbEdit()->text(), QString("laver"));
    QCOMPARE(f.translation()->text(), QString("waschen"));
    QVERIFY(f.memo(FPpas).contains(QString::fromUtf8("lavé")));
    QCOMPARE(f.panelText(3), QString("reflexiv"));
    // A click below the last line selects nothing else and keeps the verb.
    const QRect last = list->visualRect(list->verbModel()->index(f.rows() - 1));
    // Precondition of the next click: there must be more than 10 pixels of empty viewport below
    // the last line, or the click would miss the free area.
    QVERIFY(last.bottom() + 10 < list->viewport()->height());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 10));
    QCOMPARE(f.selected(), 7);
    QCOMPARE(f.translation()->text(), QString("waschen"));

    // A click on the verb already shown, then a letter: the list is searched again.
    clickRow(7);
    // Backspace and "r" lead from laver over "lave" back to laver, so row 7 is right again; the
    // prefix "mang" after it shows that typing still moves the selection.
    QTest::keyClick(f.verbEdit(), Qt::Key_Backspace);
    QTest::keyClicks(f.verbEdit(), "r");
    QCOMPARE(f.selected(), 7);
    f.typeVerb("mang");
    QCOMPARE(f.verbAt(f.selected()), QString("manger"));
}

void MainWindowTest::letterColumns() {
    MainWindowFixture f;
    auto* list = f.verbList();
    // The values are distances from the right edge of a line, one for each of six letters: column
    // i begins at width - columns[i]. They must fall from left to right, or a column would have no
    // width.
    const auto& columns = f.form->letterColumns();
    for (int i = 0; i < 5; ++i)
        QVERIFY(columns[static_cast<std::size_t>(i)] > columns[static_cast<std::size_t>(i + 1)]);

    // Ink in each letter column of one drawn line, for an attributes word.
    auto inkPerColumn = [&](std::uint16_t attributes) {
        // The model is given the address of the view, so the array and the view are declared
        // before it and outlive the painting.
        flexin::Wortarray one;
        // The one-letter verb keeps its own ink left of the first letter column; a long one could
        // be counted as a letter.
        one.append("v", flexin::Wort{attributes, std::nullopt});
        const flexin::WortarrayView shown(one);
        flexin::platform::VerbListModel model;
        model.setList(&shown);
        const int width = 200, height = f.form->lineHeight() + 1;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        // Takes over the state and style of the list; rectangle, font and colours are then set by
        // hand. Black on white makes the grey limit of 128 below tell ink from background under
        // any desktop theme.
        option.initFrom(list);
        option.rect = QRect(0, 0, width, height);
        option.font = list->font();
        option.fontMetrics = QFontMetrics(list->font());
        option.palette.setColor(QPalette::Base, Qt::white);
        option.palette.setColor(QPalette::Text, Qt::black);
        // The delegate paints straight into the image, so selection and scrolling of the real list
        // have no influence.
        list->verbDelegate()->paint(&painter, option, model.index(0));
        // Painting has to be finished before the pixels are read.
        painter.end();
        std::array<bool, 6> ink{};
        for (int i = 0; i < 6; ++i) {
            const int from = width - columns[static_cast<std::size_t>(i)];
            // A column ends where the next begins; the last one has no neighbour and runs to the
            // right edge.
            const int to = i < 5 ? width - columns[static_cast<std::size_t>(i + 1)] : width;
            for (int x = from; x < to; ++x)
                for (int y = 0; y < height; ++y)
                    if (qGray(image.pixel(x, y)) < 128) ink[static_cast<std::size_t>(i)] = true;
        }
        return ink;
    };
    // 0x9 has bits 0 and 3 set, so columns 0 and 3 show ink. The extra parentheses keep the commas
    // of the array from splitting the macro's arguments.
    QCOMPARE(inkPerColumn(0x9), (std::array<bool, 6>{true, false, false, true, false, false}));
    QCOMPARE(inkPerColumn(0x30), (std::array<bool, 6>{false, false, false, false, true, true}));
    QCOMPARE(inkPerColumn(0), (std::array<bool, 6>{}));
    // Not simply one letter per bit: 0x9F has bits 0 to 4 and 7 set and bit 5 clear, yet column 5
    // shows ink as well.
    QCOMPARE(inkPerColumn(0x9F), (std::array<bool, 6>{true, true, true, true, true, true}));
}

void MainWindowTest::hintShowsMovesAndTimesOut() {
    MainWindowFixture f;
    auto* list = f.verbList();
    const QPoint parler = list->visualRect(list->verbModel()->index(9)).center();
    const QPoint danser = list->visualRect(list->verbModel()->index(5)).center();
    // The hover handler is given its position directly, but a tick looks at where the mouse really
    // is. Without this move the first tick could hide the hint.
    QCursor::setPos(list->viewport()->mapToGlobal(parler));

    f.form->OnVerbListHover(parler);
    QVERIFY(f.form->hints().window()->isVisible());
    QCOMPARE(f.form->hints().window()->text(), QString("sprechen"));
    QCOMPARE(f.form->hints().window()->pos(), list->viewport()->mapToGlobal(parler) + QPoint(10, 10));
    QVERIFY(f.form->hints().timer()->isActive());
    QCOMPARE(f.form->hints().timer()->interval(), 250);

    // The ticks are made by hand, and no event loop runs between them to add the timer's own. Ten
    // leave the hint up and the eleventh hides it: 11 times 250 ms is 2.75 seconds.
    for (int tick = 1; tick <= 10; ++tick) f.form->hints().Tick();
    QVERIFY(f.form->hints().window()->isVisible());
    f.form->hints().Tick();
    QVERIFY(!f.form->hints().window()->isVisible());
    QVERIFY(!f.form->hints().timer()->isActive());

    // Same line again: no hint until the mouse was elsewhere.
    f.form->OnVerbListHover(parler + QPoint(1, 0));
    QVERIFY(!f.form->hints().window()->isVisible());
    f.form->OnVerbListHover(danser);  // no translation
    QVERIFY(!f.form->hints().window()->isVisible());
    // The visit to danser has replaced the remembered line, so parler counts as new and shows its
    // hint again.
    f.form->OnVerbListHover(parler);
    QVERIFY(f.form->hints().window()->isVisible());

    // Below the last line there is no item.
    f.form->OnVerbListHover(QPoint(5, list->viewport()->height() - 2));
    QVERIFY(!f.form->hints().window()->isVisible());

    // Leaving list and status bar hides at the next tick.
    f.form->OnVerbListHover(danser);
    f.form->OnVerbListHover(parler);
    // The mouse now rests over the tense windows, so one tick is enough instead of eleven. The
    // remembered line goes back to -1, which stands for none.
    QCursor::setPos(Find<QScrollArea>(*f.form, "KonjugationsBox")->mapToGlobal(QPoint(50, 50)));
    f.form->hints().Tick();
    QVERIFY(!f.form->hints().window()->isVisible());
    QCOMPARE(f.form->hints().lastIndex(), -1);

    // A long text wraps at 300 pixels.
    f.form->hints().Show(QPoint(0, 0), QString("lang ").repeated(40));
    QVERIFY(f.form->hints().window()->width() <= 300 + 10);
    // 40 times "lang " is 200 characters; more than two line heights prove that the text was
    // wrapped and not cut off at the width limit.
    QVERIFY(f.form->hints().window()->height() > 2 * f.form->hints().window()->fontMetrics().height());
    f.form->hints().Hide();
}

void MainWindowTest::statusPanelHints() {
    MainWindowFixture f;
    auto* bar = Find<platform::StatusBar>(*f.form, "StatusBar");
    // The x position one pixel inside a panel: the widths of the panels to its left are added up.
    // For panel 9 these are panels 0 to 8.
    auto panelStart = [&](int panel) {
        int x = 0;
        for (int i = 0; i < panel; ++i) x += bar->panel(i).width;
        return x + 1;
    };
    f.form->OnStatusBarHover(QPoint(panelStart(9), 5));
    QVERIFY(f.form->hints().window()->isVisible());
    QCOMPARE(f.form->hints().window()->text(), QString("Angewendete Konjugationsregel"));
    f.form->OnStatusBarHover(QPoint(panelStart(10), 5));
    // Going straight from one panel to the next exchanges the text without the window having to be
    // hidden in between.
    QCOMPARE(f.form->hints().window()->text(), QString("Entsprechende Tabelle im Bescherelle"));
    f.form->OnStatusBarHover(QPoint(panelStart(4), 5));
    QVERIFY(!f.form->hints().window()->isVisible());

    // List line 9 and status panel 9 share the last hovered index.
    auto* list = f.verbList();
    f.form->OnVerbListHover(list->visualRect(list->verbModel()->index(9)).center());
    QVERIFY(f.form->hints().window()->isVisible());
    // Hide() closes the window but keeps the remembered index 9. That is why panel 9 then counts
    // as already shown and stays without a hint, while panel 10 differs and gets one.
    f.form->hints().Hide();
    f.form->OnStatusBarHover(QPoint(panelStart(9), 5));
    QVERIFY(!f.form->hints().window()->isVisible());
    f.form->OnStatusBarHover(QPoint(panelStart(10), 5));
    QVERIFY(f.form->hints().window()->isVisible());

    // Panel widths: indicators as wide as their names + 8; panel 0 the rest.
    const QFontMetrics fm(bar->font());
    QCOMPARE(bar->panel(1).width, fm.horizontalAdvance("intransitiv") + 8);
    QCOMPARE(bar->panel(10).width, fm.horizontalAdvance("99") + 8);
    int others = 0;
    for (int i = 1; i < bar->panelCount(); ++i) others += bar->panel(i).width;
    // In numbers: a bar 600 wide and 20 high whose other panels take 400 leaves 180 for panel 0.
    QCOMPARE(bar->panel(0).width, bar->width() - others - bar->height());

    // The hint handler puts the long part of a hint into panel 0.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(f.wordEdit(), &enter);
    QCOMPARE(f.panelText(0), QString::fromUtf8("Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt"));
    // The short part of the same hint becomes the tool tip of the field.
    QCOMPARE(f.wordEdit()->toolTip(), QString("Konjugiertes Wort suchen"));
}

void MainWindowTest::clipboardHandlers() {
    MainWindowFixture f;
    flexin::MainWindow& form = *f.form;
    QClipboard* clipboard = QGuiApplication::clipboard();
    f.typeVerb("parler");

    // The handlers take no argument: they act on the component set here, so it must be set before
    // the first of them is called.
    form.SetPopupComponent(Find<QLineEdit>(form, "VerbEdit"));
    form.OnSelectAll();
    form.OnCopy();
    QCOMPARE(clipboard->text(), QString("parler"));
    // Copying has left the selection in place, so the cut takes the whole text.
    form.OnCut();
    QCOMPARE(Find<QLineEdit>(form, "VerbEdit")->text(), QString());
    form.OnUndo();
    QCOMPARE(Find<QLineEdit>(form, "VerbEdit")->text(), QString("parler"));
    // Selects two characters from position 4, the "er" of parler; clearing removes just these.
    Find<QLineEdit>(form, "VerbEdit")->setSelection(4, 2);
    form.OnClear();
    QCOMPARE(Find<QLineEdit>(form, "VerbEdit")->text(), QString("parl"));
    form.OnPaste();
    // Clearing does not touch the clipboard: it still holds parler from the cut. Had it taken
    // "er", the result would be "parler".
    QCOMPARE(Find<QLineEdit>(form, "VerbEdit")->text(), QString("parlparler"));

    // The translation is shown, not edited: cutting copies, nothing deletes.
    f.typeVerb("chanter");
    QTest::keyClick(Find<QLineEdit>(form, "VerbEdit"), Qt::Key_Return);
    QCOMPARE(Find<QLineEdit>(form, "Translation")->text(), QString("singen"));
    form.SetPopupComponent(Find<QLineEdit>(form, "Translation"));
    form.OnSelectAll();
    form.OnCut();
    QCOMPARE(clipboard->text(), QString("singen"));
    form.OnClear();
    form.OnPaste();
    QCOMPARE(Find<QLineEdit>(form, "Translation")->text(), QString("singen"));

    // Opened on anything else, the handlers leave every field alone.
    form.SetPopupComponent(Find<platform::VerbListBox>(form, "AuswahlWindow"));
    form.OnCut();
    form.SetPopupComponent(nullptr);
    form.OnPaste();
    // The cut on the list and the paste without a component must not fall back to the verb field,
    // which still holds the verb typed last.
    QCOMPARE(Find<QLineEdit>(form, "VerbEdit")->text(), QString("chanter"));
}

// Creates the QApplication that widgets need and runs the slots. The class is declared in a source
// file, so its moc output has to be included below.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
