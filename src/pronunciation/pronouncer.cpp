/*
 * Makes the text to speak and the IPA for one Windows-1252 line. A line that says nothing yields
 * an empty result; any other is split into its alternatives, and each is respelled, then read by
 * the phonemizer. The results are joined in the order of the line.
 */
#include "pronunciation/pronouncer.h"

#include <vector>

#include "lexicon/cp1252.h"

namespace flexin {
namespace {

// A form the rules lack ("-") or a reverse-lookup candidate not in the list.
bool SaysNothing(std::string_view line) {
    if (line.find("??????") != std::string_view::npos) return true;
    for (std::size_t at = line.find('-'); at != std::string_view::npos; at = line.find('-', at + 1)) {
        // Only a hyphen with a space or the line's end on both sides counts: "je -" says nothing,
        // "est-il" is read.
        const bool alone = (at == 0 || line[at - 1] == ' ') && (at + 1 == line.size() || line[at + 1] == ' ');
        if (alone) return true;
    }
    return line.find_first_not_of(' ') == std::string_view::npos;
}

// "je paie|paye" is "je paie" and "je paye": the alternatives are the last
// word's, after any elided pronoun ("j'asseyais|assoyais").
std::vector<std::string> Alternatives(std::string_view line) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) return {std::string(line)};
    // In "j'asseyais|assoyais" the apostrophe is at 1, so the head is "j'" and the second
    // alternative becomes "j'assoyais". Without a space or apostrophe before the bar the head is
    // empty.
    const std::size_t lead = line.find_last_of(" '", bar);
    const std::string_view head = line.substr(0, lead == std::string_view::npos ? 0 : lead + 1);
    std::vector<std::string> said;
    std::string_view rest = line.substr(head.size());
    for (std::size_t end; (end = rest.find('|')) != std::string_view::npos; rest.remove_prefix(end + 1))
        said.push_back(std::string(head) + std::string(rest.substr(0, end)));
    said.push_back(std::string(head) + std::string(rest));
    return said;
}

}  // namespace

LinePronunciation Pronouncer::Pronounce(std::string_view line) {
    LinePronunciation out;
    if (SaysNothing(line)) return out;
    for (const std::string& alternative : Alternatives(line)) {
        const std::string respelled = respellings_.Apply(alternative);
        const PhonemeReading reading = phonemizer_.Read(Cp1252ToUtf8(respelled));
        // One foreign reading discards the whole line, including alternatives already read.
        if (reading.foreignVoice) return {{}, {}, true};
        if (!out.speech.empty()) {
            out.speech += ", ";
            out.ipa += " | ";
        }
        // Speech stays in Windows-1252; only the phonemizer's input is converted to UTF-8.
        out.speech += respelled;
        out.ipa += reading.ipa;
    }
    return out;
}

}  // namespace flexin
