// LoadLexicon on arbitrary bytes, in either form, from memory, from a file
// and from a stream that hands them out a few at a time; whatever was read
// must also format for saving, and what the saver accepts must load back in
// full.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>

#include "lexicon/loader.h"
#include "lexicon/saver.h"

namespace {

class NoFeedback : public flexin::LoadFeedback {
public:
    void ShowWarning(const std::string& message) override {
        if (message.size() > 255) __builtin_trap();
    }
    void StepProgress() override {}
};

// Gives its bytes a few at a time and cannot seek, like a pipe.
class TrickleBuffer : public std::streambuf {
public:
    explicit TrickleBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

protected:
    int_type underflow() override {
        if (next_ >= bytes_.size()) return traits_type::eof();
        char* begin = bytes_.data() + next_;
        next_ = std::min(next_ + 5, bytes_.size());
        setg(begin, begin, bytes_.data() + next_);
        return traits_type::to_int_type(*begin);
    }

private:
    std::string bytes_;
    std::size_t next_ = 0;
};

// A folder of this process's own: fuzzing with several jobs runs one
// process each, and a shared file would change under another's load.
class ProcessFolder {
public:
    ProcessFolder()
        : path_(std::filesystem::temp_directory_path() / ("flexin-fuzz-load-lexicon-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ProcessFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& Directory() {
    static const ProcessFolder folder;
    return folder.path();
}

// What the saver accepts loads back no shorter: every verb, every rule entry.
void CheckSavedLoadsBack(const flexin::Lexicon& lexicon, const std::string& text) {
    for (const auto& entry : lexicon.regelliste)
        if (!flexin::RuleBlockReadable(entry, lexicon.regelliste)) return;
    for (const auto& item : lexicon.verbliste.items())
        if (!flexin::VerbLineReadable(item.verb, item.wort)) return;
    NoFeedback feedback;
    flexin::Lexicon again;
    std::istringstream in(text);
    flexin::LoadLexicon(again, in, feedback, flexin::StringTable{});
    if (again.verbliste.count() != lexicon.verbliste.count() || again.regelliste.size() < lexicon.regelliste.size())
        __builtin_trap();
}

void Check(const flexin::Lexicon& lexicon) {
    for (const auto& item : lexicon.verbliste.items())
        if (static_cast<std::int64_t>(item.verb.size()) > lexicon.maxVerbLength) __builtin_trap();
    CheckSavedLoadsBack(lexicon, flexin::FormatLexicon(lexicon));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const flexin::StringTable strings;
    NoFeedback feedback;

    flexin::Lexicon fromMemory;
    std::istringstream in(bytes);
    flexin::LoadLexicon(fromMemory, in, feedback, strings);
    Check(fromMemory);

    std::ofstream(Directory() / "flexin.dat", std::ios::binary | std::ios::trunc) << bytes;
    flexin::Lexicon fromFile;
    flexin::LoadLexicon(fromFile, Directory(), feedback, strings);
    Check(fromFile);
    if (fromFile.verbliste != fromMemory.verbliste || fromFile.regelliste.size() != fromMemory.regelliste.size())
        __builtin_trap();

    // Only the progress steps may differ for a stream of unknown size.
    TrickleBuffer trickle(bytes);
    std::istream trickling(&trickle);
    flexin::Lexicon fromPipe;
    flexin::LoadLexicon(fromPipe, trickling, feedback, strings);
    if (fromPipe.verbliste != fromMemory.verbliste || fromPipe.regelliste.size() != fromMemory.regelliste.size())
        __builtin_trap();
    return 0;
}
