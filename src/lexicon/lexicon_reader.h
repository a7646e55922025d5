// One load of the data file: the file's bytes, the line counter, line buffer
// and progress state live here for the duration of a single LoadLexicon call.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "lexicon/input_bytes.h"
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
        : lexicon_(lexicon), input_(in), feedback_(feedback), strings_(strings) {}

    int Load();
    // The bytes are what the last save recorded writing (flexin.dat.saved).
    void TakeAsSaved() { takenAsSaved_ = true; }
    // The file's bytes, as read.
    std::string_view Bytes() const { return input_.All(); }

    // 1: record read; -1: end of the rule section; 0: end of data or a
    // broken record (reported where the format has a message for it).
    int ReadTextRule();
    int ReadBinaryRule();
    int ReadBinaryVerb();
    // The text form's verbs, one a line, up to the end of the data or to a
    // line too long for the buffer (reported).
    void ReadTextVerbs();

private:
    // A step each time the position passes the next threshold; after every
    // record, so kept inline.
    void ProgressCheck() {
        const auto pos = input_.Position();
        if (pos && *pos >= threshold_) {
            feedback_.StepProgress();
            threshold_ += step_;
        }
    }
    void Finish();
    void Warn(std::uint16_t id, long number);
    // A NUL or a CR inside a line: said for the first such line only, so
    // that a file full of them (UTF-16, say) gives one message, not one a line.
    void NoteStrayControl(long line) {
        if (strayNoted_) return;
        strayNoted_ = true;
        Warn(kStrayControlString, line);
    }
    // A new rule filled from nine affix lines; `consumed` gets the bytes used.
    static std::shared_ptr<Daten> MakeRule(std::uint32_t flags, std::int16_t tableNumber, std::string_view affixText,
                                           std::size_t& consumed);
    // One rule-table entry per comma-separated pattern of the line.
    void AppendPatterns(std::string_view patternLine, const std::shared_ptr<Daten>& rule);

    Lexicon& lexicon_;
    InputBytes input_;
    LoadFeedback& feedback_;
    const StringTable& strings_;

    std::int32_t lineCounter_ = 0;
    bool warned_ = false;
    bool strayNoted_ = false;
    bool takenAsSaved_ = false;
    long step_ = 0;
    long threshold_ = 0;
    std::array<char, kBufferSize> buffer_{};
    std::array<std::string, 3> suffixes_;
    std::string previousVerb_;
};

}  // namespace flexin
