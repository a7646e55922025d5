// The letters where a shown form departs from its regular pattern: the
// form its group's model (parler, finir, vendre) gives the verb's stem.
// data/README.md defines the pattern; the marks are computed on demand, so
// showing a verb costs nothing more. Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/sentence_forms.h"

namespace flexin {

// The form of `slot` the model of the verb's group gives its stem: parler
// for -er, finir for -ir with participe présent in -issant, vendre for
// every other verb in -re, -ir or -oir (stem without that ending).
// Nothing for an infinitive without any of these endings.
std::optional<std::string> RegularForm(std::string_view infinitive, std::string_view participePresent, int slot);

// The run of `shown` that differs from `regular` between their longest
// common beginning and end: appelle against appele gives the second l.
// Where `shown` only lacks letters (dors against dorms), the letter after
// the gap, at the end the one before it; the whole form where they share no
// first letter (vais against alle).
// Empty when both are equal.
std::vector<ByteRange> DepartingLetters(std::string_view shown, std::string_view regular);

// Per line of a window as RecomposeWindow recomposed it, the marked byte ranges
// of the verb's own form, every alternative; pronouns, auxiliaries and the
// infinitive are never marked.
std::vector<std::vector<ByteRange>> MarkedLetters(const Engine& engine, const std::vector<RecomposedLine>& lines);

}  // namespace flexin
