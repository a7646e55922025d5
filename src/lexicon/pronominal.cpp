/*
 * Splits a typed reflexive infinitive into an optional particle and the verb. The verb is a view
 * into the caller's text, which must outlive the result.
 */
#include "lexicon/pronominal.h"

namespace flexin {
namespace {

// "s" and the Windows-1252 right single quotation mark.
constexpr std::array<std::string_view, 3> kReflexivePrefixes = {"se ", "s'", "s\x92"};

// A learner types «Se laver» or «S'En aller» too; the prefixes are ASCII.
bool StartsWithAnyCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        // Only the text is folded, so prefixes and particles must be stored in lower case.
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<PronominalInfinitive> ParsePronominal(std::string_view text) {
    for (std::string_view prefix : kReflexivePrefixes) {
        if (!StartsWithAnyCase(text, prefix)) continue;
        PronominalInfinitive out{text.substr(prefix.size()), nullptr};
        for (const PronominalParticle& p : kPronominalParticles) {
            const std::string_view rest = out.infinitive;
            // The space is required so that «s'entendre» keeps its "en" as part of the verb.
            if (rest.size() > p.text.size() && StartsWithAnyCase(rest, p.text) && rest[p.text.size()] == ' ') {
                out.infinitive = rest.substr(p.text.size() + 1);
                out.particle = &p;
                break;
            }
        }
        // Refuses «s'en » with nothing after the particle, and a second space as in «se  laver».
        if (out.infinitive.empty() || out.infinitive.front() == ' ') return std::nullopt;
        return out;
    }
    return std::nullopt;
}

}  // namespace flexin
