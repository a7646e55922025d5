// Where «Anhören» sends what it says: an interface, so that a test hears
// what would be spoken without a sound card.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/sound.h"

namespace flexin {

class Pronunciation;

class SpeechOutput {
public:
    virtual ~SpeechOutput() = default;
    // 0 when it can speak, else the resource string saying why not.
    virtual std::uint16_t Unavailable() = 0;
    // Says `speech` (the Pronouncer's speech text) in a French voice,
    // cutting off what is still being said.
    virtual void Say(const QString& speech) = 0;
};

// espeak-ng's French voice, the one that reads the IPA, through the
// program's Pronunciation, on the system's audio output.
class EspeakSpeech : public SpeechOutput {
public:
    explicit EspeakSpeech(Pronunciation& pronunciation) : pronunciation_(pronunciation) {}
    std::uint16_t Unavailable() override;
    void Say(const QString& speech) override;

private:
    Pronunciation& pronunciation_;
    platform::SoundOutput sound_;
};

}  // namespace flexin
