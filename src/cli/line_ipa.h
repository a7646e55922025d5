// The IPA that conjugate --ipa writes beside each line. Not every build has
// pronunciation: Debian has no libespeak-ng for the Windows cross-build,
// which links line_ipa_unavailable.cpp instead of line_ipa_espeak.cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace flexin::cli {

class LineIpa {
public:
    // Throws UsageError where this build has no pronunciation or espeak-ng
    // cannot start, so before any output.
    LineIpa();
    ~LineIpa();
    LineIpa(const LineIpa&) = delete;
    LineIpa& operator=(const LineIpa&) = delete;

    // The UTF-8 IPA of a window line (Windows-1252); empty when the line
    // says nothing, or when a word of it would be read by another
    // language's voice, which foreignLines() counts.
    std::string Of(std::string_view line);
    int foreignLines() const { return foreignLines_; }

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
    int foreignLines_ = 0;
};

}  // namespace flexin::cli
