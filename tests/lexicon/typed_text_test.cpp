// Text as learners type or paste it: decomposed accents, pronominal
// infinitives.
#include <gtest/gtest.h>

#include <string>

#include "lexicon/cp1252.h"
#include "lexicon/pronominal.h"

namespace flexin {
namespace {

TEST(Utf8ToCp1252, ComposesDecomposedLetters) {
    const struct {
        const char* utf8;
        std::optional<std::string> cp1252;
    } cases[] = {
        {"e\xCC\x81"
         "crire",
         "\xE9"
         "crire"},  // e + acute
        {"E\xCC\x81"
         "CRIRE",
         "\xC9"
         "CRIRE"},
        {"ha\xCC\x88"
         "r",
         "h\xE4r"},                   // a + diaeresis
        {"hai\xCC\x88r", "ha\xEFr"},  // i + diaeresis
        {"c\xCC\xA7"
         "a",
         "\xE7"
         "a"},  // c + cedilla
        {"o\xCC\x82te", "\xF4te"},
        {"Y\xCC\x88", "\x9F"},  // Ÿ lives in 0x80..0x9F
        {"s\xCC\x8C", "\x9A"},  // š
        {"\xC3\xA9", "\xE9"},   // already composed
        {"\xCC\x81"
         "a",
         std::nullopt},                      // a mark with nothing before it
        {"\xC3\xA9\xCC\x81", std::nullopt},  // é cannot take a second accent
        {"x\xCC\x81", std::nullopt},         // no x with acute in Windows-1252
        {"e\xCC\x81\xCC\x81", std::nullopt},
        {"\xE6\x97\xA5\xE6\x9C\xAC", std::nullopt},  // 日本
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(ParsePronominal, Forms) {
    const struct {
        const char* text;
        const char* infinitive;  // nullptr: not pronominal
        const char* particle;
    } cases[] = {
        {"se laver", "laver", nullptr},
        {"s'asseoir", "asseoir", nullptr},
        {"s\x92"
         "asseoir",
         "asseoir", nullptr},  // typographic apostrophe
        {"se souvenir", "souvenir", nullptr},
        {"s'en aller", "aller", "en"},
        {"Se Laver", "Laver", nullptr},  // the pronoun in any case; the verb is left as typed
        {"S'EN aller", "aller", "en"},
        {"s'enfuir", "enfuir", nullptr},  // "en" only as a word of its own
        {"s'en", "en", nullptr},
        {"laver", nullptr, nullptr},
        {"se", nullptr, nullptr},
        {"se ", nullptr, nullptr},
        {"s'", nullptr, nullptr},
        {"s'en ", nullptr, nullptr},
        {"se  laver", nullptr, nullptr},
        {"sauter", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto p = ParsePronominal(c.text);
        ASSERT_EQ(p.has_value(), c.infinitive != nullptr) << c.text;
        if (!p) continue;
        EXPECT_EQ(p->infinitive, c.infinitive) << c.text;
        EXPECT_EQ(p->particle ? std::string(p->particle->text) : "", c.particle ? c.particle : "") << c.text;
    }
}

}  // namespace
}  // namespace flexin
