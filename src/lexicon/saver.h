// Writing the lexicon back to the data file in its text form.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "lexicon/vgl.h"

namespace flexin {

// The file operations of a save. Each reports success; a test can make any
// one of them fail.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    // Creates or replaces the file with exactly `contents`, flushed to disk.
    virtual bool WriteFile(const std::string& path, std::string_view contents);
    // True also when there was nothing to remove.
    virtual bool Remove(const std::string& path);
    virtual bool Exists(const std::string& path);
    virtual bool Rename(const std::string& from, const std::string& to);
};

// Writes the rule table and the verb list to directory + "/flexin.dat",
// keeping the previous file as flexin.sav. The new file is written in full
// beside the old one before anything is renamed, so on any failure the
// previous flexin.dat stays as it was. Returns 0 on success, 1 on failure.
int SaveLexicon(const Lexicon& lexicon, const std::string& directory);
int SaveLexicon(const Lexicon& lexicon, const std::string& directory, SaveFiles& files);

// Appends the block of entry's rule to `out` unless that rule is in
// `written` (then nothing), and adds it there. The block lists the patterns
// of every entry of `list` that shares the rule.
void WriteRule(const Vgl& entry, const Vglliste& list, std::string& out,
               std::unordered_set<const Daten*>& written);

// The whole text form of the lexicon, as SaveLexicon writes it.
std::string FormatLexicon(const Lexicon& lexicon);

}  // namespace flexin
