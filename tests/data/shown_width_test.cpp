// What the sentence forms and subjects add to a line, on the shipped verbs
// in every mode: never more than the windows widen by for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sentence_forms.h"
#include "shipped_engine.h"
#include "sweep.h"

namespace flexin::test {
namespace {

// Measures lines in bytes, which are columns because the window texts are Windows-1252, one byte a
// letter. A sampled verb is shown, put in each of the modes it allows, and its composed windows
// then serve as the plain text that RecomposeWindow's lines are held against. ShowVerb and SetMode
// have to come before the windows are read, since both the plain and the recomposed text come from
// the engine's current state.
class ShownWidth : public ShippedEngine {};

TEST_F(ShownWidth, ViewAddsNoMoreThanTheWindowsWidenBy) {
    std::vector<ShownOptions> views;
    for (int form = 0; form < 4; ++form)
        for (int subject = 0; subject < 8; ++subject)
            views.push_back(
                {static_cast<SentenceForm>(form), (subject & 1) != 0, (subject & 2) != 0, (subject & 4) != 0});
    // The widest view is needed: the bound is no looser than the lines.
    int widest = 0;
    const int stride = SweepStride(7, 60);
    for (int i = 0; i < lexicon_.verbliste.count(); i += stride) {
        const Wortarray::Item& entry = lexicon_.verbliste.item(i);
        engine_.ShowVerb(entry.verb, &entry);
        for (const Mode mode : {Mode::Avoir, Mode::Etre, Mode::Reflexive, Mode::Passive}) {
            if (!engine_.commandEnabled(mode)) continue;
            engine_.SetMode(mode);
            for (const ShownOptions& view : views)
                for (int tag = 0; tag < kTenseWindowCount; ++tag) {
                    const std::string& text = engine_.window(tag).text;
                    if (text.empty()) continue;
                    const std::vector<RecomposedLine> lines = RecomposeWindow(engine_, tag, view);
                    std::size_t start = 0;
                    for (const RecomposedLine& line : lines) {
                        const std::size_t end = text.find("\r\n", start);
                        const std::string plain = text.substr(start, end - start);
                        // The step to the next plain line comes before the test for an empty one,
                        // or the two texts would fall out of pace. After the last line start is
                        // npos, so a recomposed line too many would make substr throw.
                        start = end == std::string::npos ? end : end + 2;
                        if (line.text.empty()) continue;
                        // The bound holds for each alternative: «je paie|paye» has one bar, so it
                        // may grow by twice AddedColumns.
                        const auto alternatives = 1 + std::count(plain.begin(), plain.end(), '|');
                        const auto added = static_cast<int>(line.text.size()) - static_cast<int>(plain.size());
                        ASSERT_LE(added, AddedColumns(view) * alternatives)
                            << Cp1252ToUtf8(plain) << " -> " << Cp1252ToUtf8(line.text);
                        // Lines with several alternatives stay out, as their growth can exceed the
                        // bound of a single form.
                        if (alternatives == 1 && added == AddedColumns(view)) widest = std::max(widest, added);
                    }
                }
        }
    }
    EXPECT_EQ(widest, AddedColumns({SentenceForm::NegativeQuestion, true, false, false}));
    EXPECT_EQ(AddedColumns({}), 0);
}

}  // namespace
}  // namespace flexin::test
