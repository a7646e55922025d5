// Worksheets on paper: the PDF read back with poppler's pdftotext (in
// content order, page by page): the windows in the grammars' order, none
// split across pages, one verb on one page; the blanks and the answer
// sheet; and flexin --sheet, which writes them without a display.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "config/registry.h"
#include "engine/sheet.h"
#include "fixture.h"
#include "forms/sheet_printer.h"
#include "platform/text.h"
#include "session/sheet_verbs.h"
#include "support/dialogs.h"

using flexin::test::Find;
using flexin::test::MainWindowFixture;
using flexin::test::RecordedBoxes;
using flexin::test::WithDialog;
namespace fx = flexin;

namespace {

constexpr const char* kNoPoppler = "pdftotext and pdfinfo (Debian's poppler-utils, tools/install-deps) are missing";

// Both tools are needed, pdfinfo by Pages and pdftotext by PageLines. Without them these helpers
// would return 0 and no lines, which would look like a broken PDF, so the tests that read PDFs
// skip first.
bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Neither a failed start nor the exit code is reported: the caller gets what reached standard
// output, possibly nothing, and takes that as no pages or no lines.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the count from pdfinfo's "Pages:" line: from "Pages:   2" the six characters of the label
// are dropped, the rest of that line is trimmed, and 2 remains. A file pdfinfo cannot read gives
// 0, so comparisons with a page count fail.
int Pages(const QString& pdf) {
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    const qsizetype at = info.indexOf(QLatin1String("Pages:"));
    return at < 0 ? 0 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
}

// The lines of one page in the order they were painted.
QStringList PageLines(const QString& pdf, int page) {
    const QString n = QString::number(page);
    // -raw keeps the content order that CheckPages relies on, -f and -l with the same number
    // confine the output to one page, and the final "-" sends it to standard output, where Run
    // picks it up.
    const QStringList arguments = {"-raw", "-f", n, "-l", n, pdf, "-"};
    QStringList lines;
    // Trimmed: the page ends in a form feed.
    for (const QString& line : Run(QStringLiteral("pdftotext"), arguments).split(u'\n'))
        if (const QString text = line.trimmed(); !text.isEmpty()) lines << text;
    return lines;
}

// One window as CheckPages should meet it: the title as printed, without its mood, and the number
// of text lines read below it before the next title, heading, mood or page end.
struct Expected {
    QString title;
    int lines;
};

// The windows of a sheet in the order the core gives, with the lines
// pdftotext reads of each (a blank line without a pronoun reads as none).
QList<Expected> SheetWindows(bool blank) {
    QList<Expected> out;
    for (const fx::SheetMood& mood : fx::kSheetMoods) {
        // A tag is an index into kTenseWindows, so the order of the tags within each mood, and of
        // the moods, becomes the order demanded of the pages.
        for (const int tag : mood.windows) {
            const fx::TenseWindowDef& def = fx::kTenseWindows[static_cast<std::size_t>(tag)];
            const QString title = fx::platform::ToQt(def.title);
            // The first word of the title is the mood, which the sheet prints on a line of its
            // own: "INDICATIF Passé composé" becomes "Passé composé". On a blank sheet a six-line
            // window still reads as 6 lines, and a window of any other size as 0.
            out.push_back({title.section(u' ', 1), blank && def.lines != 6 ? 0 : def.lines});
        }
    }
    return out;
}

// CheckPages compares these with whole lines, so a mood's name is recognised just where it stands
// alone on its line.
QStringList MoodNames() {
    QStringList out;
    for (const fx::SheetMood& mood : fx::kSheetMoods) out << fx::platform::ToQt(mood.name);
    return out;
}

// Walks every page: each window title is followed on its own page by all
// its lines, the windows come in `expected` order, and the headings in
// `headings` order between them. Returns the failure, empty
// when there is none.
QString CheckPages(const QString& pdf, const QList<Expected>& expected, const QStringList& headings) {
    const QStringList moods = MoodNames();
    // `next` and `heading` index the window and the heading due next. They live outside the page
    // loop because the order runs on across pages, while an open window may not.
    qsizetype next = 0, heading = 0;
    QString title;  // the window being read on this page
    int lines = 0;
    // Ends the window being read, if there is one: its title and line count must match the window
    // due, and `next` then moves on. With no window open it does nothing, so it can be called at
    // every possible boundary.
    const auto close = [&]() -> QString {
        if (title.isEmpty()) return {};
        // Must come before the access below, since a surplus window would index past the end of
        // the list.
        if (next == expected.size()) return QStringLiteral("window %1 after the last").arg(title);
        const Expected& e = expected[next++];
        if (title != e.title || lines != e.lines)
            return QStringLiteral("window %1 with %2 lines where %3 with %4 was due")
                .arg(title)
                .arg(lines)
                .arg(e.title)
                .arg(e.lines);
        // An empty title marks that no window is open. Without this, stray text after a mood or
        // heading would be counted to the window before it instead of being reported.
        title.clear();
        return {};
    };
    // The page count is taken once. With 0 pages the loop is passed over and the checks after it
    // report what was expected but not found.
    for (int page = 1, pages = Pages(pdf); page <= pages; ++page) {
        // The order of the branches matters: what is not recognised as a mood, heading, auxiliary
        // line or title counts as a line of the open window. The "Hilfsverb: " line has an empty
        // branch, so it is neither counted nor ends a window.
        for (const QString& line : PageLines(pdf, page)) {
            if (moods.contains(line)) {
                if (QString failure = close(); !failure.isEmpty()) return failure;
            } else if (heading < headings.size() && line.startsWith(headings[heading])) {
                // Headings match by their beginning, because a translation may follow: "parler – "
                // accepts "parler – sprechen". Only the heading due is tried, so one out of turn
                // falls through and spoils a line count or is reported as outside a window.
                if (QString failure = close(); !failure.isEmpty()) return failure;
                ++heading;
            } else if (line.startsWith(QLatin1String("Hilfsverb: "))) {
            } else if (std::any_of(expected.begin(), expected.end(),
                                   [&](const Expected& e) { return e.title == line; })) {
                // Any expected title opens a window, not just the one due. A window out of order
                // is thus reported by name when it closes, instead of passing for a line of the
                // window before it.
                if (QString failure = close(); !failure.isEmpty()) return failure;
                title = line;
                lines = 0;
            } else if (title.isEmpty()) {
                return QStringLiteral("line %1 outside a window on page %2").arg(line).arg(page);
            } else {
                ++lines;
            }
        }
        // A window's lines all on the page of its title.
        if (QString failure = close(); !failure.isEmpty()) return failure + QStringLiteral(" on page %1").arg(page);
    }
    // Reaching the last page is not enough: headings or windows still due mean the sheet ended too
    // early.
    if (heading != headings.size()) return QStringLiteral("no heading %1").arg(headings[heading]);
    if (next != expected.size()) return QStringLiteral("%1 windows of %2").arg(next).arg(expected.size());
    return {};
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the test of the same name, which runs once for each row.
class SheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneVerbOnOnePage();
    void blanksThenAnswers();
    void printPreviewShowsTheSheet();
    void chosenInTheDialog_data();
    void chosenInTheDialog();
    void sheetFromTheCommandLine_data();
    void sheetFromTheCommandLine();
    void sheetFromTheStoredFolder_data();
    void sheetFromTheStoredFolder();
    void longTranslationStaysOnThePage();
};

void SheetTest::oneVerbOnOnePage() {
    if (!HavePoppler()) QSKIP(kNoPoppler);
    MainWindowFixture f;
    f.typeVerb("parler");
    const QTemporaryDir dir;
    const QString pdf = dir.filePath("parler.pdf");
    QVERIFY(f.form->ExportPdfTo(pdf));
    QCOMPARE(Pages(pdf), 1);
    // A single heading is expected, the verb with its translation from the test data, followed by
    // all windows filled in.
    const QString failure = CheckPages(pdf, SheetWindows(false), {QString::fromUtf8("parler – sprechen")});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QStringList lines = PageLines(pdf, 1);
    const qsizetype imparfait = lines.indexOf(QString::fromUtf8("que je parlasse"));
    // indexOf gives -1 when the form is missing. Asking for more than 0 also makes sure there is a
    // line before it for the next check.
    QVERIFY(imparfait > 0);
    QCOMPARE(lines[imparfait - 1], QStringLiteral("Imparfait"));
    // The six forms follow the title without a gap: the first is at `imparfait`, so the sixth is
    // five lines further on.
    QCOMPARE(lines[imparfait + 5], QStringLiteral("qu'ils parlassent"));
}

void SheetTest::blanksThenAnswers() {
    if (!HavePoppler()) QSKIP(kNoPoppler);
    MainWindowFixture f;
    // Every window of five verbs, blank and then filled: many pages, so
    // that windows meet the pages' ends.
    const QStringList verbs = {"parler", "aller", "laver", "aimer", "chanter"};
    fx::SheetRequest request;
    for (const QString& verb : verbs) request.verbs.push_back(fx::platform::FromQt(verb));
    request.blanks = request.answers = true;
    const fx::SheetOfVerbs made = fx::MakeSheet(f.form->lexicon(), fx::StringTable{}, request);
    // A verb left out here would shift the whole sequence below and show up as a confusing
    // mismatch of windows, so it is ruled out first.
    QVERIFY(made.unconjugated.empty());
    const QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    QVERIFY(fx::WriteWorksheetPdf(pdf, made.sheet, fx::SheetLabels(fx::StringTable{}, "de")));
    // Guards the test itself: on too few pages hardly any window would come near a page end, and
    // the check for split windows would prove little.
    QVERIFY(Pages(pdf) >= 5);

    // The blank windows of each verb, then the answers: the same filled in.
    QStringList headings;
    for (const QString& verb : verbs) headings << verb + QString::fromUtf8(" – ");
    // The right side is built from the old list before it is assigned, so this gives the five
    // verbs, "Lösungen", and the same five verbs again: eleven headings.
    headings = headings + QStringList{QString::fromUtf8("Lösungen")} + headings;
    QList<Expected> sequence;
    for (int i = 0; i < verbs.size(); ++i) sequence += SheetWindows(true);
    for (int i = 0; i < verbs.size(); ++i) sequence += SheetWindows(false);
    const QString failure = CheckPages(pdf, sequence, headings);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // The answer sheet begins a page; no form before it, every one after.
    int answers = 0;
    // Stops at the first page that opens with the heading. value(0) yields an empty string for a
    // page without text, where an index would run past the end.
    for (int page = 1; page <= Pages(pdf) && !answers; ++page)
        if (PageLines(pdf, page).value(0) == QString::fromUtf8("Lösungen")) answers = page;
    // 0 means the heading was not found at the top of a page, and 1 would leave no page for the
    // blanks before it.
    QVERIFY(answers > 1);
    for (int page = 1; page <= Pages(pdf); ++page) {
        const bool hasForm = PageLines(pdf, page).contains(QString::fromUtf8("que je parlasse"));
        // The condition goes one way: a page with the form must not precede the answers, but a
        // later page need not contain it, as the form belongs to parler alone.
        QVERIFY(!hasForm || page >= answers);
    }
}

// Ctrl+P previews the same one page the PDF has.
void SheetTest::printPreviewShowsTheSheet() {
    MainWindowFixture f;
    f.typeVerb("parler");
    // Stays 0 if a check inside the timer fails, since QVERIFY there leaves just the lambda. The
    // comparison at the end then fails too.
    int pages = 0;
    // Set up before the key press, because the preview is modal and holds up keyClick until it is
    // closed. The timer fires inside the preview's own event loop.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        QVERIFY(preview);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(widget);
        pages = widget->pageCount();
        // Closes the preview so that keyClick can return.
        preview->reject();
    });
    QTest::keyClick(f.form.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(pages, 1);
}

