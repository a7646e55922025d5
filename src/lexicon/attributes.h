// Bit layout shared by verb attributes, conjugation flags, selection masks
// and the data file letters; the table of the verb attributes.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "lexicon/resource_strings.h"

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
// «se» is the indirect object (se parler, se nuire): the reflexive compound
// forms do not agree.
inline constexpr std::uint16_t kAttrIndirectReflexive = 0x0800;
// Takes both auxiliaries but is mostly used with être (sortir, monter):
// shown with être first.
inline constexpr std::uint16_t kAttrMainlyEtre = 0x1000;
// Reciprocal only (s'entraider): no singular person.
inline constexpr std::uint16_t kAttrReciprocal = 0x2000;
inline constexpr std::uint16_t kAttrHAspire = 0x4000;
inline constexpr std::uint16_t kAttrArgot = 0x8000;

// Daten::flags
inline constexpr std::uint32_t kRuleAvoir = 0x00000001;
inline constexpr std::uint32_t kRuleEtre = 0x00000002;
inline constexpr std::uint32_t kRuleNoFutur = 0x00010000;
inline constexpr std::uint32_t kRuleNoTC = 0x00020000;
inline constexpr std::uint32_t kRuleSp3x = 0x00040000;
inline constexpr std::uint32_t kRuleXFoutre = 0x00080000;
// The reflexive use is impersonal: il s'agit, il s'est agi.
inline constexpr std::uint32_t kRuleReflexiveImpersonal = 0x00100000;
// The reflexive use has only the présent, the imparfait and the participe
// présent: je me meurs, il se mourait, se mourant.
inline constexpr std::uint32_t kRuleReflexiveDefective = 0x00200000;

// Where «Verbattribute» puts an attribute's box.
enum class AttributeGroup { Attributes, Region };

// One verb attribute, with every place the program shows it.
struct VerbAttribute {
    std::uint16_t bit;
    char letter;                   // in the data file
    const char* englishName;       // flexin-cli's, UTF-8
    std::optional<StringId> name;  // names it in «Logische Auswahl», which lists those that have one
    bool statusPanel;              // has a status panel, showing `name`
    AttributeGroup group;
    const char* box;      // the objectName of its check box in «Verbattribute»
    const char* caption;  // German (UTF-8), of the box
    const char* hint;     // German (UTF-8), of the box; "" for none
};

