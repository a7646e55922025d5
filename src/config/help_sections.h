// The sections of a help file, read from its own headings, and the search
// over them. Plain C++: the help window shows what these find.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flexin::config {

// A heading of the help file (<h1> or <h2>) that carries an anchor, and
// the text up to the next one. Texts are UTF-8 without tags, entities
// decoded.
struct HelpSection {
    std::string anchor;
    std::string title;
    int level = 2;
    std::string text;
};

// In the order of the file; headings without an anchor belong to the
// section before them.
std::vector<HelpSection> HelpSections(std::string_view html);

// The index of the section with that anchor.
std::optional<std::size_t> SectionIndex(const std::vector<HelpSection>& sections, std::string_view anchor);

// The sections whose title or text holds every word of `query`, letter
// case and accents ignored («Ubersetzung» finds «Übersetzung»), in file
// order; every section for a query without words.
std::vector<std::size_t> SearchSections(const std::vector<HelpSection>& sections, std::string_view query);

}  // namespace flexin::config
