/*
 * Builds the text of a lexicon, rules first and then verbs, and writes it to a temporary folder
 * that lives as long as its owner object. One generator with a fixed seed feeds each text from
 * start to end, so equal arguments give equal files. An added, dropped or reordered draw therefore
 * changes everything generated after it. Verbs are drawn in surplus, stripped of duplicates,
 * thinned to the requested number and sorted before they are written.
 */
#include "generated_lexicon.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include "lexicon/collation.h"

namespace flexin::bench {

namespace {

// Deterministic so that runs compare.
class Lcg {
public:
    unsigned Next() {
        // Unsigned arithmetic wraps, which the recurrence relies on; the result is the 15 bits
        // above the low 16, so 0 to 32767.
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 16) & 0x7FFF;
    }
    // `n` must not be 0, and values above 32767 are out of reach.
    unsigned Below(unsigned n) { return Next() % n; }

private:
    unsigned state_ = 20240601u;
};

constexpr const char* kOnsets[] = {"b", "c",  "d",  "f",  "g",  "l",  "m",  "n",  "p",     "r",     "s",   "t",
                                   "v", "ch", "tr", "pr", "br", "gr", "fl", "cl", "r\xE9", "d\xE9", "\xE9"};
constexpr const char* kVowels[] = {"a", "e", "i", "o", "ou", "au", "an", "in", "on", "\xE2", "\xEA", "oi"};
// Repeats are weights: "er" comes up in 4 of 11 draws.
constexpr const char* kEndings[] = {"er", "er", "er", "er", "ir", "re", "ger", "cer", "eler", "eter", "oir"};
constexpr const char* kWords[] = {"machen", "gehen", "sehen", "legen", "stellen", "ziehen", "tragen", "bringen"};
constexpr const char* kLetterSets[] = {"AT", "AI", "ATP", "E", "AEI", "ATP1", "AT2", "AIM", "HAT", "AT0"};

// A first-group style rule whose templates vary with `i`.
void AppendRule(std::string& out, int i, const std::string& pattern) {
    // Rule 27 gives 27 % 26 = 1, so "b", and its last line starts "berais,berais|*erais".
    const std::string v(1, static_cast<char>('a' + i % 26));
    if (i % 7 == 0) out += std::to_string(i % 100 + 1);
    out += i % 3 == 0 ? "ae" : "a";
    out += "\r\n" + pattern + "\r\n";
    // The literal is split because "\xE9e" would read the e as another hex digit.
    out +=
        "ant,\xE9,\xE9"
        "e\r\n";
    out += "e,es,e,ons,ez,ent\r\n";
    out += "ais,ais,ait,ions,iez,aient\r\n";
    out += "ai,as,a,\xE2mes,\xE2tes,\xE8rent\r\n";
    out += "erai,eras,era,erons,erez,eront\r\n";
    out += "e,es,e,ions,iez,ent\r\n";
    out += "asse,asses,\xE2t,assions,assiez,assent\r\n";
    out += "e,ons,ez\r\n";
    out += v + "erais," + v + "erais|*erais,erait,erions,eriez,eraient\r\n";
}

}  // namespace

std::string GenerateLexiconFile(int rules, int verbs) {
    Lcg rng;
    std::string out;
    out.reserve(static_cast<std::size_t>(rules) * 220 + static_cast<std::size_t>(verbs) * 24);
    for (int i = 0; i < rules; ++i) {
        std::string pattern;
        if (i % 5 == 0) {
            pattern = std::string(kOnsets[rng.Below(std::size(kOnsets))]) + kVowels[rng.Below(std::size(kVowels))] +
                      "=" + kEndings[rng.Below(std::size(kEndings))];
        } else {
            pattern = "*";
            // Zero to three vowels: rule 7 gets 7 % 4 = 3.
            for (int n = i % 4; n > 0; --n) pattern += kVowels[rng.Below(std::size(kVowels))];
            if (i % 3 == 0) pattern += "[lt]";
            pattern += "=";
            pattern += kEndings[rng.Below(std::size(kEndings))];
            if (i % 4 == 1) pattern += ",*" + std::string(kOnsets[rng.Below(std::size(kOnsets))]) + "=er";
        }
        AppendRule(out, i, pattern);
    }
    out += "0\r\n";

    std::vector<std::string> list;
    list.reserve(static_cast<std::size_t>(verbs) * 2);
    // Twice the requested number, since random verbs repeat and duplicates are dropped below.
    while (static_cast<int>(list.size()) < verbs * 2) {
        std::string verb;
        if (rng.Below(8) == 0) verb += "re";
        for (unsigned n = 1 + rng.Below(3); n > 0; --n) {
            verb += kOnsets[rng.Below(std::size(kOnsets))];
            verb += kVowels[rng.Below(std::size(kVowels))];
        }
        if (rng.Below(20) == 0) verb += "-";
        verb += kEndings[rng.Below(std::size(kEndings))];
        list.push_back(std::move(verb));
    }
    // Plain byte order is enough here: it only has to bring equal verbs together for std::unique.
    std::sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) { return a < b; });
    list.erase(std::unique(list.begin(), list.end()), list.end());
    if (static_cast<int>(list.size()) < verbs) throw std::logic_error("generator produced too few verbs");
    // Spread the pick over the whole alphabet, then put it in list order.
    std::vector<std::string> picked;
    picked.reserve(static_cast<std::size_t>(verbs));
    // The list holds at least `verbs` entries, so the index grows with each step and no verb is
    // picked twice: 10 out of 15 takes 0, 1, 3, 4, 6 and so on.
    for (int i = 0; i < verbs; ++i)
        picked.push_back(list[static_cast<std::size_t>(i) * list.size() / static_cast<std::size_t>(verbs)]);
    // Stable, so verbs that compare equal keep their byte order.
    std::stable_sort(picked.begin(), picked.end(),
                     [](const std::string& a, const std::string& b) { return CompareVerbs(a, b) < 0; });

    for (const std::string& verb : picked) {
        out += kLetterSets[rng.Below(std::size(kLetterSets))];
        out += " " + verb;
        if (rng.Below(3) == 0) out += std::string("=") + kWords[rng.Below(std::size(kWords))];
        out += "\r\n";
    }
    return out;
}

GeneratedLexiconDir::GeneratedLexiconDir(int rules, int verbs) {
    static std::atomic<int> serial{0};
    // The random number separates processes, the serial number objects within one.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("flexin-bench-" + std::to_string(std::random_device{}()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(dir);
    path_ = dir.string();
    // Binary mode keeps CR LF as written; the temporary stream closes at the end of the statement,
    // before the folder is used.
    std::ofstream(dir / "flexin.dat", std::ios::binary) << GenerateLexiconFile(rules, verbs);
}

GeneratedLexiconDir::~GeneratedLexiconDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, as a destructor must not throw.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace flexin::bench