// Two rows cover both sources of verbs and both file formats, without trying all four
// combinations.
void SheetTest::chosenInTheDialog_data() {
    QTest::addColumn<bool>("shownList");
    QTest::addColumn<bool>("pdf");
    QTest::newRow("typed verbs, PDF") << false << true;
    QTest::newRow("the shown list, HTML") << true << false;
}

// Verbs typed or those the list shows, two windows, blanks and answers.
void SheetTest::chosenInTheDialog() {
    if (!HavePoppler()) QSKIP(kNoPoppler);
    QFETCH(bool, shownList);
    QFETCH(bool, pdf);
    MainWindowFixture f;
    f.typeVerb("parler");
    // The list shows the verbs on a: abader (reflexive only: «s'abader»), aimer, aller, arriver.
    f.maskEdit()->setText("a*");
    QTest::keyClick(f.maskEdit(), Qt::Key_Return);
    QCOMPARE(f.rows(), 4);
    // Has to exist before the dialog runs: it collects the message boxes raised meanwhile, which
    // are checked after the dialog has closed.
    RecordedBoxes boxes;
    const QTemporaryDir dir;
    const QString file = dir.filePath(pdf ? "sheet.pdf" : "sheet.html");
    fx::SheetDialog& dialog = *f.sheetDialog;
    // The first lambda works the dialog while it is open, and the second is the call that opens
    // it. What follows this statement therefore sees the finished file.
    WithDialog(
        &dialog,
        [&] {
            auto* edit = Find<QLineEdit>(dialog, "VerbsEdit");
            QCOMPARE(edit->text(), QStringLiteral("parler"));  // the verb shown
            Find<QPushButton>(dialog, "NoWindows")->click();
            // With no window chosen there is nothing to write, so the export must be unavailable
            // until one is checked.
            QVERIFY(!Find<QPushButton>(dialog, "PdfButton")->isEnabled());
            auto* windows = Find<QListWidget>(dialog, "WindowList");
            for (const char* title : {"INDICATIF Présent", "SUBJONCTIF Imparfait"})
                windows->findItems(QString::fromUtf8(title), Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
            auto* answers = Find<QCheckBox>(dialog, "Answers");
            // Answers depend on blanks here just as --answers needs --blank on the command line,
            // so Blanks is checked before Answers.
            QVERIFY(!answers->isEnabled());
            Find<QCheckBox>(dialog, "Blanks")->setChecked(true);
            answers->setChecked(true);
            if (shownList) {
                Find<QRadioButton>(dialog, "ShownVerbs")->setChecked(true);
            } else {
                // Moves the cursor to the end without selecting, so the keys are appended and the
                // field reads "parler, aimer, xyz".
                edit->end(false);  // the verb shown stays
                QTest::keyClicks(edit, ", aimer, xyz");
            }
            // Then the file dialog.
            QTimer::singleShot(0, [&] {
                // By the time this runs, the click below has opened the file dialog on top of the
                // worksheet dialog, making it the active modal widget. It has to be scheduled
                // before that click, which does not return until the file dialog closes.
                auto* save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(save);
                save->selectFile(file);
                // accept() is protected in QFileDialog but public in QDialog. Through the base
                // class it can be called, and being virtual it still runs the file dialog's own
                // version.
                static_cast<QDialog*>(save)->accept();
            });
            Find<QPushButton>(dialog, pdf ? "PdfButton" : "HtmlButton")->click();
        },
        [&] { f.form->OnWorksheets(); });

    const QStringList verbs =
        shownList ? QStringList{"s'abader", "aimer", "aller", "arriver"} : QStringList{"parler", "aimer"};
    // No rule conjugates xyz: it is named.
    QCOMPARE(boxes.boxes.size(), std::size_t{shownList ? 0u : 1u});
    if (!shownList) QVERIFY2(boxes.boxes[0].text.endsWith("xyz"), qPrintable(boxes.boxes[0].text));
    if (pdf) {
        // One page of blanks and one of answers, as the answers begin a new page.
        QCOMPARE(Pages(file), 2);
        // Of the two windows chosen one is an Imparfait, so its title appears once per verb: twice
        // for parler and aimer.
        QCOMPARE(PageLines(file, 1).filter(QStringLiteral("Imparfait")).size(), verbs.size());
        QVERIFY(!PageLines(file, 1).contains(QStringLiteral("je parle")));
        QVERIFY(PageLines(file, 2).contains(QStringLiteral("je parle")));
        QVERIFY(PageLines(file, 2).contains(QString::fromUtf8("qu'il aimât")));
    } else {
        QFile html(file);
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(html.readAll());
        // Each verb has one section among the blanks and one among the answers: 8 for the four
        // verbs shown.
        QCOMPARE(page.count(QLatin1String("<section class=\"verb\">")), 2 * verbs.size());
        for (const QString& verb : verbs) QVERIFY(page.contains("<span lang=\"fr\">" + verb + "</span>"));
        // Two windows in each of the two sections make 4 window headings per verb, 16 for four
        // verbs.
        QCOMPARE(page.count(QLatin1String("<h3>")), 4 * verbs.size());
    }
}

void SheetTest::sheetFromTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("pages");
    // Windows are named by their full titles, mood included, and separated by commas, since the
    // titles contain spaces.
    const QStringList windows = {"--windows", QString::fromUtf8("INDICATIF Présent,INDICATIF Passé composé")};
    // The rows end in --pdf or --html without a file name, which the test adds once it has a
    // folder. Status 2 stands for arguments that are refused, 1 for a verb without a rule. 0 pages
    // means there is no PDF to look at.
    QTest::newRow("pdf") << (QStringList{"--verbs", "parler,aimer,aller"} + windows + QStringList{"--pdf"}) << 0
                         << QString() << 1;
    QTest::newRow("blanks and answers") << (QStringList{"--verbs", "parler,aimer,aller", "--blank", "--answers"} +
                                            windows + QStringList{"--pdf"})
                                        << 0 << QString() << 2;
    QTest::newRow("html") << QStringList{"--verbs", "parler", "--html"} << 0 << QString() << 0;
    QTest::newRow("unknown window") << QStringList{"--verbs", "parler", "--windows", "FIxyz", "--pdf"} << 2
                                    << "no tense window FIxyz" << 0;
    QTest::newRow("no file named") << QStringList{"--verbs", "parler"} << 2 << "one of --pdf and --html" << 0;
    QTest::newRow("answers without blanks")
        << QStringList{"--verbs", "parler", "--answers", "--pdf"} << 2 << "--answers needs --blank" << 0;
    QTest::newRow("no rule") << QStringList{"--verbs", "parler,xyz", "--pdf"} << 1 << "no rule conjugates xyz" << 0;
}

