// Rules compiled once into pieces (text, root, class letter), so that a
// conjugation copies pieces and encodes only the verb's root and letter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexicon/daten.h"
#include "lexicon/pattern.h"
#include "lexicon/vgl.h"

namespace flexin {

class CompiledRules {
public:
    enum class Encoding { kCp1252, kUtf8 };

    CompiledRules() = default;
    // Rebuild after loading and after every rule edit: holds the rules'
    // addresses.
    CompiledRules(const Vglliste& regelliste, Encoding encoding);

    // Appends the 48 forms of `verb` under `rule` (one of the compiled
    // table's), each after `separator`: the bytes of AppendExpandedAffix
    // for each slot, absent templates giving "-", in this encoding.
    // `match` is the match of `verb` against the pattern that chose `rule`.
    void AppendForms(std::string& out, std::string_view verb, const Daten& rule, const MatchResult& match,
                     char separator) const;

private:
    struct Piece {
        enum Kind : std::uint8_t { kText, kRoot, kLetter } kind;
        std::uint32_t offset = 0, length = 0;  // kText: its bytes in text_
    };
    struct Slot {
        std::uint32_t first = 0, count = 0;  // its pieces in pieces_
    };
    struct Rule {
        std::array<Slot, kSlotCount> slots;
        // What one verb's forms take: text bytes, roots and letters.
        std::size_t textBytes = 0, roots = 0, letters = 0;
    };

    void AppendEncoded(std::string& out, std::string_view cp1252) const;

    Encoding encoding_ = Encoding::kCp1252;
    std::unordered_map<const Daten*, Rule> rules_;
    std::vector<Piece> pieces_;
    std::string text_;
};

}  // namespace flexin
