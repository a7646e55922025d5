// The editors and the logical selection driven as a user drives them, on a
// copy of the fixture data so that saving writes into a temporary folder.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

#include "drill/progress_store.h"
#include "fixture.h"
#include "lexicon/attributes.h"
#include "lexicon/loader.h"
#include "platform/colours.h"
#include "platform/statusbar.h"
#include "platform/text.h"
#include "platform/verblist.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/load_feedback.h"

using flexin::test::Find;
using flexin::test::MainWindowFixture;
using flexin::test::WithDialog;
namespace platform = flexin::platform;

namespace {

// Answers the message boxes that come up, in order, and keeps their texts.
class Answers {
public:
    // Polls every 5 ms rather than being called: a modal box blocks the code that opened it, but
    // its own event loop still runs the timer. So an Answers object has to exist before the step
    // that raises the box, with one button per expected box in the order they appear.
    Answers(std::initializer_list<QMessageBox::StandardButton> answers) : answers_(answers) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The active modal widget may also be one of the program's dialogs that a test is
            // working in. The cast lets those pass and picks out message boxes alone.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Title and text go into one string, "title | text", so one comparison covers both.
            // texts and icons grow together: the same index means the same box.
            texts.push_back(box->windowTitle() + " | " + box->text());
            icons.push_back(box->icon());
            // An unexpected box is recorded and cancelled, not left hanging.
            if (answers_.empty()) {
                // The box is already in texts but uses up no answer, so done() stays true. A test
                // that must rule out extra boxes compares texts or its size as well.
                box->reject();
                return;
            }
            // button() gives null when the box lacks that button. The answer is used up all the
            // same and the box stays open, so the next tick tries the following answer or, with
            // none left, rejects the box.
            QAbstractButton* button = box->button(answers_.front());
            // Taken off before the click, so that an event loop run from within the click cannot
            // use the same answer twice.
            answers_.pop_front();
            if (button) button->click();
        });
        timer_.start();
    }
    // True once each queued answer has been taken, which shows that at least that many ticks met a
    // box.
    bool done() const { return answers_.empty(); }
    QStringList texts;
    std::vector<QMessageBox::Icon> icons;

private:
    std::deque<QMessageBox::StandardButton> answers_;
    // Declared last, hence destroyed first: the timer and its connection are gone before the queue
    // and the lists that its handler writes to.
    QTimer timer_;
};

