// Start-up: the progress steps in their order, the list-fill step rule,
// the binding of the tense windows, and where the data file is taken from.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <optional>

#include "config/data_directory.h"
#include "config/help.h"
#include "config/registry.h"
#include "fixture.h"
#include "lexicon/data_location.h"
#include "lexicon/loader.h"
#include "lexicon/stored_settings.h"
#include "platform/components.h"
#include "platform/controlbar.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/verblist.h"
#include "support/dialogs.h"
#include "support/load_feedback.h"

using flexin::test::Find;
namespace config = flexin::config;
namespace platform = flexin::platform;
using flexin::test::MainWindowFixture;
using flexin::test::RecordedBoxes;

// Checks what a start of the program leaves behind. Qt Test runs the private slots one after
// another in a single process, and a slot with a _data partner runs once per row of it. Many of
// them build a MainWindowFixture, which brings up the main window, and then read its controls,
// list rows, settings or recorded message boxes. Others call the parts that work without Qt, or
// run flexin-cli as a process, and compare the answer with Qt's or the window's. As the process is
// shared, application names, XDG_DATA_HOME and the message box hook are put back after use.
class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void progressStepsOfTheForms();
    void tenseWindowsBoundByNameClassAndTag();
    void menuItems_data();
    void menuItems();
    void toolBarsAndStatusPanels();
    void dataDirectory();
    void storedFolderReadWithoutQt_data();
    void storedFolderReadWithoutQt();
    void bothFrontEndsTakeTheSameList_data();
    void bothFrontEndsTakeTheSameList();
    void dataFileWarnings_data();
    void dataFileWarnings();
    void localeStringThatIsNoNumber();
};

// Loads the file once without a window to count the loader's own steps, then starts the window and
// compares the sum. The loader's share is therefore measured, so a change to the test data does
// not upset it; the verb count of 10 is fixed here.
void StartupTest::progressStepsOfTheForms() {
    // What the loader alone reports for the fixture file.
    flexin::Lexicon lexicon;
    flexin::test::RecordingFeedback loader;
    flexin::StringTable strings;
    QCOMPARE(flexin::LoadLexicon(lexicon, FLEXIN_APP_TEST_DATA, loader, strings), 0);
    // The load must be free of warnings, otherwise the step count below would rest on a file that
    // was not read as intended.
    QCOMPARE(static_cast<int>(loader.warnings.size()), 0);

    MainWindowFixture f;
    // Loader, then FormCreate's three steps, then one per verb (10 verbs:
    // s = 0) and a last one.
    const int expected = loader.steps + 3 + 10 + 1;
    // If the loader alone reported 5 steps, the window would have to report 5 + 3 + 10 + 1 = 19.
    QCOMPARE(static_cast<int>(f.steps.size()), expected);
    // With every step being 1, the number of steps is also the total distance the progress display
    // moves.
    for (int by : f.steps) QCOMPARE(by, 1);
    QCOMPARE(f.rows(), 10);
    // The rows shown and the verbs held in the lexicon are counted separately, so a verb lost
    // while filling the list shows up.
    QCOMPARE(f.form->lexicon().verbliste.count(), 10);

    flexin::StartScreen screen;
    QCOMPARE(screen.size(), QSize(344, 275));
    screen.StepProgress(98);
    // 98 + 5 would be 103; the progress stops at 100.
    screen.StepProgress(5);
    QCOMPARE(screen.progress(), 100);
}

// Entry i of the bound controls must belong to entry i of kTenseWindows. The panel and the label
// are recognised by the memo's name plus a suffix, so renaming a tense window means renaming all
// three objects.
void StartupTest::tenseWindowsBoundByNameClassAndTag() {
    MainWindowFixture f;
    const auto& controls = f.form->tenseWindows().controls;
    for (int i = 0; i < flexin::kTenseWindowCount; ++i) {
        const auto& c = controls[static_cast<std::size_t>(i)];
        const QString name = QString::fromLatin1(flexin::kTenseWindows[static_cast<std::size_t>(i)].name);
        // Must come first: a failing QVERIFY leaves the function, so the lines below do not
        // dereference a null pointer.
        QVERIFY(c.panel && c.memo && c.label);
        QCOMPARE(c.memo->objectName(), name);
        QCOMPARE(c.panel->objectName(), name + "Panel");
        QCOMPARE(c.label->objectName(), name + "Label");
    }
    // The loop proves object names only. These two captions show that the positions also carry the
    // right tense, at index 0 and at index 21.
    QCOMPARE(controls[0].label->text(), QString::fromUtf8("INDICATIF Présent"));
    QCOMPARE(controls[21].label->text(), QString("INFINITIF Passé"));
    QCOMPARE(f.windowColours->windowCount(), flexin::kTenseWindowCount);
}

