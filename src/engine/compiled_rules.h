// Rules compiled once into pieces (text, root, class letter), so that a
// conjugation copies pieces and encodes only the verb's root and letter;
// and each entry's fixed ending or beginning, so that choosing a verb's
// rule tries only the patterns that can match it.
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
    // addresses and the entries' order.
    CompiledRules(const Vglliste& regelliste, Encoding encoding);

    // The entry the plain scan of Conjugate chooses for `verb`: the first
    // one with a rule whose pattern matches, with that match in `match`;
    // nullptr when none. `regelliste` must be the compiled table.
    const Vgl* ChooseEntry(const Vglliste& regelliste, std::string_view verb, MatchResult& match) const;

    // Appends the 48 forms of `verb` under `rule` (one of the compiled
    // table's), each after `separator`: the bytes of AppendExpandedAffix
    // for each slot, absent templates giving "-", in this encoding.
    // `match` is the match of `verb` against the pattern that chose `rule`.
    void AppendForms(std::string& out, std::string_view verb, const Daten& rule, const MatchResult& match,
                     char separator) const;

    // The same forms as the 48 slots of `table`, which keep their memory.
    void AssignForms(Daten& table, std::string_view verb, const Daten& rule, const MatchResult& match) const;

    // The bytes a piece of a form is copied in at once.
    static constexpr std::size_t kBlock = 16;

private:
    struct Piece {
        // kSeparator: the one that precedes each slot in a line of forms.
        enum Kind : std::uint8_t { kText, kRoot, kLetter, kSeparator } kind;
        std::uint32_t offset = 0, length = 0;  // kText: its bytes in text_
    };
    // What one verb's forms take: text bytes, roots and letters.
    struct Size {
        std::size_t textBytes = 0, roots = 0, letters = 0;
        std::size_t Of(std::size_t root, std::size_t letter) const {
            return textBytes + roots * root + letters * letter;
        }
    };
    struct Slot {
        std::uint32_t first = 0, count = 0;  // its pieces in pieces_
        Size size;
    };
    struct Rule {
        std::uint32_t first = 0, end = 0;  // its pieces, each slot after a separator
        std::array<Slot, kSlotCount> slots;
        Size size;  // of all slots
    };
    // Up to eight bytes every verb an entry's pattern matches ends with
    // (suffix patterns) or begins with (whole patterns), packed from the
    // end or from the start, a class's byte masked out; a verb shorter than
    // `length` cannot match.
    struct EntryKey {
        std::uint64_t bytes = 0, mask = 0;
        std::uint8_t length = 0;
        bool whole = false;
        bool hasRule = false;
    };

    // What a match cuts from the verb, and its root and class letter in
    // this encoding, each followed in `bytes` by room for a block copy.
    struct Cut {
        MatchCut plain;
        std::string bytes;
        std::size_t rootSize, letterSize;
    };

    void AppendEncoded(std::string& out, std::string_view cp1252) const;
    Cut CutIn(std::string_view verb, const MatchResult& match) const;
    // Copies pieces [first, end) to `to`, which has a block of room past
    // their bytes, and moves it past them.
    void CopyPieces(char*& to, std::uint32_t first, std::uint32_t end, const Cut& cut, char separator) const;

    Encoding encoding_ = Encoding::kCp1252;
    std::unordered_map<const Daten*, Rule> rules_;
    std::vector<Piece> pieces_;
    std::string text_;
    std::vector<EntryKey> keys_;  // one per entry of the table
    // The entries with a rule whose key admits a verb ending (suffix
    // patterns) or beginning (whole patterns) with a byte, ascending.
    std::array<std::vector<std::uint32_t>, 256> byLastByte_, byFirstByte_;
};

}  // namespace flexin
