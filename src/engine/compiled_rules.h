// Rules compiled once into pieces (text, root, class letter), so that a
// conjugation copies pieces and encodes only the verb's root and letter;
// and each entry's fixed ending or beginning, so that choosing a verb's
// rule tries only the patterns that can match it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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
    // A run of a template's text and what precedes it: the separator and
    // the root at the start of a slot (the separator alone before the "-"
    // of an empty one), the root after each "|", the class letter in place
    // of each "*". A slot is the piece that starts it and the kRoot and
    // kLetter pieces up to the next one.
    struct Piece {
        enum Lead : std::uint8_t { kSeparator, kSeparatorAndRoot, kRoot, kLetter } lead;
        std::uint32_t offset = 0, length = 0;  // its text in text_
        bool StartsSlot() const { return lead == kSeparator || lead == kSeparatorAndRoot; }
    };
    struct Rule {
        const Daten* address = nullptr;
        std::uint32_t first = 0, end = 0;  // its pieces
        // What its 48 forms take besides the separators: text bytes, roots
        // and letters.
        std::uint32_t textBytes = 0, roots = 0, letters = 0;
        bool textsFitBlocks = false;  // every piece's text
    };
    // A byte in this encoding: `length` of `bytes`, which are copied whole;
    // and whether it ends a piece of a template ("*" and "|").
    struct alignas(8) EncodedByte {
        std::array<char, 4> bytes{};
        std::uint8_t length = 0;
        bool cutsTemplate = false;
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
    // The entries with a rule whose key admits a verb ending (suffix
    // patterns) or beginning (whole patterns) with byte b, ascending:
    // entries[start[b], start[b + 1]).
    struct Buckets {
        std::array<std::uint32_t, 257> start{};
        std::vector<std::uint32_t> entries;
    };

    // Where each lead of a piece is read from, and its bytes.
    struct Leads {
        std::array<const char*, 4> from;
        std::array<std::size_t, 4> size;
        bool FitBlocks() const { return *std::max_element(size.begin(), size.end()) <= kBlock; }
    };
    // The separator, a match's root and its class letter in this encoding,
    // root and letter each followed by a block of room; in place for roots
    // of up to kLocalRoot bytes.
    class Cut {
    public:
        Cut(const CompiledRules& rules, const MatchCut& plain, char separator);
        // With `separators` false the slots' separators take no room.
        Leads LeadsOfPieces(bool separators) const;
        std::size_t rootSize = 0, letterSize = 0;

    private:
        static constexpr std::size_t kLocalRoot = 32;
        const char* Bytes() const { return heap_.empty() ? local_.data() : heap_.data(); }
        std::array<char, 1 + 4 * (kLocalRoot + 1) + 2 * kBlock> local_{};
        std::string heap_;
    };

    // Writes the encoding of `cp1252` to `to`, which has room for four
    // bytes a byte, and returns the end.
    char* Encode(char* to, std::string_view cp1252) const;
    void AppendEncoded(std::string& out, std::string_view cp1252) const;
    void Compile(Rule& rule);
    const Rule* Find(const Daten& rule) const;
    // Copies pieces [first, end) to `to`, which has a block of room past
    // their bytes, and moves it past them; with kWholeBlocks every lead and
    // text fits one block.
    template <bool kWholeBlocks>
    void CopyPieces(char*& to, std::uint32_t first, std::uint32_t end, const Leads& leads) const;
    // Nearly always so: then no piece needs a look at its length.
    static bool WholeBlocks(const Rule& rule, const Leads& leads);

    std::array<EncodedByte, 256> encoded_{};
    std::vector<Rule> rules_;
    // rules_ by address, open addressing: index + 1, 0 where free.
    std::vector<std::uint32_t> ruleTable_;
    std::vector<Piece> pieces_;
    std::string text_;
    std::vector<EntryKey> keys_;  // one per entry of the table
    Buckets byLastByte_, byFirstByte_;
};

}  // namespace flexin