void StartupTest::dataDirectory() {
    // flexin-cli computes the per-user folder without Qt: it must be the
    // one the program gets from Qt under its own names.
    const QString app = QCoreApplication::applicationName(), org = QCoreApplication::organizationName();
    // Both names have to be set before Qt is asked, because AppDataLocation is built from the
    // organisation and the application name.
    QCoreApplication::setApplicationName(QStringLiteral("flexin"));
    QCoreApplication::setOrganizationName(QStringLiteral("flexin"));
    const QString qt = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Put back before the comparison, as a failing QCOMPARE returns at once and would leave the
    // changed names to the tests that follow.
    QCoreApplication::setApplicationName(app);
    QCoreApplication::setOrganizationName(org);
    QCOMPARE(flexin::config::PathToQt(flexin::UserDataDirectory()), qt);
}

// Each folder after the plain one holds characters that a settings file cannot simply store as
// they are, so the reader has to undo what the writer did to them.
void StartupTest::storedFolderReadWithoutQt_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/home/anne/flexin";
    QTest::newRow("beyond ASCII") << QString::fromUtf8("/home/anne/Französisch/ß€");
    // U+1F600 takes two 16-bit units in a QString, D83D and DE00; the reader has to join them into
    // one character before it makes a path of them.
    QTest::newRow("beyond 16 bits") << QString::fromUtf8("/home/anne/\U0001F600");
    // The spaces at both ends belong to the value and must survive, as must the characters that
    // otherwise separate entries.
    QTest::newRow("separators and spaces") << " /a b;c,d=e ";
    QTest::newRow("escapes") << "/x\\y\"z\tw";
    // QSettings uses a leading @ to mark values that are not strings, and writes a string that
    // starts with one as @@home/anne. The reader must drop exactly one of them.
    QTest::newRow("at sign") << "@home/anne";
}

// A round trip: the folder is written through the program's registry class, read back from the
// file itself, and must come out unchanged.
void StartupTest::storedFolderReadWithoutQt() {
    // flexin-cli reads the folder from the program's settings file without
    // Qt: it must read whatever Qt wrote there.
    QFETCH(QString, folder);
    QTemporaryDir settings;
    // Leads the settings into the temporary folder and away from the user's own. It applies only
    // to QSettings objects made afterwards, so it has to precede the registry.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    {
        // The registry lives in a block of its own so that it is gone before the file is read;
        // QSettings may hold writes back until it is synchronised or destroyed.
        config::Registry registry;
        QVERIFY(registry.OpenKey(QLatin1String(config::kFlexinKey), true));
        // A second value under the same key, so the reader has to go by the name and cannot just
        // take the first entry.
        registry.WriteString(QStringLiteral("Language"), QStringLiteral("1"));
        registry.WriteString(QStringLiteral("Directory"), folder);
        registry.CloseKey();
        // A value of the same name under a subkey. A reader that ignores the sections would return
        // /not/this.
        QVERIFY(registry.OpenKey(QLatin1String(config::kFlexinKey) + QStringLiteral("\\Window 3"), true));
        registry.WriteString(QStringLiteral("Directory"), QStringLiteral("/not/this"));
        registry.CloseKey();
    }
    const QString file = settings.filePath(QStringLiteral("QMX/Flexin.conf"));
    QCOMPARE(config::PathToQt(flexin::StoredDataDirectory(config::PathFromQt(file))), folder);
}

void StartupTest::bothFrontEndsTakeTheSameList_data() {
    QTest::addColumn<bool>("cliFirst");
    QTest::addColumn<bool>("listInWorkingFolder");
    QTest::newRow("program first, list in the working folder") << false << true;
    QTest::newRow("program first, none there") << false << false;
    QTest::newRow("flexin-cli first, list in the working folder") << true << true;
    QTest::newRow("flexin-cli first, none there") << true << false;
}

