#include "engine/compiled_rules.h"

#include "lexicon/cp1252.h"

namespace flexin {

void CompiledRules::AppendEncoded(std::string& out, std::string_view cp1252) const {
    if (encoding_ == Encoding::kUtf8)
        AppendCp1252AsUtf8(out, cp1252);
    else
        out.append(cp1252);
}

CompiledRules::CompiledRules(const Vglliste& regelliste, Encoding encoding) : encoding_(encoding) {
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        const auto offset = static_cast<std::uint32_t>(text_.size());
        AppendEncoded(text_, pending);
        pieces_.push_back({Piece::kText, offset, static_cast<std::uint32_t>(text_.size() - offset)});
        pending.clear();
    };
    for (const Vgl& entry : regelliste) {
        if (!entry.rule || rules_.count(entry.rule.get())) continue;
        Rule& compiled = rules_[entry.rule.get()];
        auto& slots = compiled.slots;
        for (std::size_t i = 0; i < kSlotCount; ++i) {
            const auto& t = entry.rule->slots[i];
            slots[i].first = static_cast<std::uint32_t>(pieces_.size());
            if (!t || t->empty()) {
                pending.push_back('-');
            } else {
                // The root, then the template with each "|" followed by the
                // root again and each "*" by the class letter.
                pieces_.push_back({Piece::kRoot});
                for (const char c : *t) {
                    if (c == '*') {
                        flush();
                        pieces_.push_back({Piece::kLetter});
                        continue;
                    }
                    pending.push_back(c);
                    if (c == '|') {
                        flush();
                        pieces_.push_back({Piece::kRoot});
                    }
                }
            }
            flush();
            slots[i].count = static_cast<std::uint32_t>(pieces_.size()) - slots[i].first;
            for (std::size_t p = slots[i].first; p < pieces_.size(); ++p) {
                compiled.textBytes += pieces_[p].length;
                compiled.roots += pieces_[p].kind == Piece::kRoot;
                compiled.letters += pieces_[p].kind == Piece::kLetter;
            }
        }
    }
}

void CompiledRules::AppendForms(std::string& out, std::string_view verb, const Daten& rule, const MatchResult& match,
                                char separator) const {
    const MatchCut cut = CutOf(verb, match);
    const auto it = rules_.find(&rule);
    if (it == rules_.end() || cut.verbHasBar()) {
        // Separators from the verb itself re-cut the form: the plain way.
        std::string form;
        for (const auto& slot : rule.slots) {
            out.push_back(separator);
            form.clear();
            AppendExpandedAffix(form, verb, slot ? std::string_view(*slot) : std::string_view(), match);
            AppendEncoded(out, form);
        }
        return;
    }
    std::string root, letter;
    AppendEncoded(root, cut.root);
    // Without a class the template's "*" stays as it is.
    AppendEncoded(letter, std::string_view(&cut.letter, 1));
    const Rule& compiled = it->second;
    // The exact size is known: grow once, then copy.
    const std::size_t at = out.size();
    out.resize(at + kSlotCount + compiled.textBytes + compiled.roots * root.size() +
               compiled.letters * letter.size());
    char* to = out.data() + at;
    auto copy = [&to](const char* from, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) *to++ = from[i];
    };
    for (const Slot& slot : compiled.slots) {
        *to++ = separator;
        for (std::uint32_t p = slot.first; p < slot.first + slot.count; ++p) {
            const Piece& piece = pieces_[p];
            switch (piece.kind) {
            case Piece::kText: copy(text_.data() + piece.offset, piece.length); break;
            case Piece::kRoot: copy(root.data(), root.size()); break;
            case Piece::kLetter: copy(letter.data(), letter.size()); break;
            }
        }
    }
}

}  // namespace flexin
