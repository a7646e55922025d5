// An engine over the shipped data file, showing verbs as the program does.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "lexicon/cp1252.h"
#include "lexicon/pronominal.h"
#include "support/shipped_data.h"

namespace flexin::test {

// One line as the program shows it, all texts UTF-8.
struct ShownLine {
    const char* verb;
    Mode mode;
    const char* window;
    int line;
    const char* expected;
};

// The words of a list in data/ (UTF-8), comments (#) left out.
inline std::vector<std::string> DataList(const char* name) {
    std::ifstream in(std::string(FLEXIN_DATA_DIR) + "/" + name);
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        std::istringstream items(line.substr(0, line.find('#')));
        for (std::string w; items >> w;) words.push_back(w);
    }
    return words;
}

class ShippedEngine : public ::testing::Test {
protected:
    ShippedEngine() : engine_(lexicon_, StringTable()) {
        EXPECT_EQ(LoadShipped(lexicon_), 0);
        engine_.PrepareAuxiliaries();
    }

    // The entry of `verb` (Windows-1252), nullptr when the list lacks it;
    // valid until the next call.
    const Wortarray::Item* Entry(std::string_view verb) const {
        entry_.reset();
        for (const auto& item : lexicon_.verbliste.items())
            if (item.verb == verb) return &entry_.emplace(item);
        return nullptr;
    }
    // Shows `verb` (UTF-8) as if selected in the list, in its default mode;
    // a pronominal infinitive («se parler», «s'en faire») reflexively.
    void Show(const std::string& verb) {
        const std::string v = *Utf8ToCp1252(verb);
        const auto pronominal = ParsePronominal(v);
        const std::string_view infinitive = pronominal ? pronominal->infinitive : std::string_view(v);
        const Wortarray::Item* entry = Entry(infinitive);
        EXPECT_NE(entry, nullptr) << verb << " is not in the verb list";
        if (pronominal)
            engine_.ShowPronominal(infinitive, entry, pronominal->particle);
        else
            engine_.ShowVerb(infinitive, entry);
    }
    // The window's lines, UTF-8, empty ones kept.
    std::vector<std::string> Lines(const char* window) const {
        int tag = 0;
        while (tag < kTenseWindowCount && std::string(kTenseWindows[static_cast<std::size_t>(tag)].name) != window)
            ++tag;
        const std::string& text = engine_.window(tag).text;
        std::vector<std::string> out;
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find("\r\n", start);
            out.push_back(Cp1252ToUtf8(text.substr(start, end - start)));
            if (end == std::string::npos) return out;
            start = end + 2;
        }
    }

    // Each verb shown, then its mode chosen, as a click on the mode would.
    void Check(std::span<const ShownLine> cases) {
        for (const ShownLine& c : cases) {
            Show(c.verb);
            engine_.SetMode(c.mode);
            EXPECT_EQ(engine_.currentMode(), c.mode) << c.verb;
            const std::vector<std::string> lines = Lines(c.window);
            ASSERT_GT(lines.size(), static_cast<std::size_t>(c.line)) << c.verb;
            EXPECT_EQ(lines[static_cast<std::size_t>(c.line)], c.expected) << c.verb << " " << c.window;
        }
    }

    Lexicon lexicon_;
    Engine engine_;
    // What Entry gave last: list entries are read in place.
    mutable std::optional<Wortarray::Item> entry_;
};

}  // namespace flexin::test
