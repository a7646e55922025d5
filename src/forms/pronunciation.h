// The program's pronunciation of window lines: the IPA the tense windows
// show and the speech «Anhören» plays, from the core's Pronouncer over the
// one espeak-ng a process may start (it hangs when started twice). main()
// keeps one for the program's whole life; espeak-ng starts at the first
// line asked for, so that a start without the IPA view does not wait for it.
// A build without libespeak-ng links pronunciation_unavailable.cpp.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/sound.h"

namespace flexin {

struct SpokenLine {
    QString ipa;     // alternatives separated by " | "
    QString speech;  // for the French voice; empty when the line says nothing
};

class Pronunciation {
public:
    Pronunciation();
    ~Pronunciation();
    Pronunciation(const Pronunciation&) = delete;
    Pronunciation& operator=(const Pronunciation&) = delete;

    // 0 when lines can be pronounced, else the resource string saying why
    // not: this build has no espeak-ng, or espeak-ng or its French voice
    // cannot start. The first call starts espeak-ng.
    std::uint16_t Unavailable();
    // A window line (Windows-1252); nothing when unavailable.
    SpokenLine Pronounce(std::string_view cp1252Line);
    // `speech` in the voice that reads the IPA; silence when unavailable.
    platform::Sound Synthesize(const QString& speech);

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
    std::uint16_t unavailable_ = 0;
    bool started_ = false;
};

}  // namespace flexin
