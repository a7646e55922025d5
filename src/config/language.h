// Interface languages. A language module is a Qt translation file beside
// the program, named like the program with the extension of its locale
// (flexin.FRA, else flexin.FR). It carries the texts of every form and the
// numbered strings; loading one makes it the active resources, and
// ReinitializeForms puts its texts on every form that exists.
#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

#include "lexicon/resource_strings.h"

class QWidget;

namespace flexin::config {

// The module name of a language in kInterfaceLanguages ("FRA" for 1036), else "".
QString AbbreviatedLanguageName(int localeId);

// The locale of the active module's language, for dates and numbers in the
// interface's language whatever the system's; the system's for another one.
QLocale InterfaceLocale(const StringTable& strings);

// The locale id of a language we ship a module for, else 0.
int LocaleIdOf(const QLocale& locale);

// Where the modules lie: beside the program (a build, Windows), else in
// share/flexin beside its bin folder (an installation).
QStringList ModuleFolders(const QString& programPath);

// The files tried for a locale, in order, in each of the module folders.
// Only the last "." of the file name counts; a name without one gets the
// extension appended.
QStringList ModuleFileNames(const QString& programPath, int localeId);

// The file name (without ".qm") of Qt's own translation for a locale:
// message box buttons, the colour, font and file dialogs.
QString QtTranslationName(int localeId);

// Context of the numbered strings in the modules; each message's source is
// the German text and its disambiguation the string's name ("_SLcid").
inline constexpr const char* kStringsContext = "strings";

class ResourceModules {
public:
    // Fills `strings` from the active module; `programPath` names the files.
    ResourceModules(StringTable& strings, QString programPath);
    ~ResourceModules();
    ResourceModules(const ResourceModules&) = delete;
    ResourceModules& operator=(const ResourceModules&) = delete;

    // Loads the module of `localeId` and makes it active, releasing the one
    // before. False, changing nothing, when no file loads.
    bool LoadNewResourceModule(int localeId);
    // The module's file, empty while the built-in German resources are active.
    const QString& activeFile() const { return activeFile_; }
    // The file of Qt's translation in use, empty when none was found.
    const QString& qtTranslationFile() const { return qtTranslationFile_; }

    // Takes a new form: remembers its design texts and places (it must be
    // fully built) and puts the active module's texts on it.
    void AdoptForm(QWidget* form);
    // Every adopted form that still exists gets the texts of the active
    // module and its design places back. Check marks, list contents, tags
    // and the places the user gave the tool bars stay. A form with an
    // invokable Retranslate() is then asked to re-read the texts it took
    // from the numbered strings itself.
    void ReinitializeForms();

    // The design texts of the adopted forms that still exist.
    struct DesignText {
        QString context;  // the form's translation context, e.g. "TMainForm"
        QString key;      // component and property, e.g. "M_ENDE.caption"
        QString source;   // the German text
    };
    std::vector<DesignText> DesignTexts() const;

    // The active text of one design text of a form, the German one when
    // the module has none.
    QString Translate(const QString& context, const QString& source, const QString& key) const;

private:
    struct Form;
    // Puts the active language's texts on the form's objects. A form just
    // adopted still shows its design texts: those are left as they are.
    enum class Shown { DesignTexts, AnyTexts };
    void Apply(Form& form, Shown shown) const;
    void LoadStrings();
    // Qt's own texts follow the interface language.
    void LoadQtTranslation(int localeId);

    StringTable& strings_;
    QString programPath_;
    QString activeFile_;
    QByteArray data_;  // the translator reads it in place
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    QString qtTranslationFile_;
    std::vector<std::unique_ptr<Form>> forms_;
};

}  // namespace flexin::config
