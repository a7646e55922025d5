// Language modules, help and the restart at logon: module names, every
// shipped module switching the forms and carrying every text, help at each
// context, the autostart entry written at session end and removed at the
// next start.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include "config/help.h"
#include "config/language.h"
#include "config/languages.h"
#include "config/session_restart.h"
#include "fixture.h"
#include "forms/about_box.h"
#include "forms/data_messages.h"
#include "forms/help_window.h"
#include "forms/logical_selection_dialog.h"
#include "forms/rule_editor_dialog.h"
#include "forms/start_screen.h"
#include "forms/verb_attributes_dialog.h"
#include "forms/window_colours_dialog.h"
#include "platform/text.h"
#include "platform/verblist.h"

using flexin::test::Find;
using namespace flexin;
using namespace flexin::config;

namespace {

// The finished translations of a module's source file, by
// "context|disambiguation|German text".
QHash<QString, QString> ModuleSource(const QString& path) {
    QHash<QString, QString> translations;
    QFile file(path);
    // A file that cannot be opened gives an empty table, which the callers reject before they look
    // anything up.
    if (!file.open(QIODevice::ReadOnly)) return translations;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // The context stays in force for all messages that follow, until the next name element
            // replaces it.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A message may lack a comment element. Without this reset it would inherit the one of
            // the message before and be stored under the wrong key.
            source.clear();
            comment.clear();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A finished translation has no `type` attribute. Marked ones, such as `unfinished`,
            // are left out, so that callers see them as missing.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            // Source and comment stand before the translation in a message, so the key is complete
            // here. Without a comment its middle part is empty, as in `TMainForm||text`.
            if (finished) translations.insert(context + u'|' + comment + u'|' + source, text);
        }
    }
    return translations;
}

}  // namespace

// Tests the language modules from two sides: the built modules in the program folder are loaded to
// see the forms change, and their .ts sources are read to check completeness and typography.
// Switching takes three steps in a fixed order: AdoptForm() while a form still has its German
// texts, LoadNewResourceModule(), which changes the string table, then ReinitializeForms(), which
// carries the new texts into the forms. The remaining slots cover the help at each context and the
// restart entry.
class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moduleFileNames_data();
    void moduleFileNames();
    void everyModuleSwitchesTheForms_data();
    void everyModuleSwitchesTheForms();
    void everyTextHasATranslationInEveryModule();
    void everyModuleKeepsItsTypography();
    void productNameOnlyWhereTheProductIsMeant();
    void fieldNamesFollowTheLanguageMenu();
    void nestedLayoutsKeepTheirPlaces();
    void missingModuleChangesNothing();
    void installedModulesAndQtTranslationsFoundInShareFlexin();
    void helpOpensAtEveryContext();
    void helpTitleLeavesTheProgramNameToTheSystem_data();
    void helpTitleLeavesTheProgramNameToTheSystem();
    void helpContextsOfTheMainWindow();
    void missingHelpFileIsReported();
    void restartEntryWrittenAndRemoved();
};

