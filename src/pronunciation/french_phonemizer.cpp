#include "pronunciation/french_phonemizer.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace flexin {

// libespeak-ng and the audio libraries it pulls in cost every start of a
// program linked to them a few milliseconds, though most starts never
// pronounce anything: the library is loaded by the first FrenchPhonemizer.
// The header's declarations give the entry points' types.
struct FrenchPhonemizer::Library {
    void* handle = nullptr;
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_TextToPhonemes) textToPhonemes = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_Terminate) terminate = nullptr;

    explicit Library(const char* name) {
        // Kept mapped after dlclose: espeak-ng and the audio libraries under
        // it are not made to be unloaded from a running process.
        handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) throw std::runtime_error(dlerror());
        try {
            Resolve(initialize, "espeak_Initialize");
            Resolve(setVoiceByName, "espeak_SetVoiceByName");
            Resolve(textToPhonemes, "espeak_TextToPhonemes");
            Resolve(setSynthCallback, "espeak_SetSynthCallback");
            Resolve(setParameter, "espeak_SetParameter");
            Resolve(synth, "espeak_Synth");
            Resolve(terminate, "espeak_Terminate");
        } catch (...) {
            dlclose(handle);
            throw;
        }
    }
    ~Library() { dlclose(handle); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <typename Function>
    void Resolve(Function& into, const char* symbol) {
        into = reinterpret_cast<Function>(dlsym(handle, symbol));
        if (!into) throw std::runtime_error(std::string("libespeak-ng lacks ") + symbol);
    }
};

namespace {

// espeak-ng's state is global, and espeak-ng 1.51 hangs in espeak_Terminate
// once it has been initialised a second time: it is started once a process.
std::atomic_flag espeakStarted = ATOMIC_FLAG_INIT;

// Between phoneme names in both spellings, so that the two line up name by name.
constexpr char kSeparator = '/';
constexpr int kSeparatorMode = kSeparator << 8;

// espeak-ng's French names of a consonant said only in liaison.
constexpr std::string_view kLiaisonConsonants[] = {"p2", "t2", "z2"};

// Stress, length and espeak-ng's mark of an unstressed word: not part of a
// broad transcription of French.
constexpr std::string_view kDroppedMarks[] = {"\xCB\x88", "\xCB\x8C", "\xCB\x90", "-"};

constexpr std::string_view kTie = "\xE2\x80\xBF";

// Words a minute: slower than espeak-ng's 175, for learners repeating after it.
constexpr int kSpeechRate = 140;

// Every clause of `text`, phoneme names separated, words by spaces.
std::string Phonemes(decltype(&espeak_TextToPhonemes) textToPhonemes, std::string_view text, int mode) {
    const std::string copy(text);
    const void* next = copy.c_str();
    std::string out;
    while (next) {
        const char* clause = textToPhonemes(&next, espeakCHARS_UTF8, mode | kSeparatorMode);
        if (!clause || !*clause) continue;
        if (!out.empty()) out += ' ';
        out += clause;
    }
    return out;
}

std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string WithoutMarks(std::string_view name) {
    std::string out(name);
    for (std::string_view mark : kDroppedMarks)
        for (std::size_t at; (at = out.find(mark)) != std::string::npos;) out.erase(at, mark.size());
    return out;
}

bool IsLiaison(std::string_view name) {
    name.remove_prefix(std::min(name.find_first_not_of("',"), name.size()));
    for (std::string_view liaison : kLiaisonConsonants)
        if (name == liaison) return true;
    return false;
}

// Collects the samples of one synchronous espeak_Synth into its Utterance.
int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0) {
        auto* into = static_cast<Utterance*>(events->user_data);
        into->samples.insert(into->samples.end(), samples, samples + count);
    }
    return 0;
}

}  // namespace

const char* FrenchPhonemizer::LibraryName() {
    const char* name = std::getenv("FLEXIN_ESPEAK_NG");
    return name && *name ? name : "libespeak-ng.so.1";
}

// Loaded before the one start is taken, so that a library that cannot be
// had leaves it to a later try.
FrenchPhonemizer::FrenchPhonemizer() : espeak_(std::make_unique<Library>(LibraryName())) {
    if (espeakStarted.test_and_set()) throw std::runtime_error("espeak-ng was already started in this process");
    // Without DONT_EXIT espeak-ng ends the process when its data is missing.
    sampleRate_ = espeak_->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate_ <= 0) throw std::runtime_error("espeak-ng cannot start (is espeak-ng-data installed?)");
    if (espeak_->setVoiceByName("fr") != EE_OK) {
        espeak_->terminate();
        throw std::runtime_error("espeak-ng has no French voice");
    }
}

FrenchPhonemizer::~FrenchPhonemizer() { espeak_->terminate(); }

Utterance FrenchPhonemizer::Synthesize(std::string_view text) {
    Utterance out{sampleRate_, {}};
    const std::string copy(text);
    espeak_->setSynthCallback(&CollectSamples);
    espeak_->setParameter(espeakRATE, kSpeechRate, 0);
    espeak_->synth(copy.c_str(), copy.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &out);
    return out;
}

PhonemeReading FrenchPhonemizer::Read(std::string_view text) {
    const std::string ipa = Phonemes(espeak_->textToPhonemes, text, espeakPHONEMES_IPA);
    // A switch of voice shows as "(en)" before the word and "(fr)" after it.
    if (ipa.find('(') != std::string::npos) return {{}, true};
    // The IPA names do not tell a liaison consonant from another: espeak-ng's
    // own names do. Should the two not line up, the IPA goes without ties.
    const std::string names = Phonemes(espeak_->textToPhonemes, text, 0);
    const std::vector<std::string_view> ipaWords = Split(ipa, ' ');
    const std::vector<std::string_view> nameWords = Split(names, ' ');
    PhonemeReading reading;
    for (std::size_t w = 0; w < ipaWords.size(); ++w) {
        const std::vector<std::string_view> ipaNames = Split(ipaWords[w], kSeparator);
        std::vector<std::string_view> ownNames;
        if (nameWords.size() == ipaWords.size()) ownNames = Split(nameWords[w], kSeparator);
        bool tied = false;
        for (std::size_t n = 0; n < ipaNames.size(); ++n) {
            reading.ipa += WithoutMarks(ipaNames[n]);
            tied = ownNames.size() == ipaNames.size() && IsLiaison(ownNames[n]);
            if (tied && n + 1 < ipaNames.size()) reading.ipa += kTie;
        }
        if (w + 1 < ipaWords.size()) reading.ipa += tied ? kTie : std::string_view(" ");
    }
    return reading;
}

}  // namespace flexin
