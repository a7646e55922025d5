// Bit layout shared by verb attributes, conjugation flags, selection masks
// and the data file letters.
#pragma once

#include <cstdint>

namespace flexin {

// Wort::attributes
inline constexpr std::uint16_t kAttrAvoir = 0x0001;
inline constexpr std::uint16_t kAttrEtre = 0x0002;
inline constexpr std::uint16_t kAttrIntransitive = 0x0004;
inline constexpr std::uint16_t kAttrTransitive = 0x0008;
inline constexpr std::uint16_t kAttrReflexive = 0x0010;
inline constexpr std::uint16_t kAttrImpersonal = 0x0020;
inline constexpr std::uint16_t kAttrPassive = 0x0040;
// Marks reverse-lookup candidates that are not in the verb list; never stored.
inline constexpr std::uint16_t notInListBit = 0x0080;
inline constexpr std::uint16_t kAttrAfrica = 0x0100;
inline constexpr std::uint16_t kAttrBelgium = 0x0200;
inline constexpr std::uint16_t kAttrCanada = 0x0400;
inline constexpr std::uint16_t kAttrHAspire = 0x4000;
inline constexpr std::uint16_t kAttrArgot = 0x8000;

// Daten::flags
inline constexpr std::uint32_t kRuleAvoir = 0x00000001;
inline constexpr std::uint32_t kRuleEtre = 0x00000002;
inline constexpr std::uint32_t kRuleNoFutur = 0x00010000;
inline constexpr std::uint32_t kRuleNoTC = 0x00020000;
inline constexpr std::uint32_t kRuleSp3x = 0x00040000;
inline constexpr std::uint32_t kRuleXFoutre = 0x00080000;

// One letter of the data file's text form and the bit it stands for.
struct LetterBit {
    char letter;
    std::uint32_t bit;
};

// Verb attribute letters, in the order the writer emits them. Passive came
// last to the text form: readers that skip unknown capitals still load it.
inline constexpr LetterBit kVerbLetters[] = {
    {'A', kAttrAvoir},       {'E', kAttrEtre},      {'I', kAttrIntransitive},
    {'T', kAttrTransitive},  {'P', kAttrReflexive}, {'M', kAttrImpersonal},
    {'V', kAttrPassive},     {'H', kAttrHAspire},   {'1', kAttrAfrica},
    {'2', kAttrBelgium},     {'3', kAttrCanada},    {'0', kAttrArgot},
};

// Rule flag letters, in the order the writer emits them.
inline constexpr LetterBit kRuleLetters[] = {
    {'a', kRuleAvoir}, {'e', kRuleEtre},  {'F', kRuleNoFutur},
    {'T', kRuleNoTC},  {'P', kRuleSp3x},  {'X', kRuleXFoutre},
};

}  // namespace flexin