// The fixture data in a folder of its own.
struct Copied {
    // dir is declared further down but is a member, so the temporary folder already exists when
    // this body runs.
    Copied() { QFile::copy(QString(FLEXIN_APP_TEST_DATA) + "/flexin.dat", dir.filePath("flexin.dat")); }
    // Returned by value: a pointer from path().constData() is valid only until the end of the full
    // expression that uses it, here the construction of the window fixture.
    QByteArray path() const { return dir.path().toUtf8(); }
    // The raw bytes, for comparing the file before and after a step. A file that cannot be opened
    // gives an empty array.
    QByteArray file() const {
        QFile f(dir.filePath("flexin.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads the folder into a new Lexicon, apart from the one the window holds in memory. What a
    // test finds here has really been written to disk.
    flexin::Lexicon load() const {
        flexin::test::QuietFeedback feedback;
        flexin::Lexicon lexicon;
        flexin::LoadLexicon(lexicon, dir.path().toStdString(), feedback, flexin::StringTable{});
        return lexicon;
    }
    // Removes the folder when it is destroyed. The tests declare Copied before the window fixture,
    // so the window goes first and its folder outlives it.
    QTemporaryDir dir;
};

// The verbs the list shows at the moment, after wildcard mask and logical selection. Positions
// here are rows of the view, which differ from the indexes of verbliste as soon as something is
// filtered out.
QStringList Rows(const MainWindowFixture& f) {
    QStringList out;
    for (int i = 0; i < f.rows(); ++i) out << f.verbAt(i);
    return out;
}

// Each verb of a word list, whatever the window filters. The lexicon stores Latin-1, one byte per
// letter, so the text is converted from that and not from UTF-8; the length is passed along, so no
// terminating zero is relied on.
QStringList Verbs(const flexin::Wortarray& list) {
    QStringList out;
    for (const auto& item : list.items())
        out << QString::fromLatin1(item.verb.data(), static_cast<qsizetype>(item.verb.size()));
    return out;
}

// Adds to what is selected already and clears nothing. The rows must exist, since item() returns
// null beyond the end and the result is used unchecked.
void Select(QListWidget* list, std::initializer_list<int> rows) {
    for (int row : rows) list->item(row)->setSelected(true);
}

// Row numbers in the three lists of the logical selection, so the order has to match the dialog's:
// Etre is row 1, Intransitiv row 2. The enum is unscoped so that its values convert to the int
// rows Select() takes.
enum Type { Avoir, Etre, Intransitiv, Transitiv, Reflexiv };

}  // namespace

// Each test builds its own MainWindowFixture, so no edit carries over to the next one. Tests that
// write the verb list to disk work on a Copied folder. A method ending in _data supplies the rows
// for the method of the same name, which runs once per row.
class EditorsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Closing the main window in a test must not end the event loops of later dialogs.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void logicalSelection();
    void translationEditingWalksTheList();
    void translationConfirmedWithEnterSurvivesSwitchingOff();
    void pronominalSensesAreEditedAsStored();
    void addRenameDeleteWhileFilteredReachTheSavedFile();
    void drillProgressFollowsRenamesAndDeletions_data();
    void drillProgressFollowsRenamesAndDeletions();
    void attributeDialogAsksAboutUnsavedChanges();
    void passiveBoxSurvivesSaving();
    void konjDefinitionLoadsSharesAndRenames();
    void konjDefinitionEnterAndEnd();
    void editedRulesReachTheWindowsAndTheReverseLookup();
    void rulePanelFollowsThePatternsAndTheFont();
    void closeQuestion_data();
    void closeQuestion();
    void failedSaveKeepsTheFileAndTells();
    void typedTranslationIsSavedAndNotLostOnClose();
};

// One dialog object is opened four times here, so its list selections can last from one opening to
// the next. In each WithDialog call the first lambda works the open dialog and the second one
// opens it.
void EditorsTest::logicalSelection() {
    MainWindowFixture f;
    flexin::LogicalSelectionDialog& dialog = *f.logicalSelection;
    QCOMPARE(dialog.windowTitle(), QString("Logische Auswahl"));
    QCOMPARE(Find<QListWidget>(dialog, "SelOr")->count(), 10);
    QCOMPARE(Find<QListWidget>(dialog, "SelAnd")->item(9)->text(), QString::fromUtf8("Familiär"));
    QCOMPARE(Find<QListWidget>(dialog, "SelAndNot")->item(2)->text(), QString("intransitiv"));

    // Être on the left, intransitive in the middle, transitive on the right.
    WithDialog(
        &dialog,
        [&] {
            Select(Find<QListWidget>(dialog, "SelOr"), {Etre});
            Select(Find<QListWidget>(dialog, "SelAnd"), {Intransitiv});
            Select(Find<QListWidget>(dialog, "SelAndNot"), {Transitiv});
            Find<QPushButton>(dialog, "Auswahl")->click();
        },
        [&] { f.form->OnLogicalSelection(); });
    QCOMPARE(Rows(f), (QStringList{"aller", "arriver"}));
    // The selected rows arrive as attribute bits, in the order of the lists from left to right:
    // row 1 as kAttrEtre, row 2 as kAttrIntransitive, row 3 as kAttrTransitive.
    QCOMPARE(f.form->verbField().selectionMasks(),
             (flexin::SelectionMasks{flexin::kAttrEtre, flexin::kAttrIntransitive, flexin::kAttrTransitive}));
    // The highlighted entry is shown, in the field and the windows.
    QCOMPARE(f.verbAt(f.selected()), QString("aller"));
    QCOMPARE(f.verbEdit()->text(), QString("aller"));
    // The line break belongs to the check: the first line has to be exactly "je vais", not just
    // begin with it.
    QVERIFY(f.memo(0).startsWith("je vais\n"));

    // Cancel leaves the list alone, even with changed selections.
    WithDialog(
        &dialog,
        [&] {
            Find<QListWidget>(dialog, "SelOr")->clearSelection();
            Find<QPushButton>(dialog, "Abbruch")->click();
        },
        [&] { f.form->OnLogicalSelection(); });
    QCOMPARE(Rows(f), (QStringList{"aller", "arriver"}));

    // "Alle Verben" clears masks and selections, the wildcard mask stays.
    f.maskEdit()->setText("a*");
    // Mask and selection apply together. "a*" alone would show four verbs, as the check after
    // "Alle Verben" proves; the selection still in force cuts them to two.
    QCOMPARE(Rows(f), (QStringList{"aller", "arriver"}));
    WithDialog(
        &dialog, [&] { Find<QPushButton>(dialog, "Alles")->click(); }, [&] { f.form->OnLogicalSelection(); });
    QCOMPARE(Rows(f), (QStringList{"abader", "aimer", "aller", "arriver"}));
    QVERIFY(!f.form->verbField().selectionMasks().active());
    for (QListWidget* list : {Find<QListWidget>(dialog, "SelOr"), Find<QListWidget>(dialog, "SelAnd"),
                              Find<QListWidget>(dialog, "SelAndNot")})
        QVERIFY(list->selectedItems().isEmpty());

    // A verb the selection keeps stays the one shown.
    f.maskEdit()->clear();
    // aller also takes être and sorts ahead of arriver, so falling back to the first row would
    // show aller and fail the checks below.
    f.typeVerb("arriver");
    WithDialog(
        &dialog,
        [&] {
            Select(Find<QListWidget>(dialog, "SelOr"), {Etre});
            Find<QPushButton>(dialog, "Auswahl")->click();
        },
        [&] { f.form->OnLogicalSelection(); });
    QCOMPARE(f.verbAt(f.selected()), QString("arriver"));
    QCOMPARE(f.verbEdit()->text(), QString("arriver"));
    QVERIFY(f.memo(0).startsWith(QString::fromUtf8("j'arrive\n")));
}

// Indexes passed to wort() count the full sorted list of ten: abader 0, aimer 1, aller 2, arriver
// 3, chanter 4, danser 5, écouter 6, laver 7, manger 8, parler 9. The other tests on unedited
// fixture data use the same numbers.
void EditorsTest::translationEditingWalksTheList() {
    MainWindowFixture f;
    QLineEdit* field = f.translation();
    f.typeVerb("aimer");
    QVERIFY(field->isReadOnly());
    QCOMPARE(platform::Colour(field), platform::clActiveBorder);
    f.form->Action("M_TRANSLATE")->trigger();
    QVERIFY(!field->isReadOnly());
    QVERIFY(f.form->Action("M_TRANSLATE")->isChecked());
    QCOMPARE(platform::Colour(field), platform::clWindow);

    // Typed, then Down: stored on aimer, the next verb shows its own.
    field->setFocus();
    // insert() replaces a selection, so the old translation has to be selected first or the new
    // word would only be added to it.
    field->selectAll();
    field->insert(QString::fromUtf8("mögen"));
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(f.verbAt(f.selected()), QString("aller"));
    QCOMPARE(field->text(), QString("gehen"));
    // Stored as Latin-1, where ö is the single byte F6. The escape ends before the g because g is
    // not a hexadecimal digit.
    QCOMPARE(f.form->lexicon().verbliste.wort(1).translation, std::optional<std::string>("m\xF6gen"));
    QVERIFY(f.form->Action("M_SAVE_VERB")->isEnabled());

    // Switching off from the menu while typing keeps what was typed: the
    // field must not show a translation the list does not hold.
    QTest::keyClicks(field, "xx");
    // Triggering the action from code leaves the keyboard focus in the field, so no focus change
    // helps to store the text; the command itself has to take it over.
    f.form->Action("M_TRANSLATE")->trigger();
    QVERIFY(field->isReadOnly());
    // The focus leaves only after editing is off. The check that follows also shows that this late
    // change of focus does not undo or replace the stored "gehenxx".
    f.verbEdit()->setFocus();
    QCOMPARE(f.form->lexicon().verbliste.wort(2).translation, std::optional<std::string>("gehenxx"));

    // A typed verb that is not the selected entry: No leaves editing off.
    f.typeVerb("parl");
    // "parl" begins parler but is no entry itself, so the command asks before it does anything.
    // done() then proves that the question really came up.
    Answers no{QMessageBox::No};
    f.form->Action("M_TRANSLATE")->trigger();
    QVERIFY(no.done());
    QVERIFY(field->isReadOnly());
    // Triggering a checkable action flips its check mark at once, so after No the mark has to be
    // taken back to agree with the read-only field.
    QVERIFY(!f.form->Action("M_TRANSLATE")->isChecked());
}

void EditorsTest::translationConfirmedWithEnterSurvivesSwitchingOff() {
    MainWindowFixture f;
    QLineEdit* field = f.translation();
    f.typeVerb("danser");
    f.form->Action("M_TRANSLATE")->trigger();
    // Nothing in the test sets the focus: switching editing on moves it into the field.
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, "tanzen");
    QTest::keyClick(field, Qt::Key_Return);
    f.form->Action("M_TRANSLATE")->trigger();
    QVERIFY(field->isReadOnly());
    // Enter has stored the text already, and switching off afterwards must not put an older text
    // in its place. Index 5 is danser.
    QCOMPARE(f.form->lexicon().verbliste.wort(5).translation, std::optional<std::string>("tanzen"));
    QVERIFY(f.form->Action("M_SAVE_VERB")->isEnabled());
}

