/*
 * Passes what Pronunciation synthesizes to the sound output; missing pronunciation is reported
 * before missing audio, and in either case Say does nothing.
 */
#include "forms/speech_output.h"

#include "forms/pronunciation.h"
#include "lexicon/resource_strings.h"

namespace flexin {

std::uint16_t EspeakSpeech::Unavailable() {
    if (const std::uint16_t why = pronunciation_.Unavailable()) return why;
    return sound_.available() ? 0 : kNoAudioOutputString;
}

void EspeakSpeech::Say(const QString& speech) {
    if (Unavailable()) return;
    sound_.Play(pronunciation_.Synthesize(speech));
}

}  // namespace flexin