// Starts the program in a folder with or without a list, notes the folder it took, and then asks
// flexin-cli from both folders. With cliFirst set, flexin-cli is also asked beforehand and must
// already give the folder the program then takes.
void StartupTest::bothFrontEndsTakeTheSameList() {
    QFETCH(bool, cliFirst);
    QFETCH(bool, listInWorkingFolder);
    // home stands in for the user's home, withList is a working folder holding a list, and without
    // is an empty one.
    QTemporaryDir home, withList, without;
    QVERIFY(QFile::copy(FLEXIN_APP_TEST_DATA "/flexin.dat", withList.filePath("flexin.dat")));
    const QString first = listInWorkingFolder ? withList.path() : without.path();
    // The program's per-user folder under its own names, in a home of the test's.
    const QString app = QCoreApplication::applicationName(), org = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName(QStringLiteral("flexin"));
    QCoreApplication::setOrganizationName(QStringLiteral("flexin"));
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    // Runs on every way out, including the early return of a failing QCOMPARE. A variable that was
    // not set comes back empty, which the XDG rules treat the same way.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::setApplicationName(app);
        QCoreApplication::setOrganizationName(org);
        qputenv("XDG_DATA_HOME", savedData);
    });
    // Empty until emplace, so that flexin-cli can run before the program. Being declared after the
    // guard, the window is destroyed first, while the test's names and data folder still apply.
    std::optional<MainWindowFixture> program;
    // flexin-cli where, run in `folder` against the settings the program uses.
    const auto where = [&](const QString& folder) {
        // Yields the folder of Flexin.conf, that is root/QMX; its parent, the root, is what
        // XDG_CONFIG_HOME has to name further down. It is worked out on each call and so follows
        // the settings path in force at that moment.
        const QString settings = QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                                     QStringLiteral("QMX"), QStringLiteral("Flexin"))
                                               .fileName())
                                     .dir()
                                     .absolutePath();
        QProcess cli;
        // Starting from the present environment hands the XDG_DATA_HOME set above on to
        // flexin-cli, so both sides look in the same per-user folder.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QFileInfo(settings).path());
        cli.setProcessEnvironment(env);
        cli.setWorkingDirectory(folder);
        cli.start(QStringLiteral(FLEXIN_CLI), {QStringLiteral("where")});
        // If the process does not start or takes longer than 20 seconds, the empty result makes
        // the comparison fail instead of letting the test hang.
        if (!cli.waitForFinished(20000)) return QString();
        // The output is the path of the data file; trimming removes the line end and absolutePath
        // the file name.
        return QFileInfo(QString::fromUtf8(cli.readAllStandardOutput().trimmed())).absolutePath();
    };
    const auto shown = [&] {
        // The file name is added only to be cut off again, so that this path goes through the same
        // conversion as the output of flexin-cli. It needs the program to be started.
        return QFileInfo(config::PathToQt(program->form->dataDirectory()) + "/flexin.dat").absolutePath();
    };
    // Before the program's first start there are no settings to read.
    QString before;
    if (cliFirst) {
        // A settings root in the test's own home, where this test has stored nothing, so the
        // answer can only come from the working folder or the per-user folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath("config"));
        before = where(first);
    }
    program.emplace(first.toUtf8().constData());
    const QString taken = shown();
    // A list in the working folder wins. Without one it is the per-user folder: data, then flexin
    // for the organisation and flexin for the application.
    QCOMPARE(taken, listInWorkingFolder ? withList.path() : home.filePath("data/flexin/flexin"));
    if (cliFirst) QCOMPARE(before, taken);
    // From then on from any working folder, as the program itself does.
    for (const QString& folder : {withList.path(), without.path()}) QCOMPARE(where(folder), taken);
}

void StartupTest::dataFileWarnings_data() {
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QString>("message");
    QTest::newRow("rule block with LF-only line ends") << true << QString("Zeilenende falsch in Zeile 1");
    // The %1 is filled in by the test, since the folder is known only at run time.
    QTest::newRow("missing file") << false << QString::fromUtf8("Verbliste „%1/flexin.dat“ kann nicht geöffnet werden");
}

