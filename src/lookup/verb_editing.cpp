#include "lookup/verb_editing.h"

#include <algorithm>

#include "lexicon/collation.h"
#include "lexicon/saver.h"
#include "lookup/mask.h"

namespace flexin {

int InsertionIndex(const Wortarray& list, std::string_view verb) {
    if (list.empty() || CompareVerbs(verb, list.verb(list.count() - 1)) > 0) return list.count();
    return FindNearest(list, verb);
}

int IndexOfVerb(const Wortarray& list, std::string_view verb) {
    if (!list.empty()) {
        const int nearest = FindNearest(list, verb);
        if (list.verb(nearest) == verb) return nearest;
    }
    // A list read from a file out of order still finds its entries.
    for (int i = 0; i < list.count(); ++i)
        if (list.verb(i) == verb) return i;
    return -1;
}

bool VerbListed(const VerbListView& view, const Lexicon& lexicon, std::string_view verb) {
    return IndexOfVerb(view.visibleList(), verb) >= 0 || IndexOfVerb(lexicon.verbliste, verb) >= 0;
}

bool StorableVerb(std::string_view verb) {
    return !verb.empty() && verb.front() != ' ' && verb.find_first_of("=\r\n") == std::string_view::npos;
}

bool VerbStaysSavable(std::string_view verb, std::uint16_t attributes, std::string_view translation) {
    return VerbLineReadable(verb, MakeWort(attributes, translation));
}

Wort MakeWort(std::uint16_t attributes, std::string_view translation) {
    Wort w{attributes, std::nullopt};
    if (translation.empty()) return w;
    std::string text(translation);
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    w.translation = std::move(text);
    return w;
}

void InsertVerb(VerbListView& view, Lexicon& lexicon, int index, const std::string& verb, const Wort& wort) {
    Wortarray& shown = view.visibleList();
    shown.insert(std::clamp(index, 0, shown.count()), verb, wort);
    if (!view.showsFullList() && IndexOfVerb(lexicon.verbliste, verb) < 0)
        lexicon.verbliste.insert(InsertionIndex(lexicon.verbliste, verb), verb, wort);
    view.InvalidateIndex();
}

int RenameVerb(VerbListView& view, Lexicon& lexicon, int index, const std::string& verb) {
    // Binary searches rely on the order: the entry moves to its new place.
    const auto move = [&verb](Wortarray& list, int from) {
        Wort wort = list.remove(from);
        const int to = InsertionIndex(list, verb);
        list.insert(to, verb, std::move(wort));
        return to;
    };
    Wortarray& shown = view.visibleList();
    if (!view.showsFullList()) {
        const int full = IndexOfVerb(lexicon.verbliste, shown.verb(index));
        if (full >= 0) move(lexicon.verbliste, full);
    }
    const int at = move(shown, index);
    view.InvalidateIndex();
    return at;
}

void StoreWort(VerbListView& view, Lexicon& lexicon, int index, const Wort& wort) {
    Wortarray& shown = view.visibleList();
    shown.wort(index) = wort;
    if (!view.showsFullList()) {
        const int full = IndexOfVerb(lexicon.verbliste, shown.verb(index));
        if (full >= 0) lexicon.verbliste.wort(full) = wort;
    }
}

int DeleteVerb(VerbListView& view, Lexicon& lexicon, int index) {
    Wortarray& shown = view.visibleList();
    if (!view.showsFullList()) {
        const int full = IndexOfVerb(lexicon.verbliste, shown.verb(index));
        if (full >= 0) lexicon.verbliste.remove(full);
    }
    shown.remove(index);
    view.InvalidateIndex();
    return std::min(index, shown.count() - 1);
}

bool HasUnsavedChanges(const Wortarray::Item& entry, std::string_view verb, std::uint16_t attributes,
                       std::string_view translation) {
    // Compared as it would be stored: a pasted line break is no change once stored.
    return entry.verb != verb || entry.wort.attributes != attributes ||
           entry.wort.translation.value_or(std::string()) !=
               MakeWort(attributes, translation).translation.value_or(std::string());
}

}  // namespace flexin
