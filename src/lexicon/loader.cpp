#include "lexicon/loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "lexicon/cp1252.h"
#include "lexicon/lexicon_reader.h"

namespace flexin {

namespace {

// A start screen shows the load as about this many steps.
constexpr long kProgressSteps = 28;

}  // namespace

int LoadLexicon(Lexicon& lexicon, const std::filesystem::path& directory, LoadFeedback& feedback,
                const StringTable& strings) {
    lexicon.verbliste = Wortarray{};
    const std::filesystem::path path = directory / "flexin.dat";
    // Only a regular file is opened: a folder holds no data, and opening a
    // FIFO would wait for a writer.
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        feedback.ShowWarning(FormatResource(strings.Get(kNoFileString), {PathToCp1252(path)}));
        return 1;
    }
    return LoadLexicon(lexicon, in, feedback, strings);
}

int LoadLexicon(Lexicon& lexicon, std::istream& in, LoadFeedback& feedback, const StringTable& strings) {
    lexicon.verbliste = Wortarray{};
    return LexiconReader(lexicon, in, feedback, strings).Load();
}

int LexiconReader::Load() {
    in_.clear();
    in_.seekg(0, std::ios::end);
    const long size = static_cast<long>(in_.tellg());
    step_ = size > 0 ? size / kProgressSteps : 0;
    threshold_ = step_;
    in_.clear();
    in_.seekg(0, std::ios::beg);
    in_.clear();
    consumed_ = 0;

    feedback_.StepProgress();
    lineCounter_ = 0;

    const int first = Get();
    if (first == 'D') {
        char magic[3] = {};
        in_.read(magic, 3);
        consumed_ += in_.gcount();
        if (in_.gcount() != 3 || magic[0] != 'V' || magic[1] != 'R' || magic[2] != 'B') {
            Warn(kBadRuleString, lineCounter_);
            return 1;
        }
        int r;
        while ((r = ReadBinaryRule()) == 1) ProgressCheck();
        if (r == -1) {
            for (std::string& suffix : suffixes_) {
                char bytes[2] = {};
                in_.read(bytes, 2);
                const auto n = static_cast<std::size_t>(in_.gcount());
                consumed_ += static_cast<long>(n);
                // Each entry is a C string of at most two characters.
                suffix.assign(bytes, n);
                suffix.resize(std::min(suffix.size(), suffix.find('\0')));
                ProgressCheck();
            }
            while (ReadBinaryVerb() == 1) ProgressCheck();
        }
    } else {
        if (first != std::char_traits<char>::eof()) Unget();
        int r;
        while ((r = ReadTextRule()) == 1) ProgressCheck();
        if (r == -1) {
            while (ReadTextVerb() == 1) ProgressCheck();
        }
    }
    Finish();
    return 0;
}

void LexiconReader::ProgressCheck() {
    const auto pos = Position();
    if (pos && *pos >= threshold_) {
        feedback_.StepProgress();
        threshold_ += step_;
    }
}

void LexiconReader::Finish() {
    const auto pos = Position();
    if (pos && *pos >= threshold_) feedback_.StepProgress();
    feedback_.StepProgress();
    SortRegelliste(lexicon_.regelliste);
}

std::optional<long> LexiconReader::Position() const {
    if (!in_.good()) return std::nullopt;
    return consumed_;
}

std::optional<std::size_t> LexiconReader::ReadLine(std::size_t offset) {
    in_.getline(buffer_.data() + offset, static_cast<std::streamsize>(kBufferSize - offset));
    const auto n = static_cast<std::size_t>(in_.gcount());
    consumed_ += static_cast<long>(n);
    if (in_.fail()) return std::nullopt;
    // Without end of file the LF was taken and not stored.
    return in_.eof() ? n : n - 1;
}

int LexiconReader::Get() {
    const int c = in_.get();
    if (c != std::char_traits<char>::eof()) ++consumed_;
    return c;
}

void LexiconReader::Unget() {
    if (in_.unget()) --consumed_;
}

void LexiconReader::Warn(std::uint16_t id, long number) {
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
        lexicon_.regelliste.push_back(Vgl{std::string(patternLine.substr(start, comma - start)), rule});
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

}  // namespace flexin
