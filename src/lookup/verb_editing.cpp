/*
 * Carries an edit of one shown entry through to the full verb list. Without a filter both are the
 * same list and a single change is enough. Under a filter the picks hold indices into the full
 * list, so an insert or removal there is followed by ShiftPicks, and KeepOthersApart runs before
 * an existing entry changes. Edits that add, remove or rename an entry end by dropping the cached
 * indices.
 */
#include "lookup/verb_editing.h"

#include <algorithm>

#include "lexicon/collation.h"
#include "lexicon/saver.h"
#include "lookup/mask.h"

namespace flexin {

int InsertionIndex(WortarrayView list, std::string_view verb) {
    // The empty test comes first, since it keeps the last-entry lookup from asking for index -1.
    if (list.empty() || CompareVerbs(verb, list.verb(list.count() - 1)) > 0) return list.count();
    return FindNearest(list, verb);
}

int IndexOfVerb(WortarrayView list, std::string_view verb) {
    if (!list.empty()) {
        const int nearest = FindNearest(list, verb);
        // The nearest entry may be just a neighbour in sort order, so the exact string decides.
        if (list.verb(nearest) == verb) return nearest;
    }
    // A list read from a file out of order still finds its entries.
    return list.FindIf(0, [verb](std::string_view v) { return v == verb; });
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
    // Each character is replaced singly, so "a\r\nb" gets two spaces and the length stays the
    // same.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    w.translation = std::move(text);
    return w;
}

void InsertVerb(VerbListView& view, Lexicon& lexicon, int index, const std::string& verb, const Wort& wort) {
    Wortarray& full = lexicon.verbliste;
    // The count itself is allowed and appends; a negative index becomes 0.
    const int at = std::clamp(index, 0, view.visibleList().count());
    if (view.showsFullList()) {
        full.insert(at, verb, wort);
    } else if (IndexOfVerb(full, verb) < 0) {
        const int place = InsertionIndex(full, verb);
        full.insert(place, verb, wort);
        // Shift before adding the new pick, or that pick would be moved too. With place 3, picks
        // 2, 3, 5 become 2, 4, 6, and only then Base(3) joins them.
        view.ShiftPicks(place, +1);
        view.picks_.insert(view.picks_.begin() + at, EntryPick::Base(place));
    } else {
        // The verb list's entry stays as it is; the shown one is a new entry.
        view.ownEntries_.append(verb, wort);
        view.picks_.insert(view.picks_.begin() + at, EntryPick::Extra(view.ownEntries_.count() - 1));
    }
    view.InvalidateIndex();
}

int RenameVerb(VerbListView& view, Lexicon& lexicon, int index, const std::string& verb) {
    Wortarray& full = lexicon.verbliste;
    // Binary searches rely on the order: the entry moves to its new place.
    if (view.showsFullList()) {
        // Taken out before the search, so the place found already counts without the old entry and
        // can be returned as it is.
        Wort wort = full.remove(index);
        const int to = InsertionIndex(full, verb);
        full.insert(to, verb, std::move(wort));
        view.InvalidateIndex();
        return to;
    }
    const int namesake = IndexOfVerb(full, view.visibleList().verb(index));
    // This may turn the shown entry's pick into a copy of its own, so the pick is read only
    // afterwards.
    if (namesake >= 0) view.KeepOthersApart(namesake, index);
    // Read now: the shown entry reads the namesake or an entry of its own.
    EntryPick pick = view.picks_[static_cast<std::size_t>(index)];
    if (namesake >= 0) {
        Wort wort = full.remove(namesake);
        // Two shifts mirror the removal and the insert. With namesake 4 and new place 7, pick 5
        // ends at 4, while pick 8 drops to 7 and returns to 8.
        view.ShiftPicks(namesake + 1, -1);
        const int to = InsertionIndex(full, verb);
        full.insert(to, verb, std::move(wort));
        view.ShiftPicks(to, +1);
        if (pick.inBase()) pick = EntryPick::Base(to);
    }
    // A shown copy doesn't read the full list, so it needs the new text separately.
    if (!pick.inBase()) view.ownEntries_.setVerb(pick.index(), verb);
    // Erased before the search, so that the entry's old position doesn't count in the new one.
    view.picks_.erase(view.picks_.begin() + index);
    const int at = InsertionIndex(view.visibleList(), verb);
    view.picks_.insert(view.picks_.begin() + at, pick);
    view.InvalidateIndex();
    return at;
}

void StoreWort(VerbListView& view, Lexicon& lexicon, int index, const Wort& wort) {
    Wortarray& full = lexicon.verbliste;
    if (view.showsFullList()) {
        full.setWort(index, wort);
        return;
    }
    const int namesake = IndexOfVerb(full, view.visibleList().verb(index));
    if (namesake >= 0) {
        // Must precede setWort: other shown entries reading the namesake would otherwise change
        // with it.
        view.KeepOthersApart(namesake, index);
        full.setWort(namesake, wort);
    }
    const EntryPick pick = view.picks_[static_cast<std::size_t>(index)];
    // A pick into the full list already reads the entry written above; only a copy needs a second
    // write.
    if (!pick.inBase()) view.ownEntries_.setWort(pick.index(), wort);
}

int DeleteVerb(VerbListView& view, Lexicon& lexicon, int index) {
    Wortarray& full = lexicon.verbliste;
    if (view.showsFullList()) {
        full.remove(index);
    } else {
        const int namesake = IndexOfVerb(full, view.visibleList().verb(index));
        if (namesake >= 0) {
            view.KeepOthersApart(namesake, index);
            full.remove(namesake);
            view.ShiftPicks(namesake + 1, -1);
        }
        // Only the pick goes. A copy stays in ownEntries_, which keeps the indices of the other
        // copies valid.
        view.picks_.erase(view.picks_.begin() + index);
    }
    view.InvalidateIndex();
    // Deleting index 4 of 5 entries gives 3; deleting the only entry gives -1.
    return std::min(index, view.visibleList().count() - 1);
}

bool HasUnsavedChanges(const Wortarray::Item& entry, std::string_view verb, std::uint16_t attributes,
                       std::string_view translation) {
    // Compared as it would be stored: a pasted line break is no change once stored.
    return entry.verb != verb || entry.wort.attributes != attributes ||
           entry.wort.translation.value_or(std::string()) !=
               MakeWort(attributes, translation).translation.value_or(std::string());
}

}  // namespace flexin
