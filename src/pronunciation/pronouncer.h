// What a window line sounds like: the text to give a synthesizer and its
// IPA, with the reviewed respellings applied to both.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "pronunciation/french_phonemizer.h"
#include "pronunciation/respellings.h"

namespace flexin {

struct LinePronunciation {
    // Windows-1252, for a French voice: the line respelled where espeak-ng
    // would misread it, each of its alternatives ("je paie|paye") said in
    // turn ("je paie, je paye"). Empty when the line says nothing.
    std::string speech;
    // UTF-8; alternatives separated by " | ".
    std::string ipa;
    // Some word would be read by another language's voice and no respelling
    // covers it: speech and ipa are empty.
    bool foreignVoice = false;
};

class Pronouncer {
public:
    Pronouncer(FrenchPhonemizer& phonemizer, Respellings respellings)
        : phonemizer_(phonemizer), respellings_(std::move(respellings)) {}

    // A line as the engine composes it (Windows-1252): pronoun and form,
    // "|" between alternatives. Empty, "-" and "??????" lines say nothing.
    LinePronunciation Pronounce(std::string_view line);

private:
    FrenchPhonemizer& phonemizer_;
    Respellings respellings_;
};

}  // namespace flexin
