// What learners expect of the main window: forgiving input, the forms a
// reverse lookup found marked, texts the list cannot store refused, the
// conjugation copied and exported, the tense windows readable by screen
// readers and reachable by keyboard.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>

#include "engine/alike.h"
#include "fixture.h"
#include "lexicon/attributes.h"
#include "platform/controls.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/text.h"
#include "support/dialogs.h"

using flexin::test::Find;
using flexin::test::MainWindowFixture;
using flexin::test::RecordedBoxes;
using flexin::test::WithDialog;
namespace platform = flexin::platform;

namespace {

// Indices into the table of tense windows, as MemoOf and the fixture's memo take them: the present
// indicative and the present imperative.
constexpr int FIpre = 0, FIMpre = 13;

// The tag is used as an index without a check, so it must be that of an existing window.
platform::Memo* MemoOf(const MainWindowFixture& f, int tag) {
    return f.form->tenseWindows().controls[static_cast<std::size_t>(tag)].memo;
}

}  // namespace

class LearnerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void forgivingInput_data();
    void forgivingInput();
    void reverseLookupMarksTheFoundForms();
    void lookupShowsTheFirstListedVerb_data();
    void lookupShowsTheFirstListedVerb();
    void longStatusTextShowsInFull();
    void filterStateAndReset();
    void shownCountGroupsThousands();
    void typedEntryComesIntoTheMiddle();
    void alikeVerbsFilterTheList();
    void unstorableTextIsRefused();
    void copyAndExport();
    void tenseWindowsForKeyboardAndScreenReaders();
    void shortcutsAreUnique();
};

void LearnerTest::forgivingInput_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("reflexive");
    const QString parle = QStringLiteral("je parle");
    QTest::newRow("Parler") << "Parler"
                            << "parler" << parle << QString::fromUtf8("„parler“") << false;
    QTest::newRow("PARLER") << "PARLER"
                            << "parler" << parle << QString::fromUtf8("„parler“") << false;
    QTest::newRow("trailing space") << "parler "
                                    << "parler" << parle << QString::fromUtf8("„parler“") << false;
    QTest::newRow("ecouter") << "ecouter" << QString::fromUtf8("écouter") << QString::fromUtf8("j'écoute")
                             << QString::fromUtf8("„écouter“") << false;
    // Pasted decomposed: composed first, then the entry as it stands.
    QTest::newRow("decomposed") << QString::fromUtf8(
                                       "e\xCC\x81"
                                       "couter")
                                << QString::fromUtf8("écouter") << QString::fromUtf8("j'écoute") << QString() << false;
    QTest::newRow("se laver") << "se laver"
                              << "laver"
                              << "je me lave" << QString() << true;
    // Not «je Se lave»: the pronoun's case is forgiven like the verb's.
    QTest::newRow("Se Laver") << "Se Laver"
                              << "laver"
                              << "je me lave" << QString::fromUtf8("„laver“") << true;
    QTest::newRow("s'en aller") << "s'en aller"
                                << "aller"
                                << "je m'en vais" << QString() << true;
    QTest::newRow("unknown") << "chantonner"
                             << "danser"
                             << "je chantonne" << QString::fromUtf8("„chantonner“ nicht in der Verbliste") << false;
}

void LearnerTest::forgivingInput() {
    QFETCH(QString, typed);
    MainWindowFixture f;
    // A note of an earlier text goes when the next text needs none.
    f.typeVerb("Aimer");
    QCOMPARE(f.panelText(0), QString::fromUtf8("„aimer“"));
    f.verbEdit()->setText(typed);
    QTEST(f.verbAt(f.selected()), "selected");
    QTEST(f.memo(FIpre).section(u'\n', 0, 0), "firstLine");
    QTEST(f.panelText(0), "note");
    QTEST(Find<QToolButton>(*f.form, "B_REIND")->isChecked(), "reflexive");
    QCOMPARE(f.verbEdit()->text(), typed);  // what the user typed stays
}

