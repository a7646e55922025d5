#include "lexicon/wort.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace flexin {
namespace {

std::vector<Wortarray::Item> Snapshot(const Wortarray& list) {
    std::vector<Wortarray::Item> out;
    for (const auto& item : list.items()) out.push_back(item);
    return out;
}

// A list sharing its entries with another still acts as a list of copies:
// a change through either side leaves the other as it was.
TEST(Wortarray, SharedEntriesChangeOnOneSideOnly) {
    const struct {
        const char* what;
        std::function<void(Wortarray&)> edit;
    } edits[] = {
        {"translation", [](Wortarray& l) { l.wort(1).translation = "x"; }},
        {"attributes", [](Wortarray& l) { l.wort(0).attributes = 7; }},
        {"rename", [](Wortarray& l) { l.setVerb(1, "zoner"); }},
        {"remove", [](Wortarray& l) { EXPECT_EQ(l.remove(1).translation, "singen"); }},
        {"insert", [](Wortarray& l) { l.insert(0, "abaisser", {}); }},
        {"clear", [](Wortarray& l) { l.clear(); }},
    };
    for (const auto& e : edits) {
        for (const bool editSource : {true, false}) {
            Wortarray source;
            source.append("aimer", {1, "lieben"});
            source.append("chanter", {1, "singen"});
            Wortarray shared;
            for (int i = 0; i < source.count(); ++i) shared.appendShared(source, i);
            ASSERT_EQ(shared, source);
            const auto before = Snapshot(source);

            Wortarray expected = editSource ? source : shared;  // a copy, edited as a plain list would be
            Wortarray& edited = editSource ? source : shared;
            e.edit(edited);
            EXPECT_EQ(Snapshot(editSource ? shared : source), before) << e.what << " " << editSource;
            EXPECT_NE(Snapshot(edited), before) << e.what << " " << editSource;
            e.edit(expected);
            EXPECT_EQ(Snapshot(edited), Snapshot(expected)) << e.what << " " << editSource;
        }
    }
}

TEST(Wortarray, EqualityComparesEntries) {
    Wortarray a, b;
    a.append("aimer", {1, "lieben"});
    b.append("aimer", {1, "lieben"});
    EXPECT_EQ(a, b);
    b.wort(0).translation.reset();
    EXPECT_NE(a, b);
    b.wort(0).translation = "lieben";
    b.append("finir", {});
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace flexin
