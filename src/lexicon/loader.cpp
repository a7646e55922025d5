/*
 * Reads flexin.dat into a Lexicon, from a folder or from an open stream. Both ways empty the verb
 * list first, and data that can be opened goes to LexiconReader::Load. Load tells the binary from
 * the text form by the first byte and reads the verbs only when the rule reader reported the end
 * of its section. The folder way compares the bytes with the last save's record before Load runs,
 * because the answer decides one of Load's warnings.
 */
#include "lexicon/loader.h"

#include <filesystem>
#include <fstream>

#include "lexicon/cp1252.h"
#include "lexicon/lexicon_reader.h"
#include "lexicon/save_record.h"

namespace flexin {

namespace {

// A start screen shows the load as about this many steps.
constexpr long kProgressSteps = 28;

}  // namespace

int LoadLexicon(Lexicon& lexicon, const std::filesystem::path& directory, LoadFeedback& feedback,
                const StringTable& strings) {
    LoadFindings ignored;
    return LoadLexicon(lexicon, directory, feedback, strings, ignored);
}

int LoadLexicon(Lexicon& lexicon, const std::filesystem::path& directory, LoadFeedback& feedback,
                const StringTable& strings, LoadFindings& findings) {
    // Emptied before the file is opened, so a return of 1 leaves no verbs of an earlier load; the
    // rule table is not cleared.
    lexicon.verbliste = Wortarray{};
    const std::filesystem::path path = directory / "flexin.dat";
    // Only a regular file is opened: a folder holds no data, and opening a
    // FIFO would wait for a writer.
    std::error_code ec;
    findings.file = IdentifyFileBeforeReading(path, ec);
    std::ifstream in;
    // With an error_code the test gives false instead of throwing, so a missing path ends in the
    // warning below.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        feedback.ShowWarning(FormatResource(strings.Get(kNoFileString), {PathToCp1252(path)}));
        return 1;
    }
    LexiconReader reader(lexicon, in, feedback, strings);
    // Computed from the bytes the reader holds, not from a second read, so it describes exactly
    // what is parsed.
    findings.file.checksum = ContentChecksum(reader.Bytes());
    const SaveRecordMatch match = CompareWithSaveRecord(directory, reader.Bytes().size(), findings.file.checksum);
    findings.changedOutside = match == SaveRecordMatch::Differs;
    if (match == SaveRecordMatch::Same) reader.TakeAsSaved();
    return reader.Load();
}

int LoadLexicon(Lexicon& lexicon, std::istream& in, LoadFeedback& feedback, const StringTable& strings) {
    lexicon.verbliste = Wortarray{};
    // No save record is compared here, so a stream of rules without verbs is warned about even if
    // a save wrote it.
    return LexiconReader(lexicon, in, feedback, strings).Load();
}

int LexiconReader::Load() {
    const long size = input_.StreamSize();
    // Bytes per progress step: 2800 bytes give 100. Below 28 bytes, or with no usable size, it is
    // 0 and each check with a known position steps.
    step_ = size > 0 ? size / kProgressSteps : 0;
    threshold_ = step_;

    feedback_.StepProgress();
    lineCounter_ = 0;
    // The caller's table may already hold rules; only growth beyond this count shows that this
    // data brought some.
    const std::size_t rulesBefore = lexicon_.regelliste.size();

    const int first = input_.Get();
    if (first == 'D') {
        if (input_.Read(3) != "VRB") {
            Warn(kBadRuleString, lineCounter_);
            return 1;
        }
        int r;
        while ((r = ReadBinaryRule()) == 1) ProgressCheck();
        if (r == -1) {
            for (std::string& suffix : suffixes_) {
                // Each entry is a C string of at most two characters.
                const std::string_view bytes = input_.Read(2);
                suffix = bytes.substr(0, bytes.find('\0'));
                ProgressCheck();
            }
            while (ReadBinaryVerb() == 1) ProgressCheck();
        }
    } else {
        // The byte read to tell the forms apart belongs to the first text rule; at the end of the
        // data there is none to put back.
        if (first != std::char_traits<char>::eof()) input_.Unget();
        int r;
        while ((r = ReadTextRule()) == 1) ProgressCheck();
        if (r == -1) ReadTextVerbs();
    }
    // Rules without verbs are a file cut at a line end, unless a save wrote
    // them so (every verb deleted).
    if (!warned_ && !takenAsSaved_ && lexicon_.regelliste.size() > rulesBefore && lexicon_.verbliste.empty())
        Warn(kNoVerbsString, lineCounter_ + 1);
    Finish();
    return 0;
}

void LexiconReader::Finish() {
    const auto pos = input_.Position();
    if (pos && *pos >= threshold_) feedback_.StepProgress();
    feedback_.StepProgress();
    SortRegelliste(lexicon_.regelliste);
}

void LexiconReader::Warn(std::uint16_t id, long number) {
    // Also keeps Load from adding the "no verbs" warning to a file already reported as broken.
    warned_ = true;
    feedback_.ShowWarning(FormatResource(strings_.Get(id), {number}));
}

std::shared_ptr<Daten> LexiconReader::MakeRule(std::uint32_t flags, std::int16_t tableNumber,
                                               std::string_view affixText, std::size_t& consumed) {
    auto rule = std::make_shared<Daten>();
    rule->flags = flags;
    rule->tableNumber = tableNumber;
    consumed = FillFromAffixText(*rule, affixText);
    return rule;
}

void LexiconReader::AppendPatterns(std::string_view patternLine, const std::shared_ptr<Daten>& rule) {
    // Empty items are kept: an empty line still names one (empty) pattern.
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = patternLine.find(',', start);
        // Without a further comma the count is huge and substr clips it to the rest of the line.
        // "a,,b" gives the entries "a", "" and "b", all sharing one rule object.
        lexicon_.regelliste.push_back(Vgl{std::string(patternLine.substr(start, comma - start)), rule});
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

}  // namespace flexin
