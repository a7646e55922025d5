// Editing the verb list through the shown list: while a filter is shown,
// every change reaches the full verb list as well, on the entry with the
// same string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lexicon/attributes.h"
#include "lexicon/wort.h"
#include "lookup/verb_list_view.h"

namespace flexin {

// The attribute bits the attribute editor has boxes for, every attribute's;
// storing attributes clears every other bit.
inline constexpr std::uint16_t kEditableAttributes = [] {
    std::uint16_t bits = 0;
    for (const VerbAttribute& a : kVerbAttributes) bits |= a.bit;
    return bits;
}();

// Where `verb` goes in a list in CompareVerbs order: its nearest entry, or
// the end when it sorts after every entry.
int InsertionIndex(WortarrayView list, std::string_view verb);

// The index of the entry whose string is exactly `verb`, -1 when none.
int IndexOfVerb(WortarrayView list, std::string_view verb);

// A verb text the data file can carry back unchanged: not empty, not
// beginning with a space, no "=" (it starts the translation), no line break
// (a pasted one would split it into two verbs).
bool StorableVerb(std::string_view verb);

// Whether the verb's line, with these attributes and the translation a
// field's text stands for (MakeWort), stays within what the data file's
// reader takes back.
bool VerbStaysSavable(std::string_view verb, std::uint16_t attributes, std::string_view translation);

// The translation a field's text stands for: none when empty. Line breaks
// become spaces, since each verb takes one line of the data file.
Wort MakeWort(std::uint16_t attributes, std::string_view translation);

// Inserts at `index` of the shown list (clamped to its end) and, while a
// filter is shown, at the verb's place in the full list unless the full
// list has it already.
void InsertVerb(VerbListView& view, Lexicon& lexicon, int index, const std::string& verb, const Wort& wort);

// Renames shown entry `index`, and its namesake in the full list, moving
// each to the new text's sorted place; returns its new index in the shown list.
int RenameVerb(VerbListView& view, Lexicon& lexicon, int index, const std::string& verb);

// Gives shown entry `index` (and its namesake) these attributes and translation.
void StoreWort(VerbListView& view, Lexicon& lexicon, int index, const Wort& wort);

// Removes shown entry `index` and its namesake; returns the entry to select
// then: the same index, the one before past the end, -1 when none is left.
int DeleteVerb(VerbListView& view, Lexicon& lexicon, int index);

// Whether the editor's fields differ from the entry: another verb text,
// another attributes word, or another translation (none counts as empty).
bool HasUnsavedChanges(const Wortarray::Item& entry, std::string_view verb, std::uint16_t attributes,
                       std::string_view translation);

}  // namespace flexin
