// The start-up sequence up to the message loop: start screen, then the
// forms in their fixed order, each advancing the start screen's progress.
#pragma once

#include <memory>

#include "forms/attributes.h"
#include "config/help.h"
#include "config/language.h"
#include "config/session_restart.h"
#include "forms/about.h"
#include "forms/colorsetting.h"
#include "forms/konjdef.h"
#include "forms/logsel.h"
#include "forms/start.h"
#include "forms/unit1.h"
#include "lexicon/resource_strings.h"

namespace flexin {

class Application {
public:
    // Needs a QApplication. Leaves the start screen hidden and the main
    // window ready to show.
    // `strings` follows the active language module.
    explicit Application(StringTable& strings);
    ~Application();

    TMainForm& mainForm() { return *mainForm_; }
    TStartScreen& startScreen() { return startScreen_; }
    config::ResourceModules& modules() { return modules_; }
    config::HelpSystem& help() { return help_; }

private:
    void ApplyStoredLanguage();

    config::ResourceModules modules_;
    config::HelpSystem help_;
    TStartScreen startScreen_;
    std::unique_ptr<TMainForm> mainForm_;
    std::unique_ptr<TLogSelection> logSelection_;
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<TFarben> farben_;
    std::unique_ptr<config::SessionRestart> sessionRestart_;
    std::unique_ptr<config::HelpKey> helpKey_;
    std::unique_ptr<TAttribute> attribute_;
    std::unique_ptr<TKonjDefinition> konjDefinition_;
};

}  // namespace flexin
