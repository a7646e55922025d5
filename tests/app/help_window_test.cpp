// The help window: its contents, F1, back and forward, search, its place
// beside the main window and a language switch while it is open.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include "config/help.h"
#include "config/language.h"
#include "config/languages.h"
#include "fixture.h"
#include "forms/help_window.h"

using namespace flexin;
using namespace flexin::config;
using flexin::test::Find;

// Tests the help window in two settings. Slots that need a main window take the fixture's help
// window, already connected to it; the checks of the help files build a HelpSystem and a
// HelpWindow for each interface language. QtTest runs each slot by itself, once per row where a
// `_data` slot exists, and the windows are made inside the slots, so no history or search text
// passes from one test to the next.
class HelpWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contentsListEverySection();
    void f1BringsTheSectionToTheTop();
    void backAndForward();
    void searchKeepsTheSectionsWithEveryWord();
    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();
    void languageSwitchChangesTheOpenWindow();
    void linesBreakNeitherPatternsNorFrenchQuotes();
};

namespace {

// The headings of a help file as a reader of its source finds them.
QStringList Headings(const QString& file) {
    QFile in(QStringLiteral(FLEXIN_HELP_DIR "/") + file);
    // An unreadable file gives an empty list, which the caller's check on the number of headings
    // turns into a failure.
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(in.readAll());
    // Takes h1 and h2 headings that open with a named anchor. The title is the raw source up to
    // the next tag, so a heading with markup inside is not matched: `<h2><a name="x"
    // id="x"></a>Verbliste</h2>` gives `Verbliste`.
    static const QRegularExpression heading(
        QStringLiteral("<h[12]><a name=\"[^\"]+\" id=\"[^\"]+\"></a>([^<]*)</h[12]>"));
    QStringList titles;
    for (const QRegularExpressionMatch& m : heading.globalMatch(html)) titles << m.captured(1);
    return titles;
}

// The patterns and endings a help file quotes as one unit.
QStringList Units(const QString& file) {
    QFile in(QStringLiteral(FLEXIN_HELP_DIR "/") + file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(in.readAll());
    static const QRegularExpression rule(QStringLiteral("<span class=\"rule\"[^>]*>([^<]*)</span>"));
    // This unit is put in by hand, with a word joiner (U+2060) after the bar that forbids a break
    // there. A list of one therefore means that no rule span was found, which is why the caller
    // asks for more than one.
    QStringList units{QStringLiteral("\u00e9*erai|\u2060\u00e8*erai")};
    for (const QRegularExpressionMatch& m : rule.globalMatch(html)) units << m.captured(1);
    return units;
}

// With `shownOnly` the rows hidden by the search are left out; without it the whole list comes
// back, so the two results can be compared.
QStringList Rows(const QListWidget& list, bool shownOnly) {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        if (!shownOnly || !list.item(i)->isHidden()) rows << list.item(i)->text();
    return rows;
}

}  // namespace

void HelpWindowTest::contentsListEverySection() {
    for (const InterfaceLanguage& language : kInterfaceLanguages) {
        const QString file = QLatin1String(language.helpFile);
        HelpSystem files({QStringLiteral(FLEXIN_HELP_DIR)});
        files.SetHelpFile(file);
        HelpWindow help(files);
        QVERIFY(help.ShowContents(nullptr));
        // The expected titles come from the file's source by a separate pattern, not from the code
        // that fills the list, so an error there cannot appear on both sides.
        const QStringList headings = Headings(file);
        // Contents, the topics, the help on help and one per context.
        QVERIFY2(headings.size() >= static_cast<qsizetype>(std::size(kHelpContexts)) + 3, qPrintable(file));
        QCOMPARE(Rows(*help.contentsList(), false), headings);
        // A row opens its section.
        QListWidget* list = help.contentsList();
        const int last = list->count() - 1;
        // The click below uses viewport coordinates, so the last row must be scrolled into view
        // before its rectangle is asked for.
        list->scrollToItem(list->item(last));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(last)).center());
        // Relies on the order of the help file: its last heading has to be the section of the last
        // entry in `kHelpContexts`.
        QCOMPARE(help.shownSection(), ContextAnchor(kHelpContexts[std::size(kHelpContexts) - 1]));
    }
}

