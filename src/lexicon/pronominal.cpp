/*
 * Splits a typed pronominal infinitive into particle and verb without copying, so the caller's
 * text must outlive the result.
 */
#include "lexicon/pronominal.h"

namespace flexin {
namespace {

// "s" and the Windows-1252 right single quotation mark.
constexpr std::array<std::string_view, 3> kReflexivePrefixes = {"se ", "s'", "s\x92"};

}  // namespace

std::optional<PronominalInfinitive> ParsePronominal(std::string_view text) {
    for (std::string_view prefix : kReflexivePrefixes) {
        if (!text.starts_with(prefix)) continue;
        PronominalInfinitive out{text.substr(prefix.size()), nullptr};
        for (const PronominalParticle& p : kPronominalParticles) {
            const std::string_view rest = out.infinitive;
            // The space is required, so "s'entendre" keeps "entendre" while "s'en aller" gives
            // "aller" with the particle.
            if (rest.size() > p.text.size() && rest.starts_with(p.text) && rest[p.text.size()] == ' ') {
                out.infinitive = rest.substr(p.text.size() + 1);
                out.particle = &p;
                break;
            }
        }
        // Rejects a bare "se " and a second space after the prefix or particle.
        if (out.infinitive.empty() || out.infinitive.front() == ' ') return std::nullopt;
        return out;
    }
    return std::nullopt;
}

}  // namespace flexin
