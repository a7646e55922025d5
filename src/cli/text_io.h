// The CLI's edge: UTF-8 arguments, input and paths turned into the core's
// Windows-1252 and back, and output written in large blocks.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <ostream>
#include <string>
#include <string_view>

namespace flexin::cli {

// Arguments are UTF-8; the system's own path encoding may differ.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const std::filesystem::path& path);

// Converts one input text; a text Windows-1252 cannot hold is a usage
// error naming `what`.
std::string ToCore(std::string_view utf8, std::string_view what);

// Standard input in Windows-1252, its lines as they were.
std::string ReadInput(std::istream& in);

// Calls f with each line of `text` and its number, without its "\n" and a
// "\r" before it.
template <class F>
void ForEachLine(std::string_view text, F&& f) {
    for (std::size_t start = 0, n = 1; start < text.size(); ++n) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        f(line, n);
    }
}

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
    }

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 16;
    std::ostream& out_;
    std::string text_;
};

}  // namespace flexin::cli
