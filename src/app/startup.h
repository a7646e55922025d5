// The start-up sequence up to the message loop: start screen, then the main
// window, advancing the start screen's progress; the dialogs the main window
// opens are built on first use.
#pragma once

#include <memory>

#include "config/help.h"
#include "config/language.h"
#include "config/session_restart.h"
#include "forms/drill_dialog.h"
#include "forms/help_window.h"
#include "forms/logical_selection_dialog.h"
#include "forms/main_window.h"
#include "forms/rule_editor_dialog.h"
#include "forms/sheet_dialog.h"
#include "forms/start_screen.h"
#include "forms/verb_attributes_dialog.h"
#include "forms/window_colours_dialog.h"
#include "lexicon/resource_strings.h"

namespace flexin {

class Application {
public:
    // Needs a QApplication. Leaves the start screen hidden and the main
    // window ready to show.
    // `strings` follows the active language module.
    // `pronunciation` and `speech`, main()'s for the program's whole life,
    // go to the main window.
    explicit Application(StringTable& strings, Pronunciation* pronunciation = nullptr, SpeechOutput* speech = nullptr);
    ~Application();

    // Shows the main window and runs the message loop until it closes; 0 at
    // once, with no window, when the user chose to quit at start.
    int Run();

    MainWindow& mainWindow() { return *mainWindow_; }
    StartScreen& startScreen() { return startScreen_; }
    config::ResourceModules& modules() { return modules_; }
    config::HelpSystem& help() { return help_; }

private:
    void ApplyStoredLanguage();
    // `dialog`, built by `build` and adopted by the language modules if it
    // is not yet.
    template <class Dialog, class Build>
    Dialog* Built(std::unique_ptr<Dialog>& dialog, Build build);

    config::ResourceModules modules_;
    config::HelpSystem help_;
    StartScreen startScreen_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<LogicalSelectionDialog> logicalSelection_;
    std::unique_ptr<WindowColoursDialog> windowColours_;
    std::unique_ptr<config::SessionRestart> sessionRestart_;
    std::unique_ptr<config::HelpKey> helpKey_;
    std::unique_ptr<VerbAttributesDialog> verbAttributes_;
    std::unique_ptr<RuleEditorDialog> ruleEditor_;
    std::unique_ptr<SheetDialog> sheetDialog_;
    std::unique_ptr<DrillDialog> drill_;
    std::unique_ptr<HelpWindow> helpWindow_;
};

}  // namespace flexin
