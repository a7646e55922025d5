#include "lexicon/saver.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define FLEXIN_HAVE_FSYNC 1
#endif

#include "lexicon/attributes.h"

namespace flexin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A rule is written once per save; the mark lives outside the rule so
// that no flag value can hide a rule from the writer.
using WrittenRules = std::unordered_set<const Daten*>;

void WriteVerb(const std::string& verb, const Wort& wort, std::string& out) {
    for (const LetterBit& lb : kVerbLetters)
        if (wort.attributes & lb.bit) out.push_back(lb.letter);
    // Always a space, so a verb beginning with a capital is not read as letters.
    out.push_back(' ');
    out += verb;
    if (wort.translation) {
        out.push_back('=');
        out += *wort.translation;
    }
    out += kLineEnd;
}

}  // namespace

void WriteRule(const Vgl& entry, const Vglliste& list, std::string& out, WrittenRules& written) {
    const Daten* rule = entry.rule.get();
    if (!written.insert(rule).second) return;

    if (rule->tableNumber != 0) out += std::to_string(rule->tableNumber);
    for (const LetterBit& lb : kRuleLetters)
        if (rule->flags & lb.bit) out.push_back(lb.letter);
    out += kLineEnd;

    bool first = true;
    for (const Vgl& v : list) {
        if (v.rule.get() != rule) continue;
        if (!first) out.push_back(',');
        out += v.pattern;
        first = false;
    }
    out += kLineEnd;

    for (const SlotGroup& g : kSlotGroups) {
        int last = g.first + g.count - 1;
        while (last >= g.first && !rule->slots[static_cast<std::size_t>(last)]) --last;
        for (int i = g.first; i <= last; ++i) {
            if (i > g.first) out.push_back(',');
            if (const auto& slot = rule->slots[static_cast<std::size_t>(i)]) out += *slot;
        }
        out += kLineEnd;
    }
}

std::string FormatLexicon(const Lexicon& lexicon) {
    std::string out;
    WrittenRules written;
    for (const Vgl& entry : lexicon.regelliste) WriteRule(entry, lexicon.regelliste, out, written);
    out += "0";
    out += kLineEnd;
    for (const Wortarray::Item& item : lexicon.verbliste.items()) WriteVerb(item.verb, item.wort, out);
    return out;
}

bool SaveFiles::WriteFile(const std::string& path, std::string_view contents) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
    ok = std::fflush(f) == 0 && ok;
#ifdef FLEXIN_HAVE_FSYNC
    ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
    ok = !std::ferror(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool SaveFiles::Remove(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

bool SaveFiles::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool SaveFiles::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

int SaveLexicon(const Lexicon& lexicon, const std::string& directory) {
    SaveFiles files;
    return SaveLexicon(lexicon, directory, files);
}

int SaveLexicon(const Lexicon& lexicon, const std::string& directory, SaveFiles& files) {
    const std::string dataPath = directory + "/flexin.dat";
    const std::string backupPath = directory + "/flexin.sav";
    const std::string tempPath = directory + "/flexin.dat.tmp";

    if (!files.WriteFile(tempPath, FormatLexicon(lexicon))) {
        files.Remove(tempPath);
        return 1;
    }
    // Without a previous data file the old backup stays: it may be the only copy left.
    const bool hadData = files.Exists(dataPath);
    if (hadData && (!files.Remove(backupPath) || !files.Rename(dataPath, backupPath))) {
        files.Remove(tempPath);
        return 1;
    }
    if (!files.Rename(tempPath, dataPath)) {
        // Put the previous file back where it was.
        if (hadData) files.Rename(backupPath, dataPath);
        files.Remove(tempPath);
        return 1;
    }
    return 0;
}

}  // namespace flexin