// Shown reflexively the pronominal senses come first; editing must start
// from, and store, the text as the list holds it.
void EditorsTest::pronominalSensesAreEditedAsStored() {
    MainWindowFixture f;
    QLineEdit* field = f.translation();
    // Searches by name, so it does not depend on the verb's index. An empty optional means either
    // that the verb is missing or that it has no translation, and neither equals the text expected
    // below.
    const auto stored = [&f] {
        for (const auto& item : f.form->lexicon().verbliste.items())
            if (item.verb == "laver") return item.wort.ToWort().translation;
        return std::optional<std::string>();
    };
    f.typeVerb("laver");
    f.form->Action("M_TRANSLATE")->trigger();
    field->selectAll();
    field->insert("waschen; reflexiv: sich waschen");
    QTest::keyClick(field, Qt::Key_Return);
    f.form->Action("M_TRANSLATE")->trigger();
    QCOMPARE(stored(), std::optional<std::string>("waschen; reflexiv: sich waschen"));
    // Going to another verb and back makes the field load laver's text again from the list instead
    // of keeping what was typed.
    f.typeVerb("aimer");
    f.typeVerb("laver");
    f.form->OnModeCommand(flexin::Mode::Reflexive);
    // Display only: the part after "reflexiv:" moves to the front and the plain sense gets the
    // label "nicht reflexiv:". The list still holds the order that was typed.
    QCOMPARE(field->text(), QString("sich waschen; nicht reflexiv: waschen"));

    f.form->Action("M_TRANSLATE")->trigger();
    QCOMPARE(field->text(), QString("waschen; reflexiv: sich waschen"));
    // Confirmed without a change while the reflexive mode is on. If the field had kept the
    // rearranged text for editing, this Enter would store it and the last check would find the
    // senses swapped.
    QTest::keyClick(field, Qt::Key_Return);
    f.form->Action("M_TRANSLATE")->trigger();
    QCOMPARE(stored(), std::optional<std::string>("waschen; reflexiv: sich waschen"));
}

// The mask "a*" stays on for nearly all the edits, so rows in view and indexes in the list drift
// apart. Each edit has to find its entry in the full list and still leave the view in order; the
// saved file shows the outcome.
void EditorsTest::addRenameDeleteWhileFilteredReachTheSavedFile() {
    Copied data;
    MainWindowFixture f(data.path().constData());
    flexin::VerbAttributesDialog& dialog = *f.verbAttributes;
    f.maskEdit()->setText("a*");
    QCOMPARE(Rows(f), (QStringList{"abader", "aimer", "aller", "arriver"}));

    // Added from the verb field: the dialog opens on it to set attributes.
    f.typeVerb("abaisser");
    WithDialog(
        &dialog,
        [&] {
            QCOMPARE(Find<QLineEdit>(dialog, "Verb")->text(), QString("abaisser"));
            Find<QCheckBox>(dialog, "Avoir")->click();
            Find<QPlainTextEdit>(dialog, "Translation")->setPlainText("senken");
            // Stored before the dialog is ended, so there is no open change left to ask about. No
            // Answers object exists at this point that could close a question.
            Find<QPushButton>(dialog, "Change")->click();
            Find<QPushButton>(dialog, "End")->click();
        },
        [&] { f.form->OnAddVerb(); });
    QCOMPARE(Rows(f), (QStringList{"abader", "abaisser", "aimer", "aller", "arriver"}));
    QVERIFY(f.form->Action("M_SAVE_VERB")->isEnabled());

    // A verb hidden by the mask is not added a second time.
    f.typeVerb("parler");
    Answers already{QMessageBox::Ok};  // nothing else to answer
    f.form->OnAddVerb();
    // parler does not match "a*" and so is not in view, yet it is found: the search for duplicates
    // covers the full list. Comparing the whole of texts also proves that exactly one box came up.
    QCOMPARE(already.texts, (QStringList{"Verbliste bearbeiten | Verb existiert bereits in der Verbliste"}));

    // Renamed in the dialog: moved to its sorted place and selected there,
    // also in the full list.
    f.typeVerb("aller");
    WithDialog(
        &dialog,
        [&] {
            Find<QLineEdit>(dialog, "Verb")->setText("zaller");
            QVERIFY(Find<QPushButton>(dialog, "Change")->isEnabled());
            Find<QPushButton>(dialog, "Change")->click();
            // Before the rename the view reads abader, abaisser, aimer, aller, arriver, with aller
            // in row 3. The new name sorts last and lands in row 4. It no longer fits "a*" but
            // stays in view, so that the edited verb does not vanish under the user's hands.
            QCOMPARE(f.selected(), 4);
            QCOMPARE(f.verbAt(4), QString("zaller"));
            QCOMPARE(Find<QLineEdit>(dialog, "Verb")->text(), QString("zaller"));
            // Next follows the rows in view, and row 4 is the last of them.
            QVERIFY(!Find<QPushButton>(dialog, "Next")->isEnabled());
            Find<QPushButton>(dialog, "End")->click();
        },
        [&] { f.form->OnVerbAttributes(); });
    QCOMPARE(Rows(f), (QStringList{"abader", "abaisser", "aimer", "arriver", "zaller"}));

    // Deleted from the list's context menu.
    f.typeVerb("aimer");
    f.form->OnDeleteSelectedVerb();
    QCOMPARE(Rows(f), (QStringList{"abader", "abaisser", "arriver", "zaller"}));
    // The entry after the deleted one moves up into its row and becomes the selected one.
    QCOMPARE(f.verbAt(f.selected()), QString("arriver"));

    f.maskEdit()->clear();
    const QStringList expected{"abader", "abaisser", "arriver", "chanter", "danser", QString::fromUtf8("écouter"),
                               "laver",  "manger",   "parler",  "zaller"};
    QCOMPARE(Rows(f), expected);
    f.form->Action("M_SAVE_VERB")->trigger();
    // The action is enabled only while the list holds unsaved changes, so a successful save
    // switches it off.
    QVERIFY(!f.form->Action("M_SAVE_VERB")->isEnabled());
    const flexin::Lexicon saved = data.load();
    QCOMPARE(Verbs(saved.verbliste), expected);
    // Compared as a whole: Avoir is the only attribute set, as it was the only box clicked.
    QCOMPARE(saved.verbliste.wort(1), (flexin::Wort{flexin::kAttrAvoir, "senken"}));
    // Index 9 is the former aller. A rename takes the translation along to the new place.
    QCOMPARE(saved.verbliste.wort(9).translation, std::optional<std::string>("gehen"));
}