void LanguageTest::moduleFileNames_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("locale");
    // The list is in search order, and the comparison keeps to it: the program's own folder before
    // share/flexin, and in each folder the three-letter extension before the two-letter one.
    QTest::addColumn<QStringList>("files");
    QTest::newRow("no extension") << "/usr/bin/flexin" << 1036
                                  << QStringList{"/usr/bin/flexin.FRA", "/usr/bin/flexin.FR",
                                                 "/usr/share/flexin/flexin.FRA", "/usr/share/flexin/flexin.FR"};
    QTest::newRow("exe") << "C:/Programme/Flexin/flexin.exe" << 1046
                         << QStringList{"C:/Programme/Flexin/flexin.PTB", "C:/Programme/Flexin/flexin.PT",
                                        "C:/Programme/share/flexin/flexin.PTB", "C:/Programme/share/flexin/flexin.PT"};
    // Only the extension after the last dot of the file name is replaced: `flexin.old.bin` becomes
    // `flexin.old.ENU`, and the dot in the folder `a.b` is left alone.
    QTest::newRow("only the last dot") << "/opt/a.b/bin/flexin.old.bin" << 1033
                                       << QStringList{"/opt/a.b/bin/flexin.old.ENU", "/opt/a.b/bin/flexin.old.EN",
                                                      "/opt/a.b/share/flexin/flexin.old.ENU",
                                                      "/opt/a.b/share/flexin/flexin.old.EN"};
    // A locale without a module gives no names at all, not a name with an empty extension.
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
    // The test compares this list position by position with its own list `shown`, so a text added
    // here needs its counterpart at the same place there.
    QTest::addColumn<QStringList>("samples");  // one text of each form, in the order below
    QTest::addColumn<QString>("avoirMode");    // string 65506
    QTest::addColumn<QString>("helpFile");     // string 65497
    QTest::addColumn<QString>("patternWarning");
    QTest::addColumn<QStringList>("questionButtons");  // Qt's own: Yes, No, Cancel
    // The no-break space before the colon is written as an escape because it looks like an
    // ordinary space in the source, while the comparison tells the two apart.
    QTest::newRow("French") << 1036 << QStringList{"&Quitter",       "Verbes",
                                                   "Version\u00A0:", "&Annuler",
                                                   "Afrique",        "A&ppliquer la sélection",
                                                   "&Suivant",       "&Fermer",
                                                   "&Démarrer",      "Première conjugaison du verbe"}
                            << "Conjugaison avec avoir"
                            << "flexinfr.hlp"
                            << "Attention\u00A0: le motif de verbe ne suit pas les règles d'écriture des motifs"
                            << QStringList{"&Oui", "&Non", "Annuler"};
    QTest::newRow("English") << 1033 << QStringList{"&Quit",    "French",
                                                    "Version:", "&Cancel",
                                                    "Africa",   "A&pply selection",
                                                    "&Next",    "C&lose",
                                                    "&Start",   "The verb's first conjugation"}
                             << "Conjugation with avoir"
                             << "flexinen.hlp"
                             << "Warning: the verb pattern does not follow the rules for patterns"
                             << QStringList{"&Yes", "&No", "Cancel"};
    QTest::newRow("Portuguese") << 1046 << QStringList{"&Sair",    "Verbos",
                                                       "Versão:",  "&Cancelar",
                                                       "África",   "A&plicar seleção",
                                                       "&Próximo", "Fec&har",
                                                       "&Iniciar", "Primeira conjugação do verbo"}
                                << "Conjugação com avoir"
                                << "flexinpt.hlp"
                                << "Atenção: o padrão de verbo não segue as regras de escrita de padrões"
                                << QStringList{"&Sim", "&Não", "Cancelar"};
    QTest::newRow("German") << 1031 << QStringList{"&Ende",
                                                   "Französische",
                                                   "Version:",
                                                   "&Abbrechen",
                                                   "Afrika",
                                                   "Auswahl &nehmen",
                                                   "&Nächstes",
                                                   "&Ende",
                                                   "Abfrage s&tarten",
                                                   "Erste Konjugationsart des Verbs"}
                            << "Konjugation mit avoir"
                            << "flexinde.hlp"
                            << "Achtung: Das Verbmuster folgt nicht den Regeln der Musterangabe"
                            << QStringList{"&Ja", "&Nein", "Abbrechen"};
}

