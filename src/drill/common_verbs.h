// The common verbs a learner meets first (data/common-verbs.txt, shipped
// beside flexin.dat), ranked by frequency: a drill's scope ready to take.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/vgl.h"

namespace flexin {

// The verbs of the list's UTF-8 text in rank order, each once, Windows-1252;
// «#» starts a comment line, the verbs of a line are separated by spaces.
std::vector<std::string> ParseCommonVerbs(std::string_view utf8);
// The list read from `file`; empty when it cannot be read.
std::vector<std::string> ReadCommonVerbs(const std::filesystem::path& file);

// The first `count` verbs of `ranked` that the lexicon lists.
std::vector<std::string> MostCommonVerbs(const std::vector<std::string>& ranked, const Lexicon& lexicon,
                                         std::size_t count);

}  // namespace flexin
