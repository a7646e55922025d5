// Load feedback for tests that load data files: one that takes no notice,
// one that keeps what it was told.
#pragma once

#include <string>
#include <vector>

#include "lexicon/loader.h"

namespace flexin::test {

struct QuietFeedback : LoadFeedback {
    void ShowWarning(const std::string&) override {}
    void StepProgress() override {}
};

struct RecordingFeedback : LoadFeedback {
    std::vector<std::string> warnings;
    int steps = 0;
    void ShowWarning(const std::string& message) override { warnings.push_back(message); }
    void StepProgress() override { ++steps; }
};

}  // namespace flexin::test
