// A main window on the small fixture lexicon, shown offscreen, with the
// progress steps it reported.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "config/help.h"
#include "forms/drill_dialog.h"
#include "forms/help_window.h"
#include "forms/logical_selection_dialog.h"
#include "forms/main_window.h"
#include "forms/rule_editor_dialog.h"
#include "forms/sheet_dialog.h"
#include "forms/verb_attributes_dialog.h"
#include "forms/window_colours_dialog.h"
#include "lexicon/resource_strings.h"
#include "platform/verblist.h"

namespace flexin::test {

// A widget or command of a window by its objectName. The dialogs, children
// of the main window, are not searched; a name not found ends the test.
template <typename T>
T* Find(const QObject& window, const char* name) {
    for (T* child : window.findChildren<T*>(QLatin1String(name))) {
        const QObject* owner = child->parent();
        while (owner != &window && !qobject_cast<const QDialog*>(owner)) owner = owner->parent();
        if (owner == &window) return child;
    }
    qFatal("no %s named %s", T::staticMetaObject.className(), name);
}

// A copy of the fixture folder for this test process: a program window
// locks the folder it works on, and tests run in parallel.
const QString& FixtureData();

struct MainWindowFixture {
    // Builds the forms in start-up order from the fixture folder;
    // `beforeStart` runs on the fresh settings before the first form.
    // `adjustStrings` may replace resource strings as a language module would.
    // Without `dataDir` (or given the fixture folder), on FixtureData().
    // `pronunciation` and `speech` go to the main window (none without).
    explicit MainWindowFixture(const char* dataDir = nullptr, const std::function<void()>& beforeStart = {},
                               const std::function<void(StringTable&)>& adjustStrings = {},
                               Pronunciation* pronunciation = nullptr, SpeechOutput* speech = nullptr);
    ~MainWindowFixture();

    QString memo(int tag) const;
    QString panelText(int panel) const;
    int selected() const;
    int rows() const;
    QString verbAt(int row) const;
    // The fields and the list the tests work with most.
    QLineEdit* verbEdit() const { return Find<QLineEdit>(*form, "VerbEdit"); }
    QLineEdit* maskEdit() const { return Find<QLineEdit>(*form, "MaskEdit"); }
    QLineEdit* wordEdit() const { return Find<QLineEdit>(*form, "RekonEdit"); }
    QLineEdit* translation() const { return Find<QLineEdit>(*form, "Translation"); }
    platform::VerbListBox* verbList() const { return Find<platform::VerbListBox>(*form, "AuswahlWindow"); }
    // Types into the verb field as a user would, replacing what it holds.
    void typeVerb(const QString& text);

    StringTable strings;
    std::vector<int> steps;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<LogicalSelectionDialog> logicalSelection;
    std::unique_ptr<WindowColoursDialog> windowColours;
    std::unique_ptr<VerbAttributesDialog> verbAttributes;
    std::unique_ptr<RuleEditorDialog> ruleEditor;
    std::unique_ptr<SheetDialog> sheetDialog;
    // The drill keeps its progress in a folder of this fixture's own, on a
    // day the test sets: never the user's.
    QTemporaryDir progressFolder;
    std::filesystem::path progressFile() const;
    std::int64_t today = 20000;
    std::unique_ptr<DrillDialog> drill;
    // The help files of the source tree, German as the strings start.
    config::HelpSystem help{{QStringLiteral(FLEXIN_HELP_DIR)}};
    std::unique_ptr<HelpWindow> helpWindow;
};

}  // namespace flexin::test
