#include "cli/text_io.h"

#include <istream>
#include <utility>

#include "cli/arguments.h"
#include "lexicon/cp1252.h"

namespace flexin::cli {
namespace {

[[noreturn]] void RefuseText(std::string_view utf8, std::string_view what) {
    throw UsageError(
        std::string(what) +
        " is not valid UTF-8 or holds a character that Windows-1252 cannot represent: " + std::string(utf8));
}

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
    if (!text) RefuseText(utf8, what);
    return std::move(*text);
}

std::string ReadInput(std::istream& in) {
    // Read whole, then convert at once: far cheaper than a getline and a
    // conversion a line.
    std::string all;
    constexpr std::size_t kChunk = std::size_t{1} << 16;
    for (std::size_t got = kChunk; got == kChunk;) {
        const std::size_t at = all.size();
        all.resize(at + kChunk);
        in.read(all.data() + at, static_cast<std::streamsize>(kChunk));
        got = static_cast<std::size_t>(in.gcount());
        all.resize(at + got);
    }
    // Converted whole, the lines convert as each on its own: a line break
    // is a byte of its own on both sides, and no accent joins one.
    if (auto whole = Utf8ToCp1252(all)) return std::move(*whole);
    // So the whole fails where a line fails on its own: name that line.
    // Most inputs have hundreds of thousands of lines, so the name is only
    // made for the message.
    ForEachLine(all, [](std::string_view line, std::size_t n) {
        if (!Utf8ToCp1252(line)) RefuseText(line, "input line " + std::to_string(n));
    });
    RefuseText(all, "the input");
}

}  // namespace flexin::cli