// Starts the window once with a damaged list and once with none, and expects a single warning, an
// empty verb list and a visible window.
void StartupTest::dataFileWarnings() {
    QFETCH(bool, fileThere);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    QString folder = tmp.path();
    if (fileThere) {
        QFile good(FLEXIN_APP_TEST_DATA "/flexin.dat");
        QVERIFY(good.open(QIODevice::ReadOnly));
        QFile broken(tmp.filePath("flexin.dat"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The files are opened without the Text flag, so Qt leaves the line ends alone and the
        // replacement alone decides them. The copy is closed, and thereby written out, at the end
        // of this block, before the window starts.
        broken.write(good.readAll().replace("\r\n", "\n"));
    } else {
        // With no file here the stored folder counts; it does not exist.
        folder = tmp.filePath("gone");
        message = message.arg(folder);
    }
    // Has to exist before the fixture, because the warning comes up while the window is being
    // built.
    RecordedBoxes recorded;
    // The second argument prepares the settings before start-up; the stored folder must be there
    // by the time the program looks for its list.
    MainWindowFixture f(tmp.path().toUtf8().constData(), [&] {
        if (fileThere) return;
        flexin::config::Registry registry;
        QVERIFY(registry.OpenKey(QLatin1String(flexin::config::kFlexinKey), true));
        registry.WriteString(QStringLiteral("Directory"), folder);
        registry.CloseKey();
    });
    // Shown once, answered at once: start-up went on to the end.
    QCOMPARE(recorded.boxes.size(), std::size_t{1});
    const flexin::platform::MessageBoxRequest& box = recorded.boxes[0];
    QCOMPARE(box.text, message);
    QCOMPARE(box.caption, QString());
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!box.parent);
    QVERIFY(f.form->isVisible());
    // Wrong line ends alone cost the whole list: none of the verbs in the damaged copy is shown.
    QCOMPARE(f.rows(), 0);
    // The file dialogs start in the data folder even when its file is broken.
    if (fileThere) {
        // Compared as QDir and not as text, so that two spellings of the same folder count as
        // equal.
        QCOMPARE(QDir(f.form->openDialog().directory()), QDir(folder));
        QCOMPARE(QDir(f.form->saveDialog().directory()), QDir(folder));
        QCOMPARE(f.form->saveDialog().acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(f.form->saveDialog().objectName(), QString("SaveDialog1"));
    }
}

// The expected state of each item directly after start-up, with the captions and hints in German.
void StartupTest::menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<int>("helpContext");
    QTest::addColumn<bool>("enabled");
    // Fills in the usual case: no shortcut, help context 0, enabled. The values must be streamed
    // in the order and with the types of the columns above, or Qt Test rejects the row.
    const auto row = [](const char* name, const char* menu, const char* caption, const char* hint,
                        QKeySequence shortcut = {}, int help = 0, bool enabled = true) {
        QTest::newRow(name) << QString(name) << QString(menu) << QString::fromUtf8(caption) << QString::fromUtf8(hint)
                            << shortcut << help << enabled;
    };
    row("M_ABFRAGE", "Flexin1", "&Verbabfrage", "Lernfunktion aufrufen", {}, config::kDrillHelp);
    row("Auswahl", "Flexin1", "Aus&wahl", "Logische Auswahl treffen");
    row("M_COPY_KONJ", "Flexin1", "Konjugation &kopieren",
        "Alle 22 Zeitfenster als Text in die Zwischenablage kopieren");
    // The standard key for printing is looked up through Qt, so the expectation follows the
    // platform.
    row("M_PRINT", "Flexin1", "&Drucken…", "Die Konjugation als Tabelle drucken", QKeySequence(QKeySequence::Print));
    row("M_EXPORT_PDF", "Flexin1", "Als &PDF exportieren…", "Die Konjugation als PDF-Datei speichern");
    row("M_EXPORT_HTML", "Flexin1", "Als &HTML exportieren…", "Die Konjugation als HTML-Tabelle speichern");
    row("M_ENDE", "Flexin1", "&Ende", "Beenden des Flexin-Programmes", QKeySequence(Qt::CTRL | Qt::Key_Q));
    row("M_AVIND", "Konjugation1", "&Avoir", "Konjugation mit avoir", QKeySequence(Qt::Key_F5), config::kAvoirModeHelp);
    row("M_ETIND", "Konjugation1", "Ê&tre", "Konjugation mit être", QKeySequence(Qt::Key_F6), config::kEtreModeHelp);
    row("M_REIND", "Konjugation1", "&Reflexiv", "Reflexive Konjugation", QKeySequence(Qt::Key_F7),
        config::kReflexiveModeHelp);
    row("M_PAIND", "Konjugation1", "&Passiv", "Konjugation im Passiv", QKeySequence(Qt::Key_F8),
        config::kPassiveModeHelp);
    row("M_FRANZOESISCH", "Sprache1", "&Französisch", "Text- und Menüsprache französisch");
    row("M_PORTUGIESISCH", "Sprache1", "&Portugiesisch", "Text- und Menüsprache portugiesisch");
    row("M_FARBE", "Konfiguration1", "&Farben", "Konfiguration der Farben");
    row("M_FONT", "Konfiguration1", "Schrif&tart", "Konfiguration der Schriftart");
    row("M_SAVE_CONF", "Konfiguration1", "S&peichern", "Konfiguration speichern");
    row("M_LOAD_CONF", "Konfiguration1", "&Laden", "Konfiguration laden");
    row("M_ATTRIBUTES", "Konfiguration1", "Verb&attribute", "Verbattribute und Übersetzungen bearbeiten");
    row("M_TRANSLATE", "Konfiguration1", "&Übersetzung eingeben", "Übersetzungstext eingeben oder ändern");
    // The empty hint is an expectation too: the item must carry none.
    row("M_KONJUGATION", "Konfiguration1", "Konjugations&definitionen", "");
    // The only item expected to be disabled after start-up; the 0 is there just to reach the last
    // parameter.
    row("M_SAVE_VERB", "Konfiguration1", "&Verbliste speichern", "Verbliste und Konjugationsdefinitionen speichern",
        QKeySequence(Qt::CTRL | Qt::Key_S), 0, false);
    row("M_HELPCONTENTS", "Hilfe1", "I&nhalt", "Inhaltsverzeichnis der Hilfe");
    row("M_HELPUSING", "Hilfe1", "&Hilfe verwenden", "Informationen über die Verwendung der Hilfe");
    row("M_INFO", "Hilfe1", "&Info", "Informationen zum Flexin-Programm");
    row("ColorConfKonjPopup", "KonfigurationsPopup", "&Farbe konfigurieren", "Konfiguration der Farben");
    row("ResizeKonjPopup", "KonfigurationsPopup", "&Größe ändern", "Fenstergröße verändern");
    row("SelectAllKonjPopup", "KonfigurationsPopup", "Alles &markieren", "Gesamten Fensterinhalt markieren");
}

// Builds a new window for each row, so no row sees what another one changed. QTEST compares with
// the named column of the current row.
void StartupTest::menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, menu);
    MainWindowFixture f;
    QAction* item = f.form->Action(name.toLatin1().constData());
    QVERIFY(item);
    QTEST(item->text(), "caption");
    QTEST(flexin::platform::Hint(item), "hint");
    QTEST(item->shortcut(), "shortcut");
    // An item without this property gives an invalid QVariant, whose toInt is 0, so it matches the
    // default of the rows.
    QTEST(item->property("HelpContext").toInt(), "helpContext");
    QTEST(item->isEnabled(), "enabled");
    // An action can sit in a menu and on a tool button at once, so all its owners are searched for
    // a QMenu of the expected name.
    bool inMenu = false;
    for (QObject* owner : item->associatedObjects())
        inMenu = inMenu || (qobject_cast<QMenu*>(owner) && owner->objectName() == menu);
    QVERIFY(inMenu);
}