void LearnerTest::reverseLookupMarksTheFoundForms() {
    MainWindowFixture f;
    f.typeVerb("parler");
    f.wordEdit()->setText("parlons");
    QTest::keyClick(f.wordEdit(), Qt::Key_Return);
    QCOMPARE(f.rows(), 1);
    QCOMPARE(f.selected(), 0);
    QCOMPARE(MemoOf(f, FIpre)->markedLines(), QList<int>{3});
    QCOMPARE(MemoOf(f, FIMpre)->markedLines(), QList<int>{1});
    // A window without the form carries no mark.
    QCOMPARE(MemoOf(f, 1)->markedLines(), QList<int>{});
    QCOMPARE(f.panelText(0), QString::fromUtf8("parlons: INDICATIF Présent, 1. Person Plural; "
                                               "IMPÉRATIF Présent, 1. Person Plural"));
    // A hypothetical candidate keeps its place and mark.
    f.typeVerb("trouver");
    f.wordEdit()->setText("trouvât");
    QTest::keyClick(f.wordEdit(), Qt::Key_Return);
    QCOMPARE(f.verbAt(0), QString("trouver"));
    // The verb is shown in row 0 although it is no entry of the list; this bit tells the two
    // apart.
    QCOMPARE(f.form->verbListView().visibleList().wort(0).attributes & flexin::notInListBit, int(flexin::notInListBit));
    QCOMPARE(MemoOf(f, 10)->markedLines(), QList<int>{2});  // subjonctif imparfait
    QCOMPARE(f.panelText(0), QString::fromUtf8("trouvât: SUBJONCTIF Imparfait, 3. Person Singular"));
    // Back to the full list: no marks.
    f.wordEdit()->setFocus();
    // An empty search text followed by Return brings the whole list back, and the marks of the
    // last search have to go with it.
    f.wordEdit()->clear();
    QTest::keyClick(f.wordEdit(), Qt::Key_Return);
    QCOMPARE(MemoOf(f, 10)->markedLines(), QList<int>{});
}

void LearnerTest::lookupShowsTheFirstListedVerb_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("window");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("parle, verb field") << "VerbEdit"
                                       << "parle"
                                       << "parler" << FIpre << QList<int>{0, 2} << "je parle";
    QTest::newRow("parle, word field") << "RekonEdit"
                                       << "parle"
                                       << "parler" << FIpre << QList<int>{0, 2} << "je parle";
    QTest::newRow("allassent") << "RekonEdit"
                               << "allassent"
                               << "aller" << 10 << QList<int>{5} << "je vais";
    QTest::newRow("allassent, verb field") << "VerbEdit"
                                           << "allassent"
                                           << "aller" << 10 << QList<int>{5} << "je vais";
}

// After a lookup the list's first real verb is selected, in the verb field
// and conjugated in every window, its found lines marked.
void LearnerTest::lookupShowsTheFirstListedVerb() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    MainWindowFixture f;
    f.typeVerb("chanter");
    auto* edit = Find<QLineEdit>(*f.form, qPrintable(field));
    edit->setFocus();
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QTEST(f.verbAt(f.selected()), "verb");
    QTEST(f.verbEdit()->text(), "verb");
    QTEST(f.memo(FIpre).section(u'\n', 0, 0), "firstLine");
    QFETCH(int, window);
    QTEST(MemoOf(f, window)->markedLines(), "marked");
    QVERIFY2(f.panelText(0).startsWith(typed + ": "), qPrintable(f.panelText(0)));
    // The translation is the verb's too.
    QVERIFY(!f.translation()->text().isEmpty());
    QVERIFY(f.translation()->text() != QString("singen"));
}

// Every reading of a lookup can be read: cut short with «…» in its panel,
// in full in the hint over it.
void LearnerTest::longStatusTextShowsInFull() {
    MainWindowFixture f;
    auto* bar = Find<platform::StatusBar>(*f.form, "StatusBar");
    f.wordEdit()->setText("parle");
    QTest::keyClick(f.wordEdit(), Qt::Key_Return);
    const QString full = QString::fromUtf8(
        "parle: INDICATIF Présent, 1. Person Singular; "
        "INDICATIF Présent, 3. Person Singular");
    QVERIFY2(f.panelText(0).startsWith(full), qPrintable(f.panelText(0)));
    f.form->resize(500, f.form->height());
    QVERIFY(bar->panel(0).width < bar->fontMetrics().horizontalAdvance(f.panelText(0)));
    QVERIFY(bar->cutShort(0));
    const QString shown = bar->shownText(0);
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(f.panelText(0).startsWith(shown.chopped(1)));
    f.form->OnStatusBarHover(QPoint(5, 5));
    QVERIFY(f.form->hints().window()->isVisible());
    QCOMPARE(f.form->hints().window()->text(), f.panelText(0));
    f.form->hints().Hide();

    // A text that fits is shown as it is, with no hint of its own.
    f.typeVerb("aimer");
    QVERIFY(!bar->cutShort(0));
    QCOMPARE(bar->shownText(0), f.panelText(0));
    f.form->OnStatusBarHover(QPoint(5, 5));
    QVERIFY(!f.form->hints().window()->isVisible());
}

