// The whole program started as main starts it, against settings of its own
// and with chosen language modules beside it: the stored language at
// start, "&Laden" through the menu, and a wrong-typed stored value.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QPointer>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/startup.h"
#include "config/language.h"
#include "fixture.h"
#include "platform/colours.h"
#include "platform/controlbar.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/verblist.h"

using flexin::test::Find;
using namespace flexin;

namespace {

// The language items and a text of the main window, by locale id.
struct Language {
    int localeId;
    const char* item;
    const char* ende;  // M_ENDE
};
constexpr Language kLanguages[] = {{1036, "M_FRANZOESISCH", "&Quitter"},
                                   {1031, "M_DEUTSCH", "&Ende"},
                                   {1033, "M_ENGLISCH", "&Quit"},
                                   {1046, "M_PORTUGIESISCH", "&Sair"}};

const Language& LanguageOf(int localeId) {
    for (const Language& l : kLanguages)
        if (l.localeId == localeId) return l;
    return kLanguages[1];
}

// The logical selection as its first opening builds it, closed again.
// The dialog `item` opens, closed again.
template <class Dialog>
Dialog* OpenDialog(MainWindow& form, const char* item) {
    QPointer<Dialog> opened;
    QTimer::singleShot(0, [&opened] {
        opened = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (opened) opened->reject();
    });
    form.Action(item)->trigger();
    return opened;
}

LogicalSelectionDialog* OpenLogicalSelection(MainWindow& form) {
    return OpenDialog<LogicalSelectionDialog>(form, "Auswahl");
}

enum class Settings { Fresh, Kept };

// A start of the program: fresh settings (or those of the start before)
// holding `stored`, the modules of `modules` beside the program, message
// boxes recorded instead of shown.
class Start {
public:
    Start(const QVariantMap& stored, const QStringList& modules, Settings settingsBefore = Settings::Fresh) {
        static const QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        if (settingsBefore == Settings::Fresh) QFile::remove(settings.filePath(QStringLiteral("QMX/Flexin.conf")));
        QDir::setCurrent(flexin::test::FixtureData());
        Write(stored);
        const QFileInfo program(QCoreApplication::applicationFilePath());
        for (const QString& module : modules) {
            const QString copy = program.path() + u'/' + program.completeBaseName() + u'.' + module;
            QFile::remove(copy);
            if (QFile::copy(QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin.") + module, copy)) modules_ << copy;
        }
        previousHook_ = platform::SetMessageBoxHook([this](const platform::MessageBoxRequest& request) {
            messages << request.text;
            return int(QMessageBox::Ok);
        });
        app = std::make_unique<Application>(strings);
    }
    ~Start() {
        app.reset();
        platform::SetMessageBoxHook(std::move(previousHook_));
        for (const QString& copy : modules_) QFile::remove(copy);
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    static QVariant Stored(const QString& name) {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QMX"), QStringLiteral("Flexin"))
            .value(name);
    }
    static void Write(const QVariantMap& values) {
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QMX"), QStringLiteral("Flexin"));
        for (auto it = values.begin(); it != values.end(); ++it) raw.setValue(it.key(), it.value());
    }

    MainWindow& form() { return app->mainWindow(); }
    // The checked language items.
    QStringList checked() {
        QStringList items;
        for (const Language& l : kLanguages)
            if (form().Action(l.item)->isChecked()) items << QLatin1String(l.item);
        return items;
    }

    StringTable strings;
    QStringList messages;
    std::unique_ptr<Application> app;

private:
    QStringList modules_;
    platform::MessageBoxHook previousHook_;
};

}  // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void storedLanguageAtStart_data();
    void storedLanguageAtStart();
    void loadThroughTheMenuRestoresTheStoredConfiguration();
    void languageSwitchThroughTheMenuKeepsTheUsersState();
    void wrongTypedValueIsShownAndTheVerbListStays_data();
    void wrongTypedValueIsShownAndTheVerbListStays();
    void windowsCarryTheProgramsIcon();
    void boundsSurviveSaveAndRestart();
    void maximizedWindowKeepsItsTenseWindowsThroughLoadAndLanguage();
    void quitAtTheSecondWindowQuestionEndsTheProgram();
};

void ProgramStartTest::initTestCase() {
    // The program's own folders (autostart, data) stay out of the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void ProgramStartTest::storedLanguageAtStart_data() {
    // Before the stored language the module of the user's locale is
    // loaded, when it lies beside the program (not so for Portuguese here).
    int before = config::LocaleIdOf(QLocale::system());
    if (before == 0 || before == 1046) before = 1031;
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("French module present") << 1 << 1036;
    QTest::newRow("no Portuguese module") << 4 << before;
}

void ProgramStartTest::storedLanguageAtStart() {
    QFETCH(int, stored);
    QFETCH(int, shown);
    Start start({{QStringLiteral("Language"), stored}}, {"FRA", "DEU", "ENU"});
    QVERIFY(start.messages.isEmpty());
    const Language& language = LanguageOf(shown);
    QCOMPARE(start.strings.Get(65523), std::to_string(shown));
    // The mark follows string 65523 of the resources that came up.
    QCOMPARE(start.checked(), QStringList{QLatin1String(language.item)});
    QCOMPARE(start.form().Action("M_ENDE")->text(), QString::fromUtf8(language.ende));
    // A dialog is built at its first opening, not at start, and takes the
    // same module.
    QVERIFY(!start.form().findChild<LogicalSelectionDialog*>());
    auto* selection = OpenLogicalSelection(start.form());
    QVERIFY(selection);
    QCOMPARE(Find<QListWidget>(*selection, "SelOr")->item(6)->text(), platform::ToQt(start.strings.Get(65492)));
    if (shown == 1036) {
        QCOMPARE(start.app->startScreen().findChild<QLabel*>("Label1")->text(), QString::fromUtf8("Verbes"));
        QCOMPARE(selection->windowTitle(), QString::fromUtf8("Sélection logique"));
        QCOMPARE(Find<QListWidget>(*selection, "SelOr")->item(6)->text(), QString::fromUtf8("Afrique"));
        SheetDialog* sheets = OpenDialog<SheetDialog>(start.form(), "M_SHEETS");
        QVERIFY(sheets);
        QCOMPARE(sheets->windowTitle(), QString::fromUtf8("Fiches d'exercices"));
    }
}

void ProgramStartTest::loadThroughTheMenuRestoresTheStoredConfiguration() {
    Start start({}, {"FRA"});
    QByteArray colours(64, '\0');
    colours.replace(0, 4, QByteArray("\x11\x22\x33\x00", 4));
    Start::Write({{QStringLiteral("Language"), 1},
                  {QStringLiteral("Width"), 720},
                  {QStringLiteral("Height"), 560},
                  {QStringLiteral("CustomColor"), colours},
                  {QStringLiteral("ToolBar2/Left"), 420},
                  {QStringLiteral("ToolBar1/Top"), 100000},
                  {QStringLiteral("Window 3/Left"), 30},
                  // Below the others: a place a neighbour covers moves clear.
                  {QStringLiteral("Window 3/Top"), 600},
                  {QStringLiteral("Window 3/Width"), 333},
                  {QStringLiteral("Window 3/Height"), 99},
                  {QStringLiteral("Window 3/Sized"), 1},
                  {QStringLiteral("Window 4/Width"), 333},
                  {QStringLiteral("Window 4/Height"), 99},
                  {QStringLiteral("Window 3/Background Color"), 0x00CCDDEE}});
    MainWindow& form = start.form();
    form.show();
    LogicalSelectionDialog* selection = OpenLogicalSelection(form);
    QVERIFY(selection);
    const QSize fontSized = form.tenseWindows().controls[4].panel->size();
    form.Action("M_LOAD_CONF")->trigger();

    QVERIFY(start.messages.isEmpty());
    QCOMPARE(form.customColours()[0], platform::TColour{0x00332211});
    QCOMPARE(Find<platform::ToolBar>(form, "ToolBar2")->x(), 420);
    // A place far below the others keeps the bar within as many rows as there are bars.
    QCOMPARE(
        Find<platform::ToolBar>(form, "ToolBar1")->y() / Find<platform::ControlBar>(form, "ControlBar1")->rowSize(), 4);
    QVERIFY(Find<platform::ControlBar>(form, "ControlBar1")->height() <=
            5 * Find<platform::ControlBar>(form, "ControlBar1")->rowSize());
    const auto& window = form.tenseWindows().controls[3];
    // Through "&Laden" the size the user gave a window takes effect; one
    // the font gave (another font's, perhaps) follows the font in use.
    QCOMPARE(window.panel->geometry(), QRect(30, 600, 333, 99));
    QCOMPARE(form.tenseWindows().controls[4].panel->size(), fontSized);
    QCOMPARE(platform::Colour(window.memo), platform::TColour{0x00CCDDEE});
    QCOMPARE(form.size(), QSize(720, 560));
    // The stored language, and every form re-read in it.
    QCOMPARE(start.checked(), QStringList{"M_FRANZOESISCH"});
    QCOMPARE(form.Action("M_ENDE")->text(), QString("&Quitter"));
    QCOMPARE(Find<QListWidget>(*selection, "SelAndNot")->item(9)->text(), QString("Familier"));
    QVERIFY(form.isVisible());
}

void ProgramStartTest::languageSwitchThroughTheMenuKeepsTheUsersState() {
    Start start({}, {"FRA", "DEU"});
    MainWindow& form = start.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint remembered = form.pos();
    Find<QLineEdit>(form, "MaskEdit")->setText(QStringLiteral("a*"));
    Find<QLineEdit>(form, "VerbEdit")->setText(QStringLiteral("aller"));
    form.Action("M_ETIND")->trigger();
    form.move(remembered + QPoint(40, 30));
    const int rows = Find<platform::VerbListBox>(form, "AuswahlWindow")->verbModel()->rowCount();
    const int selected = Find<platform::VerbListBox>(form, "AuswahlWindow")->itemIndex();
    const QString present = form.tenseWindows().controls[0].memo->text();
    QVERIFY(present.contains(QLatin1String("vais")));

    form.Action("M_FRANZOESISCH")->trigger();
    QCOMPARE(start.checked(), QStringList{"M_FRANZOESISCH"});
    QCOMPARE(form.Action("M_ENDE")->text(), QString("&Quitter"));
    QCOMPARE(start.app->help().helpFile(), QString("flexinfr.hlp"));
    QVERIFY(form.isVisible());
    // Longer texts («Sommaire», «Filtre») get their room in the tool bars.
    for (const platform::ToolBar* bar : form.findChildren<platform::ToolBar*>())
        for (const QWidget* control : bar->controls())
            QVERIFY2(qobject_cast<const QLineEdit*>(control) || control->width() >= control->sizeHint().width(),
                     qPrintable(control->objectName()));
    QCOMPARE(form.pos(), remembered);  // the bounds of the last load, not where it was moved
    // What the user had chosen and typed stays.
    QCOMPARE(Find<QLineEdit>(form, "MaskEdit")->text(), QString("a*"));
    QCOMPARE(Find<QLineEdit>(form, "VerbEdit")->text(), QString("aller"));
    QCOMPARE(Find<platform::VerbListBox>(form, "AuswahlWindow")->verbModel()->rowCount(), rows);
    QCOMPARE(Find<platform::VerbListBox>(form, "AuswahlWindow")->itemIndex(), selected);
    QVERIFY(Find<QToolButton>(form, "B_ETIND")->isChecked());
    QCOMPARE(form.tenseWindows().controls[0].memo->text(), present);

    // A language without a module beside the program changes nothing.
    form.Action("M_PORTUGIESISCH")->trigger();
    QCOMPARE(start.checked(), QStringList{"M_FRANZOESISCH"});
    QCOMPARE(form.Action("M_ENDE")->text(), QString("&Quitter"));

    // The choice is stored by "S&peichern" only.
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QMX"), QStringLiteral("Flexin"));
    QVERIFY(!stored.contains(QStringLiteral("Language")));
    form.Action("M_SAVE_CONF")->trigger();
    stored.sync();
    QCOMPARE(stored.value(QStringLiteral("Language")).toInt(), 1);

    form.Action("M_DEUTSCH")->trigger();
    QCOMPARE(start.checked(), QStringList{"M_DEUTSCH"});
    QCOMPARE(form.Action("M_ENDE")->text(), QString("&Ende"));
    QCOMPARE(start.app->help().helpFile(), QString("flexinde.hlp"));
    QVERIFY(start.messages.isEmpty());
}

void ProgramStartTest::wrongTypedValueIsShownAndTheVerbListStays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text for the window's left") << "Left" << QVariant("links");
    // Read by the start screen as well as by the main window.
    QTest::newRow("text for the language") << "Language" << QVariant("Deutsch");
}

void ProgramStartTest::wrongTypedValueIsShownAndTheVerbListStays() {
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    Start start({{name, value}, {QStringLiteral("Top"), 77}}, {"FRA"});
    QCOMPARE(start.messages, QStringList{QStringLiteral("Invalid data type for '%1'").arg(name)});
    // The rest of the stored values and of the start went on.
    QCOMPARE(start.form().rememberedBounds().top, 77);
    QCOMPARE(Find<platform::VerbListBox>(start.form(), "AuswahlWindow")->verbModel()->rowCount(), 10);
    QCOMPARE(start.form().lexicon().verbliste.count(), 10);
}

void ProgramStartTest::windowsCarryTheProgramsIcon() {
    Start start({}, {});
    QCOMPARE(start.form().windowIcon().pixmap(32).size(), QSize(32, 32));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("de.qmx.flexin"));
}