void StartupTest::toolBarsAndStatusPanels() {
    MainWindowFixture f;
    flexin::MainWindow& form = *f.form;
    // The menu buttons open their menus and carry their hints.
    const std::pair<QToolButton*, const char*> menuButtons[] = {
        {Find<QToolButton>(form, "Button1"), "Logische Auswahl und Ende des Programmes"},
        {Find<QToolButton>(form, "Button2"), "Auswahl der Konjugation"},
        {Find<QToolButton>(form, "Button3"), "Konfiguration des Flexin-Programmes"},
        {Find<QToolButton>(form, "Button4"), "Hilfe und Information"}};
    // Goes with menuButtons by position: Button1 opens Flexin1, Button2 opens Konjugation1, and so
    // on. A new pair must be added at the same place in both.
    const QMenu* menus[] = {Find<QMenu>(form, "Flexin1"), Find<QMenu>(form, "Konjugation1"),
                            Find<QMenu>(form, "Konfiguration1"), Find<QMenu>(form, "Hilfe1")};
    for (std::size_t i = 0; i < std::size(menuButtons); ++i) {
        QCOMPARE(menuButtons[i].first->menu(), menus[i]);
        // The button shows the title of its menu, including the & that marks the access key.
        QCOMPARE(menuButtons[i].first->text(), menus[i]->title());
        QCOMPARE(flexin::platform::Hint(menuButtons[i].first), QString::fromUtf8(menuButtons[i].second));
    }
    QCOMPARE(Find<QToolButton>(form, "Button3")->text(), QString("K&onfiguration"));
    QCOMPARE(Find<QToolButton>(form, "B_ETIND")->text(), QString::fromUtf8("Ê&tre"));
    QCOMPARE(flexin::platform::Hint(Find<QToolButton>(form, "B_PAIND")), QString("Konjugation im Passiv"));
    QCOMPARE(flexin::platform::Hint(Find<QToolButton>(form, "ToolButton1")), QString("Inhaltsverzeichnis der Hilfe"));
    const std::pair<flexin::platform::ToolBar*, int> helpContexts[] = {
        {Find<platform::ToolBar>(form, "ToolBar5"), config::kFlexinBarHelp},
        {Find<platform::ToolBar>(form, "ToolBar1"), config::kModeBarHelp},
        {Find<platform::ToolBar>(form, "ToolBar4"), config::kMaskHelp},
        {Find<platform::ToolBar>(form, "ToolBar2"), config::kConjugatedWordHelp}};
    for (const auto& [bar, context] : helpContexts) QCOMPARE(bar->property("HelpContext").toInt(), context);
    // The int() gives both sides of QCOMPARE the same type, which it requires.
    QCOMPARE(Find<platform::VerbListBox>(form, "AuswahlWindow")->property("HelpContext").toInt(),
             int(config::kVerbListHelp));
    QCOMPARE(Find<QLineEdit>(form, "Translation")->property("HelpContext").toInt(), int(config::kTranslationHelp));
    QVERIFY(Find<QLineEdit>(form, "Translation")->isReadOnly());

    QCOMPARE(Find<platform::StatusBar>(form, "StatusBar")->panelCount(), 11);
    for (int i = 0; i < 11; ++i) {
        // Panels 1 to 9 are centred; the first, 0, and the last, 10, are aligned left.
        const Qt::Alignment expected = i >= 1 && i <= 9 ? Qt::AlignHCenter : Qt::AlignLeft;
        // The mask drops any vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(Find<platform::StatusBar>(form, "StatusBar")->panel(i).alignment & Qt::AlignHorizontal_Mask, expected);
    }
    // No hint is pending after start-up. The interval is in milliseconds.
    QVERIFY(!form.hints().timer()->isActive());
    QCOMPARE(form.hints().timer()->interval(), 250);
}

