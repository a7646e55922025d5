// One load of the data file: the line counter, line buffer and progress
// state live here for the duration of a single LoadLexicon call.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon/loader.h"

namespace flexin {

// Character of a packed symbol code 0x00..0x5F of the binary form.
char DecodeSymbol(std::uint8_t code);

class LexiconReader {
public:
    static constexpr std::size_t kBufferSize = 1024;
    // Longest verb of the binary form, suffix included.
    static constexpr std::size_t kMaxBinaryVerb = 83;

    LexiconReader(Lexicon& lexicon, std::istream& in, LoadFeedback& feedback, const StringTable& strings)
        : lexicon_(lexicon), in_(in), feedback_(feedback), strings_(strings) {}

    int Load();

    // 1: record read; -1: end of the rule section; 0: end of data or a
    // broken record (reported where the format has a message for it).
    int ReadTextRule();
    int ReadTextVerb();
    int ReadBinaryRule();
    int ReadBinaryVerb();

private:
    void ProgressCheck();
    void Finish();
    // Read position, as a stream reports it: unknown once a read has failed
    // or hit the end.
    std::optional<long> Position() const;
    // getline into the buffer at `offset`; the stored length, or nothing.
    std::optional<std::size_t> ReadLine(std::size_t offset);
    // After ReadLine gave nothing: a line with no LF within the buffer, not the end of the file.
    bool LineTooLong() const { return in_.fail() && !in_.eof(); }
    int Get();
    void Unget();
    void Warn(std::uint16_t id, long number);
    // A new rule filled from nine affix lines; `consumed` gets the bytes used.
    static std::shared_ptr<Daten> MakeRule(std::uint32_t flags, std::int16_t tableNumber,
                                           std::string_view affixText, std::size_t& consumed);
    // One rule-table entry per comma-separated pattern of the line.
    void AppendPatterns(std::string_view patternLine, const std::shared_ptr<Daten>& rule);

    Lexicon& lexicon_;
    std::istream& in_;
    LoadFeedback& feedback_;
    const StringTable& strings_;

    std::int32_t lineCounter_ = 0;
    long consumed_ = 0;
    long step_ = 0;
    long threshold_ = 0;
    std::array<char, kBufferSize> buffer_{};
    std::array<std::string, 3> suffixes_;
    std::string previousVerb_;
};

}  // namespace flexin
