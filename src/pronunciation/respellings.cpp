/*
 * Reads a table of respellings from text and puts them into lines, word by word. Parse turns an
 * entry line into a Respelling through ParseEntry, which checks its form and throws on a bad one.
 * Apply and MatchesIn both cut a line into ranges with Words and ask MatchAt at one word after
 * another, so they agree on what matches. Entries keep the order they have in the text, because
 * Apply takes the first that fits.
 */
#include "pronunciation/respellings.h"

#include <optional>
#include <stdexcept>

#include "lexicon/cp1252.h"

namespace flexin {
namespace {

// Where one word of a line ends: "qu'ils" is the words "qu" and "ils",
// "assieds|assois" the alternatives "assieds" and "assois".
bool EndsWord(char c) { return c == ' ' || c == '-' || c == '\'' || c == '|'; }

struct Word {
    std::size_t begin;
    std::size_t end;  // the separator after it, if any
};

// The loop runs one step past the text so that the last word is closed too. Separators in a row
// give no empty word. "je paie|paye" gives the ranges 0 to 2, 3 to 7 and 8 to 12, ends excluded.
std::vector<Word> Words(std::string_view text) {
    std::vector<Word> words;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !EndsWord(text[i])) continue;
        if (i > begin) words.push_back({begin, i});
        begin = i + 1;
    }
    return words;
}

// How many of `words` from `first` on the entry takes, and the text it puts
// in their place; nothing when it does not match there.
struct Match {
    // At least 1: Apply moves on by this count and would never end with 0.
    std::size_t words;
    std::string replacement;
};

// `words` must come from this same `text`, and `first` must be an index into it.
std::optional<Match> MatchAt(const Respelling& entry, std::string_view text, const std::vector<Word>& words,
                             std::size_t first) {
    const Word& word = words[first];
    const std::string_view here = text.substr(word.begin, word.end - word.begin);
    switch (entry.part) {
        case Respelling::Part::Beginning:
            if (!here.starts_with(entry.spelling)) return std::nullopt;
            // The rest of the word is kept: with "authent" respelled "otent", "authentique"
            // becomes "otentique".
            return Match{1, entry.respelling + std::string(here.substr(entry.spelling.size()))};
        case Respelling::Part::Ending:
            if (!here.ends_with(entry.spelling)) return std::nullopt;
            return Match{1, std::string(here.substr(0, here.size() - entry.spelling.size())) + entry.respelling};
        case Respelling::Part::Words: {
            // Words of the key follow each other with single spaces in the line too.
            std::size_t last = first;
            while (last < words.size() && words[last].end - word.begin < entry.spelling.size()) ++last;
            // `last` is now the first word whose end reaches the key's length, separators counted,
            // and the key must end exactly there. For the key "ils ont" (7) in "qu'ils ont",
            // starting at "ils" (3), the ends give 6 - 3 = 3 and 10 - 3 = 7, so two words are
            // taken.
            if (last == words.size() || words[last].end - word.begin != entry.spelling.size()) return std::nullopt;
            // The separators are compared as well: a key with a space does not match the same
            // words joined by a hyphen.
            if (text.substr(word.begin, entry.spelling.size()) != entry.spelling) return std::nullopt;
            return Match{last - first + 1, entry.respelling};
        }
    }
    return std::nullopt;
}

Respelling ParseEntry(std::string_view line, std::size_t number) {
    const auto bad = [number](const char* why) {
        return std::invalid_argument("pronunciation overrides, line " + std::to_string(number) + ": " + why);
    };
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos)
        throw bad("expected SPELLING<TAB>RESPELLING");
    const auto spelling = Utf8ToCp1252(line.substr(0, tab));
    const auto respelling = Utf8ToCp1252(line.substr(tab + 1));
    if (!spelling || !respelling || spelling->empty() || respelling->empty())
        throw bad("a side is empty or not French spelling");
    Respelling entry{Respelling::Part::Words, *spelling, *respelling};
    const bool beginning = spelling->back() == '*' && respelling->back() == '*';
    const bool ending = spelling->front() == '*' && respelling->front() == '*';
    if (beginning || ending) {
        // With a star at both ends the beginning wins and the last star alone is cut; the first
        // one stays in and is refused below.
        entry.part = beginning ? Respelling::Part::Beginning : Respelling::Part::Ending;
        entry.spelling = beginning ? spelling->substr(0, spelling->size() - 1) : spelling->substr(1);
        entry.respelling = beginning ? respelling->substr(0, respelling->size() - 1) : respelling->substr(1);
    }
    const std::string both = entry.spelling + entry.respelling;
    if (both.find('*') != std::string::npos)
        throw bad("'*' stands at the same end of both sides, for a word's beginning or ending");
    // MatchAt holds these against a single word, which contains no separator, so such an entry
    // could never match.
    if (entry.part != Respelling::Part::Words && entry.spelling.find_first_of(" -'") != std::string::npos)
        throw bad("a beginning or an ending is part of one word");
    // A matched span starts and ends with a word, so a key with a space at either end could never
    // match.
    if (entry.spelling.front() == ' ' || entry.spelling.back() == ' ' || entry.spelling.find("  ") != std::string::npos)
        throw bad("words are separated by single spaces");
    return entry;
}

}  // namespace

Respellings Respellings::Parse(std::string_view utf8Text) {
    Respellings table;
    std::size_t number = 0;
    for (std::size_t start = 0; start < utf8Text.size();) {
        std::size_t end = utf8Text.find('\n', start);
        if (end == std::string_view::npos) end = utf8Text.size();
        std::string_view line = utf8Text.substr(start, end - start);
        start = end + 1;
        // Comments and empty lines count too, so that an error names the line as an editor numbers
        // it.
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        table.entries_.push_back(ParseEntry(line, number));
    }
    return table;
}

// Text between matches is copied unchanged, separators included; `copied` marks how far. With
// "paie" respelled "pey", "je paie|paye" gives "je " and "pey", `copied` becomes 7, and the tail
// "|paye" follows.
std::string Respellings::Apply(std::string_view text) const {
    const std::vector<Word> words = Words(text);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t w = 0; w < words.size();) {
        std::optional<Match> match;
        for (const Respelling& entry : entries_)
            if ((match = MatchAt(entry, text, words, w))) break;
        if (!match) {
            ++w;
            continue;
        }
        out += text.substr(copied, words[w].begin - copied);
        out += match->replacement;
        // Steps over all the words the entry took; a replacement is not matched again.
        w += match->words;
        copied = words[w - 1].end;
    }
    out += text.substr(copied);
    return out;
}

// Looks at this entry alone, so it can be true where Apply would let an earlier entry win.
bool Respellings::MatchesIn(const Respelling& entry, std::string_view text) {
    const std::vector<Word> words = Words(text);
    for (std::size_t w = 0; w < words.size(); ++w)
        if (MatchAt(entry, text, words, w)) return true;
    return false;
}

}  // namespace flexin
