/*
 * Turns a UTF-8 word list into Windows-1252 verbs, each once, and picks the leading ones a lexicon
 * lists, keeping the input order throughout because that order is the ranking.
 */
#include "drill/common_verbs.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "lexicon/cp1252.h"

namespace flexin {

std::vector<std::string> ParseCommonVerbs(std::string_view utf8) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    std::istringstream lines{std::string(utf8)};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#')) continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // A verb Windows-1252 cannot hold is none the lexicon could list.
            std::optional<std::string> verb = Utf8ToCp1252(word);
            // Duplicates are told by the converted bytes, and the first occurrence stays, so a
            // repeated verb keeps its better rank.
            if (verb && seen.insert(*verb).second) out.push_back(std::move(*verb));
        }
    }
    return out;
}

std::vector<std::string> ReadCommonVerbs(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseCommonVerbs(text);
}

std::vector<std::string> MostCommonVerbs(const std::vector<std::string>& ranked, const Lexicon& lexicon,
                                         std::size_t count) {
    std::set<std::string_view> listed;
    for (const auto& item : lexicon.verbliste.items()) listed.insert(item.verb);
    std::vector<std::string> out;
    for (const std::string& verb : ranked) {
        // Tested before the push, so a count of 0 gives an empty list. A ranking with too few
        // listed verbs gives fewer than `count`, without any sign to the caller.
        if (out.size() >= count) break;
        if (listed.contains(verb)) out.push_back(verb);
    }
    return out;
}

}  // namespace flexin
