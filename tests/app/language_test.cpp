// Language modules, help and the restart at logon: module names, every
// shipped module switching the forms, help at each context, the autostart
// entry written at session end and removed at the next start.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "config/help.h"
#include "config/language.h"
#include "config/session_restart.h"
#include "fixture.h"
#include "forms/about.h"
#include "forms/start.h"
#include "platform/text.h"

using namespace flexin;
using namespace flexin::config;

class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moduleFileNames_data();
    void moduleFileNames();
    void everyModuleSwitchesTheForms_data();
    void everyModuleSwitchesTheForms();
    void missingModuleChangesNothing();
    void helpOpensAtEveryContext();
    void missingHelpFileIsReported();
    void restartEntryWrittenAndRemoved();
};

void LanguageTest::moduleFileNames_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("locale");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("no extension") << "/usr/bin/flexin" << 1036
                                  << QStringList{"/usr/bin/flexin.FRA", "/usr/bin/flexin.FR"};
    QTest::newRow("exe") << "C:/Programme/flexin.exe" << 1046
                         << QStringList{"C:/Programme/flexin.PTB", "C:/Programme/flexin.PT"};
    QTest::newRow("only the last dot") << "/opt/a.b/flexin.old.bin" << 1033
                                       << QStringList{"/opt/a.b/flexin.old.ENU", "/opt/a.b/flexin.old.EN"};
    QTest::newRow("unknown locale") << "/usr/bin/flexin" << 1040 << QStringList{};
}

void LanguageTest::moduleFileNames() {
    QFETCH(QString, program);
    QFETCH(int, locale);
    QFETCH(QStringList, files);
    QCOMPARE(ModuleFileNames(program, locale), files);
}

void LanguageTest::everyModuleSwitchesTheForms_data() {
    QTest::addColumn<int>("locale");
    QTest::addColumn<QString>("menuItem");   // M_ENDE
    QTest::addColumn<QString>("startLabel"); // start screen
    QTest::addColumn<QString>("version");    // about box
    QTest::addColumn<QString>("avoirMode");  // string 65506
    QTest::addColumn<QString>("helpFile");   // string 65497
    QTest::newRow("French") << 1036 << "&Quitter" << "Français" << "Version :" << "Conjugaison avec avoir"
                            << "flexinfr.hlp";
    QTest::newRow("English") << 1033 << "E&xit" << "French" << "Version:" << "Conjugation with avoir"
                             << "flexinen.hlp";
    QTest::newRow("Portuguese") << 1046 << "&Sair" << "Francês" << "Versão:" << "Conjugação com avoir"
                                << "flexinpt.hlp";
    QTest::newRow("German") << 1031 << "&Ende" << "Französische" << "Version:" << "Konjugation mit avoir"
                            << "flexinde.hlp";
}

void LanguageTest::everyModuleSwitchesTheForms() {
    QFETCH(int, locale);
    QFETCH(QString, menuItem);
    QFETCH(QString, startLabel);
    QFETCH(QString, version);
    QFETCH(QString, avoirMode);
    QFETCH(QString, helpFile);
    flexin::test::MainWindowFixture f;
    ResourceModules modules(f.strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
    TStartScreen start;
    TAboutBox about({}, f.form.get());
    for (QWidget* form : std::initializer_list<QWidget*>{&start, f.form.get(), &about, f.farben.get()})
        modules.AdoptForm(form);
    QAction* ende = f.form->Action("M_ENDE");
    ende->setCheckable(true);
    ende->setChecked(true);  // marks are not texts: they stay

    // Away from German first, so that the German module is seen to switch back.
    QVERIFY(modules.LoadNewResourceModule(locale == 1031 ? 1036 : 1031));
    modules.ReinitializeForms();
    QVERIFY(modules.LoadNewResourceModule(locale));
    modules.ReinitializeForms();

    QCOMPARE(f.strings.Get(65523), std::to_string(locale));
    QCOMPARE(ende->text(), menuItem);
    QVERIFY(ende->isChecked());
    QCOMPARE(start.findChild<QLabel*>("Label1")->text(), startLabel);
    QCOMPARE(about.VersionText->text(), version);
    QCOMPARE(platform::ToQt(f.strings.Get(65506)), avoirMode);
    QCOMPARE(platform::ToQt(f.strings.Get(65497)), helpFile);
    // Every design text of every form comes from the module.
    for (const auto& t : modules.DesignTexts()) {
        const bool translated = !QCoreApplication::translate(t.context.toUtf8(), t.source.toUtf8(), t.key.toUtf8())
                                     .isEmpty();
        if (!translated) QFAIL(qPrintable(t.context + u' ' + t.key + QLatin1String(" has no translation")));
    }
}

void LanguageTest::missingModuleChangesNothing() {
    QTemporaryDir empty;
    StringTable strings;
    ResourceModules modules(strings, empty.filePath(QStringLiteral("flexin")));
    QVERIFY(!modules.LoadNewResourceModule(1036));
    QVERIFY(modules.activeFile().isEmpty());
    QCOMPARE(strings.Get(65523), std::string("1031"));
    // A file that is no module is not taken either.
    QFile junk(empty.filePath(QStringLiteral("flexin.FRA")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a module");
    junk.close();
    QVERIFY(!modules.LoadNewResourceModule(1036));
}

void LanguageTest::helpOpensAtEveryContext() {
    for (const char* file : {"flexinde.hlp", "flexinfr.hlp", "flexinen.hlp", "flexinpt.hlp"}) {
        HelpSystem help({QStringLiteral("/nonexistent"), QStringLiteral(FLEXIN_RESOURCES_DIR "/help")});
        help.SetHelpFile(QLatin1String(file));
        QVERIFY(help.ShowContents(nullptr));
        const QString html = help.browser()->document()->toHtml();
        for (const int context : {10, 20, 30, 40, 100, 300, 310, 320, 330, 1000, 1010, 1020, 1030, 1040}) {
            QVERIFY(help.ShowContext(context, nullptr));
            QVERIFY2(html.contains(ContextAnchor(context)), file);
        }
        QVERIFY(help.ShowHelpOnHelp(nullptr));
        QVERIFY(html.contains(QLatin1String(kHelpOnHelpAnchor)));
        QVERIFY(help.window()->isVisible());
    }
}

void LanguageTest::missingHelpFileIsReported() {
    HelpSystem help({QStringLiteral(FLEXIN_RESOURCES_DIR "/help")});
    help.SetHelpFile(QStringLiteral("flexinxx.hlp"));
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->close();
        }
    });
    QVERIFY(!help.ShowContext(10, nullptr));
    QVERIFY(shown.contains(QLatin1String("flexinxx.hlp")));
}

void LanguageTest::restartEntryWrittenAndRemoved() {
    QTemporaryDir config;
    const QString folder = config.filePath(QStringLiteral("autostart"));
    SessionRestart restart(QStringLiteral("/opt/Flex in/flexin"), folder);
    restart.CommitData();
    QFile entry(RestartEntryPath(folder));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    entry.close();
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
    QVERIFY(text.contains("\nExec=\"/opt/Flex in/flexin\"\n"));
    RemoveRestartEntry(folder);
    QVERIFY(!QFile::exists(RestartEntryPath(folder)));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