// Three states of the progress file before the edits: filled with records, absent, and present but
// unreadable as a store.
void EditorsTest::drillProgressFollowsRenamesAndDeletions_data() {
    QTest::addColumn<QString>("store");
    QTest::newRow("kept") << "kept";
    QTest::newRow("never drilled") << "none";
    QTest::newRow("damaged") << "damaged";
}

// The learner's progress follows the editors, though the drill was never
// opened; a store that fails never stops the verb's edit.
void EditorsTest::drillProgressFollowsRenamesAndDeletions() {
    QFETCH(QString, store);
    MainWindowFixture f;
    const std::filesystem::path file = f.progressFile();
    const flexin::DrillItem aller{"aller", flexin::Mode::Etre, 0, 2};
    const flexin::DrillItem danser{"danser", flexin::Mode::Avoir, 0, 2};
    const flexin::DrillItem parler{"parler", flexin::Mode::Avoir, 0, 2};
    const std::string damaged(4096, 'x');
    if (store == "kept") {
        // The store lives only inside this branch. Its destructor has run before the window's
        // editors work on the same file.
        flexin::ProgressStore progress(file);
        progress.Record(aller, flexin::Outcome::Promote, 100);
        // The only record that has to disappear, because its verb is deleted below. parler is not
        // edited and serves as the control.
        progress.Record(danser, flexin::Outcome::Demote, 100);
        progress.Record(parler, flexin::Outcome::Promote, 100);
    } else if (store == "damaged") {
        flexin::test::WriteBytes(file, damaged);
    }

    f.typeVerb("aller");
    flexin::VerbAttributesDialog& dialog = *f.verbAttributes;
    WithDialog(
        &dialog,
        [&] {
            Find<QLineEdit>(dialog, "Verb")->setText("zaller");
            Find<QPushButton>(dialog, "Change")->click();
            Find<QPushButton>(dialog, "End")->click();
        },
        [&] { f.form->OnVerbAttributes(); });
    f.typeVerb("danser");
    f.form->OnDeleteSelectedVerb();
    // Checked for each of the three states: the verb list changes in the same way whether or not
    // the progress could follow.
    QVERIFY(Rows(f).contains("zaller"));
    QVERIFY(!Rows(f).contains("aller") && !Rows(f).contains("danser"));

    const QString note = QString::fromUtf8("Lernstand der Verbabfrage nicht angepasst: ");
    // Compares two truth values, so it covers both directions: the note must appear for the
    // damaged store and must be absent for the other two.
    QCOMPARE(f.panelText(0).startsWith(note), store == "damaged");
    if (store == "kept") {
        const flexin::DrillItem zaller{"zaller", flexin::Mode::Etre, 0, 2};
        // Opened anew from disk. zaller carries the numbers recorded for aller: one Promote on day
        // 100 gave {2, 103}. danser is gone and parler is unchanged.
        QVERIFY(flexin::ProgressStore(file).Items() ==
                (std::map<flexin::DrillItem, flexin::ItemProgress>{{zaller, {2, 103}}, {parler, {2, 103}}}));
    } else if (store == "none") {
        // Editing a verb must not create a progress file for someone who has not used the drill.
        QVERIFY(!std::filesystem::exists(file));
    } else {
        // The damaged file is left byte for byte as it was, neither repaired nor replaced by an
        // empty store.
        QCOMPARE(flexin::test::ReadBytes(file), damaged);
    }
}

void EditorsTest::passiveBoxSurvivesSaving() {
    Copied data;
    MainWindowFixture f(data.path().constData());
    flexin::VerbAttributesDialog& dialog = *f.verbAttributes;
    f.typeVerb("danser");
    WithDialog(
        &dialog,
        [&] {
            auto* passive = Find<QCheckBox>(dialog, "Passive");
            // The box has to start unchecked, since click() toggles; otherwise the click would
            // remove the attribute.
            QVERIFY(!passive->isChecked());
            passive->click();
            Find<QPushButton>(dialog, "Change")->click();
            Find<QPushButton>(dialog, "End")->click();
        },
        [&] { f.form->OnVerbAttributes(); });
    f.form->Action("M_SAVE_VERB")->trigger();
    const flexin::Lexicon saved = data.load();
    // Makes sure index 5 still is danser before its attributes are read from the saved file.
    QCOMPARE(saved.verbliste.verb(5), std::string("danser"));
    QVERIFY(saved.verbliste.wort(5).attributes & flexin::kAttrPassive);
}

