// The respelling table: its format, and which words of a line it respells.
#include "pronunciation/respellings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "lexicon/cp1252.h"

namespace flexin {
namespace {

// The table works on Windows-1252 text, while the cases are written in UTF-8, so this converts on
// the way in and back. The line must exist in Windows-1252, since the conversion's result is
// dereferenced unchecked.
std::string Applied(const Respellings& table, const std::string& utf8Line) {
    return Cp1252ToUtf8(table.Apply(*Utf8ToCp1252(utf8Line)));
}

TEST(Respellings, RespellWordsBeginningsAndEndings) {
    // A star stands for the part of the word that is kept: with *rrent, «démarrent» keeps «déma»
    // and gains «rre». That line ends in CRLF on purpose, as a carriage return left in the
    // respelling would fail the exact comparison.
    const Respellings table = Respellings::Parse(
        "# a comment\n"
        "\n"
        "ils convient\tils convie\n"
        "*rrent\t*rre\r\n"
        "authent*\tautent*\n"
        "sied\tsié\n"
        "*ssieds\t*ssiés\n");
    // Apostrophe, hyphen and bar all bound a word here, so «assieds» is found in
    // «j'assieds|assois» and the bar survives.
    const struct {
        const char* line;
        const char* respelled;
    } cases[] = {
        {"ils démarrent", "ils démarre"},
        {"qu'ils démarrent", "qu'ils démarre"},
        {"ils convient", "ils convie"},
        {"qu'ils convient", "qu'ils convie"},
        {"il convient", "il convient"},          // convenir, read right
        {"ils se convient", "ils se convient"},  // the key's words follow each other
        {"il sied", "il sié"},
        {"il messied", "il messied"},  // a whole word only
        {"assieds-toi", "assiés-toi"},
        {"je m'assieds", "je m'assiés"},
        {"j'assieds|assois", "j'assiés|assois"},
        {"authentifions", "autentifions"},
        {"nous authentifions", "nous autentifions"},
        {"inauthentique", "inauthentique"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Applied(table, c.line), c.respelled) << c.line;
}

TEST(Respellings, FirstEntryThatMatchesWins) {
    // Both entries fit «convient». The order of the table decides, not the closer match: *ient
    // keeps «conv» and gives «convia», where the second entry would give «convie».
    const Respellings table = Respellings::Parse("*ient\t*ia\nconvient\tconvie\n");
    EXPECT_EQ(Applied(table, "il convient"), "il convia");
}

TEST(Respellings, KeyWordsMatchInTheirOrder) {
    const Respelling entry{Respelling::Part::Words, "ils convient", "ils convie"};
    EXPECT_TRUE(Respellings::MatchesIn(entry, "qu'ils convient"));
    EXPECT_FALSE(Respellings::MatchesIn(entry, "il convient"));
    EXPECT_FALSE(Respellings::MatchesIn(entry, "ils se convient"));
    EXPECT_FALSE(Respellings::MatchesIn(entry, "ils convientx"));
}

TEST(Respellings, RefuseMalformedLinesByNumber) {
    const char* const bad[] = {
        "# fine\nno tab here\n",
        "# fine\nthree\tparts\there\n",
        "# fine\n\tempty spelling\n",
        "# fine\n*half\twhole\n",
        "# fine\nst*em\tst*em\n",
        "# fine\n*two words\t*two mots\n",
        "# fine\nils  convient\tils convie\n",
        "# fine\n\xE2\x80\xBF\tnot Windows-1252\n",
    };
    for (const char* text : bad) {
        // Only std::invalid_argument passes; a normal return reaches ADD_FAILURE.
        try {
            Respellings::Parse(text);
            ADD_FAILURE() << text << " parsed";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("line 2:"), std::string::npos) << e.what();
        }
    }
}

TEST(Respellings, ShippedTableParses) { EXPECT_FALSE(Respellings::Shipped().entries().empty()); }

}  // namespace
}  // namespace flexin
