/*
 * Reads typed lists of verbs and tense windows and lays the verbs out as a worksheet.
 * ParseSheetWindows splits its text with SplitSheetList and turns names into positions in
 * kTenseWindows. MakeSheet takes a finished request, resolves and conjugates its verbs one at a
 * time, and sets aside those that give no forms.
 */
#include "session/sheet_verbs.h"

#include <algorithm>

#include "lexicon/cp1252.h"
#include "lookup/typed_verb.h"

namespace flexin {
namespace {

// \xA0 is the no-break space of Windows-1252. Text in UTF-8 must not come here: its "à" ends in
// that byte and would be cut.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }

}  // namespace

std::vector<std::string> SplitSheetList(std::string_view text) {
    std::vector<std::string> out;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(",\r\n");
        std::string_view item = text.substr(0, end);
        while (!item.empty() && IsSpace(item.front())) item.remove_prefix(1);
        while (!item.empty() && IsSpace(item.back())) item.remove_suffix(1);
        if (!item.empty()) out.emplace_back(item);
        // Without the test, npos + 1 would wrap to 0 and the last item would be read forever.
        // "\r\n" gives an empty item between its two characters, which is dropped.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return out;
}

SheetWindows ParseSheetWindows(std::string_view text) {
    SheetWindows out;
    for (const std::string& name : SplitSheetList(text)) {
        const auto* found = std::ranges::find_if(kTenseWindows, [&name](const TenseWindowDef& w) {
            return EqualIgnoringCase(w.title, name) || EqualIgnoringCase(w.name, name);
        });
        // One unknown name discards the tags found before it.
        if (found == kTenseWindows.end()) return {{}, name};
        // The tag is the window's position in the table. Tags keep the order typed, repeats
        // included.
        out.tags.push_back(static_cast<int>(found - kTenseWindows.begin()));
    }
    return out;
}

SheetOfVerbs MakeSheet(const Lexicon& lexicon, const StringTable& strings, const SheetRequest& request) {
    SheetOfVerbs out;
    out.sheet.blanks = request.blanks;
    out.sheet.answers = request.answers;
    const WortarrayView list(lexicon.verbliste);
    // Built once for all verbs, as the lexicon does not change here.
    const ConjugationModels models(lexicon);
    for (const std::string& typed : request.verbs) {
        // An engine of its own: a verb typed without «se» is shown in its
        // own mode, not in the reflexive one the verb before it left.
        Engine engine(lexicon, strings);
        engine.PrepareAuxiliaries();
        const TypedVerb verb = ResolveTypedVerb(list, typed);
        // Kept in a local of its own, because the engine is given a pointer to it.
        const std::optional<Wortarray::Item> item =
            verb.entry >= 0 ? std::optional(list.item(verb.entry)) : std::nullopt;
        const Wortarray::Item* entry = item ? &*item : nullptr;
        if (verb.pronominal)
            engine.ShowPronominal(verb.verb, entry, verb.particle);
        else
            engine.ShowVerb(verb.verb, entry);
        // An empty panel means that no forms came out; the verb is reported as it was typed, not
        // as resolved.
        if (engine.statusPanel(9).empty()) {
            out.unconjugated.push_back(typed);
            continue;
        }
        out.sheet.verbs.push_back(LayOutVerb(engine, request.windows, &models));
    }
    return out;
}

}  // namespace flexin
