#include "lookup/typed_verb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <vector>

#include "lexicon/collation.h"
#include "lexicon/cp1252.h"
#include "lexicon/vgl.h"
#include "support/shipped_data.h"

namespace flexin {
namespace {

std::string U(const char* utf8) { return Utf8ToCp1252(utf8).value(); }

TEST(FoldTyped, CaseAccentsLigaturesSpaces) {
    const struct {
        const char* typed;
        const char* folded;
    } cases[] = {
        {"\xC3\x8ATRE", "etre"},  // ÊTRE
        {"  Parler ", "parler"},
        {"\xC5\x92uvrer", "oeuvrer"},  // Œuvrer
        {"c\xC3\xA6sarienne", "caesarienne"},
        {"\xC3\x86", "ae"},
        {"Ha\xC3\x8Fr", "hair"},
        {"entr'ouvrir", "entr'ouvrir"},  // apostrophes and hyphens count
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldTyped(U(c.typed)), c.folded) << c.typed;
}

// Typing a byte finds the verbs that sort with it, but for these bytes,
// where the two foldings differ on purpose: the sort key must keep every
// saved list's order, typing follows what a learner writes.
TEST(FoldTyped, AgreesWithTheSortKeyButWhereListed) {
    struct Difference {
        std::string_view bytes;
        char sortsAs;
        const char* typedAs;  // nullptr: kept as typed
    };
    const Difference differences[] = {
        {"\x8A\x9A", ' ', "s"},              // Š š
        {"\x8C\x9C", ' ', "oe"},             // Œ œ: œuvrer sorts first, oeuvrer finds it
        {"\x8E\x9E", ' ', "z"},              // Ž ž
        {"\x9F", ' ', "y"},                  // Ÿ
        {"\xC6\xE6", 'a', "ae"},             // Æ æ
        {"\xD0\xF0\xDE\xFE", 'd', nullptr},  // Ð ð Þ þ, no letters of French
        {"\xD7\xF7", ' ', nullptr},          // × ÷
        {"\xDF", 's', nullptr},              // ß
    };
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string typed(1, static_cast<char>(b));
        const char key = static_cast<char>(Fold(static_cast<std::uint8_t>(b)));
        const auto listed = std::find_if(std::begin(differences), std::end(differences),
                                         [&typed](const Difference& d) { return d.bytes.find(typed) != d.bytes.npos; });
        if (listed != std::end(differences)) {
            EXPECT_EQ(key, listed->sortsAs);
            EXPECT_EQ(FoldTyped(typed), listed->typedAs ? listed->typedAs : typed);
        } else if (b >= 0x80 && b < 0xC0) {
            // Signs and unassigned bytes: sorted as a space, typed as they are.
            EXPECT_EQ(key, ' ');
            EXPECT_EQ(FoldTyped(typed), typed);
        } else {
            EXPECT_EQ(FoldTyped(typed), FoldTyped(std::string(1, key)));
        }
    }
}

class TypedVerbTest : public ::testing::Test {
protected:
    TypedVerbTest() {
        // Collation order, as the list keeps it (œ sorts first).
        for (const char* v : {"\xC5\x93uvrer", "aller", "asseoir", "\xC3\xAAtre", "laver", "manger", "parler",
                              "p\xC3\xA9"
                              "cher",
                              "p\xC3\xAA"
                              "cher",
                              "souvenir"})
            list_.append(U(v), {});
    }
    Wortarray list_;
};

TEST_F(TypedVerbTest, Resolve) {
    const struct {
        const char* typed;
        const char* verb;
        const char* entry;  // nullptr: none
        bool folded;
        bool pronominal;
        bool particle;
    } cases[] = {
        {"\xC3\xAAtre", "\xC3\xAAtre", "\xC3\xAAtre", false, false, false},  // an entry as it stands
        {"etre", "\xC3\xAAtre", "\xC3\xAAtre", true, false, false},
        {"Etre", "\xC3\xAAtre", "\xC3\xAAtre", true, false, false},
        {"\xC3\x8ATRE", "\xC3\xAAtre", "\xC3\xAAtre", true, false, false},
        {"Parler", "parler", "parler", true, false, false},
        {"manger ", "manger", "manger", true, false, false},
        {"oeuvrer", "\xC5\x93uvrer", "\xC5\x93uvrer", true, false, false},
        // pécher and pêcher both fold to pecher: no single entry, the text as typed.
        {"pecher", "pecher", nullptr, false, false, false},
        {"chanter", "chanter", nullptr, false, false, false},
        {"se laver", "laver", "laver", false, true, false},
        {"s'asseoir", "asseoir", "asseoir", false, true, false},
        {" se souvenir ", "souvenir", "souvenir", false, true, false},
        {"s'en aller", "aller", "aller", false, true, true},
        {"se Laver", "laver", "laver", true, true, false},
        // The pronoun's case is forgiven like the verb's: never «je Se lave».
        {"Se Laver", "laver", "laver", true, true, false},
        {"SE LAVER", "laver", "laver", true, true, false},
        {"S'asseoir", "asseoir", "asseoir", false, true, false},
        {"S'En aller", "aller", "aller", false, true, true},
        {"Se chanter", "chanter", nullptr, false, true, false},
        {"se chanter", "chanter", nullptr, false, true, false},  // unknown: conjugated by its rule
        {"", "", nullptr, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedVerb t = ResolveTypedVerb(list_, U(c.typed));
        EXPECT_EQ(t.verb, U(c.verb));
        EXPECT_EQ(t.entry >= 0 ? list_.verb(t.entry) : "-", c.entry ? U(c.entry) : "-");
        EXPECT_EQ(t.folded, c.folded);
        EXPECT_EQ(t.pronominal, c.pronominal);
        EXPECT_EQ(t.particle != nullptr, c.particle);
    }
    EXPECT_EQ(ResolveTypedVerb(Wortarray{}, "etre").entry, -1);

    // A reverse-lookup result is in rule order: an entry the binary search
    // misses is still the entry typed, not a folded find.
    Wortarray ruleOrder;
    for (const char* v : {"parler", "zz", "aimer"}) ruleOrder.append(v, {});
    const TypedVerb t = ResolveTypedVerb(ruleOrder, "aimer");
    EXPECT_EQ(t.entry, 2);
    EXPECT_FALSE(t.folded);
}

// The index finds what folding every verb finds: on the shipped verbs, with
// verbs of the same folding and spellings of none added, each verb and each
// other way of typing it.
TEST(FoldedIndex, AgreesWithTheScanOnTheShippedVerbs) {
    Lexicon lexicon;
    ASSERT_EQ(test::LoadShipped(lexicon), 0);
    Wortarray& list = lexicon.verbliste;
    // Œuvrer and oeuvrer, pécher and pêcher fold alike; the index does not
    // rely on the list's order.
    for (const char* v : {"oeuvrer",
                          "P\xC3\xA9"
                          "cher",
                          "a b", "entr'ouvrir", "\xC3\x86gir"})
        list.append(U(v), {});
    const FoldedIndex index(list);

    std::map<std::string, std::vector<int>> byFolding;
    std::map<std::string, int> firstEntry;
    for (int i = 0; i < list.count(); ++i) {
        byFolding[FoldTyped(list.verb(i))].push_back(i);
        firstEntry.try_emplace(std::string(list.verb(i)), i);
    }
    for (int i = 0; i < list.count(); ++i) {
        const std::string verb(list.verb(i));
        SCOPED_TRACE(verb);
        std::string upper = verb;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
        EXPECT_EQ(index.Find(list, FoldTyped(verb)), byFolding[FoldTyped(verb)]);
        EXPECT_EQ(index.Find(list, FoldTyped(upper)), byFolding[FoldTyped(verb)]);
        EXPECT_EQ(index.FindVerb(list, verb), firstEntry[verb]);
        EXPECT_EQ(index.FindVerb(list, upper), firstEntry.contains(upper) ? firstEntry[upper] : -1);
    }
    for (const char* typed : {"pecher", "oeuvrer", "xyz", "parle", "a  b"}) {
        SCOPED_TRACE(typed);
        const std::string folded = FoldTyped(U(typed));
        EXPECT_EQ(index.Find(list, folded), byFolding.contains(folded) ? byFolding[folded] : std::vector<int>{});
    }
    EXPECT_TRUE(FoldedIndex(Wortarray{}).Find(Wortarray{}, "etre").empty());
    EXPECT_EQ(FoldedIndex(Wortarray{}).FindVerb(Wortarray{}, "etre"), -1);
}

}  // namespace
}  // namespace flexin
