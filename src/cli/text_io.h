// The CLI's edge: UTF-8 arguments, input and paths turned into the core's
// Windows-1252 and back, and output written in large blocks.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/arguments.h"

namespace flexin::cli {

// Arguments are UTF-8; the system's own path encoding may differ.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const std::filesystem::path& path);

// Converts one input text; a text Windows-1252 cannot hold, or one with a
// control character (below 0x20, or DEL), is a usage error naming `what`.
std::string ToCore(std::string_view utf8, std::string_view what);

// A write to the output failed; the system's reason, taken at the failure.
struct WriteError {
    std::error_code reason;
};
// Throws WriteError when `out` has failed a write.
void CheckWritten(std::ostream& out);

// Standard input in Windows-1252, a line at a time as it comes: a line is
// handed on as soon as its LF has been read, so that a program that feeds
// one line and waits gets its answer, and memory stays one read and the
// longest line. Lines are converted a read at a time: far cheaper than a
// conversion a line.
class InputLines {
public:
    explicit InputLines(std::istream& in) : in_(in) {}
    // The next line without its LF and a CR before it; nothing at the end,
    // or at a line Windows-1252 cannot hold or that holds a control character.
    std::optional<std::string_view> Next();
    // Whether the next line would wait for input: none is converted or
    // buffered. Where someone waits for each answer, what was answered so
    // far goes out then; a bulk input keeps being answered in blocks.
    bool WouldWait() const { return next_ >= lines_.size() && in_.rdbuf()->in_avail() <= 0; }
    // After the last line: throws the UsageError that names a refused line.
    // Called once the lines before it are answered, so that they are, into
    // a file as into a pipe, however the reads fell.
    void Finish() const;

private:
    // Converts the complete lines of the next read (and at the end the
    // last line without LF); false at the end of the input.
    bool Fill();
    // Converts complete lines into lines_, up to the first refused one.
    void Convert(std::string_view text);

    std::istream& in_;
    // UTF-8 bytes of a line whose LF has not come yet.
    std::string pending_;
    // Converted lines, and where the next one begins.
    std::string lines_;
    std::size_t next_ = 0;
    std::size_t number_ = 0;
    bool ended_ = false;
    // The first line refused; the lines before it are in lines_.
    std::optional<UsageError> refusal_;
};

// Output gathered in one buffer and written in large blocks: a stream
// insert per line costs more than the line.
class BlockOutput {
public:
    explicit BlockOutput(std::ostream& out) : out_(out) { text_.reserve(2 * kBlock); }
    // Where the lines are appended.
    std::string& text() { return text_; }
    // Once a line is complete: writes what is gathered when a block is full.
    void LineDone() {
        if (text_.size() >= kBlock) Flush();
    }
    void Flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
        CheckWritten(out_);
    }
    // Writes what is gathered through to the system at once.
    void Push() {
        Flush();
        out_.flush();
        CheckWritten(out_);
    }

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 16;
    std::ostream& out_;
    std::string text_;
};

// How `forms` and `reverse` write their answers: in blocks into a regular
// file; into a pipe or a terminal, where someone may wait for each answer,
// whatever was answered before the input would wait; after every line with
// --line-buffered.
class Answers {
public:
    Answers(std::ostream& out, bool lineBuffered);
    std::string& text() { return output_.text(); }
    // Once the answer to a line is complete.
    void LineDone(const InputLines& input) {
        if (lineBuffered_ || (interactive_ && input.WouldWait()))
            output_.Push();
        else
            output_.LineDone();
    }
    void Flush() { output_.Flush(); }

private:
    BlockOutput output_;
    bool lineBuffered_;
    bool interactive_;
};

}  // namespace flexin::cli