void HelpWindowTest::f1BringsTheSectionToTheTop() {
    test::MainWindowFixture f;
    // The fixture makes no HelpKey, so the test brings its own. Declared after `f`, it is
    // destroyed before the form its callback uses.
    HelpKey key([&f](const QObject* c) { f.form->ShowHelpFor(c); });
    struct Case {
        QWidget* focus;
        int context;
    };
    const Case cases[] = {
        {f.translation(), kTranslationHelp},
        {f.verbList(), kVerbListHelp},
        {f.wordEdit(), kConjugatedWordHelp},
    };
    for (const Case& c : cases) {
        f.form->activateWindow();
        c.focus->setFocus();
        QTest::keyClick(c.focus, Qt::Key_F1);
        QVERIFY(f.helpWindow->isVisible());
        QCOMPARE(f.helpWindow->shownSection(), ContextAnchor(c.context));
    }
    // Every context, the last ones of the file as well, and again after
    // scrolling away.
    for (const HelpContext context : kHelpContexts) {
        QVERIFY(f.helpWindow->ShowContext(context, f.form.get()));
        QCOMPARE(f.helpWindow->shownSection(), ContextAnchor(context));
    }
    // In a window taller than the last section too.
    f.helpWindow->resize(f.helpWindow->width(), f.helpWindow->screen()->availableGeometry().height());
    // Going to the top discards the position the loop left. Scrolling normally stops at the end of
    // the text, so in a tall view a short last section would not reach the top edge without extra
    // room below it.
    f.helpWindow->browser()->verticalScrollBar()->setValue(0);
    QVERIFY(f.helpWindow->ShowContext(kDrillHelp, f.form.get()));
    QCOMPARE(f.helpWindow->shownSection(), ContextAnchor(kDrillHelp));
}

void HelpWindowTest::backAndForward() {
    test::MainWindowFixture f;
    HelpWindow& help = *f.helpWindow;
    auto* back = Find<QPushButton>(help, "HelpBack");
    auto* forward = Find<QPushButton>(help, "HelpForward");
    QVERIFY(help.ShowContext(kVerbListHelp, f.form.get()));
    // Opening is no step to go back to.
    QVERIFY(!back->isEnabled());
    QVERIFY(help.ShowContext(kTranslationHelp, f.form.get()));
    // So is the way to the contents.
    QTest::mouseClick(Find<QPushButton>(help, "HelpHome"), Qt::LeftButton);
    QCOMPARE(help.shownSection(), QLatin1String(kContentsAnchor));
    // Back runs through the history from its newest end: after verb list, translation and
    // contents, the first click gives the translation and the second the verb list, where the
    // button goes dead.
    const QString steps[] = {ContextAnchor(kTranslationHelp), ContextAnchor(kVerbListHelp)};
    for (const QString& anchor : steps) {
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(help.shownSection(), anchor);
    }
    QVERIFY(!back->isEnabled());
    // Forward replays the same two steps in the opposite order and ends at the contents, the
    // newest entry.
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(help.shownSection(), ContextAnchor(kTranslationHelp));
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(help.shownSection(), QLatin1String(kContentsAnchor));
    QVERIFY(!forward->isEnabled());
}

void HelpWindowTest::searchKeepsTheSectionsWithEveryWord() {
    test::MainWindowFixture f;
    HelpWindow& help = *f.helpWindow;
    QVERIFY(help.ShowContents(f.form.get()));
    auto* search = Find<QLineEdit>(help, "HelpSearch");
    // Two words, one typed without its accent, found in one section only.
    QTest::keyClicks(search, QStringLiteral("Karteikasten fachern"));
    // Comparing the whole list of shown rows, not just looking for one, proves that the other
    // sections are hidden.
    QCOMPARE(Rows(*help.contentsList(), true), QStringList{QStringLiteral("Verbabfrage")});
    // Enter marks the next place in the text.
    search->clear();
    QTest::keyClicks(search, QStringLiteral("espeak-ng"));
    QVERIFY(Rows(*help.contentsList(), true).contains(QStringLiteral("Aussprache: Lautschrift und Anhören")));
    // Without this check a search that hides nothing would pass the line above.
    QVERIFY(!Rows(*help.contentsList(), true).contains(QStringLiteral("Verbliste")));
    QTest::keyClick(search, Qt::Key_Return);
    // The hit is read from the browser's selection, which Return has to set.
    QCOMPARE(help.browser()->textCursor().selectedText(), QStringLiteral("espeak-ng"));
    search->clear();
    // An emptied field has to bring every hidden row back.
    QCOMPARE(Rows(*help.contentsList(), true), Rows(*help.contentsList(), false));
}

void HelpWindowTest::opensBesideTheMainWindow_data() {
    QTest::addColumn<bool>("mainOnTheLeft");
    QTest::newRow("room on the right") << true;
    QTest::newRow("room on the left") << false;
}

void HelpWindowTest::opensBesideTheMainWindow() {
    QFETCH(bool, mainOnTheLeft);
    test::MainWindowFixture f;
    const QRect screen = f.form->screen()->availableGeometry();
    const int width = screen.width() / 2;
    // QRect::right() is the last column inside the rectangle, hence the + 1. On a screen from 0 to
    // 799 with a width of 400, the left edge is 799 + 1 - 400 = 400 and the window ends at 799.
    f.form->setGeometry(mainOnTheLeft ? screen.left() : screen.right() + 1 - width, screen.top(), width,
                        screen.height() * 3 / 4);
    QVERIFY(f.helpWindow->ShowContents(f.form.get()));
    // The frames are compared, as title bars and borders could overlap while the inner areas do
    // not.
    const QRect help = f.helpWindow->frameGeometry();
    QVERIFY2(!help.intersects(f.form->frameGeometry()), "over the main window");
    QVERIFY2(screen.contains(help), "off the screen");
    // setGeometry() places the area inside the frame, so the main window's title bar can start
    // above the available screen. The help window then lines up with the screen's top instead.
    QCOMPARE(help.top(), qMax(f.form->frameGeometry().top(), screen.top()));
}