// The verb attributes, in the order the writer emits their letters, which
// is also the order of the boxes, the selection lists and the status
// panels. Passive came last to the text form: readers that skip unknown
// capitals still load it. tools/make-lexicon reads the bits and letters
// from here: keep a row's first line as it is laid out.
// clang-format off
inline constexpr VerbAttribute kVerbAttributes[] = {
    {kAttrAvoir,        'A', "avoir",            kAvoirTypeString,        false,
     AttributeGroup::Attributes, "Avoir",        "&Avoir",             "Konjugation mit avoir"},
    {kAttrEtre,         'E', "\xC3\xAAtre",      kEtreTypeString,         false,
     AttributeGroup::Attributes, "Etre",         "Ê&tre",              "Konjugation mit être"},
    {kAttrMainlyEtre,   'S', "mainly \xC3\xAAtre", std::nullopt,         false,
     AttributeGroup::Attributes, "MainlyEtre",   "Vor&wiegend être",
     "Meist mit être (je suis sorti), mit avoir seltener (j'ai sorti la voiture): zuerst mit être gezeigt"},
    {kAttrIntransitive, 'I', "intransitive",     kIntransitiveTypeString, true,
     AttributeGroup::Attributes, "Intransitive", "&Intransitiv",        "Intransitives Verb"},
    {kAttrTransitive,   'T', "transitive",       kTransitiveTypeString,   true,
     AttributeGroup::Attributes, "Transitive",   "Tran&sitiv",          "Transitives Verb"},
    {kAttrReflexive,    'P', "pronominal",       kReflexiveTypeString,    true,
     AttributeGroup::Attributes, "Reflexive",    "Refle&xiv",           "Reflexive Konjugation möglich"},
    {kAttrImpersonal,   'M', "impersonal",       kImpersonalTypeString,   true,
     AttributeGroup::Attributes, "Impersonnel",  "&Unpersönlich",       "Unpersönliches Verb"},
    {kAttrPassive,      'V', "passive",          std::nullopt,            false,
     AttributeGroup::Attributes, "Passive",      "&Passiv",             "Konjugation im Passiv möglich"},
    {kAttrHAspire,      'H', "h aspir\xC3\xA9",  std::nullopt,            false,
     AttributeGroup::Attributes, "HAspire",      "h aspi&ré",           ""},
    {kAttrIndirectReflexive, 'N', "indirect reflexive", std::nullopt,     false,
     AttributeGroup::Attributes, "IndirectReflexive", "Reflexiv in&direkt",
     "„se“ ist indirektes Objekt: reflexive zusammengesetzte Zeiten unveränderlich (ils se sont parlé)"},
    {kAttrReciprocal,   'R', "reciprocal",       std::nullopt,            false,
     AttributeGroup::Attributes, "Reciprocal",   "Nur rezipr&ok",
     "Nur reziprok gebraucht (s'entraider): nur die Personen des Plurals"},
    {kAttrAfrica,       '1', "Africa",           kAfricaTypeString,       true,
     AttributeGroup::Region,     "Afrika",       "A&frika",            "Verb aus dem afrikanischen Sprachraum"},
    {kAttrBelgium,      '2', "Belgium",          kBelgiumTypeString,      true,
     AttributeGroup::Region,     "Belgien",      "Bel&gien",            "Verb aus dem belgischen Sprachraum"},
    {kAttrCanada,       '3', "Canada",           kCanadaTypeString,       true,
     AttributeGroup::Region,     "Canada",       "&Kanada",             "Verb aus dem kanadischen Sprachraum"},
    {kAttrArgot,        '0', "familiar",         kFamiliarTypeString,     true,
     AttributeGroup::Region,     "Argot",        "Fa&miliäre Benutzung", "Verb wird vorwiegend im familiären Umfeld benutzt"},
};
// clang-format on

// The reader and the masks tell attributes apart by bit and letter alone,
// and the reader takes only capitals and digits for letters.
static_assert(
    [] {
        std::uint16_t seen = notInListBit;
        for (std::size_t i = 0; i < std::size(kVerbAttributes); ++i) {
            const VerbAttribute& a = kVerbAttributes[i];
            const bool letter = (a.letter >= 'A' && a.letter <= 'Z') || (a.letter >= '0' && a.letter <= '9');
            if (!letter || a.bit == 0 || (a.bit & seen) || (a.bit & (a.bit - 1)) != 0) return false;
            for (std::size_t j = 0; j < i; ++j)
                if (kVerbAttributes[j].letter == a.letter) return false;
            seen |= a.bit;
        }
        return true;
    }(),
    "each attribute needs a bit and a letter of its own");

// flexin-cli's name of an attribute bit, "" for a bit no attribute has.
constexpr std::string_view EnglishAttributeName(std::uint32_t bit) {
    for (const VerbAttribute& a : kVerbAttributes)
        if (a.bit == bit) return a.englishName;
    return {};
}

// One letter of the data file's text form and the bit it stands for.
struct LetterBit {
    char letter;
    std::uint32_t bit;
};

// The verb attribute letters, in the order the writer emits them.
inline constexpr auto kVerbLetters = [] {
    std::array<LetterBit, std::size(kVerbAttributes)> letters{};
    for (std::size_t i = 0; i < letters.size(); ++i) letters[i] = {kVerbAttributes[i].letter, kVerbAttributes[i].bit};
    return letters;
}();

// Rule flag letters, in the order the writer emits them.
inline constexpr LetterBit kRuleLetters[] = {
    {'a', kRuleAvoir},
    {'e', kRuleEtre},
    {'F', kRuleNoFutur},
    {'T', kRuleNoTC},
    {'P', kRuleSp3x},
    {'X', kRuleXFoutre},
    {'I', kRuleReflexiveImpersonal},
    // Not D: a text file whose first header began with it would read as
    // the binary form (DVRB), here and in older readers.
    {'U', kRuleReflexiveDefective},
};

}  // namespace flexin