// Any filter says how many verbs it leaves, and one click shows them all again.
void LearnerTest::filterStateAndReset() {
    MainWindowFixture f;
    auto* count = Find<QLabel>(*f.form, "FilterCount");
    auto* all = Find<QToolButton>(*f.form, "AllVerbsButton");
    QCOMPARE(count->text(), QString("10 Verben"));
    QVERIFY(!all->isEnabled());
    QVERIFY(count->isVisible() && all->isVisible());

    f.maskEdit()->setText("a*");
    QCOMPARE(count->text(), QString("%1 von 10 Verben").arg(f.rows()));
    QVERIFY(f.rows() < 10 && all->isEnabled());
    f.form->verbField().SetSelectionMasks({0, flexin::kAttrEtre, 0});
    f.form->verbField().ApplyFilters();
    QCOMPARE(count->text(), QString("%1 von 10 Verben").arg(f.rows()));
    f.wordEdit()->setText("allons");
    QTest::keyClick(f.wordEdit(), Qt::Key_Return);
    QCOMPARE(count->text(), QString("1 von 10 Verben"));

    // One click clears the mask, the word and the selection.
    all->click();
    QCOMPARE(f.rows(), 10);
    QVERIFY(f.form->verbListView().showsFullList());
    QVERIFY(f.maskEdit()->text().isEmpty() && f.wordEdit()->text().isEmpty());
    QVERIFY(!f.form->verbField().selectionMasks().active());
    QCOMPARE(count->text(), QString("10 Verben"));
    QVERIFY(!all->isEnabled());
    QCOMPARE(f.verbAt(f.selected()), QString("aller"));

    // A word without candidates leaves every verb, yet is there to clear.
    f.wordEdit()->setText("xyz");
    QTest::keyClick(f.wordEdit(), Qt::Key_Return);
    QCOMPARE(count->text(), QString("10 Verben"));
    QVERIFY(all->isEnabled());
    all->click();
    QVERIFY(f.wordEdit()->text().isEmpty() && !all->isEnabled());
}

// The shipped list counts in thousands, grouped as German writes them.
void LearnerTest::shownCountGroupsThousands() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QFileInfo(QStringLiteral(FLEXIN_COMMON_VERBS)).dir().filePath("flexin.dat"),
                        folder.filePath("flexin.dat")));
    MainWindowFixture f(folder.path().toUtf8().constData());
    QVERIFY(f.rows() > 1000);
    auto* count = Find<QLabel>(*f.form, "FilterCount");
    const QString total = QLocale(QLocale::German).toString(f.rows());
    QVERIFY2(QRegularExpression("^\\d\\.\\d{3}$").match(total).hasMatch(), qPrintable(total));
    QCOMPARE(count->text(), total + " Verben");
    f.maskEdit()->setText("parl*");
    QCOMPARE(count->text(), QString("%1 von %2 Verben").arg(f.rows()).arg(total));
}

// A typed entry comes into the middle of the list, the entries after it in
// sight too; one in the middle half already is not scrolled to.
void LearnerTest::typedEntryComesIntoTheMiddle() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QFileInfo(QStringLiteral(FLEXIN_COMMON_VERBS)).dir().filePath("flexin.dat"),
                        folder.filePath("flexin.dat")));
    MainWindowFixture f(folder.path().toUtf8().constData());
    auto* list = f.verbList();
    const int height = list->viewport()->height();
    QVERIFY(height > 0);
    for (const char* verb : {"parler", "manger", "aller"}) {
        f.typeVerb(verb);
        const QRect row = list->visualRect(list->verbModel()->index(f.selected()));
        QVERIFY2(row.top() > height / 4 && row.bottom() < height * 3 / 4, verb);
    }
    // The entry in the middle of the list, in the middle half already: the
    // list does not move (the entry after the typed one may lie outside it).
    const int scrolled = list->verticalScrollBar()->value();
    const int middle = list->itemAt(QPoint(1, height / 2));
    QVERIFY(middle != f.selected());
    list->setItemIndex(middle);
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
}

