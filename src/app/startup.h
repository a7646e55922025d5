// The start-up sequence up to the message loop: start screen, then the
// forms in their fixed order, each advancing the start screen's progress.
#pragma once

#include <memory>

#include "forms/colorsetting.h"
#include "forms/start.h"
#include "forms/unit1.h"
#include "lexicon/resource_strings.h"

namespace flexin {

class Application {
public:
    // Needs a QApplication. Leaves the start screen hidden and the main
    // window ready to show.
    explicit Application(const StringTable& strings);
    ~Application();

    TMainForm& mainForm() { return *mainForm_; }
    TStartScreen& startScreen() { return startScreen_; }

private:
    TStartScreen startScreen_;
    std::unique_ptr<TMainForm> mainForm_;
    std::unique_ptr<TFarben> farben_;
};

}  // namespace flexin
