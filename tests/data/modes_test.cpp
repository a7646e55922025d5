// Each mode a learner opens on the shipped verbs shows only forms French
// has: agreement, persons, windows and the modes offered.
#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "lexicon/attributes.h"
#include "shipped_engine.h"

namespace flexin {
namespace {

using Strings = std::vector<std::string>;

// Fixture for checks on the conjugation windows of shipped verbs. A test shows a verb, may switch
// the mode, and then reads windows, the current mode or the translation from the same engine. That
// state carries over from one verb to the next, so the order of Show, SetMode and the reads
// matters. Listed supplies verbs from a data file after checking their attribute bit, and
// CheckWindows runs tables that compare complete windows.
class LearnerModes : public test::ShippedEngine {
protected:
    // The verbs of a list in data/, each an entry carrying `bit`.
    Strings Listed(const char* list, std::uint16_t bit) const {
        // The list is read as UTF-8 while entries are looked up in Windows-1252, hence the
        // conversion before Entry. Expectations here are non-fatal because gtest's ASSERT macros
        // need a function returning void; a bad entry is reported and the list is still returned.
        const Strings verbs = test::DataList(list);
        EXPECT_FALSE(verbs.empty()) << list;
        for (const std::string& verb : verbs) {
            const Wortarray::Item* entry = Entry(*Utf8ToCp1252(verb));
            // The null test comes first, so a listed verb without an entry is reported as a
            // failure instead of being dereferenced.
            EXPECT_TRUE(entry && (entry->wort.attributes & bit)) << list << ": " << verb;
        }
        return verbs;
    }

