#include <stdexcept>

#include "cli/arguments.h"
#include "cli/line_ipa.h"
#include "pronunciation/pronouncer.h"

namespace flexin::cli {

struct LineIpa::Reader {
    FrenchPhonemizer phonemizer;
    Pronouncer pronouncer{phonemizer, Respellings::Shipped()};
};

// As a usage error, so that it is said before any output.
LineIpa::LineIpa() try : reader_(std::make_unique<Reader>()) {
} catch (const std::runtime_error& e) {
    throw UsageError(std::string("pronunciation not available: ") + e.what());
}

LineIpa::~LineIpa() = default;

std::string LineIpa::Of(std::string_view line) {
    LinePronunciation said = reader_->pronouncer.Pronounce(line);
    foreignLines_ += said.foreignVoice;
    return std::move(said.ipa);
}

}  // namespace flexin::cli