void HelpWindowTest::languageSwitchChangesTheOpenWindow() {
    test::MainWindowFixture f;
    ResourceModules modules(f.strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
    // Both windows are adopted while their texts are still German. SetResources() then ties the
    // language menu to these modules and to the fixture's help files.
    modules.AdoptForm(f.form.get());
    modules.AdoptForm(f.helpWindow.get());
    f.form->SetResources(&modules, &f.help);
    HelpWindow& help = *f.helpWindow;
    QVERIFY(help.ShowContext(kVerbListHelp, f.form.get()));
    // A second section gives Back something to return to, so the disabled button at the end shows
    // that the switch dropped the history.
    QVERIFY(help.ShowContext(kTranslationHelp, f.form.get()));
    const QString german = help.browser()->toPlainText();
    f.form->Action("M_FRANZOESISCH")->trigger();
    QVERIFY(help.isVisible());
    const QString french = help.browser()->toPlainText();
    QVERIFY(french != german);
    QVERIFY(french.contains(QStringLiteral("Sommaire")));
    QVERIFY(help.windowTitle().endsWith(QStringLiteral("Aide")));
    QCOMPARE(help.contentsList()->item(0)->text(), QStringLiteral("Sommaire"));
    QCOMPARE(Find<QPushButton>(help, "HelpBack")->text(), QStringLiteral("&Précédent"));
    // At the section it showed, with no way back into German.
    QCOMPARE(help.shownSection(), ContextAnchor(kTranslationHelp));
    QVERIFY(!Find<QPushButton>(help, "HelpBack")->isEnabled());
}

void HelpWindowTest::linesBreakNeitherPatternsNorFrenchQuotes() {
    for (const InterfaceLanguage& language : kInterfaceLanguages) {
        const QString file = QLatin1String(language.helpFile);
        HelpSystem files({QStringLiteral(FLEXIN_HELP_DIR)});
        files.SetHelpFile(file);
        HelpWindow help(files);
        QVERIFY(help.ShowContents(nullptr));
        // Narrow, so that many lines break.
        help.resize(help.minimumSizeHint().width(), help.height());
        QTextDocument* document = help.browser()->document();
        // The document is laid out lazily. Asking for the last block's rectangle forces the layout
        // of everything before it, without which later blocks might have no lines to look at.
        document->documentLayout()->blockBoundingRect(document->lastBlock());
        const QStringList units = Units(file);
        QVERIFY(units.size() > 1);
        QStringList broken;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            const QTextLayout* layout = block.layout();
            for (const QString& unit : units) {
                for (qsizetype at = text.indexOf(unit); at >= 0; at = text.indexOf(unit, at + 1)) {
                    // A unit is torn if its first and last characters are on different lines: for
                    // five characters found at 10, positions 10 and 14 are compared.
                    if (layout->lineForTextPosition(static_cast<int>(at)).lineNumber() !=
                        layout->lineForTextPosition(static_cast<int>(at + unit.size() - 1)).lineNumber())
                        broken << unit;
                }
            }
            // The rules on quotes and punctuation below are those of French; the other languages
            // are checked for torn units only.
            if (QLatin1String(language.module) != QLatin1String("FRA")) continue;
            for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                // trimmed() removes no-break spaces as well, so a line ending in « and its space
                // still counts as ending in «.
                const QString end = text.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength()).trimmed();
                const QString next =
                    text.mid(layout->lineAt(i + 1).textStart(), layout->lineAt(i + 1).textLength()).trimmed();
                // « at a line's end, » ; : ! ? at the next one's start, or «-ler» torn from its hyphen.
                const bool tornHyphen = end.endsWith(u'-') && (end.size() == 1 || !end.at(end.size() - 2).isLetter());
                // A hyphen ending a line is torn only when no letter stands before it: a compound
                // may break after its hyphen, an ending such as `-ler` may not.
                if (end.endsWith(u'\u00ab') || tornHyphen ||
                    (!next.isEmpty() && QStringLiteral("\u00bb;:!?").contains(next.front())))
                    broken << end.right(20) + QLatin1String(" / ") + next.left(20);
            }
        }
        QVERIFY2(broken.isEmpty(), qPrintable(file + QLatin1String(": ") + broken.join(QLatin1String(" | "))));
    }
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
