// Reverse lookup and wildcard masks over arbitrary rules and words.
// Input: lines. The first line is the word, the second the mask; then pairs
// of lines, a pattern and its comma-separated affixes (slot order).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "lexicon/attributes.h"
#include "lexicon/pattern.h"
#include "lookup/mask.h"
#include "lookup/reverse_lookup.h"

namespace {

std::string_view NextLine(std::string_view& in) {
    const std::size_t end = in.find('\n');
    const std::string_view line = in.substr(0, end);
    in.remove_prefix(end == std::string_view::npos ? in.size() : end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace flexin;
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string_view word = NextLine(in);
    const std::string_view mask = NextLine(in);

    Lexicon lex;
    while (!in.empty() && lex.regelliste.size() < 16) {
        const std::string_view pattern = NextLine(in);
        std::string_view affixes = NextLine(in);
        auto rule = std::make_shared<Daten>();
        for (std::size_t slot = 0; slot < kSlotCount && !affixes.empty(); ++slot) {
            const std::size_t comma = affixes.find(',');
            const std::string_view item = affixes.substr(0, comma);
            if (!item.empty()) rule->slots[slot] = std::string(item);
            affixes.remove_prefix(comma == std::string_view::npos ? affixes.size() : comma + 1);
        }
        lex.regelliste.push_back({std::string(pattern), rule});
    }
    if (!lex.regelliste.empty() && static_cast<std::uint8_t>(lex.regelliste[0].pattern.size()) % 2)
        SortRegelliste(lex.regelliste);
    lex.verbliste.append(std::string(word), {kAttrAvoir, std::nullopt});

    const LookupIndex index(lex);
    const auto result = ReverseLookup(word, lex, index);
    // The index of form endings only skips work: the plain enumeration,
    // scanning every slot, finds the same candidates in the same order.
    LookupIndex scanning(lex);
    scanning.affixes = AffixIndex();
    scanning.endings = EndingIndex();
    const auto reference = ReverseLookupByEnumeration(word, lex, scanning);
    if (result.has_value() != reference.has_value() || (result && !(*result == *reference))) __builtin_trap();
    if (result) {
        for (const auto& item : result->items()) {
            // Every candidate is governed by some entry, found alike by the
            // index and by the plain scan.
            int plain = -1;
            for (std::size_t i = 0; i < lex.regelliste.size() && plain < 0; ++i)
                if (MatchPattern(item.verb, lex.regelliste[i].pattern).matched()) plain = static_cast<int>(i);
            if (plain < 0 || index.rules.FirstMatch(lex.regelliste, item.verb) != plain) __builtin_trap();
            if (item.verb.size() > 46) __builtin_trap();
        }
    }
    (void)MaskMatch(word, mask);
    for (const auto& entry : lex.regelliste) (void)MaskMatch(entry.pattern, mask);
    return 0;
}