void EditorsTest::attributeDialogAsksAboutUnsavedChanges() {
    MainWindowFixture f;
    flexin::VerbAttributesDialog& dialog = *f.verbAttributes;
    f.typeVerb("manger");
    // In the order of the three steps that ask: Ende on manger gets Cancel, Next gets No, Ende on
    // parler gets Yes. An extra question in between would shift the rest.
    Answers answers{QMessageBox::Cancel, QMessageBox::No, QMessageBox::Yes};
    WithDialog(
        &dialog,
        [&] {
            QCOMPARE(dialog.windowTitle(), QString("Verbattribute"));
            // manger is the second to last of ten verbs, so there is a neighbour on either side.
            QVERIFY(Find<QPushButton>(dialog, "Previous")->isEnabled() &&
                    Find<QPushButton>(dialog, "Next")->isEnabled());
            QVERIFY(!Find<QPushButton>(dialog, "Change")->isEnabled() &&
                    !Find<QPushButton>(dialog, "Add")->isEnabled());
            QVERIFY(Find<QCheckBox>(dialog, "Avoir")->isChecked() &&
                    Find<QCheckBox>(dialog, "Transitive")->isChecked() &&
                    !Find<QCheckBox>(dialog, "Etre")->isChecked());

            // Only the translation changed: Ende asks, Cancel keeps it open.
            Find<QPlainTextEdit>(dialog, "Translation")->setPlainText("fressen");
            QVERIFY(Find<QPushButton>(dialog, "Change")->isEnabled());
            Find<QPushButton>(dialog, "End")->click();
            QVERIFY(dialog.isVisible());
            QCOMPARE(Find<QPlainTextEdit>(dialog, "Translation")->toPlainText(), QString("fressen"));

            // Stepping asks too; No drops the change.
            Find<QPushButton>(dialog, "Next")->click();
            QCOMPARE(Find<QLineEdit>(dialog, "Verb")->text(), QString("parler"));
            QVERIFY(!Find<QPushButton>(dialog, "Next")->isEnabled());
            // The main window moves along when the dialog steps through the verbs.
            QCOMPARE(f.verbEdit()->text(), QString("parler"));

            // A box changed, Ende, Yes: stored.
            Find<QCheckBox>(dialog, "Etre")->click();
            Find<QPushButton>(dialog, "End")->click();
        },
        [&] { f.form->OnVerbAttributes(); });
    QVERIFY(answers.done());
    // done() alone would miss a fourth box, which is rejected without using an answer; the count
    // rules that out.
    QCOMPARE(answers.texts.size(), 3);
    QCOMPARE(answers.texts[1], QString("Verbliste bearbeiten | Attribute oder Verb geändert, Änderungen speichern?"));
    QCOMPARE(answers.icons[0], QMessageBox::Question);
    // manger keeps "essen": the Cancel kept "fressen" only in the dialog, and the No then dropped
    // it.
    QCOMPARE(f.form->lexicon().verbliste.wort(8).translation, std::optional<std::string>("essen"));
    QVERIFY(f.form->lexicon().verbliste.wort(9).attributes & flexin::kAttrEtre);
    QVERIFY(f.form->Action("M_SAVE_VERB")->isEnabled());
}

// rules refers to the window's own table, so each check sees the result of the click just before
// it. The table starts with four entries, and whole patterns sort ahead of those beginning with
// "*".
void EditorsTest::konjDefinitionLoadsSharesAndRenames() {
    MainWindowFixture f;
    flexin::RuleEditorDialog& dialog = *f.ruleEditor;
    const flexin::Vglliste& rules = f.form->lexicon().regelliste;
    Answers answers{QMessageBox::Ok};
    WithDialog(
        &dialog,
        [&] {
            // The first pattern on "Indicatif présent"; no "=", so no root text.
            QCOMPARE(dialog.windowTitle(), QString("Konjugationsdefinitionen"));
            QCOMPARE(Find<QComboBox>(dialog, "Verbmask")->currentText(), QString("aller"));
            QCOMPARE(Find<QTabWidget>(dialog, "PageControl")->currentWidget()->objectName(), QString("IndPresent"));
            // An entry of the page table pairs a page's six input fields with the root labels
            // beside them, both in the order of the persons: index 0 is je, index 1 tu, index 3
            // nous.
            const auto& present = dialog.pageTable()[2];
            QCOMPARE(present.fields[0]->objectName(), QString("FIndPres1"));
            QCOMPARE(present.fields[0]->text(), QString("vais"));
            QCOMPARE(present.roots[0]->text(), QString());
            QCOMPARE(Find<QLineEdit>(dialog, "Bescherelle")->text(), QString("12"));
            QVERIFY(Find<QPushButton>(dialog, "Delete")->isEnabled() &&
                    !Find<QPushButton>(dialog, "Change")->isEnabled() &&
                    !Find<QPushButton>(dialog, "Add")->isEnabled());

            // The suffix rule: root labels follow the fields as they are edited.
            Find<QComboBox>(dialog, "Verbmask")->setCurrentIndex(3);
            // Setting the index from code does not emit QComboBox::activated, which is kept for a
            // user's choice, so the slot that loads the entry is called directly.
            dialog.OnEntryChosen();
            QCOMPARE(present.roots[1]->text(), QString("*"));
            present.fields[1]->selectAll();
            QTest::keyClick(present.fields[1], Qt::Key_Backspace);
            QCOMPARE(present.roots[1]->text(), QString());
            QTest::keyClicks(present.fields[1], "es");
            QCOMPARE(present.roots[1]->text(), QString("*"));
            QVERIFY(Find<QPushButton>(dialog, "Change")->isEnabled());

            // Added under a new pattern with the same rule: shared.
            Find<QComboBox>(dialog, "Verbmask")->lineEdit()->selectAll();
            QTest::keyClicks(Find<QComboBox>(dialog, "Verbmask")->lineEdit(), "*=ir");
            // The typed pattern is not in the table yet: there is nothing to delete under that
            // name, but something to add.
            QVERIFY(Find<QPushButton>(dialog, "Add")->isEnabled() && !Find<QPushButton>(dialog, "Delete")->isEnabled());
            Find<QPushButton>(dialog, "Add")->click();
            QCOMPARE(rules.size(), std::size_t{5});
            QCOMPARE(rules[4].pattern, std::string("*=ir"));
            // Compares the pointers, not the contents: both patterns lead to one and the same rule
            // object.
            QCOMPARE(rules[4].rule, rules[3].rule);
            QCOMPARE(Find<QComboBox>(dialog, "Verbmask")->currentText(), QString("*=ir"));

            // A different affix unshares it; the other rule stays as it was.
            QTest::keyClicks(present.fields[0], "x");
            Find<QPushButton>(dialog, "Change")->click();
            // Storing a change to a shared rule gives the edited pattern an object of its own.
            // Written into the shared one, the "x" would also change each verb that follows the
            // other pattern.
            QVERIFY(rules[4].rule != rules[3].rule);
            QCOMPARE(rules[3].rule->slots[3], std::optional<std::string>("e"));
            QCOMPARE(rules[4].rule->slots[3], std::optional<std::string>("ex"));

            // Renamed to a whole pattern: re-sorted, and still the one shown.
            Find<QComboBox>(dialog, "Verbmask")->lineEdit()->selectAll();
            QTest::keyClicks(Find<QComboBox>(dialog, "Verbmask")->lineEdit(), "finir");
            Find<QPushButton>(dialog, "Change")->click();
            // "finir" has no "*" and therefore moves from index 4 up to index 2, behind the whole
            // patterns already there and ahead of the suffix patterns. The selection has to move
            // with it, or the next change would hit another entry.
            QCOMPARE(rules[2].pattern, std::string("finir"));
            QCOMPARE(Find<QComboBox>(dialog, "Verbmask")->currentIndex(), 2);
            QCOMPARE(Find<QComboBox>(dialog, "Verbmask")->itemText(2), QString("finir"));
            QCOMPARE(present.fields[0]->text(), QString("ex"));

            // A table number beyond 16 bits is refused.
            Find<QLineEdit>(dialog, "Bescherelle")->selectAll();
            // The largest signed 16-bit number is 32767, so 40000 does not fit. The rule keeps its
            // 6, and the one queued Ok closes the message.
            QTest::keyClicks(Find<QLineEdit>(dialog, "Bescherelle"), "40000");
            Find<QPushButton>(dialog, "Change")->click();
            QCOMPARE(rules[2].rule->tableNumber, 6);
            // Puts the stored number back, so that the editor has no open change when it ends; the
            // only queued answer is used up by now.
            Find<QLineEdit>(dialog, "Bescherelle")->setText("6");
            Find<QPushButton>(dialog, "EndButton")->click();
        },
        [&] { f.form->OnRuleEditor(); });
    QVERIFY(answers.done());
    QVERIFY(answers.texts[0].startsWith("Konjugationen bearbeiten | Die Nummer im Bescherelle"));
    QVERIFY(f.form->Action("M_SAVE_VERB")->isEnabled());
}

