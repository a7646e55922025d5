// French phonemes from libespeak-ng. The library keeps its state in
// globals, is not thread-safe, and (in Debian's 1.51) hangs when it is
// ended after a second start: a process makes one FrenchPhonemizer, which
// one thread uses, and keeps it while it needs pronunciations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace flexin {

struct PhonemeReading {
    // Broad IPA (UTF-8): no stress or length marks; a liaison consonant is
    // tied to what follows with U+203F, in place of a space between words
    // (ilz‿ɔ̃, vuz‿ɛtz‿ale, paʁlt‿il).
    std::string ipa;
    // espeak-ng switched some word to another language's voice (it does so
    // for words it takes for English); `ipa` is empty then, so that nothing
    // read by another voice is ever passed on.
    bool foreignVoice = false;
};

// Speech as espeak-ng's French voice says it: 16-bit mono samples.
struct Utterance {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

class FrenchPhonemizer {
public:
    // Loads libespeak-ng (LibraryName()), starts it without audio and
    // selects its French voice. Throws std::runtime_error when the library,
    // its data or its French voice cannot be had, or when this process
    // started espeak-ng before.
    FrenchPhonemizer();
    ~FrenchPhonemizer();
    FrenchPhonemizer(const FrenchPhonemizer&) = delete;
    FrenchPhonemizer& operator=(const FrenchPhonemizer&) = delete;

    // `text` is UTF-8, one utterance.
    PhonemeReading Read(std::string_view text);
    // `text` (UTF-8) spoken by the same voice that reads the IPA, so that
    // what is heard is what is shown.
    Utterance Synthesize(std::string_view text);

    // The library loaded: $FLEXIN_ESPEAK_NG where set (a file name or path:
    // another build of it, or none, as the tests of a missing one do), else
    // the system's libespeak-ng.so.1.
    static const char* LibraryName();

private:
    // The entry points of the loaded library.
    struct Library;
    std::unique_ptr<Library> espeak_;
    int sampleRate_ = 0;
};

}  // namespace flexin