void StartupTest::localeStringThatIsNoNumber() {
    // A module's locale string that is no number is reported; start-up goes
    // on and the verb list is there, with no language item checked.
    std::vector<flexin::platform::MessageBoxRequest> boxes;
    // The hook records each box and answers OK in its place, so start-up does not stop to wait for
    // a user. It refers to the local list of boxes and must therefore be removed before the
    // function ends.
    const auto previous = flexin::platform::SetMessageBoxHook([&](const flexin::platform::MessageBoxRequest& r) {
        boxes.push_back(r);
        return int(QMessageBox::Ok);
    });
    {
        // The third argument changes the string table before the window uses it; here the text of
        // one entry becomes abc. The inner block destroys the window while the hook is still in
        // place.
        MainWindowFixture f(nullptr, {}, [](flexin::StringTable& s) { s.Override(65523, "abc"); });
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].text, QString::fromUtf8("„abc“ ist keine gültige ganze Zahl"));
        // Reported as an error, whereas a data file that cannot be used gives only a warning.
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(f.rows(), 10);
        for (const char* item : {"M_DEUTSCH", "M_ENGLISCH", "M_FRANZOESISCH", "M_PORTUGIESISCH"})
            QVERIFY(!f.form->findChild<QAction*>(item)->isChecked());
    }
    // Reached once the window is gone, so a box raised while it closes would still be recorded.
    flexin::platform::SetMessageBoxHook(previous);
}

// Supplies main with an application object and runs the slots. The moc include below is needed
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