// «Konjugiert wie …» names the shown verb's model; the menu item, the Esc
// key and one click on it list exactly the verbs sharing it and come back.
void LearnerTest::alikeVerbsFilterTheList() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QFileInfo(QStringLiteral(FLEXIN_COMMON_VERBS)).dir().filePath("flexin.dat"),
                        folder.filePath("flexin.dat")));
    MainWindowFixture f(folder.path().toUtf8().constData());
    const int total = f.rows();
    auto* model = Find<QToolButton>(*f.form, "AlikeButton");
    auto* item = Find<QAction>(*f.form, "M_ALIKE");
    auto* count = Find<QLabel>(*f.form, "FilterCount");
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));

    f.typeVerb("appeler");
    const std::optional<flexin::ConjugationModel> expected = flexin::ModelOf(f.form->lexicon(), "appeler");
    QVERIFY(expected && expected->verbs.size() > 1 && static_cast<int>(expected->verbs.size()) < total);
    const QString text = QStringLiteral("wie appeler / jeter (Tabelle 11), %1 Verben").arg(expected->verbs.size());
    QCOMPARE(model->accessibleName(), text);
    // Shown whole, or cut with «…» where the column is narrower.
    QVERIFY2(
        model->text() == text || (model->text().endsWith(QChar(0x2026)) && text.startsWith(model->text().chopped(1))),
        qPrintable(model->text()));
    QVERIFY(model->isEnabled() && item->isEnabled());

    QStringList alike;
    for (const std::string& verb : expected->verbs) alike << platform::ToQt(verb);
    const auto shown = [&f] {
        QStringList verbs;
        for (int row = 0; row < f.rows(); ++row) verbs << f.verbAt(row);
        return verbs;
    };
    const QString filtered = QLocale(QLocale::German).toString(static_cast<int>(expected->verbs.size())) + " von " +
                             QLocale(QLocale::German).toString(total) + " Verben";
    // Each way in, and each way back to every verb.
    const std::function<void()> ways[][2] = {
        {[item] { item->trigger(); }, [&f] { QTest::keyClick(f.verbEdit(), Qt::Key_Escape); }},
        {[model] { model->click(); },
         [&f] { QTest::keyClick(Find<QWidget>(*f.form, "AuswahlWindow"), Qt::Key_Escape); }},
        {[model] { model->click(); }, [&f] { Find<QToolButton>(*f.form, "AllVerbsButton")->click(); }},
    };
    for (const auto& [filter, reset] : ways) {
        filter();
        QCOMPARE(shown(), alike);
        QCOMPARE(count->text(), filtered);
        QCOMPARE(f.verbEdit()->text(), QString("appeler"));
        // The mask narrows the model's verbs further.
        f.maskEdit()->setText("r*");
        QVERIFY(f.rows() > 0 && f.rows() < alike.size());
        for (const QString& verb : shown()) QVERIFY2(alike.contains(verb) && verb.startsWith('r'), qPrintable(verb));
        reset();
        QCOMPARE(f.rows(), total);
        QVERIFY(f.form->verbListView().showsFullList() && f.maskEdit()->text().isEmpty());
        QCOMPARE(count->text(), QLocale(QLocale::German).toString(total) + " Verben");
    }
}

void LearnerTest::unstorableTextIsRefused() {
    MainWindowFixture f;
    RecordedBoxes boxes;
    const QString japanese = QString::fromUtf8("日本");
    // Each character named apart: run together they read as one odd word.
    const QString listed = QString::fromUtf8(": \"日\", \"本\"");
    f.verbEdit()->setText(japanese);
    f.form->OnAddVerb();
    QCOMPARE(f.form->lexicon().verbliste.count(), 10);
    QCOMPARE(boxes.boxes.size(), std::size_t{1});
    QVERIFY2(boxes.boxes[0].text.endsWith(listed), qPrintable(boxes.boxes[0].text));

    // A translation: refused when the field is left or the program closed.
    f.typeVerb("parler");
    f.form->verbField().OnEditTranslation();
    f.translation()->setText(QString::fromUtf8("sprechen ✓"));
    QVERIFY(!f.form->close());
    QCOMPARE(boxes.boxes.size(), std::size_t{2});
    QVERIFY(boxes.boxes[1].text.endsWith(QString::fromUtf8(": \"✓\"")));
    QCOMPARE(*f.form->lexicon().verbliste.wort(9).translation, std::string("sprechen"));
    f.translation()->setText(QString::fromUtf8("sprechen, reden"));
    f.verbEdit()->setFocus();
    QCOMPARE(*f.form->lexicon().verbliste.wort(9).translation, std::string("sprechen, reden"));

    // The editors refuse them too: a translation, an affix.
    WithDialog(
        f.verbAttributes.get(),
        [&] {
            Find<QPlainTextEdit>(*f.verbAttributes, "Translation")->setPlainText(japanese);
            f.verbAttributes->OnStoreChanges();
        },
        [&] { f.form->OnEditSelectedVerb(); });
    QCOMPARE(boxes.boxes.size(), std::size_t{3});
    QVERIFY(boxes.boxes[2].text.endsWith(listed));
    QCOMPARE(*f.form->lexicon().verbliste.wort(9).translation, std::string("sprechen, reden"));

    const std::optional<std::string> vais = f.form->lexicon().regelliste[0].rule->slots[3];
    WithDialog(
        f.ruleEditor.get(),
        [&] {
            f.ruleEditor->pageTable()[2].fields[0]->setText(japanese);
            f.ruleEditor->OnStoreChanges();
        },
        [&] { f.form->OnRuleEditor(); });
    QCOMPARE(boxes.boxes.size(), std::size_t{4});
    QVERIFY(boxes.boxes[3].text.endsWith(listed));
    QCOMPARE(f.form->lexicon().regelliste[0].rule->slots[3], vais);
}