void EditorsTest::konjDefinitionEnterAndEnd() {
    MainWindowFixture f;
    flexin::RuleEditorDialog& dialog = *f.ruleEditor;
    // Meant for the question at the very end. Had one of the Enter keys before it raised a box,
    // that box would have used up the Yes.
    Answers yes{QMessageBox::Yes};
    const flexin::Vglliste& rules = f.form->lexicon().regelliste;
    WithDialog(
        &dialog,
        [&] {
            // Typed where the keys go on opening, as a user types: Enter after a
            // new pattern neither leaves nor renames the loaded entry.
            QWidget* focus = dialog.focusWidget();
            QCOMPARE(focus, Find<QComboBox>(dialog, "Verbmask"));
            // Selects the loaded pattern so that the typed one replaces it instead of being added
            // to it.
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus, "*zzq=er");
            QTest::keyClick(focus, Qt::Key_Return);
            // In a QDialog, Enter normally presses the default button. Here the key must do
            // nothing but leave the typed pattern standing.
            QVERIFY(dialog.isVisible());
            QCOMPARE(rules.size(), std::size_t{4});
            QCOMPARE(rules[0].pattern, std::string("aller"));
            QCOMPARE(Find<QComboBox>(dialog, "Verbmask")->currentText(), QString("*zzq=er"));
            // Sent to the line edit itself, the same.
            QLineEdit* pattern = Find<QComboBox>(dialog, "Verbmask")->lineEdit();
            pattern->selectAll();
            QTest::keyClicks(pattern, "*=re");
            QTest::keyClick(pattern, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QCOMPARE(rules[0].pattern, std::string("aller"));
            // A typed pattern that breaks the pattern language is taken, with a warning.
            pattern->selectAll();
            QTest::keyClicks(pattern, "*re");
            // "*re" has a "*" but no "=" to set off the ending. The first status panel warns of it
            // while the text stays in the field.
            QVERIFY(f.panelText(0).startsWith("Achtung"));

            Find<QComboBox>(dialog, "Verbmask")->setCurrentIndex(3);
            dialog.OnEntryChosen();
            // Loading a stored entry replaces the typed pattern, and its warning goes with it.
            QVERIFY(f.panelText(0).isEmpty());
            Find<QCheckBox>(dialog, "NoFutur")->click();
            Find<QPushButton>(dialog, "EndButton")->click();
        },
        [&] { f.form->OnRuleEditor(); });
    QVERIFY(yes.done());
    QVERIFY(!dialog.isVisible());
    // Masked first, so that other flags of the rule do not matter.
    QCOMPARE(f.form->lexicon().regelliste[3].rule->flags & flexin::kRuleNoFutur, flexin::kRuleNoFutur);
    QVERIFY(f.form->Action("M_SAVE_VERB")->isEnabled());
}

