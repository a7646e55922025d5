// The bytes of a data file, taken from its stream in one go and then read
// through calls that end, fail and report their position exactly as the
// same calls on the stream would: the reader's messages and progress steps
// depend on just where a read hits the end, fails or is cut off.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace flexin {

class InputBytes {
public:
    // Everything from the start of the stream (from the read position of
    // one that cannot seek) up to its end or to a read error.
    explicit InputBytes(std::istream& in);

    // The size the stream gave before the reading, -1 when it cannot seek.
    long StreamSize() const { return streamSize_; }
    // Bytes from the read position on.
    std::size_t BytesLeft() const { return bytes_.size() - next_; }
    // Lines from the read position on, an unterminated last one counted.
    std::size_t LinesLeft() const {
        const auto from = bytes_.begin() + static_cast<std::ptrdiff_t>(next_);
        return static_cast<std::size_t>(std::count(from, bytes_.end(), '\n')) + 1;
    }

    // The next byte as istream::get gives it: eof at the end.
    int Get();
    // Puts back the byte the last Get gave.
    void Unget() { --next_; }
    // Up to `count` bytes, fewer at the end (istream::read).
    std::string_view Read(std::size_t count);

    // A line as istream::getline reads it into a buffer of `capacity` bytes,
    // without its LF; nothing at the end, or when no LF comes within the
    // `capacity - 1` bytes that fit. Its text ends at a NUL byte, as the
    // stored C string would (LineHadNul says so).
    std::optional<std::string_view> ReadLine(std::size_t capacity) {
        const char* const start = bytes_.data() + next_;
        // The bytes that fit and the one after them, which may be the LF.
        const void* lf = Good() ? std::memchr(start, '\n', std::min(BytesLeft(), capacity)) : nullptr;
        if (!lf) return ReadLineWithoutLf(capacity);
        const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
        const std::size_t nul = NulFrom(next_) - next_;
        lineHadNul_ = nul < length;
        const std::size_t text = std::min(length, nul);
        next_ += length + 1;
        return std::string_view(start, text);
    }
    // After ReadLine gave nothing: a line too long for the buffer or a read
    // error, not the end of the file.
    bool LineTooLong() const { return failed_ && !ended_; }
    // The last line ReadLine gave held a NUL, which cut its text short.
    bool LineHadNul() const { return lineHadNul_; }
    // ReadLine gave the last line of the bytes, which no LF ends: a file cut
    // short, since every line the saver writes ends in CR LF.
    bool Unterminated() const { return unterminated_; }
    // Every byte taken from the stream.
    std::string_view All() const { return bytes_; }
    // The same bytes, to be kept beyond the reading (Wortarray::ShareText).
    const std::shared_ptr<const std::string>& Shared() const { return shared_; }

    // The read position, unknown once a read has failed or hit the end.
    std::optional<long> Position() const {
        if (!Good()) return std::nullopt;
        return static_cast<long>(next_);
    }

private:
    bool Good() const { return !failed_ && !ended_; }
    // A read that wants bytes beyond the last meets the end of the file, or
    // the read error that cut the bytes short.
    void HitEnd() { (readError_ ? failed_ : ended_) = true; }
    // The rest of ReadLine: no LF within `capacity` bytes, or no read left.
    std::optional<std::string_view> ReadLineWithoutLf(std::size_t capacity);
    // The first NUL at or after `from`, the end of the bytes for none. Files
    // hold none or few, so one search serves every line up to the next.
    std::size_t NulFrom(std::size_t from) {
        if (nul_ < from) nul_ = std::min(bytes_.find('\0', from), bytes_.size());
        return nul_;
    }

    long streamSize_ = -1;
    std::shared_ptr<const std::string> shared_;
    std::string_view bytes_;
    std::size_t next_ = 0;
    // A NUL at or after a position already read, with none between.
    std::size_t nul_ = 0;
    // The stream broke off with an error instead of reaching its end.
    bool readError_ = false;
    // The stream's eofbit and failbit.
    bool ended_ = false;
    bool failed_ = false;
    bool lineHadNul_ = false;
    bool unterminated_ = false;
};

}  // namespace flexin
