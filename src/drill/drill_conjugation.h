// The tense windows of one verb as the drill reads them: composed by an
// engine of the drill's own, since showing the verb in the main window's
// engine would put the answers on screen. An engine costs microseconds,
// so one is made per use and never reads a lexicon changed since.
#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "lexicon/vgl.h"

namespace flexin {

class DrillConjugation {
public:
    explicit DrillConjugation(const Lexicon& lexicon);

    // Conjugates `verb` (its list entry, when it has one, gives attributes
    // and translation) in `mode`, or in the mode it is first shown in when
    // nullopt. False when no rule conjugates it or the mode is not possible.
    bool Show(std::string_view verb, std::optional<Mode> mode);

    const Engine& engine() const { return engine_; }
    Mode mode() const { return engine_.currentMode(); }
    // Line `line` of window `window` as composed; empty when it shows nothing.
    std::string_view Line(int window, int line) const;
    // Whether the line shows a form: not empty, no word a «-».
    bool Asked(int window, int line) const;
    // Whether the verb can be conjugated with avoir and with être.
    bool BothAuxiliaries() const;

private:
    const Lexicon& lexicon_;
    Engine engine_;
};

// The tag of the window with this memo name ("FIpre").
int WindowTag(std::string_view name);

}  // namespace flexin