    // A whole window of a verb shown in a mode, as a click on it would.
    struct ShownWindow {
        // May be typed with its pronoun, as in "s'agir" or "se mourir", or plain, as in "mourir".
        const char* verb;
        Mode mode;
        const char* window;
        // The expected lines from top to bottom, with an empty string where the verb lacks that
        // person. The vectors are compared whole, so a missing or extra line fails just as a wrong
        // form does.
        Strings lines;
    };
    // Shows each verb before setting its mode, since the modes on offer depend on the verb, and
    // then compares the named window line by line.
    void CheckWindows(std::span<const ShownWindow> cases) {
        for (const ShownWindow& c : cases) {
            Show(c.verb);
            engine_.SetMode(c.mode);
            // Fatal, because lines read in another mode would only produce misleading differences.
            // It leaves this helper at the first such case, so the remaining rows of the table are
            // not checked.
            ASSERT_EQ(engine_.currentMode(), c.mode) << c.verb;
            EXPECT_EQ(Lines(c.window), c.lines) << c.verb << " " << c.window;
        }
    }
};

// «se» as the indirect object: nothing the participle could agree with.
TEST_F(LearnerModes, IndirectReflexiveParticiplesDoNotAgree) {
    // The number is the zero-based line in the window: in a six-person tense 3 is the nous form
    // and 5 the ils form, while 0 in "FPpas" is the form with the auxiliary, "s'étant parlé".
    const test::ShownLine cases[] = {
        {"se parler", Mode::Reflexive, "FIpasc", 3, "nous nous sommes parlé"},
        {"se parler", Mode::Reflexive, "FIpasc", 5, "ils se sont parlé"},
        {"se parler", Mode::Reflexive, "FPpas", 0, "s'étant parlé"},
        {"se nuire", Mode::Reflexive, "FSpas", 5, "qu'ils se soient nui"},
        {"se succéder", Mode::Reflexive, "FIplus", 5, "ils s'étaient succédé"},
        {"se plaire", Mode::Reflexive, "FCpas1", 4, "vous vous seriez plu"},
        {"s'en faire", Mode::Reflexive, "FIpasc", 3, "nous nous en sommes fait"},
        {"s'en vouloir", Mode::Reflexive, "FIpasc", 5, "ils s'en sont voulu"},
        // «se» the direct object, or a direct object possible: agreement.
        {"se laver", Mode::Reflexive, "FIpasc", 5, "ils se sont lavés"},
        {"se lever", Mode::Reflexive, "FIpasc", 3, "nous nous sommes levés"},
        {"s'écrire", Mode::Reflexive, "FIpasc", 5, "ils se sont écrits"},
        {"se faire", Mode::Reflexive, "FIpasc", 5, "ils se sont faits"},
        {"s'en aller", Mode::Reflexive, "FIpasc", 5, "ils s'en sont allés"},
        // The other modes of the same verbs still agree.
        {"parler", Mode::Passive, "FIpre", 5, "ils sont parlés"},
        {"convenir", Mode::Etre, "FIpasc", 5, "ils sont convenus"},
    };
    Check(cases);
}

// Applies the rule of the table above to the whole data list. The participle is taken from a form
// that has no person and must then end every line of the compound tense unchanged.
TEST_F(LearnerModes, EveryListedIndirectReflexiveVerbIsInvariable) {
    for (const std::string& verb : Listed("indirect-reflexive-verbs.txt", kAttrIndirectReflexive)) {
        Show(verb);
        engine_.SetMode(Mode::Reflexive);
        // Without this check a verb that refused the reflexive mode would be compared in some
        // other mode, where agreement may be right.
        ASSERT_EQ(engine_.currentMode(), Mode::Reflexive) << verb;
        const std::string having = Lines("FPpas")[0];  // s'étant parlé
        // Takes the text after the last space: "s'étant parlé" gives "parlé". A plural line such
        // as "nous nous sommes parlés" would give "parlés" and fail the comparison below.
        const std::string participle = having.substr(having.rfind(' ') + 1);
        for (const std::string& line : Lines("FIpasc")) {
            if (line.empty()) continue;  // the singular of a reciprocal verb
            EXPECT_EQ(line.substr(line.rfind(' ') + 1), participle) << verb << ": " << line;
        }
    }
}

// Only the persons and windows the verb has: the compound tenses keep to
// the persons of the simple ones.
TEST_F(LearnerModes, PersonsAndWindowsThatExist) {
    // Persons that don't exist keep their place as empty lines, so an absent tense is still six
    // lines long, and an absent imperative three.
    const Strings none6(6, "");
    const Strings none3(3, "");
    // The position of the filled lines tells which persons exist: "s'agir" has just index 2 (il),
    // "résulter" 2 and 5 (il, ils), and "s'entraider" 3 to 5. In the imperative the singular is
    // index 0, so "s'entre-tuer" leaves that one empty. "se mourir" has no compound past, although
    // "mourir" with être has all six persons.
    const ShownWindow cases[] = {
        {"s'agir", Mode::Reflexive, "FIpre", {"", "", "il s'agit", "", "", ""}},
        {"s'agir", Mode::Reflexive, "FIpasc", {"", "", "il s'est agi", "", "", ""}},
        {"s'agir", Mode::Reflexive, "FIMpre", none3},
        {"agir",
         Mode::Avoir,
         "FIpre",
         {"j'agis", "tu agis", "il agit", "nous agissons", "vous agissez", "ils agissent"}},
        {"se mourir",
         Mode::Reflexive,
         "FIpre",
         {"je me meurs", "tu te meurs", "il se meurt", "nous nous mourons", "vous vous mourez", "ils se meurent"}},
        {"se mourir",
         Mode::Reflexive,
         "FIimp",
         {"je me mourais", "tu te mourais", "il se mourait", "nous nous mourions", "vous vous mouriez",
          "ils se mouraient"}},
        {"se mourir", Mode::Reflexive, "FPpre", {"se mourant"}},
        {"se mourir", Mode::Reflexive, "FIpasc", none6},
        {"se mourir", Mode::Reflexive, "FIfut", none6},
        {"se mourir", Mode::Reflexive, "FSpre", none6},
        {"se mourir", Mode::Reflexive, "FIMpre", none3},
        {"se mourir", Mode::Reflexive, "FINpas", {""}},
        {"mourir",
         Mode::Etre,
         "FIpasc",
         {"je suis mort", "tu es mort", "il est mort", "nous sommes morts", "vous êtes morts", "ils sont morts"}},
        {"résulter", Mode::Avoir, "FIpre", {"", "", "il résulte", "", "", "ils résultent"}},
        {"résulter", Mode::Etre, "FIpasc", {"", "", "il est résulté", "", "", "ils sont résultés"}},
        {"résulter", Mode::Avoir, "FIMpre", none3},
        {"braire", Mode::Avoir, "FIpasc", {"", "", "il a brait", "", "", "ils ont brait"}},
        {"braire", Mode::Avoir, "FIfutc", {"", "", "il va braire", "", "", "ils vont braire"}},
        {"seoir", Mode::Etre, "FIfutc", {"", "", "il va seoir", "", "", "ils vont seoir"}},
        {"seoir", Mode::Etre, "FIpasc", none6},
        {"s'entraider",
         Mode::Reflexive,
         "FIpasc",
         {"", "", "", "nous nous sommes entraidés", "vous vous êtes entraidés", "ils se sont entraidés"}},
        {"s'entre-tuer", Mode::Reflexive, "FIMpre", {"", "entre-tuons-nous", "entre-tuez-vous"}},
        {"s'entraimer",
         Mode::Reflexive,
         "FIpre",
         {"", "", "", "nous nous entraimons", "vous vous entraimez", "ils s'entraiment"}},
    };
    CheckWindows(cases);
}

// No mode is set here, so the windows are read in whichever mode Show leaves the verb.
TEST_F(LearnerModes, EveryListedReciprocalVerbHasOnlyThePlural) {
    for (const std::string& verb : Listed("reciprocal-verbs.txt", kAttrReciprocal)) {
        Show(verb);
        for (const char* window : {"FIpre", "FIpasc", "FSpre", "FIfutc"}) {
            const Strings lines = Lines(window);
            // Checks both directions: indexes 0 to 2, the singular, must be empty, and 3 to 5, the
            // plural, must be filled. A plural form that went missing fails as surely as a
            // singular that appeared.
            for (std::size_t person = 0; person < lines.size(); ++person)
                EXPECT_EQ(lines[person].empty(), person < 3) << verb << " " << window << " " << lines[person];
        }
    }
}

// A participle that never agrees has no feminine: elle a existé.
TEST_F(LearnerModes, FeminineParticipleOnlyWhereItAgrees) {
    const struct {
        const char* verb;
        // Empty for a participle that never agrees; the line must then be there but blank.
        const char* feminine;
    } cases[] = {
        {"exister", ""},          {"sembler", ""},      {"dormir", ""},      {"agir", ""},
        {"hésiter", ""},          {"voyager", ""},      {"mentir", ""},      {"appartenir", ""},
        {"correspondre", ""},     {"réagir", ""},       {"neiger", ""},      {"falloir", ""},
        {"plaire", ""},           {"nuire", ""},        {"aimer", "aimée"},  {"venir", "venue"},
        {"laver", "lavée"},       {"partir", "partie"}, {"croître", "crue"}, {"disparaître", "disparue"},
        {"divorcer", "divorcée"}, {"mourir", "morte"},
    };
    for (const auto& c : cases) {
        Show(c.verb);
        // Index 1 of this window is the feminine participle, such as "aimée".
        EXPECT_EQ(Lines("FPpas")[1], c.feminine) << c.verb;
    }
}

// The modes a verb is shown in first and those it offers: no passive
// without a direct object, être first for the verbs mostly used with it.
TEST_F(LearnerModes, ModesTheVerbHas) {
    using Modes = std::vector<Mode>;
    // Shared by the rows whose verbs offer neither être, reflexive nor passive.
    const Modes avoirOnly = {Mode::Avoir};
    const struct {
        const char* verb;
        Mode first;
        // Must be listed in the order of kModes, because the modes are collected in that order and
        // the vectors are compared element by element.
        Modes offered;
    } cases[] = {
        {"pouvoir", Mode::Avoir, avoirOnly},
        {"médire", Mode::Avoir, avoirOnly},
        {"disconvenir", Mode::Avoir, avoirOnly},
        {"renoncer", Mode::Avoir, avoirOnly},
        {"tâcher", Mode::Avoir, avoirOnly},
        {"coûter", Mode::Avoir, avoirOnly},
        {"valoir", Mode::Avoir, {Mode::Avoir, Mode::Reflexive}},
        {"gésir", Mode::Avoir, avoirOnly},
        {"chaloir", Mode::Avoir, avoirOnly},
        {"sourdre", Mode::Avoir, avoirOnly},
        {"apparoir", Mode::Avoir, avoirOnly},
        {"aimer", Mode::Avoir, {Mode::Avoir, Mode::Reflexive, Mode::Passive}},
        {"sortir", Mode::Etre, {Mode::Avoir, Mode::Etre, Mode::Reflexive, Mode::Passive}},
        {"entrer", Mode::Etre, {Mode::Avoir, Mode::Etre, Mode::Passive}},
        {"convenir", Mode::Avoir, {Mode::Avoir, Mode::Etre, Mode::Reflexive}},
        {"venir", Mode::Etre, {Mode::Etre}},
    };
    // Going through "aimer", which opens with avoir, gives every row the same starting mode, so a
    // result doesn't depend on the row before it.
    for (const auto& c : cases) {
        Show("aimer");  // a mode that is kept while possible would decide
        Show(c.verb);
        EXPECT_EQ(engine_.currentMode(), c.first) << c.verb;
        Modes offered;
        for (Mode m : kModes)
            if (engine_.commandEnabled(m)) offered.push_back(m);
        EXPECT_EQ(offered, c.offered) << c.verb;
    }
}

// Opens each verb twice: first following the previous list entry, which was left in être, and then
// following "aimer", which is shown with avoir. Être must win both times, while avoir stays
// available.
TEST_F(LearnerModes, EveryMainlyEtreVerbOpensWithEtreAndOffersAvoir) {
    const std::vector<std::string> verbs = test::DataList("mainly-etre-verbs.txt");
    ASSERT_FALSE(verbs.empty());
    for (const std::string& verb : verbs) {
        Show(verb);
        EXPECT_EQ(engine_.currentMode(), Mode::Etre) << verb;
        EXPECT_TRUE(engine_.commandEnabled(Mode::Avoir)) << verb;
        // Coming from a verb shown with avoir changes nothing.
        Show("aimer");
        Show(verb);
        EXPECT_EQ(engine_.currentMode(), Mode::Etre) << verb;
    }
}

// Lines learners check first, against the grammars.
TEST_F(LearnerModes, Regressions) {
    const Strings none(3, "");
    // Pairs that are easily confused stand side by side: "je hache" keeps its vowel but "j'habite"
    // elides, and "montés" agrees with être while "monté" stays unchanged with avoir. In "acheter"
    // the accent appears in "achète" but not in "achetons".
    const ShownWindow cases[] = {
        {"falloir", Mode::Avoir, "FIpre", {"", "", "il faut", "", "", ""}},
        {"falloir", Mode::Avoir, "FIMpre", none},
        {"pleuvoir", Mode::Avoir, "FIpasc", {"", "", "il a plu", "", "", ""}},
        {"pleuvoir", Mode::Avoir, "FIMpre", none},
        {"neiger", Mode::Avoir, "FIimp", {"", "", "il neigeait", "", "", ""}},
        {"neiger", Mode::Avoir, "FIfutc", {"", "", "il va neiger", "", "", ""}},
        {"hacher",
         Mode::Avoir,
         "FIpre",
         {"je hache", "tu haches", "il hache", "nous hachons", "vous hachez", "ils hachent"}},
        {"habiter",
         Mode::Avoir,
         "FIpre",
         {"j'habite", "tu habites", "il habite", "nous habitons", "vous habitez", "ils habitent"}},
        {"acheter",
         Mode::Avoir,
         "FIpre",
         {"j'achète", "tu achètes", "il achète", "nous achetons", "vous achetez", "ils achètent"}},
        {"entrer",
         Mode::Etre,
         "FIpasc",
         {"je suis entré", "tu es entré", "il est entré", "nous sommes entrés", "vous êtes entrés", "ils sont entrés"}},
        // je suis monté; j'ai monté la valise.
        {"monter",
         Mode::Etre,
         "FIpasc",
         {"je suis monté", "tu es monté", "il est monté", "nous sommes montés", "vous êtes montés", "ils sont montés"}},
        {"monter",
         Mode::Avoir,
         "FIpasc",
         {"j'ai monté", "tu as monté", "il a monté", "nous avons monté", "vous avez monté", "ils ont monté"}},
        {"parler", Mode::Avoir, "FIMpre", {"parle", "parlons", "parlez"}},
        {"finir", Mode::Avoir, "FIMpre", {"finis", "finissons", "finissez"}},
        {"vendre", Mode::Avoir, "FIMpre", {"vends", "vendons", "vendez"}},
    };
    CheckWindows(cases);
}

// Marks a learner reads off the status bar and the modes.
TEST_F(LearnerModes, AttributesOfSingleVerbs) {
    const struct {
        const char* verb;
        std::uint16_t has;
        // Bits that must be absent; 0 makes no demand.
        std::uint16_t lacks;
    } cases[] = {
        {"piner", kAttrArgot, 0},
        {"casquer", kAttrArgot, 0},
        {"dégobiller", kAttrArgot, 0},
        {"claboter", kAttrArgot, 0},
        {"grêler", kAttrIntransitive | kAttrImpersonal, 0},
        {"paraître", kAttrAvoir | kAttrEtre, 0},
        {"paraitre", kAttrAvoir | kAttrEtre, 0},
        {"expirer", kAttrAvoir | kAttrEtre, 0},
        {"doigter", kAttrTransitive, kAttrAfrica},
    };
    for (const auto& c : cases) {
        const Wortarray::Item* entry = Entry(*Utf8ToCp1252(c.verb));
        // Fatal, since the entry is dereferenced right below.
        ASSERT_NE(entry, nullptr) << c.verb;
        // Comparing with the full mask demands all the bits at once. "grêler" needs both
        // intransitive and impersonal; a plain non-zero test would pass with one of them.
        EXPECT_EQ(entry->wort.attributes & c.has, c.has) << c.verb;
        EXPECT_EQ(entry->wort.attributes & c.lacks, 0) << c.verb;
    }
    // The attributes must also show in the forms: "paraître" conjugates with both auxiliaries, and
    // "expirer" agrees in the plural with être.
    const test::ShownLine lines[] = {
        {"paraître", Mode::Etre, "FIpasc", 2, "il est paru"},
        {"paraître", Mode::Avoir, "FIpasc", 2, "il a paru"},
        {"expirer", Mode::Etre, "FIpasc", 5, "ils sont expirés"},
    };
    Check(lines);
}

// A pronominal verb often means something else than the plain one: its
// senses come first whenever it is shown reflexively.
TEST_F(LearnerModes, PronominalSensesFirstWhenReflexive) {
    const struct {
        const char* typed;
        // Only the beginning of the translation, in UTF-8; further senses may follow.
        const char* starts;
    } cases[] = {
        {"se douter", "ahnen, vermuten; nicht reflexiv: zweifeln"},
        {"se tromper", "sich irren"},
        {"s'agir", "es handelt sich um"},
        {"se rendre", "sich begeben, sich ergeben"},
        {"se lever", "aufstehen"},
        {"se passer", "geschehen"},
        {"se trouver", "sich befinden"},
        {"se demander", "sich fragen"},
        {"s'occuper", "sich kümmern um"},
        {"se réveiller", "aufwachen"},
        {"se coucher", "sich hinlegen, schlafen gehen"},
        {"se mettre", "anfangen zu (se mettre à)"},
        {"se servir", "benutzen (se servir de)"},
        {"s'en aller", "weggehen"},
        {"s'asseoir", "sich setzen"},
        {"s'assoir", "sich setzen"},
        {"importer", "einführen, importieren, wichtig sein"},
    };
    // No mode is set, so typing the pronoun alone has to bring the pronominal senses forward.
    // "importer", typed without one, must start with its plain senses.
    for (const auto& c : cases) {
        Show(c.typed);
        // rfind with position 0 can match just at the start, so a result of 0 means "begins with";
        // a match further on gives npos.
        EXPECT_EQ(Cp1252ToUtf8(engine_.translation()).rfind(c.starts, 0), 0u)
            << c.typed << ": " << Cp1252ToUtf8(engine_.translation());
    }
    // The mode commands switch the order back and forth.
    Show("douter");
    // "douter" was typed without a pronoun, so here the mode change by itself must reorder the
    // senses: "ahnen" first when reflexive, "zweifeln" first again with avoir.
    engine_.SetMode(Mode::Reflexive);
    EXPECT_EQ(Cp1252ToUtf8(engine_.translation()).rfind("ahnen", 0), 0u);
    engine_.SetMode(Mode::Avoir);
    EXPECT_EQ(Cp1252ToUtf8(engine_.translation()).rfind("zweifeln", 0), 0u);
}

// Reads the pronominal senses from their source file, one "verb=senses" entry per line, and checks
// them against what the engine shows in both modes.
TEST_F(LearnerModes, EveryWrittenPronominalSenseIsShownFirst) {
    std::ifstream in(std::string(FLEXIN_DATA_DIR) + "/translations-pronominal.txt");
    int verbs = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::string verb = line.substr(0, line.find('='));
        // Splits at the first equals sign, so a later one would stay part of the senses.
        const std::string senses = line.substr(line.find('=') + 1);
        ++verbs;
        Show(verb);
        engine_.SetMode(Mode::Reflexive);
        if (engine_.currentMode() != Mode::Reflexive) continue;  // s'en aller only with its particle
        EXPECT_EQ(Cp1252ToUtf8(engine_.translation()).rfind(senses, 0), 0u) << verb;
        // Verbs without avoir have no second order to compare, so the reverse check is skipped for
        // them.
        if (engine_.commandEnabled(Mode::Avoir)) {
            engine_.SetMode(Mode::Avoir);
            // The opposite condition: with avoir the translation must not begin with the
            // pronominal senses. This catches an order that stays the same whatever the mode.
            EXPECT_NE(Cp1252ToUtf8(engine_.translation()).rfind(senses, 0), 0u) << verb;
        }
    }
    // If the file can't be opened, getline fails at once and the loop body never runs; without
    // this count the test would pass having checked nothing.
    EXPECT_GT(verbs, 0);
}

}  // namespace
}  // namespace flexin