void SheetTest::sheetFromTheCommandLine() {
    if (!HavePoppler()) QSKIP(kNoPoppler);
    QFETCH(QStringList, arguments);
    QFETCH(int, pages);
    const QTemporaryDir dir;
    const QString file = dir.filePath("out");
    // Matches --pdf and --html as the last argument. The row that names no output ends in
    // "parler", so it gets no file and meets the error it is meant to test.
    if (arguments.last().startsWith(QLatin1String("--p")) || arguments.last().startsWith(QLatin1String("--h")))
        arguments << file;
    QProcess process;
    // Neither a display nor a platform named: the program takes the
    // offscreen one itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"),
                  QStringList{"--sheet", "--data", flexin::test::FixtureData()} + arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // QTEST compares with the "status" column of the current row, so that column needs no QFETCH.
    QTEST(process.exitCode(), "status");
    QFETCH(QString, message);
    // A row without a message forbids the program's own "flexin:" lines but tolerates other output
    // on standard error, such as warnings from Qt.
    QVERIFY2(message.isEmpty() ? !err.contains(QLatin1String("flexin:")) : err.contains("flexin: " + message),
             qPrintable(err));
    if (pages > 0) {
        QCOMPARE(Pages(file), pages);
        const QStringList lines = PageLines(file, 1);
        // The title is printed with or without the forms, so the three verbs give 3 on the first
        // page of blanks as well.
        QCOMPARE(lines.filter(QStringLiteral("Passé composé")).size(), 3);
        // The first page holds the forms unless blanks were asked for. With --answers they then
        // come on the second page.
        QCOMPARE(lines.contains(QStringLiteral("j'ai aimé")), !arguments.contains("--blank"));
    } else if (QTest::currentDataTag() == QLatin1String("html")) {
        QFile html(file);
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY(html.readAll().contains("<h3>Imparfait</h3><p>que je parlasse</p>"));
    } else {
        // A refused call must leave no file behind. This includes "parler,xyz", where one of the
        // verbs could have been conjugated.
        QVERIFY(!QFile::exists(file));
    }
}

