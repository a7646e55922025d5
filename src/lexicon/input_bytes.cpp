#include "lexicon/input_bytes.h"

namespace flexin {

InputBytes::InputBytes(std::istream& in) {
    in.clear();
    in.seekg(0, std::ios::end);
    streamSize_ = static_cast<long>(in.tellg());
    in.clear();
    in.seekg(0, std::ios::beg);
    in.clear();
    std::string bytes;
    if (streamSize_ > 0) bytes.reserve(static_cast<std::size_t>(streamSize_));
    // No more at a time than the stream holds buffered, so that only peek
    // refills it: a read error (istream::read would count nothing of a read
    // it breaks) keeps the bytes before it, as the reading line by line did.
    char load[8192];
    while (in.peek() != std::istream::traits_type::eof()) {
        in.read(load, std::clamp<std::streamsize>(in.rdbuf()->in_avail(), 1, sizeof load));
        bytes.append(load, static_cast<std::size_t>(in.gcount()));
    }
    shared_ = std::make_shared<const std::string>(std::move(bytes));
    bytes_ = *shared_;
    readError_ = in.bad();
    nul_ = std::min(bytes_.find('\0'), bytes_.size());
}

int InputBytes::Get() {
    if (Good() && next_ < bytes_.size()) return static_cast<unsigned char>(bytes_[next_++]);
    if (Good()) HitEnd();
    failed_ = true;
    return std::istream::traits_type::eof();
}

std::string_view InputBytes::Read(std::size_t count) {
    if (!Good()) {
        failed_ = true;
        return {};
    }
    const std::string_view read = std::string_view(bytes_).substr(next_, count);
    next_ += read.size();
    if (read.size() < count) {
        HitEnd();
        failed_ = true;
    }
    return read;
}

std::optional<std::string_view> InputBytes::ReadLineWithoutLf(std::size_t capacity) {
    if (Good()) {
        if (BytesLeft() >= capacity) {
            // The buffer is full and the line goes on.
            next_ += capacity - 1;
        } else {
            // The last line, unless the bytes end in a read error.
            const char* const start = bytes_.data() + next_;
            const std::size_t left = BytesLeft();
            const std::size_t nul = NulFrom(next_) - next_;
            next_ = bytes_.size();
            HitEnd();
            if (left > 0 && !failed_) {
                lineHadNul_ = nul < left;
                unterminated_ = true;
                return std::string_view(start, std::min(left, nul));
            }
        }
    }
    failed_ = true;
    return std::nullopt;
}

}  // namespace flexin
