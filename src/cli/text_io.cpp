#include "cli/text_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <istream>
#include <utility>

#include "cli/arguments.h"
#include "cli/console.h"
#include "lexicon/cp1252.h"

namespace flexin::cli {
namespace {

// The most bytes taken from the input at a time.
constexpr std::streamsize kRead = std::streamsize{1} << 16;

UsageError TextRefusal(std::string_view utf8, std::string_view what) {
    return UsageError(
        std::string(what) +
        " is not valid UTF-8 or holds a character that Windows-1252 cannot represent: " + std::string(utf8));
}

// A TAB would shift the columns of `forms`, a CR or LF split a line: no
// verb or word holds one, and the verb list could not store it.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

UsageError ControlRefusal(char c, std::string_view what) {
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    return UsageError(std::string(what) + " holds a control character (" + code + ")");
}

std::string LineName(std::size_t n) { return "input line " + std::to_string(n); }

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

std::string ToCore(std::string_view utf8, std::string_view what) {
    auto text = Utf8ToCp1252(utf8);
    if (!text) throw TextRefusal(utf8, what);
    for (const char c : *text)
        if (IsControl(c)) throw ControlRefusal(c, what);
    return std::move(*text);
}

void CheckWritten(std::ostream& out) {
    // errno still holds the failed write's reason: a failed stream makes no
    // further system calls, and the commands make none while they write.
    if (!out) throw WriteError{{errno != 0 ? errno : EIO, std::generic_category()}};
}

bool InputLines::Fill() {
    lines_.clear();
    next_ = 0;
    while (lines_.empty()) {
        if (ended_ || refusal_) return false;
        // What the stream holds, or one read of the system's: a pipe gives
        // what has come so far rather than waiting for a full buffer.
        std::streambuf& buffer = *in_.rdbuf();
        if (buffer.sgetc() == std::char_traits<char>::eof()) {
            ended_ = true;
            if (pending_.empty()) return false;
        } else {
            // At least the byte sgetc saw; no more than a block, however much is buffered.
            const std::streamsize available = std::clamp<std::streamsize>(buffer.in_avail(), 1, kRead);
            const std::size_t at = pending_.size();
            pending_.resize(at + static_cast<std::size_t>(available));
            pending_.resize(at + static_cast<std::size_t>(buffer.sgetn(pending_.data() + at, available)));
        }
        // Complete lines only, and at the end the last one without LF.
        const std::size_t lf = pending_.rfind('\n');
        const std::size_t complete = ended_ ? pending_.size() : lf == std::string::npos ? 0 : lf + 1;
        if (complete == 0) continue;
        Convert(std::string_view(pending_.data(), complete));
        pending_.erase(0, complete);
    }
    return true;
}

void InputLines::Convert(std::string_view text) {
    // Converted whole, the lines convert as each on its own: a line break
    // is a byte of its own on both sides, and no accent joins one.
    if (auto converted = Utf8ToCp1252(text)) {
        lines_ = std::move(*converted);
    } else {
        // Line by line up to the one that fails.
        std::size_t start = 0;
        for (std::size_t n = number_ + 1; start < text.size() && !refusal_; ++n) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            const std::string_view line = text.substr(start, end - start);
            if (const auto good = Utf8ToCp1252(line)) {
                lines_.append(*good).push_back('\n');
            } else {
                std::string_view shown = line;
                if (!shown.empty() && shown.back() == '\r') shown.remove_suffix(1);
                refusal_ = TextRefusal(shown, LineName(n));
            }
            start = end + 1;
        }
    }
    // Control characters but the line ends (LF, or CR LF): the lines before
    // the first stay.
    std::size_t n = number_ + 1;
    for (std::size_t i = 0, lineStart = 0; i < lines_.size(); ++i) {
        const char c = lines_[i];
        if (!IsControl(c)) continue;
        if (c == '\n') {
            ++n;
            lineStart = i + 1;
            continue;
        }
        if (c == '\r' && (i + 1 == lines_.size() || lines_[i + 1] == '\n')) continue;
        refusal_ = ControlRefusal(c, LineName(n));
        lines_.resize(lineStart);
        break;
    }
}

std::optional<std::string_view> InputLines::Next() {
    if (next_ >= lines_.size() && !Fill()) return std::nullopt;
    std::size_t end = lines_.find('\n', next_);
    if (end == std::string::npos) end = lines_.size();
    std::string_view line = std::string_view(lines_).substr(next_, end - next_);
    next_ = end + 1;
    ++number_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

void InputLines::Finish() const {
    if (refusal_) throw *refusal_;
}

Answers::Answers(std::ostream& out, bool lineBuffered)
    : output_(out), lineBuffered_(lineBuffered), interactive_(!StandardOutputIsRegularFile()) {}

}  // namespace flexin::cli