void SheetTest::sheetFromTheStoredFolder_data() {
    QTest::addColumn<bool>("listThere");
    QTest::newRow("stored folder with the list") << true;
    // Not the per-user copy of the bundled list in its place.
    QTest::newRow("stored folder without a list") << false;
}

void SheetTest::sheetFromTheStoredFolder() {
    // Without --data, the folder the program's settings store, as the
    // program and flexin-cli take it.
    QFETCH(bool, listThere);
    // `home` holds settings, data and output. `empty` is the working directory and, in the second
    // row, also the stored folder that lacks the list.
    const QTemporaryDir home, empty;
    const QString stored = listThere ? flexin::test::FixtureData() : empty.path();
    {
        // The registry lives in this block so that its QSettings is destroyed, and with that
        // written to disk, before the program starts and reads the file.
        fx::config::Registry registry(
            std::make_unique<QSettings>(home.filePath("config/QMX/Flexin.conf"), QSettings::IniFormat));
        QVERIFY(registry.OpenKey(QLatin1String(fx::config::kFlexinKey), true));
        registry.WriteString(QStringLiteral("Directory"), stored);
    }
    const QString file = home.filePath("out.html");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes the program find the settings written above, at QMX/Flexin.conf below this folder,
    // rather than those of the user running the tests.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath("data"));
    process.setProcessEnvironment(environment);
    // Started from an empty folder, the program cannot pick up a list that happens to lie in the
    // current one.
    process.setWorkingDirectory(empty.path());
    process.start(QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"), {"--sheet", "--verbs", "parler", "--html", file});
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), listThere ? 0 : 1);
    QCOMPARE(QFile::exists(file), listThere);
    // The message has to name the stored folder, which shows that this one was tried and no other
    // list was silently used.
    if (!listThere) QVERIFY2(err.contains("flexin: cannot read " + stored + "/flexin.dat"), qPrintable(err));
}

