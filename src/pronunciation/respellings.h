// The reviewed table of words espeak-ng misreads and how to spell them so
// that it reads them right (data/pronunciation-overrides.txt, compiled in).
// Windows-1252, as the window lines are.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flexin {

struct Respelling {
    // What a key matches: whole words, or the beginning ("authent*") or the
    // ending ("*rrent") of one word, which the respelling then replaces.
    enum class Part { Words, Beginning, Ending };
    Part part = Part::Words;
    // Without the '*'. Words holds one or more words separated by spaces.
    std::string spelling;
    std::string respelling;
    friend bool operator==(const Respelling&, const Respelling&) = default;
};

class Respellings {
public:
    Respellings() = default;
    explicit Respellings(std::vector<Respelling> entries) : entries_(std::move(entries)) {}
    // One entry a line, "SPELLING<TAB>RESPELLING", in UTF-8; '#' starts a
    // comment line. Throws std::invalid_argument naming a bad line.
    static Respellings Parse(std::string_view utf8Text);
    // The table in data/, as the build compiled it in.
    static Respellings Shipped();

    std::span<const Respelling> entries() const { return entries_; }

    // `text` with every word (between spaces, apostrophes, hyphens and "|") that
    // an entry matches respelled; the first entry that matches wins.
    std::string Apply(std::string_view text) const;
    // Whether `entry` matches somewhere in `text`.
    static bool MatchesIn(const Respelling& entry, std::string_view text);

private:
    std::vector<Respelling> entries_;
};

}  // namespace flexin