void ProgramStartTest::boundsSurviveSaveAndRestart() {
    const QStringList bounds{"Left", "Top", "Width", "Height", "State"};
    QVariantList first;
    {
        Start start({}, {});
        start.form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&start.form()));
        start.form().setGeometry(60, 50, 640, 480);
        start.form().Action("M_SAVE_CONF")->trigger();
        for (const QString& name : bounds) first << Start::Stored(name);
    }
    QCOMPARE(first, (QVariantList{60, 50, 640, 480, 0}));
    Start start({}, {}, Settings::Kept);
    start.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&start.form()));
    QCOMPARE(start.form().geometry(), QRect(60, 50, 640, 480));
    start.form().Action("M_SAVE_CONF")->trigger();
    QVariantList again;
    for (const QString& name : bounds) again << Start::Stored(name);
    QCOMPARE(again, first);
}

void ProgramStartTest::maximizedWindowKeepsItsTenseWindowsThroughLoadAndLanguage() {
    {
        Start start({}, {"ENU", "PTB"});
        start.form().show();
        start.form().setWindowState(Qt::WindowMaximized);
        QVERIFY(QTest::qWaitForWindowExposed(&start.form()));
        start.form().Action("M_SAVE_CONF")->trigger();
        QCOMPARE(Start::Stored("State").toInt(), 2);
    }
    // The next start opens maximized.
    Start start({}, {"ENU", "PTB"}, Settings::Kept);
    MainWindow& form = start.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.isMaximized());
    QTest::keyClicks(Find<QLineEdit>(form, "VerbEdit"), "parler");
    auto* scroll = Find<QScrollArea>(form, "KonjugationsBox");
    auto* area = Find<QWidget>(form, "KonjugationsArea");
    const QRect viewport = scroll->viewport()->geometry();
    QVERIFY(viewport.width() > scroll->width() / 2);
    const QSize areaSize = area->size();
    for (const char* command : {"M_LOAD_CONF", "M_ENGLISCH", "M_PORTUGIESISCH", "M_DEUTSCH"}) {
        form.Action(command)->trigger();
        QTest::qWait(20);
        // Every window still lies in the scrolled area, and the area shows.
        QVERIFY2(form.isMaximized(), command);
        QCOMPARE(scroll->viewport()->geometry(), viewport);
        QCOMPARE(area->size(), areaSize);
        for (const auto& c : form.tenseWindows().controls) QVERIFY(c.panel->isVisible());
    }
    QVERIFY(start.messages.isEmpty());
}

void ProgramStartTest::quitAtTheSecondWindowQuestionEndsTheProgram() {
    // Another window holds the list; every question is answered with
    // something other than «Schreibgeschützt öffnen».
    QLockFile other(flexin::test::FixtureData() + QStringLiteral("/flexin.dat.lock"));
    QVERIFY(other.tryLock(0));
    Start start({}, {});
    QCOMPARE(start.messages.size(), 1);
    // No window, no message loop: the program ends with success.
    QCOMPARE(start.app->Run(), 0);
    QVERIFY(!start.form().isVisible());
}

QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