void LearnerTest::copyAndExport() {
    MainWindowFixture f;
    RecordedBoxes boxes;
    f.typeVerb("parler");
    f.form->OnCopyConjugation();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QString::fromUtf8(
                 "parler – sprechen\nHilfsverb: avoir · Konjugation mit avoir · konjugiert wie aimer · Tabelle 6\n\n"
                 "INDICATIF Présent\nje parle\ntu parles\n")),
             qPrintable(copied));
    QVERIFY(copied.contains(QString::fromUtf8("\n\nINFINITIF Passé\navoir parlé\n\nPARTICIPE Présent\n")));

    const QTemporaryDir dir;
    QVERIFY(f.form->ExportHtmlTo(dir.filePath("parler.html")));
    QFile html(dir.filePath("parler.html"));
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    QVERIFY(page.contains(
        QString::fromUtf8("<h1><span lang=\"fr\">parler</span> – <span lang=\"de\">sprechen</span></h1>")));
    QVERIFY(page.contains(QString::fromUtf8("<h3>Présent</h3><p>je parle</p><p>tu parles</p>")));

    QVERIFY(f.form->ExportPdfTo(dir.filePath("parler.pdf")));
    QFile pdf(dir.filePath("parler.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(boxes.boxes.empty());

    QVERIFY(!f.form->ExportHtmlTo(dir.filePath("missing/folder.html")));
    QCOMPARE(boxes.boxes.size(), std::size_t{1});

    // Nothing conjugated: nothing copied.
    f.typeVerb("xyz");
    f.form->OnCopyConjugation();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void LearnerTest::tenseWindowsForKeyboardAndScreenReaders() {
    MainWindowFixture f;
    f.typeVerb("parler");
    platform::Memo* memo = MemoOf(f, FIpre);
    QVERIFY(memo->focusPolicy() & Qt::TabFocus);

    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(memo);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::EditableText);
    QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8("INDICATIF Présent"));
    QVERIFY(a->state().readOnly);
    QAccessibleTextInterface* text = a->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(memo->text().size()));
    QCOMPARE(text->text(0, text->characterCount()), memo->text());
    // Selection 0 runs from offset 3 up to but not including 8. In "je parle" the first three
    // characters are j, e and the space, which leaves "parle".
    text->setSelection(0, 3, 8);
    QCOMPARE(memo->selectedText(), QString("parle"));

    for (const char* field : {"VerbEdit", "Translation", "MaskEdit", "RekonEdit"}) {
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(Find<QLineEdit>(*f.form, field));
        QVERIFY2(edit && !edit->text(QAccessible::Name).isEmpty(), field);
    }

    // Ctrl+C with nothing selected copies the whole window.
    memo->setSelection(0, 0);
    // The key is meant for the memo, so it gets the focus first. The copied text starts with the
    // window's title, which is not part of the memo's own text.
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromUtf8("INDICATIF Présent\nje parle\ntu parles\nil parle\nnous parlons\nvous parlez\n"
                               "ils parlent\n"));
}

void LearnerTest::shortcutsAreUnique() {
    MainWindowFixture f;
    QSet<QKeySequence> seen;
    for (const QAction* action : f.form->actions()) {
        if (action->shortcut().isEmpty()) continue;
        QVERIFY2(!seen.contains(action->shortcut()), qPrintable(action->shortcut().toString()));
        seen.insert(action->shortcut());
    }
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Print), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                    QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_G)})
        QVERIFY(seen.contains(key));
}

QTEST_MAIN(LearnerTest)
#include "learner_test.moc"
