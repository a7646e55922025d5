// What the parts of the main window share: the mode commands, the sizes
// more than one part uses, finding a popup's items.
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>
#include <array>
#include <cstdint>

#include "engine/engine.h"
#include "lexicon/loader.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin::main_window {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The loader's warnings go to a message box of their own (no owner, the
// default caption), its steps to the start screen.
class MessageFeedback : public LoadFeedback {
public:
    explicit MessageFeedback(const ProgressStep& progress) : progress_(progress) {}
    void ShowWarning(const std::string& cp1252Message) override {
        platform::MessageBox(nullptr, platform::ToQt(cp1252Message), QString(), QMessageBox::Ok, QMessageBox::Warning);
    }
    void StepProgress() override {
        if (progress_) progress_(1);
    }

private:
    const ProgressStep& progress_;
};

// An item of a popup menu by its name; both edit popups use the same names.
inline QAction* PopupItem(const QMenu* menu, const char* name) {
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
}

constexpr int kFontPixels = platform::kDesignFontPixels;
constexpr int kStatusFontPixels = 12;  // the status bar's at the start
constexpr int kVerbEditMinimumWidth = 100;
constexpr int kFilterEditWidth = 120;  // with the design font
constexpr int kDesignCharWidth = 7;    // its width of an "n"

// The Satzform menu's radio items, by SentenceForm.
constexpr std::array<const char*, 4> kSentenceFormNames = {"M_BEJAHT", "M_VERNEINT", "M_FRAGE", "M_VERNEINTE_FRAGE"};

// The four modes, each a menu item and a tool button; the main window
// keeps them in this order.
struct ModeCommand {
    Mode mode;
    const char* item;
    const char* button;
    const char* caption;
    const char* hint;
};
constexpr std::array<ModeCommand, 4> kModeCommands = {{
    {Mode::Avoir, "M_AVIND", "B_AVIND", "&Avoir", "Konjugation mit avoir"},
    {Mode::Etre, "M_ETIND", "B_ETIND", "Ê&tre", "Konjugation mit être"},
    {Mode::Reflexive, "M_REIND", "B_REIND", "&Reflexiv", "Reflexive Konjugation"},
    {Mode::Passive, "M_PAIND", "B_PAIND", "&Passiv", "Konjugation im Passiv"},
}};

}  // namespace flexin::main_window