void EditorsTest::editedRulesReachTheWindowsAndTheReverseLookup() {
    MainWindowFixture f;
    flexin::RuleEditorDialog& dialog = *f.ruleEditor;
    // Enters a form in the word field and returns the verbs then shown. When no verb fits, the
    // full list stays, so a result of ten rows means that nothing was found.
    const auto lookUp = [&](const char* word) {
        f.wordEdit()->setText(word);
        QTest::keyClick(f.wordEdit(), Qt::Key_Return);
        return Rows(f);
    };
    // Futur simple, nous, of a verb typed into the verb field.
    std::size_t futur = 0;
    while (std::string_view(flexin::kTenseWindows[futur].name) != "FIfut") ++futur;
    const auto futurNous = [&](const char* verb) {
        f.typeVerb(verb);
        return f.memo(static_cast<int>(futur)).split('\n').value(3);
    };
    // The windows and the lookup have used the rules before they change.
    QCOMPARE(futurNous("chanter"), QString("nous chanterons"));
    QCOMPARE(lookUp("parlerons"), (QStringList{"parler"}));

    // Answers the question raised by the last typed pattern and pasted affix, which are not
    // stored. No must drop those two and keep what Change and Add have stored already.
    Answers no{QMessageBox::No};
    WithDialog(
        &dialog,
        [&] {
            Find<QComboBox>(dialog, "Verbmask")->setCurrentIndex(3);
            dialog.OnEntryChosen();
            QLineEdit* nous = dialog.pageTable()[5].fields[3];
            QCOMPARE(nous->objectName(), QString("FIndFut4"));
            // Stored twice: the second rule may take the first one's memory.
            for (int i = 0; i < 2; ++i) {
                // Each round adds one q and stores it, so the ending grows from "erons" to
                // "eronsqq".
                QTest::keyClicks(nous, "q");
                Find<QPushButton>(dialog, "Change")->click();
            }
            // A whole pattern of its own for parler, ahead of the suffix pattern.
            Find<QComboBox>(dialog, "Verbmask")->lineEdit()->selectAll();
            QTest::keyClicks(Find<QComboBox>(dialog, "Verbmask")->lineEdit(), "parl=er");
            // Typed after the two q, still in the field from the loaded rule. The new pattern's
            // own rule therefore ends in "eronsqqz", while the suffix rule stays at "eronsqq".
            QTest::keyClicks(nous, "z");
            Find<QPushButton>(dialog, "Add")->click();
            QCOMPARE(f.form->lexicon().regelliste.size(), std::size_t{5});
            // A comma would split the pattern when the saved file is read back.
            Find<QComboBox>(dialog, "Verbmask")->lineEdit()->selectAll();
            QTest::keyClicks(Find<QComboBox>(dialog, "Verbmask")->lineEdit(), "*=er,ir");
            QCOMPARE(Find<QComboBox>(dialog, "Verbmask")->currentText(), QString("*=erir"));
            // Nor may a pasted line break, in the pattern or in an affix.
            QGuiApplication::clipboard()->setText("ons\nez");
            Find<QComboBox>(dialog, "Verbmask")->lineEdit()->paste();
            // The paste with the line break is refused as a whole; the pattern stands as it was.
            QCOMPARE(Find<QComboBox>(dialog, "Verbmask")->currentText(), QString("*=erir"));
            nous->selectAll();
            nous->paste();
            // For the affix only the absence of a line break is checked, not what else the paste
            // leaves in the field.
            QVERIFY(!nous->text().contains('\n'));
            Find<QPushButton>(dialog, "EndButton")->click();
        },
        [&] { f.form->OnRuleEditor(); });
    QVERIFY(no.done());
    QCOMPARE(futurNous("chanter"), QString("nous chanteronsqq"));
    QCOMPARE(futurNous("parler"), QString("nous parleronsqqz"));
    QCOMPARE(lookUp("chanteronsqq"), (QStringList{"chanter"}));
    // The future now ends in "qq", so this word can only be read as a present: chanter- plus -ons,
    // whose infinitive would be chanterer. The lookup offers it although the verb list has no such
    // entry.
    QCOMPARE(lookUp("chanterons"), (QStringList{"chanterer"}));
    QCOMPARE(lookUp("parleronsqqz"), (QStringList{"parler"}));
    // parler now follows its own pattern: no candidate, the whole list shows.
    QCOMPARE(lookUp("parleronsqq").size(), 10);

    // Every rule deleted: the lookup finds no candidate and the empty editor offers
    // nothing to store or delete, also when opened again.
    WithDialog(
        &dialog,
        [&] {
            while (Find<QPushButton>(dialog, "Delete")->isEnabled()) Find<QPushButton>(dialog, "Delete")->click();
            QCOMPARE(Find<QComboBox>(dialog, "Verbmask")->count(), 0);
            Find<QComboBox>(dialog, "Verbmask")->lineEdit()->setFocus();
            QTest::keyClicks(Find<QComboBox>(dialog, "Verbmask")->lineEdit(), "*=er");
            QVERIFY(Find<QPushButton>(dialog, "Add")->isEnabled());
            Find<QPushButton>(dialog, "EndButton")->click();
        },
        [&] { f.form->OnRuleEditor(); });
    // The "*=er" typed into the empty editor was not added, so ending the dialog must not bring a
    // rule into being.
    QVERIFY(f.form->lexicon().regelliste.empty());
    // With no rule for chanter the window has no fourth line.
    QCOMPARE(futurNous("chanter"), QString());
    // No candidate: the whole verb list stays shown.
    QCOMPARE(lookUp("parlons").size(), 10);
    WithDialog(
        &dialog,
        [&] {
            QVERIFY(!Find<QPushButton>(dialog, "Change")->isEnabled() &&
                    !Find<QPushButton>(dialog, "Add")->isEnabled() &&
                    !Find<QPushButton>(dialog, "Delete")->isEnabled());
            // click() on a disabled button does nothing, so the table has to stay empty.
            Find<QPushButton>(dialog, "Change")->click();
            Find<QPushButton>(dialog, "EndButton")->click();
        },
        [&] { f.form->OnRuleEditor(); });
    QVERIFY(f.form->lexicon().regelliste.empty());
}

void EditorsTest::rulePanelFollowsThePatternsAndTheFont() {
    MainWindowFixture f;
    const auto* bar = Find<platform::StatusBar>(*f.form, "StatusBar");
    // The rule's panel holds the widest pattern of the table, in the bar's font.
    const auto widestPattern = [&] {
        const QFontMetrics fm(bar->font());
        int widest = 0;
        for (const flexin::Vgl& entry : f.form->lexicon().regelliste)
            widest = std::max(widest, fm.horizontalAdvance(platform::ToQt(entry.pattern)));
        return widest + 8;
    };
    const int before = widestPattern();
    QCOMPARE(bar->panel(9).width, before);

    flexin::RuleEditorDialog& dialog = *f.ruleEditor;
    WithDialog(
        &dialog,
        [&] {
            QLineEdit* pattern = Find<QComboBox>(dialog, "Verbmask")->lineEdit();
            pattern->selectAll();
            QTest::keyClicks(pattern, "*mmmmmmmmmmmmmmmmmmmm=er");
            Find<QPushButton>(dialog, "Add")->click();
            Find<QPushButton>(dialog, "EndButton")->click();
        },
        [&] { f.form->OnRuleEditor(); });
    // Arranges the window again with the longer pattern in the table; the panel widths are
    // compared only after this and the resize.
    f.form->ArrangeMainWindow();
    // Room for it in the bar: a window too narrow shrinks the panel.
    f.form->resize(3000, f.form->height());
    // Makes sure the new pattern really is the widest. Otherwise the panel could keep its old
    // width and still pass the next check.
    QVERIFY(widestPattern() > before);
    QCOMPARE(bar->panel(9).width, widestPattern());

    QFont larger = f.form->font();
    // QFontInfo gives the size actually in use, whereas QFont::pixelSize() returns -1 for a font
    // set in points.
    larger.setPixelSize(2 * QFontInfo(larger).pixelSize());
    f.form->ApplyFont(larger);
    QCOMPARE(bar->panel(9).width, widestPattern());
}