// The macro needs just the class to be declared, so the test defined below it runs like the
// others.
QTEST_MAIN(SheetTest)

// A translation wider than the page is cut with «…» at its edge, not
// painted beyond it.
void SheetTest::longTranslationStaysOnThePage() {
    if (!HavePoppler()) QSKIP(kNoPoppler);
    MainWindowFixture f;
    f.typeVerb("parler");
    QLineEdit* field = f.translation();
    f.form->Action("M_TRANSLATE")->trigger();
    // With all text selected, the insertion replaces the old translation instead of adding to it.
    field->selectAll();
    field->insert(
        QStringLiteral("sprechen, reden, sich unterhalten, plaudern, erzählen, sagen, aussprechen, "
                       "vortragen, eine Rede halten, miteinander sprechen, sich aussprechen"));
    QTest::keyClick(field, Qt::Key_Return);
    f.form->Action("M_TRANSLATE")->trigger();
    // Going to another verb and back makes the window fetch parler's translation anew, so the
    // export shows what was stored and not just what was left in the field.
    f.typeVerb("aimer");
    f.typeVerb("parler");
    const QTemporaryDir dir;
    const QString pdf = dir.filePath("parler.pdf");
    QVERIFY(f.form->ExportPdfTo(pdf));
    const QStringList lines = PageLines(pdf, 1);
    QVERIFY(!lines.isEmpty());
    // The beginning must survive and the end be an ellipsis: together the two checks show that the
    // heading was shortened at its end and neither dropped nor left whole.
    QVERIFY2(lines[0].startsWith(QString::fromUtf8("parler – sprechen, reden")), qPrintable(lines[0]));
    QVERIFY2(lines[0].endsWith(QString::fromUtf8("…")), qPrintable(lines[0]));
}

#include "sheet_test.moc"
