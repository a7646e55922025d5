/*
 * Splits a translation into plain and pronominal senses at a fixed mark, and joins them in reverse
 * order for a verb shown reflexively.
 */
#include "lexicon/translation.h"

namespace flexin {
namespace {

constexpr std::string_view kSeparator = "; ";

}  // namespace

TranslationSenses SplitTranslation(std::string_view text) {
    if (text.starts_with(kPronominalSenses)) return {{}, text.substr(kPronominalSenses.size())};
    std::string mark(kSeparator);
    mark += kPronominalSenses;
    // The separator is part of the mark, so "; nicht reflexiv: " doesn't match.
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + mark.size())};
}

std::string ShownTranslation(std::string_view text, bool reflexive) {
    const TranslationSenses senses = SplitTranslation(text);
    // Without pronominal senses there is nothing to reorder.
    if (!reflexive || senses.pronominal.empty()) return std::string(text);
    std::string out(senses.pronominal);
    if (!senses.plain.empty()) {
        out += kSeparator;
        out += kPlainSenses;
        out += senses.plain;
    }
    return out;
}

}  // namespace flexin