// closed is what close() has to return, saved whether the file must differ afterwards. The button
// travels as an int and is cast back when the answers are queued.
void EditorsTest::closeQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes saves and closes") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("No closes without saving") << int(QMessageBox::No) << true << false;
    QTest::newRow("Cancel stays") << int(QMessageBox::Cancel) << false << false;
}

void EditorsTest::closeQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    Copied data;
    const QByteArray before = data.file();
    MainWindowFixture f(data.path().constData());
    {
        // Nothing changed: no question.
        Answers none{};
        // The block around this ends the life of none before the next Answers is made. Two at once
        // would both poll, and the one without answers would reject the box meant for the other.
        QVERIFY(f.form->close());
        QVERIFY(none.texts.isEmpty());
        // Closing has hidden the window, so it is shown again for the second half.
        f.form->show();
    }
    f.typeVerb("laver");
    f.form->OnDeleteSelectedVerb();
    Answers answers{static_cast<QMessageBox::StandardButton>(answer)};
    QCOMPARE(f.form->close(), closed);
    QCOMPARE(answers.texts,
             (QStringList{QString::fromUtf8("Verbliste bearbeiten | Verbliste geändert, Änderungen speichern?")}));
    QCOMPARE(f.form->isVisible(), !closed);
    // Holds both ways: with Yes the bytes must differ, with No or Cancel they must be the same.
    QCOMPARE(data.file() != before, saved);
    // Ten verbs less laver make nine, but only in a file that was saved.
    QCOMPARE(data.load().verbliste.count(), saved ? 9 : 10);
}

void EditorsTest::failedSaveKeepsTheFileAndTells() {
    Copied data;
    // Taken before the window opens, as the measure for both failed attempts below.
    const QByteArray before = data.file();
    // Where the backup would go stands a folder: no file can be renamed over it.
    QVERIFY(QDir(data.dir.path()).mkpath("flexin.sav/blocked"));
    MainWindowFixture f(data.path().constData());
    f.typeVerb("laver");
    f.form->OnDeleteSelectedVerb();

    {
        Answers failed{QMessageBox::Ok};
        f.form->Action("M_SAVE_VERB")->trigger();
        const QString path = data.dir.path() + "/flexin.dat";
        // The system's reason: a file cannot be renamed over a folder.
        const QString reason = QString::fromStdString(std::make_error_code(std::errc::is_a_directory).message());
        QCOMPARE(failed.texts.size(), 1);
        // Drops the box title and keeps everything after the first separator.
        const QString shown = failed.texts[0].section(QStringLiteral(" | "), 1);
        // U+2060 is the word joiner, an invisible character that forbids a line break at its
        // place. The shown text contains it, so it is removed before comparing with the plain
        // sentence.
        QCOMPARE(QString(shown).remove(QChar(0x2060)),
                 "Die Verbliste kann nicht gespeichert werden: " + path + " (" + reason + ")");
        // However narrow the box, no line starts inside the path.
        const qsizetype pathStart = shown.indexOf(u'/');
        const qsizetype pathEnd = shown.indexOf(QStringLiteral(" ("), pathStart);
        QTextLayout layout(shown, f.form->font());
        QTextOption wrap;
        // WordWrap breaks a line only where the text allows it and lets a longer word stick out.
        // At a width of 40, practically each permitted break is used, so a break allowed inside
        // the path would come to light.
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(40);
            // A line may start at or before the path's first "/", or from the " (" behind it
            // onwards; a start in between means the path was split.
            QVERIFY2(line.textStart() <= pathStart || line.textStart() >= pathEnd, qPrintable(shown));
        }
        layout.endLayout();
        QCOMPARE(failed.icons[0], QMessageBox::Warning);
        // A failed save leaves the changes marked as unsaved, so the user can try again.
        QVERIFY(f.form->Action("M_SAVE_VERB")->isEnabled());
        QCOMPARE(data.file(), before);
    }

    // Closing with Yes when saving fails keeps the program open.
    Answers yesThenOk{QMessageBox::Yes, QMessageBox::Ok};
    QVERIFY(!f.form->close());
    QVERIFY(yesThenOk.done());
    QVERIFY(f.form->isVisible());
    QCOMPARE(data.file(), before);
}

void EditorsTest::typedTranslationIsSavedAndNotLostOnClose() {
    Copied data;
    MainWindowFixture f(data.path().constData());
    QLineEdit* field = f.translation();
    f.typeVerb("laver");
    // Makes an unsaved change before the field is touched, so the save action is already enabled.
    // laver comes after danser, which keeps index 5.
    f.form->OnDeleteSelectedVerb();
    f.typeVerb("danser");
    f.form->Action("M_TRANSLATE")->trigger();
    QVERIFY(field->hasFocus());

    // Saved from the menu after an earlier edit, the focus still in the field.
    QTest::keyClicks(field, "tanzen");
    // The focus stays in the field and Enter was not pressed, so saving must first take over the
    // text still being typed. Otherwise the file would lack "tanzen".
    f.form->Action("M_SAVE_VERB")->trigger();
    QVERIFY(field->hasFocus());
    QCOMPARE(data.load().verbliste.wort(5).translation, std::optional<std::string>("tanzen"));
    // The text counts as saved too: taking it over must not leave the list marked as changed after
    // the save.
    QVERIFY(!f.form->Action("M_SAVE_VERB")->isEnabled());

    // Editing switched off by its command, without Enter: what was typed stays.
    field->selectAll();
    QTest::keyClicks(field, "tanzen gehen");
    f.form->Action("M_TRANSLATE")->trigger();
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->text(), QString("tanzen gehen"));
    f.form->Action("M_SAVE_VERB")->trigger();
    QCOMPARE(data.load().verbliste.wort(5).translation, std::optional<std::string>("tanzen gehen"));
    f.form->Action("M_TRANSLATE")->trigger();
    QVERIFY(!field->isReadOnly());

    // Closed while typing, with nothing else changed: asked, and Yes saves it.
    field->selectAll();
    QTest::keyClicks(field, "walzen");
    // The typed text is the only open change, as the save above cleared the rest. Closing has to
    // notice it in the field before deciding whether to ask; the single box shows it does so once.
    Answers yes{QMessageBox::Yes};
    QVERIFY(f.form->close());
    QCOMPARE(yes.texts.size(), 1);
    QCOMPARE(data.load().verbliste.wort(5).translation, std::optional<std::string>("walzen"));
}

// Supplies main() with an application object and runs the private slots in turn. The .moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(EditorsTest)
#include "editors_test.moc"
