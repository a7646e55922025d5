/*
 * Conjugates a verb in an engine held by the object and reads single lines back out of the window
 * texts. Show comes first: Line, Asked and BothAuxiliaries look at what the engine holds from the
 * last verb shown. A later Show replaces that state.
 */
#include "drill/drill_conjugation.h"

#include <algorithm>

#include "lexicon/resource_strings.h"

namespace flexin {

DrillConjugation::DrillConjugation(const Lexicon& lexicon) : lexicon_(lexicon), engine_(lexicon, StringTable()) {
    engine_.PrepareAuxiliaries();
}

bool DrillConjugation::Show(std::string_view verb, std::optional<Mode> mode) {
    const WortarrayView list(lexicon_.verbliste);
    const int at = list.FindIf(0, [verb](std::string_view v) { return v == verb; });
    const std::optional<Wortarray::Item> entry = at >= 0 ? std::optional(list.item(at)) : std::nullopt;
    engine_.ShowVerb(verb, entry ? &*entry : nullptr);
    if (!engine_.verbTable().verb || engine_.currentMode() == Mode::None) return false;
    if (!mode || *mode == engine_.currentMode()) return true;
    engine_.SetMode(*mode);
    // The engine is asked again because a mode it did not take shows only in the current mode
    // being another one.
    return engine_.currentMode() == *mode;
}

std::string_view DrillConjugation::Line(int window, int line) const {
    std::string_view text = engine_.window(window).text;
    for (; line > 0; --line) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 2);
    }
    return text.substr(0, text.find("\r\n"));
}

bool DrillConjugation::Asked(int window, int line) const {
    const std::string_view text = Line(window, line);
    // A hyphen inside a word, as in «assieds-toi», does not count; one at the start or after a
    // space does.
    return !text.empty() && text.front() != '-' && text.find(" -") == std::string_view::npos;
}

bool DrillConjugation::BothAuxiliaries() const {
    return ModePossible(Mode::Avoir, engine_.conjugationFlags()) &&
           ModePossible(Mode::Etre, engine_.conjugationFlags());
}

int WindowTag(std::string_view name) {
    for (int tag = 0; tag < kTenseWindowCount; ++tag)
        if (kTenseWindows[static_cast<std::size_t>(tag)].name == name) return tag;
    return -1;
}

}  // namespace flexin
