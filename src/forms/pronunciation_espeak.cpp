/*
 * Starts the speech engine at the first request and keeps it in reader_ for later ones. Pronounce
 * and Synthesize both go through Unavailable, so callers need no call of their own before them,
 * and a failed start gives them empty results.
 */
#include <stdexcept>

#include "forms/pronunciation.h"
#include "lexicon/resource_strings.h"
#include "platform/text.h"
#include "pronunciation/pronouncer.h"

namespace flexin {

struct Pronunciation::Reader {
    // Declared before the pronouncer, which is constructed with it: members are initialized in
    // this order.
    FrenchPhonemizer phonemizer;
    Pronouncer pronouncer{phonemizer, Respellings::Shipped()};
};

Pronunciation::Pronunciation() = default;
Pronunciation::~Pronunciation() = default;

std::uint16_t Pronunciation::Unavailable() {
    if (!started_) {
        // Set before the attempt, so that a failed start is not tried again.
        started_ = true;
        try {
            reader_ = std::make_unique<Reader>();
        } catch (const std::runtime_error&) {
            unavailable_ = kNoFrenchVoiceString;
        }
    }
    return unavailable_;
}

SpokenLine Pronunciation::Pronounce(std::string_view cp1252Line) {
    if (Unavailable()) return {};
    const LinePronunciation said = reader_->pronouncer.Pronounce(cp1252Line);
    return {QString::fromStdString(said.ipa), platform::ToQt(said.speech)};
}

platform::Sound Pronunciation::Synthesize(const QString& speech) {
    if (Unavailable()) return {};
    Utterance said = reader_->phonemizer.Synthesize(speech.toStdString());
    return {said.sampleRate, std::move(said.samples)};
}

}  // namespace flexin
