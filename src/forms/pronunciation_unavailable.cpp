/*
 * Answers for a build without speech: the constructor sets the reason and marks the start as done,
 * and lines and sounds come back empty.
 */
#include "forms/pronunciation.h"
#include "lexicon/resource_strings.h"

namespace flexin {

struct Pronunciation::Reader {};

Pronunciation::Pronunciation() : unavailable_(kNoPronunciationString), started_(true) {}
Pronunciation::~Pronunciation() = default;

std::uint16_t Pronunciation::Unavailable() { return unavailable_; }
SpokenLine Pronunciation::Pronounce(std::string_view) { return {}; }
platform::Sound Pronunciation::Synthesize(const QString&) { return {}; }

}  // namespace flexin