void LanguageTest::everyModuleSwitchesTheForms() {
    QFETCH(int, locale);
    QFETCH(QStringList, samples);
    QFETCH(QString, avoirMode);
    QFETCH(QString, helpFile);
    QFETCH(QString, patternWarning);
    QFETCH(QStringList, questionButtons);
    flexin::test::MainWindowFixture f;
    // Works on the fixture's string table, the one its forms were built with, so that a loaded
    // module reaches messages the forms compose later.
    ResourceModules modules(f.strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
    StartScreen start;
    AboutBox about(f.form.get());
    // Adopted before the first load, while the forms still show the texts they were built with.
    // The sheet dialog and the help window are left out, as `samples` has no text of theirs.
    for (QWidget* form :
         std::initializer_list<QWidget*>{&start, f.form.get(), &about, f.windowColours.get(), f.logicalSelection.get(),
                                         f.verbAttributes.get(), f.ruleEditor.get(), f.drill.get()})
        modules.AdoptForm(form);
    // The command is made checkable only for this test, to give the switch a mark it could lose.
    QAction* ende = f.form->Action("M_ENDE");
    ende->setCheckable(true);
    ende->setChecked(true);                                                        // marks are not texts: they stay
    Find<QListWidget>(*f.logicalSelection, "SelAnd")->item(6)->setSelected(true);  // nor are selections

    // Away from German first, so that the German module is seen to switch back.
    QVERIFY(modules.LoadNewResourceModule(locale == 1031 ? 1036 : 1031));
    // Has to follow each load: loading changes the string table, this call puts the texts into the
    // adopted forms.
    modules.ReinitializeForms();
    QVERIFY(modules.LoadNewResourceModule(locale));
    modules.ReinitializeForms();

    // String 65523 holds the locale number of the loaded module as decimal text.
    QCOMPARE(f.strings.Get(65523), std::to_string(locale));
    QVERIFY(ende->isChecked());
    // Same order as the `samples` column.
    const QStringList shown{ende->text(),
                            start.findChild<QLabel*>("Label1")->text(),
                            Find<QLabel>(about, "VersionText")->text(),
                            f.windowColours->findChild<QPushButton*>("Cancel")->text(),
                            Find<QListWidget>(*f.logicalSelection, "SelAnd")->item(6)->text(),
                            Find<QPushButton>(*f.logicalSelection, "Auswahl")->text(),
                            Find<QPushButton>(*f.verbAttributes, "Next")->text(),
                            Find<QPushButton>(*f.ruleEditor, "EndButton")->text(),
                            Find<QPushButton>(*f.drill, "StartButton")->text(),
                            Find<QComboBox>(*f.drill, "ModeBox")->itemText(0)};
    QCOMPARE(shown, samples);
    // The mask comes from the list row selected before the two switches. If rewriting the row's
    // text cleared the selection, its bit 0x0100 would be gone.
    QCOMPARE(f.logicalSelection->Masks().selAndMask, std::uint16_t{0x0100});
    QCOMPARE(platform::ToQt(f.strings.Get(65506)), avoirMode);
    QCOMPARE(platform::ToQt(f.strings.Get(65497)), helpFile);
    // Laid out for the texts of the language: nothing overdrawn or cut.
    about.show();
    // Sizes are read only once the window is shown and its layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QLabel* versionText = Find<QLabel>(about, "VersionText");
    // The caption has to end before the version number begins. The width check after it rules out
    // that this was reached by cutting the caption short.
    QVERIFY(versionText->geometry().right() < Find<QLabel>(about, "Version")->geometry().left());
    QVERIFY(versionText->width() >= versionText->sizeHint().width());
    about.hide();
    f.ruleEditor->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.ruleEditor.get()));
    const QTabBar* tabs = Find<QTabWidget>(*f.ruleEditor, "PageControl")->tabBar();
    // Without the count, a tab bar that had lost pages would still pass the loop below.
    QCOMPARE(tabs->count(), 9);
    for (int i = 0; i < tabs->count(); ++i) {
        // A tab bar short of room lets its tabs run past its edge, so a tab rectangle outside the
        // bar's own means that a title is out of sight.
        QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
        QVERIFY(tabs->tabRect(i).width() >= tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
    }
    // Asks for room for ten letters n in the field's own font, which keeps the limit independent
    // of font size and screen. Only the current page is measured, since the pages behind it may
    // not have been laid out yet.
    for (const QLineEdit* field :
         Find<QTabWidget>(*f.ruleEditor, "PageControl")->currentWidget()->findChildren<QLineEdit*>())
        QVERIFY(field->width() >= 10 * field->fontMetrics().horizontalAdvance(QLatin1Char('n')));
    f.ruleEditor->hide();
    // Qt's own texts, such as the buttons of the close question, follow.
    QMessageBox question(QMessageBox::Question, QString(), QString(),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The box is never shown: its standard buttons get their texts when they are made, which is
    // why it is built after the switch.
    QStringList buttons;
    for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        buttons << question.button(button)->text();
    QCOMPARE(buttons, questionButtons);

    // The rule editor's own message follows the module too.
    flexin::Session oneRule(f.strings);
    // One rule is enough to open the editor. Changing its pattern from `*=er` to `=er` breaks the
    // rules for patterns, and the warning is expected in panel 0 of the main window's status bar.
    oneRule.AddRule("*=er", Daten{});
    f.ruleEditor->Open(oneRule, *f.form);
    Find<QComboBox>(*f.ruleEditor, "Verbmask")->setEditText(QStringLiteral("=er"));
    // Called directly, so that the check does not depend on whether the combo box reports a text
    // set by the program as an edit.
    f.ruleEditor->OnPatternEdited();
    QCOMPARE(f.panelText(0), patternWarning);
}

void LanguageTest::everyTextHasATranslationInEveryModule() {
    // Every text the forms were built with, as recorded when they are adopted.
    flexin::test::MainWindowFixture f;
    // Nothing is loaded into this table. The modules object serves here only to collect the texts
    // of the forms it adopts.
    StringTable strings;
    ResourceModules modules(strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
    StartScreen start;
    AboutBox about(f.form.get());
    // A form missing from this list goes unchecked, so a new form with texts of its own has to be
    // added.
    const std::initializer_list<QWidget*> forms{&start,
                                                f.form.get(),
                                                &about,
                                                f.windowColours.get(),
                                                f.logicalSelection.get(),
                                                f.verbAttributes.get(),
                                                f.ruleEditor.get(),
                                                f.sheetDialog.get(),
                                                f.drill.get(),
                                                f.helpWindow.get()};
    for (QWidget* form : forms) modules.AdoptForm(form);
    const auto texts = modules.DesignTexts();
    QSet<QString> contexts;
    for (const auto& t : texts) contexts.insert(t.context);
    // Each form must bring a context of its own. Two forms sharing one, or a form without any
    // recorded text, would make the count fall short.
    QCOMPARE(contexts.size(), static_cast<qsizetype>(forms.size()));
    std::size_t stringCount = 0;
    // The call also fills `stringCount`, the length of the array it returns.
    const ResourceStringDef* builtin = BuiltinStrings(stringCount);

    for (const InterfaceLanguage& language : kInterfaceLanguages) {
        const char* module = language.module;
        // Read from the module's source: a text found only under another
        // component's name would pass a look-up in the compiled module.
        const QHash<QString, QString> translations =
            ModuleSource(QStringLiteral(FLEXIN_RESOURCES_DIR "/flexin_") + QLatin1String(module) + ".ts");
        QVERIFY(!translations.isEmpty());
        // The German module gives back exactly the built-in texts.
        const bool german = QLatin1String(module) == QLatin1String("DEU");
        QStringList missing;
        // Looks a text up under its exact context, key and German source. An absent entry, an
        // unfinished one and an empty translation all read as empty and count as missing, and in
        // the German module so does any text that differs from its source. A changed German
        // wording thus shows up as missing in each module until its source is brought into line.
        auto check = [&](const QString& context, const QString& key, const QString& source) {
            const QString text = translations.value(context + u'|' + key + u'|' + source);
            if (text.isEmpty() || (german && text != source)) missing << context + u' ' + key;
        };
        for (const auto& t : texts) check(t.context, t.key, t.source);
        // Resource strings share one context and are told apart by their name, which takes the
        // place of the comment in the key.
        for (std::size_t i = 0; i < stringCount; ++i)
            check(QLatin1String(kStringsContext), QLatin1String(builtin[i].name), QString::fromUtf8(builtin[i].text));
        // These messages are looked up under the main form's context without a comment, so their
        // German text alone identifies them.
        for (const char* message : data_messages::kAll)
            check(QStringLiteral("TMainForm"), QString(), QString::fromUtf8(message));
        // The texts the drill makes while it runs.
        for (const QString& message : DrillDialog::MessageSources())
            check(QStringLiteral("TVerbabfrage"), QString(), message);
        QVERIFY2(missing.isEmpty(), qPrintable(QLatin1String(module) + u':' + u' ' + missing.join(u',')));
        // The core holds every text in Windows-1252: a character it lacks
        // (U+202F, typographic quotes beyond it) would not survive.
        QStringList unencodable;
        // Converts each text to the core's encoding and back; a character the encoding lacks does
        // not come back the same. This covers all finished texts of the file, also those no form
        // asked for.
        for (const QString& text : translations)
            if (platform::ToQt(platform::FromQt(text)) != text) unencodable << text;
        QVERIFY2(unencodable.isEmpty(), qPrintable(QLatin1String(module) + u':' + u' ' + unencodable.join(u',')));
    }
}

// The patterns describe faults, so a module passes when none of its texts matches. The French one
// finds a mark that follows anything but a no-break space, and a « that is not followed by one:
// `Verbe :` with an ordinary space is a fault, with U+00A0 it is not. A mark at the very start of
// a text is let through by `(?<=.)`.
void LanguageTest::everyModuleKeepsItsTypography() {
    // French: a non-breaking space before : ; ? ! » and after «. German and
    // Portuguese quote with „…“ and “…”, English plainly; none with «».
    const QRegularExpression frenchSpace(
        QStringLiteral("(?<=.)(?<![\\x{00A0}\\x{202F}])[:;?!\\x{00BB}]|"
                       "\\x{00AB}(?![\\x{00A0}\\x{202F}])"));
    const QRegularExpression guillemets(QStringLiteral("[\\x{00AB}\\x{00BB}]"));
    const QRegularExpression straightQuote(QStringLiteral("\""));
    // A null entry stands for no second rule and is skipped in the loop.
    const struct {
        const char* module;
        const QRegularExpression* faults[2];
    } cases[] = {
        {"FRA", {&frenchSpace, nullptr}},
        {"DEU", {&guillemets, &straightQuote}},
        {"ENU", {&guillemets, nullptr}},
        {"PTB", {&guillemets, &straightQuote}},
    };
    for (const auto& c : cases) {
        const QHash<QString, QString> translations =
            ModuleSource(QStringLiteral(FLEXIN_RESOURCES_DIR "/flexin_") + QLatin1String(c.module) + ".ts");
        QVERIFY(!translations.isEmpty());
        // All faulty texts of a module are gathered and reported together; one that breaks both
        // rules is listed twice.
        QStringList faulty;
        for (const QString& text : translations)
            for (const QRegularExpression* fault : c.faults)
                if (fault && fault->match(text).hasMatch()) faulty << text;
        QVERIFY2(faulty.isEmpty(), qPrintable(QLatin1String(c.module) + u':' + u' ' + faulty.join(u'|')));
    }
}

void LanguageTest::productNameOnlyWhereTheProductIsMeant() {
    // The start screen and «Logische Auswahl» speak of verbs, never of the
    // program; the about box's title ends with its name, which the title bar
    // then does not add a second time.
    for (const InterfaceLanguage& language : kInterfaceLanguages) {
        // Table and windows are made anew for each language, so each switch starts from the
        // built-in German and nothing of the previous language can remain.
        StringTable strings;
        ResourceModules modules(strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
        StartScreen start;
        AboutBox about;
        LogicalSelectionDialog selection(strings);
        for (QWidget* form : std::initializer_list<QWidget*>{&start, &about, &selection}) modules.AdoptForm(form);
        QVERIFY(modules.LoadNewResourceModule(language.localeId));
        modules.ReinitializeForms();
        // The texts are joined with a bar between them, so that the end of one and the start of
        // the next cannot form the name together.
        QStringList words;
        for (const QLabel* label : start.findChildren<QLabel*>()) words << label->text();
        for (const QLabel* label : selection.findChildren<QLabel*>()) words << label->text();
        for (const QAbstractButton* button : selection.findChildren<QAbstractButton*>()) words << button->text();
        QVERIFY2(!words.join(u'|').contains(QLatin1String("Flexin")), qPrintable(words.join(u'|')));
        QVERIFY2(about.windowTitle().endsWith(QLatin1String("Flexin")), qPrintable(about.windowTitle()));
        // The check on the ending would also accept a title that names the program twice.
        QCOMPARE(about.windowTitle().count(QLatin1String("Flexin")), 1);
    }
}

void LanguageTest::fieldNamesFollowTheLanguageMenu() {
    // What screen readers call the two fields without a label.
    flexin::test::MainWindowFixture f;
    ResourceModules modules(f.strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
    modules.AdoptForm(f.form.get());
    // No help files are passed, as this test only uses the language menu.
    f.form->SetResources(&modules, nullptr);
    QCOMPARE(f.verbEdit()->accessibleName(), QString("Verb"));
    // The menu command has to load the module and refresh the form by itself: the test does
    // neither.
    f.form->Action("M_FRANZOESISCH")->trigger();
    QCOMPARE(f.verbEdit()->accessibleName(), QString("Verbe"));
    QCOMPARE(f.translation()->accessibleName(), QString("Traduction"));
    // `modules` was declared after `f` and is destroyed first, so the form is made to let go of it
    // here.
    f.form->SetResources(nullptr, nullptr);
}

void LanguageTest::nestedLayoutsKeepTheirPlaces() {
    // A layout places the widgets of the layouts inside it too: a switch must
    // not put them back where they stood before the first layout.
    flexin::test::MainWindowFixture f;
    QWidget form;
    form.setObjectName("NestedForm");
    auto* column = new QVBoxLayout(&form);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    auto* edit = new QLineEdit(&form);
    edit->setObjectName("NestedEdit");
    row->addWidget(edit);
    // The size is set before the window is shown and adopted, which makes it the one the first
    // layout works with.
    form.resize(400, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ResourceModules modules(f.strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
    // Adopted at 400 by 200 and enlarged only afterwards, so the place known at adoption is out of
    // date by the time of the switch. Restoring it would give `placed` instead of `wider`.
    modules.AdoptForm(&form);
    const QRect placed = edit->geometry();
    form.resize(600, 300);
    // Lets pending resize and layout events run before the new place is read.
    QApplication::processEvents();
    const QRect wider = edit->geometry();
    // Guards the test itself: if the field had not moved, the last comparison would prove nothing.
    QVERIFY(wider != placed);
    QVERIFY(modules.LoadNewResourceModule(1036));
    modules.ReinitializeForms();
    QCOMPARE(edit->geometry(), wider);
}

void LanguageTest::installedModulesAndQtTranslationsFoundInShareFlexin() {
    // An installed layout: the program in bin/, its modules and Qt's
    // translations in share/flexin/.
    QTemporaryDir prefix;
    // The folder stays empty. No program file is needed, since only its path serves to find
    // share/flexin next to bin.
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/flexin")));
    const QString share = prefix.filePath(QStringLiteral("share/flexin"));
    QVERIFY(QFile::copy(QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin.FRA"), share + QLatin1String("/flexin.FRA")));
    // The copy is made from the installed Qt, so on a system without its French translation the
    // test is skipped rather than failed.
    const QString systemQt = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1String("/qtbase_fr.qm");
    if (!QFile::exists(systemQt)) QSKIP("Qt's French translation is not installed");
    QVERIFY(QFile::copy(systemQt, share + QLatin1String("/qtbase_fr.qm")));

    StringTable strings;
    ResourceModules modules(strings, prefix.filePath(QStringLiteral("bin/flexin")));
    QVERIFY(modules.LoadNewResourceModule(1036));
    // Canonical paths make different spellings of one file equal, such as one that goes through
    // `bin/..` or a symbolic link. A missing file gives an empty path, which cannot equal that of
    // the copy.
    QCOMPARE(QFileInfo(modules.activeFile()).canonicalFilePath(), QFileInfo(share + "/flexin.FRA").canonicalFilePath());
    // The copy beside the modules is preferred to the system's.
    QCOMPARE(QFileInfo(modules.qtTranslationFile()).canonicalFilePath(),
             QFileInfo(share + "/qtbase_fr.qm").canonicalFilePath());
    // A language without a module changes nothing, Qt's translation included.
    QVERIFY(!modules.LoadNewResourceModule(1031));
    // Only the French module was copied, so the German load has just failed. Had Qt's translation
    // been exchanged before the module was found, this path would differ.
    QCOMPARE(QFileInfo(modules.qtTranslationFile()).canonicalFilePath(),
             QFileInfo(share + "/qtbase_fr.qm").canonicalFilePath());
}

void LanguageTest::missingModuleChangesNothing() {
    QTemporaryDir empty;
    StringTable strings;
    ResourceModules modules(strings, empty.filePath(QStringLiteral("flexin")));
    QVERIFY(!modules.LoadNewResourceModule(1036));
    QVERIFY(modules.activeFile().isEmpty());
    // A new string table holds the German texts, so 1031 stands here without any module having
    // been loaded.
    QCOMPARE(strings.Get(65523), std::string("1031"));
    // A file that is no module is not taken either.
    QFile junk(empty.filePath(QStringLiteral("flexin.FRA")));
    // The file has a name that is looked for under locale 1036, so this time the search finds it
    // and its content must lead to the refusal.
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a module");
    junk.close();
    QVERIFY(!modules.LoadNewResourceModule(1036));
}

void LanguageTest::helpOpensAtEveryContext() {
    for (const InterfaceLanguage& language : kInterfaceLanguages) {
        // The build made each language's module and copied its help file,
        // and the module names that file.
        StringTable strings;
        ResourceModules modules(strings, QStringLiteral(FLEXIN_PROGRAM_DIR "/flexin"));
        QVERIFY2(modules.LoadNewResourceModule(language.localeId), language.module);
        QCOMPARE(strings.Get(kLcidString), std::to_string(language.localeId));
        const char* file = language.helpFile;
        QCOMPARE(strings.Get(kHelpFileString), std::string(file));
        // The first folder does not exist, so the help opens only if the search goes on to the
        // next one.
        HelpSystem files({QStringLiteral("/nonexistent"), QStringLiteral(FLEXIN_PROGRAM_DIR)});
        files.SetHelpFile(QLatin1String(file));
        HelpWindow help(files);
        QVERIFY(help.ShowContents(nullptr));
        // Taken once for all contexts, because they are places within one document and
        // ShowContext() only moves to them.
        const QString html = help.browser()->document()->toHtml();
        for (const HelpContext context : kHelpContexts) {
            QVERIFY(help.ShowContext(context, nullptr));
            // The anchor must really be in the loaded text; the result of ShowContext() alone is
            // not relied on.
            QVERIFY2(html.contains(ContextAnchor(context)), file);
        }
        QVERIFY(help.ShowHelpOnHelp(nullptr));
        QVERIFY(html.contains(QLatin1String(kHelpOnHelpAnchor)));
        QVERIFY(help.isVisible());
    }
}

void LanguageTest::helpTitleLeavesTheProgramNameToTheSystem_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("title");
    // The separator and the spaces around it go along with the name, for a dash as well as for the
    // colon in the next row.
    QTest::newRow("leading name and dash") << "Flexin – Hilfe"
                                           << "Flexin"
                                           << "Hilfe";
    QTest::newRow("colon") << "Flexin: Aide"
                           << "Flexin"
                           << "Aide";
    QTest::newRow("no name") << "Hilfe"
                             << "Flexin"
                             << "Hilfe";
    // Taking the name off would leave an empty title, so a heading that consists of nothing else
    // is kept.
    QTest::newRow("only the name") << "Flexin"
                                   << "Flexin"
                                   << "Flexin";
    QTest::newRow("no program name set") << "Flexin – Help"
                                         << ""
                                         << "Flexin – Help";
}

void LanguageTest::helpTitleLeavesTheProgramNameToTheSystem() {
    QFETCH(QString, heading);
    QFETCH(QString, program);
    QFETCH(QString, title);
    QCOMPARE(WithoutProgramName(heading, program), title);
}

void LanguageTest::helpContextsOfTheMainWindow() {
    flexin::test::MainWindowFixture f;
    MainWindow& form = *f.form;
    struct Case {
        const QObject* component;
        int context;
    };
    // Widgets and menu commands are asked in the same way, and one mode can lead to two contexts:
    // the button `B_PAIND` to the mode bar, the command `M_PAIND` to the passive mode.
    const Case cases[] = {
        {Find<QToolButton>(form, "Button1"), kFlexinBarHelp},
        {form.Action("M_ENDE"), kFlexinMenuHelp},
        {form.Action("Auswahl"), kFlexinMenuHelp},
        {form.Action("M_FARBE"), kConfigurationMenuHelp},
        {form.Action("M_DEUTSCH"), kConfigurationMenuHelp},
        {Find<QToolButton>(form, "B_PAIND"), kModeBarHelp},
        {form.Action("M_AVIND"), kAvoirModeHelp},
        {form.Action("M_ETIND"), kEtreModeHelp},
        {form.Action("M_REIND"), kReflexiveModeHelp},
        {form.Action("M_PAIND"), kPassiveModeHelp},
        {Find<QLineEdit>(form, "VerbEdit"), kVerbFieldHelp},
        {Find<platform::VerbListBox>(form, "AuswahlWindow"), kVerbListHelp},
        {Find<QLineEdit>(form, "MaskEdit"), kMaskHelp},
        {Find<QLineEdit>(form, "RekonEdit"), kConjugatedWordHelp},
        {Find<QLineEdit>(form, "Translation"), kTranslationHelp},
        {form.Action("M_INFO"), 0},  // the help menu has none: F1 shows the contents
    };
    for (const Case& c : cases) {
        // Stops at a component that was not found, before its context is asked for.
        QVERIFY(c.component);
        QCOMPARE(HelpContextOf(c.component), c.context);
    }
    // Further down a section lies further down the viewer.
    HelpSystem files({QStringLiteral(FLEXIN_RESOURCES_DIR "/help")});
    files.SetHelpFile(QStringLiteral("flexinde.hlp"));
    HelpWindow help(files);
    QVERIFY(help.ShowContents(nullptr));
    // The scroll bar has no useful range until the window is shown and its text laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const int contents = help.browser()->verticalScrollBar()->value();
    QVERIFY(help.ShowContext(kTranslationHelp, nullptr));
    // Only the direction is checked, as the exact position depends on fonts and window size.
    QVERIFY(help.browser()->verticalScrollBar()->value() > contents);
}

void LanguageTest::missingHelpFileIsReported() {
    HelpSystem files({QStringLiteral(FLEXIN_RESOURCES_DIR "/help")});
    files.SetHelpFile(QStringLiteral("flexinxx.hlp"));
    HelpWindow help(files);
    QString shown;
    // The message box is modal and holds ShowContext() until it is closed. The timer is therefore
    // set before the call and fires inside the box's own event loop, where it notes the text and
    // closes the box. If no box is open, `shown` stays empty and the last check fails.
    QTimer::singleShot(0, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->close();
        }
    });
    QVERIFY(!help.ShowContext(kFlexinBarHelp, nullptr));
    QVERIFY(shown.contains(QLatin1String("flexinxx.hlp")));
}

void LanguageTest::restartEntryWrittenAndRemoved() {
    QTemporaryDir config;
    const QString folder = config.filePath(QStringLiteral("autostart"));
    // The space in the path makes the quotes in the Exec line necessary. The autostart folder does
    // not exist yet, so writing the entry has to create it.
    SessionRestart restart(QStringLiteral("/opt/Flex in/flexin"), folder);
    restart.CommitData();
    QFile entry(RestartEntryPath(folder));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    entry.close();
    // The group header has to be the first line of a desktop entry.
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
    // The line breaks on both sides make sure that the quoted path is the whole value, with
    // nothing after it.
    QVERIFY(text.contains("\nExec=\"/opt/Flex in/flexin\"\n"));
    // Takes the folder alone, without the SessionRestart object, because the entry is removed by a
    // later start of the program than the one that wrote it.
    RemoveRestartEntry(folder);
    QVERIFY(!QFile::exists(RestartEntryPath(folder)));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
