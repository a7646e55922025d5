// Pronominal infinitives as learners type them: «se laver», «s'asseoir»,
// «s'en aller».
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace flexin {

// A pronoun that stays with a pronominal verb in every form, between the
// reflexive pronoun and the verb: «je m'en vais», «va-t'en».
struct PronominalParticle {
    std::string_view text;
    // What follows the imperative's hyphen for tu, nous, vous.
    std::array<std::string_view, 3> imperative;
    // The verbs whose «se» becomes an indirect object with this particle, so
    // that their compound forms do not agree: «ils s'en sont voulu», «nous
    // nous en sommes fait». Their entries cannot say it: «elle s'est faite
    // belle», «elle s'est voulue rassurante» agree.
    std::span<const std::string_view> indirectWith;
};

inline constexpr std::string_view kEnIndirect[] = {"faire", "vouloir"};

inline constexpr std::array<PronominalParticle, 1> kPronominalParticles = {{
    {"en", {"t'en", "nous-en", "vous-en"}, kEnIndirect},
}};

struct PronominalInfinitive {
    std::string_view infinitive;                   // view into the parsed text
    const PronominalParticle* particle = nullptr;  // into kPronominalParticles
};

// «se » or «s'» (also with the typographic apostrophe), then optionally a
// particle and a space, then a non-empty infinitive; the pronoun and the
// particle in any case («Se laver», «S'En aller»). Nothing for any other
// text. Windows-1252.
std::optional<PronominalInfinitive> ParsePronominal(std::string_view text);

}  // namespace flexin
