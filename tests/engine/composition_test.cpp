/*
 * Checks the text the engine writes into its tense windows: pronoun, auxiliary and participle put
 * together line by line for a verb, a mode and a set of flags. The first tests run tables of rows
 * through one helper that shows the verb, sets the mode if the row names one, and compares one
 * line. Later tests mostly hand RefreshWindows flags built with ModeFlags, so that a rule can be
 * tried on an ordinary verb. The last two tests build an engine on a lexicon of their own and
 * prepare its auxiliaries before showing a verb, because compound lines depend on them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine_fixture.h"
#include "lexicon/attributes.h"

namespace flexin::test {
namespace {

struct LineCase {
    const char* verb;
    std::optional<Mode> mode;  // nullopt: the mode Show verb chooses
    const char* window;
    int line;
    const char* expected;
};

class Composition : public EngineTest {
protected:
    // Takes a half-open range. The verb is shown anew for each row, so a mode set by one row does
    // not reach the next: the asseoir rows without a mode follow Reflexive rows and still test the
    // engine's own choice. A mismatch does not stop the rows after it.
    void Check(const LineCase* begin, const LineCase* end) {
        for (const LineCase* c = begin; c != end; ++c) {
            Show(c->verb);
            // Has to follow Show, which chooses a mode itself and would replace one set earlier.
            if (c->mode) engine_.SetMode(*c->mode);
            EXPECT_EQ(Line(c->window, c->line), c->expected) << c->verb << " " << c->window << " " << c->line;
        }
    }
};

// The rows pair cases that differ in one respect. With avoir the participle stays as it is ("nous
// avons aimé"), with être it takes the plural ("nous sommes allés"). Elision depends on the word
// after the pronoun, so aimer gives "j'aime" but "je vais aimer". An h needs the verb's own
// knowledge: "j'habite" but "je hais".
TEST_F(Composition, ActiveLines) {
    const LineCase cases[] = {
        {"aimer", {}, "FIpre", 0, "j'aime"},
        {"aimer", {}, "FIpre", 3, "nous aimons"},
        {"aimer", {}, "FIpasc", 0, "j'ai aimé"},
        {"aimer", {}, "FIpasc", 3, "nous avons aimé"},
        {"aimer", {}, "FIplus", 5, "ils avaient aimé"},
        {"aimer", {}, "FIpasa", 0, "j'eus aimé"},
        {"aimer", {}, "FIfuta", 3, "nous aurons aimé"},
        {"aimer", {}, "FCpas1", 5, "ils auraient aimé"},
        {"aimer", {}, "FCpas2", 0, "j'eusse aimé"},
        {"aimer", {}, "FIfutc", 0, "je vais aimer"},
        {"aimer", {}, "FSpre", 0, "que j'aime"},
        {"aimer", {}, "FSpre", 2, "qu'il aime"},
        {"aimer", {}, "FSpas", 0, "que j'aie aimé"},
        {"aimer", {}, "FSplus", 5, "qu'ils eussent aimé"},
        {"aimer", {}, "FIMpre", 1, "aimons"},
        {"aimer", {}, "FIMpas", 0, "aie aimé"},
        {"aimer", {}, "FPpre", 0, "aimant"},
        {"aimer", {}, "FPpas", 1, "aimée"},
        {"aimer", {}, "FPpas", 2, "ayant aimé"},
        {"aimer", {}, "FINpre", 0, "aimer"},
        {"aimer", {}, "FINpas", 0, "avoir aimé"},
        {"aller", {}, "FIpre", 0, "je vais"},
        {"aller", {}, "FIpasc", 0, "je suis allé"},
        {"aller", {}, "FIpasc", 3, "nous sommes allés"},
        {"aller", {}, "FSpas", 5, "qu'ils soient allés"},
        {"aller", {}, "FIfutc", 4, "vous allez aller"},
        {"aimer", {}, "FIMpas", 1, "ayons aimé"},
        {"aimer", {}, "FIMpas", 2, "ayez aimé"},
        {"aller", {}, "FIMpas", 0, "sois allé"},
        {"aller", {}, "FIMpas", 1, "soyons allés"},
        {"aller", {}, "FIMpas", 2, "soyez allés"},
        {"aller", {}, "FPpas", 2, "étant allé"},
        {"aller", {}, "FINpas", 0, "être allé"},
        {"venir", {}, "FIpasc", 5, "ils sont venus"},
        {"habiter", {}, "FIpre", 0, "j'habite"},
        {"haïr", {}, "FIpre", 0, "je hais"},
        {"haïr", {}, "FIimp", 0, "je haïssais"},
        {"haïr", {}, "FSpre", 0, "que je haïsse"},
        {"haïr", {}, "FIpasc", 0, "j'ai haï"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(Composition, ReflexiveLines) {
    const LineCase cases[] = {
        {"laver", Mode::Reflexive, "FIpre", 0, "je me lave"},
        {"laver", Mode::Reflexive, "FIpasc", 0, "je me suis lavé"},
        {"laver", Mode::Reflexive, "FIpasc", 3, "nous nous sommes lavés"},
        {"laver", Mode::Reflexive, "FSpre", 2, "qu'il se lave"},
        {"laver", Mode::Reflexive, "FSpas", 0, "que je me sois lavé"},
        {"laver", Mode::Reflexive, "FIfutc", 0, "je vais me laver"},
        {"laver", Mode::Reflexive, "FIMpre", 0, "lave-toi"},
        {"laver", Mode::Reflexive, "FIMpre", 1, "lavons-nous"},
        {"laver", Mode::Reflexive, "FIMpas", 0, ""},
        {"laver", Mode::Reflexive, "FPpre", 0, "se lavant"},
        {"laver", Mode::Reflexive, "FPpas", 0, "s'étant lavé"},
        {"laver", Mode::Reflexive, "FPpas", 1, ""},
        {"laver", Mode::Reflexive, "FINpre", 0, "se laver"},
        {"laver", Mode::Reflexive, "FINpas", 0, "s'être lavé"},
        {"appeler", Mode::Reflexive, "FIpre", 0, "je m'appelle"},
        {"appeler", Mode::Reflexive, "FIpre", 1, "tu t'appelles"},
        {"appeler", Mode::Reflexive, "FIpre", 2, "il s'appelle"},
        {"appeler", Mode::Reflexive, "FIpre", 3, "nous nous appelons"},
        {"appeler", Mode::Reflexive, "FIfut", 0, "je m'appellerai"},
        {"appeler", Mode::Reflexive, "FIfutc", 2, "il va s'appeler"},
        {"appeler", Mode::Reflexive, "FPpre", 0, "s'appelant"},
        {"asseoir", {}, "FIpre", 0, "je m'assieds"},
        // No second "s" on a participle that has one.
        {"asseoir", {}, "FIpasc", 3, "nous nous sommes assis"},
        {"asseoir", {}, "FIpasc", 0, "je me suis assis"},
    };
    Check(std::begin(cases), std::end(cases));
}

// The tense is carried by être, itself compounded with avoir where needed: "j'ai été aimé". The
// participle agrees even behind avoir, because été stands between them: "ils ont été aimés". The
// impératif passé is blank, while the first two lines of "FPpas" stay the bare participles of the
// active.
TEST_F(Composition, PassiveLines) {
    const LineCase cases[] = {
        {"aimer", Mode::Passive, "FIpre", 0, "je suis aimé"},
        {"aimer", Mode::Passive, "FIpre", 3, "nous sommes aimés"},
        {"aimer", Mode::Passive, "FIimp", 0, "j'étais aimé"},
        {"aimer", Mode::Passive, "FIpasc", 0, "j'ai été aimé"},
        {"aimer", Mode::Passive, "FIpasc", 5, "ils ont été aimés"},
        {"aimer", Mode::Passive, "FSpre", 0, "que je sois aimé"},
        {"aimer", Mode::Passive, "FSpas", 0, "que j'aie été aimé"},
        {"aimer", Mode::Passive, "FIfutc", 3, "nous allons être aimés"},
        {"aimer", Mode::Passive, "FIMpre", 0, "sois aimé"},
        {"aimer", Mode::Passive, "FIMpre", 1, "soyons aimés"},
        {"aimer", Mode::Passive, "FIMpre", 2, "soyez aimés"},
        {"aimer", Mode::Passive, "FIMpas", 0, ""},
        {"aimer", Mode::Passive, "FPpre", 0, "étant aimé"},
        {"aimer", Mode::Passive, "FPpas", 0, "aimé"},
        {"aimer", Mode::Passive, "FPpas", 1, "aimée"},
        {"aimer", Mode::Passive, "FPpas", 2, "ayant été aimé"},
        {"aimer", Mode::Passive, "FINpre", 0, "être aimé"},
        {"aimer", Mode::Passive, "FINpas", 0, "avoir été aimé"},
    };
    Check(std::begin(cases), std::end(cases));
}

TEST_F(Composition, ImpersonalVerbShowsOnlyThirdPersonSingular) {
    Show("pleuvoir");
    // Hidden lines keep their line breaks, so "il pleut" stays at index 2: two breaks before it
    // and three after make the six lines. Comparing the whole text catches a dropped line.
    EXPECT_EQ(engine_.window(Tag("FIpre")).text, "\r\n\r\nil pleut\r\n\r\n\r\n");
    EXPECT_EQ(Line("FIpasc", 2), "il a plu");
    EXPECT_EQ(Line("FIfutc", 2), "il va pleuvoir");
    EXPECT_EQ(Lines(engine_, Tag("FPpas")), (std::vector<std::string>{"plu", "", "ayant plu"}));
    // No imperative, présent or passé.
    EXPECT_EQ(engine_.window(Tag("FIMpre")).text, "\r\n\r\n");
    EXPECT_EQ(engine_.window(Tag("FIMpas")).text, "\r\n\r\n");
}

// choir has a participle but no impératif présent: no passé either.
TEST_F(Composition, ImperativePasseOnlyBesideItsPresent) {
    Show("choir");
    // The être attribute is added to the verb's own flags and the windows are refreshed from the
    // result, without going through SetMode. The "je suis chu" below proves that the participle is
    // available, so the blank impératif passé can only come from the missing present.
    engine_.RefreshWindows(ModeFlags(Mode::Etre, engine_.conjugationFlags() | kAttrEtre));
    EXPECT_EQ(Line("FIpasc", 0), "je suis chu");
    EXPECT_EQ(engine_.window(Tag("FIMpre")).text, "\r\n\r\n");
    EXPECT_EQ(engine_.window(Tag("FIMpas")).text, "\r\n\r\n");
}

// gésir has no participe passé: nothing compound, no passive.
TEST_F(Composition, DashedParticipleEmptiesCompoundLines) {
    Show("gésir");
    EXPECT_EQ(Line("FIpre", 2), "il gît");
    EXPECT_EQ(Line("FPpre", 0), "gisant");
    // All eight have six lines, hence five breaks and no text. The simple forms checked above show
    // that the verb itself was found.
    for (const char* w : {"FIplus", "FIpasa", "FIpasc", "FIfuta", "FSpas", "FSplus", "FCpas1", "FCpas2"})
        EXPECT_EQ(engine_.window(Tag(w)).text, "\r\n\r\n\r\n\r\n\r\n") << w;
    for (const char* w : {"FIMpas", "FPpas"}) EXPECT_EQ(engine_.window(Tag(w)).text, "\r\n\r\n") << w;
    EXPECT_EQ(Line("FINpas", 0), "");

    // The same verb in the passive: every line empty except the participles.
    engine_.RefreshWindows(ModeFlags(Mode::Passive, engine_.conjugationFlags()));
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        // The participles' window is left out of the check altogether; nothing is claimed here
        // about its lines.
        if (kTenseWindows[static_cast<std::size_t>(tag)].name == std::string_view("FPpas")) continue;
        for (const std::string& line : Lines(engine_, tag)) EXPECT_EQ(line, "") << tag;
    }
}

// Which lines each rule flag leaves on screen, for an avoir verb whose
// every line has text.
TEST_F(Composition, VisibilityOfRuleFlagsAndImpersonal) {
    using Names = std::set<std::string_view>;
    const Names compound = {"FIplus", "FIpasa", "FIpasc", "FIfuta", "FSpas", "FSplus", "FCpas1", "FCpas2"};
    Names noTC = compound;
    noTC.insert("FIMpas");
    Names sp3x = compound;
    // Third persons only also narrows the near future, which is not in the compound set. The
    // simple tenses are not in this set, so they keep all their persons under that rule.
    sp3x.insert("FIfutc");
    const Names imperative = {"FIMpre", "FIMpas"};
    Names noTCImpersonal = noTC;
    noTCImpersonal.insert("FIMpre");
    const Names xFoutreImpersonal = {"FIpasa", "FSplus", "FCpas2", "FIMpre", "FIMpas"};
    struct Case {
        const char* name;
        std::uint32_t extra;
        Names hidden;
        Names thirdPersonsOnly;
        bool ilOnly;  // other six-line windows show only the il line
    };
    // Impersonal does not narrow the persons when combined with NoTC or XFoutre: there it only
    // adds imperative windows to the hidden ones, so ilOnly stays false and "FIpre" keeps six
    // lines.
    const Case cases[] = {
        {"none", 0, {}, {}, false},
        {"impersonal", kAttrImpersonal, imperative, {}, true},
        {"NoTC", kRuleNoTC, noTC, {}, false},
        {"NoTC impersonal", kRuleNoTC | kAttrImpersonal, noTCImpersonal, {}, false},
        {"XFoutre", kRuleXFoutre, {"FIpasa", "FSplus", "FCpas2"}, {}, false},
        {"XFoutre impersonal", kRuleXFoutre | kAttrImpersonal, xFoutreImpersonal, {}, false},
        {"Sp3x", kRuleSp3x, {"FIMpas"}, sp3x, false},
        {"Sp3x impersonal", kRuleSp3x | kAttrImpersonal, imperative, sp3x, true},
        {"NoFutur", kRuleNoFutur, {"FIfutc"}, {}, false},
    };
    Show("aimer");
    // Taken once, before the loop, so that every case starts from the same flags and adds just its
    // own.
    const std::uint32_t base = ModeFlags(Mode::Avoir, engine_.conjugationFlags());
    for (const Case& c : cases) {
        engine_.RefreshWindows(base | c.extra);
        for (int tag = 0; tag < kTenseWindowCount; ++tag) {
            const TenseWindowDef& def = kTenseWindows[static_cast<std::size_t>(tag)];
            const auto lines = Lines(engine_, tag);
            // Stops the test if the count is off, since the loop below indexes the lines up to
            // def.lines.
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(def.lines));
            for (int i = 0; i < def.lines; ++i) {
                bool expected = true;
                if (c.hidden.count(def.name))
                    expected = false;
                else if (c.thirdPersonsOnly.count(def.name))
                    expected = i == 2 || i == 5;
                else if (c.ilOnly && def.lines == 6)
                    expected = i == 2;
                // Compares only whether a line has text, not which text. That works because aimer
                // fills every line when no rule is set, which the first case confirms.
                EXPECT_EQ(!lines[static_cast<std::size_t>(i)].empty(), expected)
                    << c.name << " " << def.name << " line " << i;
            }
        }
    }
}

// Which lines a rule flag hides is decided by the window's active
// composition also while reflexive or passive lines are composed.
TEST_F(Composition, RuleFlagsHideByTheActiveCompositionInEveryMode) {
    const struct {
        Mode mode;
        std::uint32_t rule;
        const char* window;
        int line;
        const char* expected;
    } cases[] = {
        {Mode::Reflexive, kRuleSp3x, "FIpasc", 0, ""},
        {Mode::Reflexive, kRuleSp3x, "FIpasc", 2, "il s'est lavé"},
        {Mode::Reflexive, kRuleSp3x, "FIfutc", 3, ""},
        {Mode::Reflexive, kRuleSp3x, "FIfutc", 5, "ils vont se laver"},
        {Mode::Reflexive, kRuleSp3x, "FIpre", 0, "je me lave"},
        {Mode::Passive, kRuleSp3x, "FSpas", 0, ""},
        {Mode::Passive, kRuleSp3x, "FSpas", 5, "qu'ils aient été lavés"},
        {Mode::Passive, kRuleNoTC, "FIpasc", 0, ""},
        {Mode::Passive, kRuleNoTC, "FCpas2", 3, ""},
        {Mode::Passive, kRuleNoTC, "FIpre", 0, "je suis lavé"},
        {Mode::Passive, kRuleNoTC, "FINpas", 0, "avoir été lavé"},
        {Mode::Passive, kRuleNoTC, "FPpas", 2, "ayant été lavé"},
        {Mode::Reflexive, kRuleNoTC, "FSplus", 0, ""},
        {Mode::Reflexive, kRuleNoTC, "FINpas", 0, "s'être lavé"},
        {Mode::Reflexive, kRuleXFoutre, "FSplus", 0, ""},
        {Mode::Reflexive, kRuleXFoutre, "FIpasa", 0, ""},
        {Mode::Reflexive, kRuleXFoutre, "FSpas", 0, "que je me sois lavé"},
        {Mode::Passive, kRuleXFoutre, "FCpas2", 0, ""},
        {Mode::Passive, kRuleXFoutre, "FCpas1", 0, "j'aurais été lavé"},
        // A restricted reflexive use leaves the other modes alone.
        {Mode::Reflexive, kRuleReflexiveImpersonal, "FIpre", 0, ""},
        {Mode::Reflexive, kRuleReflexiveImpersonal, "FIpasc", 2, "il s'est lavé"},
        {Mode::Reflexive, kRuleReflexiveImpersonal, "FIpasc", 5, ""},
        {Mode::Reflexive, kRuleReflexiveImpersonal, "FIMpre", 1, ""},
        {Mode::Avoir, kRuleReflexiveImpersonal, "FIpre", 0, "je lave"},
        {Mode::Avoir, kRuleReflexiveImpersonal, "FIMpre", 1, "lavons"},
        {Mode::Reflexive, kRuleReflexiveDefective, "FIpre", 0, "je me lave"},
        {Mode::Reflexive, kRuleReflexiveDefective, "FIimp", 5, "ils se lavaient"},
        {Mode::Reflexive, kRuleReflexiveDefective, "FPpre", 0, "se lavant"},
        {Mode::Reflexive, kRuleReflexiveDefective, "FINpre", 0, "se laver"},
        {Mode::Reflexive, kRuleReflexiveDefective, "FIpasc", 0, ""},
        {Mode::Reflexive, kRuleReflexiveDefective, "FIfut", 0, ""},
        {Mode::Reflexive, kRuleReflexiveDefective, "FIfutc", 0, ""},
        {Mode::Reflexive, kRuleReflexiveDefective, "FIMpre", 0, ""},
        {Mode::Reflexive, kRuleReflexiveDefective, "FPpas", 0, ""},
        {Mode::Passive, kRuleReflexiveDefective, "FIpasc", 0, "j'ai été lavé"},
        // No compound tenses, third persons only: il va seoir.
        {Mode::Avoir, kRuleNoTC | kRuleSp3x, "FIfutc", 0, ""},
        {Mode::Avoir, kRuleNoTC | kRuleSp3x, "FIfutc", 5, "ils vont laver"},
        {Mode::Avoir, kRuleNoTC | kRuleSp3x, "FIpasc", 2, ""},
    };
    Show("laver");
    for (const auto& c : cases) {
        // The flags are read again for each row and a rule must not linger: if NoTC stayed set,
        // the later "que je me sois lavé" would be blank.
        engine_.RefreshWindows(ModeFlags(c.mode, engine_.conjugationFlags() | c.rule));
        EXPECT_EQ(Line(c.window, c.line), c.expected) << c.window << " " << c.line << " " << std::hex << c.rule;
    }
}

// In the active these two flags would blank "FIfutc" and leave only the il line of "FIpre". Both
// je lines are expected here, so neither flag may act in these modes.
TEST_F(Composition, NoFuturAndImpersonalSpareReflexiveAndPassive) {
    Show("laver");
    const std::uint32_t flags = engine_.conjugationFlags() | kRuleNoFutur | kAttrImpersonal;
    engine_.RefreshWindows(ModeFlags(Mode::Passive, flags));
    EXPECT_EQ(Line("FIfutc", 0), "je vais être lavé");
    EXPECT_EQ(Line("FIpre", 0), "je suis lavé");
    engine_.RefreshWindows(ModeFlags(Mode::Reflexive, flags));
    EXPECT_EQ(Line("FIfutc", 0), "je vais me laver");
    EXPECT_EQ(Line("FIpre", 0), "je me lave");
}

TEST_F(Composition, FlagsZeroEmptiesEveryWindow) {
    Show("aimer");
    const std::uint64_t before = engine_.windowsVersion();
    // Zero flags give an empty text without even line breaks, unlike hidden lines, which keep
    // theirs. The version has to grow so that the clearing counts as a change.
    engine_.RefreshWindows(0);
    EXPECT_GT(engine_.windowsVersion(), before);
    for (int tag = 0; tag < kTenseWindowCount; ++tag) EXPECT_EQ(engine_.window(tag).text, "");
}

TEST_F(Composition, AlternativesAreKeptAndElisionLooksAtTheFirstLetter) {
    engine_.ShowVerb("payer", nullptr);
    // The pronoun is written once before the whole set of alternatives, which "|" separates. A
    // hyphenated pronoun is instead repeated behind each one.
    EXPECT_EQ(Line("FIpre", 0), "je paie|paye");
    EXPECT_EQ(Line("FIpasc", 0), "j'ai payé");
    // A hyphenated pronoun goes with every alternative.
    engine_.SetMode(Mode::Reflexive);
    EXPECT_EQ(Line("FIMpre", 0), "paie-toi|paye-toi");
    EXPECT_EQ(Line("FIMpre", 1), "payons-nous");
    engine_.ShowPronominal("payer", nullptr, &kPronominalParticles[0]);
    EXPECT_EQ(Line("FIMpre", 0), "paie-t'en|paye-t'en");
}

// The plural agreement of each alternative of a participle: the s is added
// unless it ends in one, a final û loses its circumflex (dû, dus), and
// alternatives that become one are shown once (mû|mu, mus).
TEST(CompositionOfPluralParticiples, EachAlternativeInItsPlural) {
    const std::string fixture(kFixture);
    // Keeps the fixture's rules, including those for the auxiliaries, up to and including the line
    // break before the "0" line that ends them. New rules can then be appended, followed by a "0"
    // line and verbs of their own.
    const std::string rules = fixture.substr(0, fixture.find("\n0\n") + 1);
    const std::string rest(9, '\n');  // ends the participles, eight lines without forms
    // The part before "=" is kept and the endings are attached to it: abs with "ous|out" gives
    // absous|absout, d with "û" gives dû, m with "û|u" gives mû|mu. In the plural absous stays,
    // absout gains an s, and both forms of mouvoir become mus.
    Lexicon lexicon = LoadFixtureLexicon(rules + "a\nabs=oudre\nolvant,ous|out,oute" + rest +  //
                                         "a\n*d=evoir\nevant,û,ue" + rest +                    //
                                         "a\nm=ouvoir\nouvant,û|u,ue" + rest +                 //
                                         "0\nATP absoudre\nATP devoir\nATP mouvoir\n");
    // The rows below pick their verb by index: 0 absoudre, 1 devoir, 2 mouvoir.
    ASSERT_EQ(lexicon.verbliste.count(), 3);
    Engine engine(lexicon, StringTable{});
    engine.PrepareAuxiliaries();
    const struct {
        int verb;
        Mode mode;
        const char* window;
        int line;
        const char* expected;
    } cases[] = {
        {0, Mode::Reflexive, "FIpasc", 3, "nous nous sommes absous|absouts"},
        {1, Mode::Reflexive, "FIpasc", 0, "je me suis dû"},
        {1, Mode::Reflexive, "FIpasc", 3, "nous nous sommes dus"},
        {1, Mode::Passive, "FIpre", 5, "ils sont dus"},
        {1, Mode::Passive, "FIMpre", 1, "soyons dus"},
        {1, Mode::Avoir, "FIpasc", 3, "nous avons dû"},
        {1, Mode::Avoir, "FPpas", 1, "due"},
        {2, Mode::Reflexive, "FIpasc", 0, "je me suis mû|mu"},
        {2, Mode::Reflexive, "FSpas", 4, "que vous vous soyez mus"},
    };
    for (const auto& c : cases) {
        const auto& item = lexicon.verbliste.item(c.verb);
        engine.ShowVerb(item.verb, &item);
        engine.SetMode(c.mode);
        EXPECT_EQ(Lines(engine, Tag(c.window))[static_cast<std::size_t>(c.line)], c.expected)
            << item.verb << " " << c.window << " " << c.line;
    }
}

// Without rules for avoir, être and aller the lines that need them stay
// empty; the simple tenses are still shown.
TEST(CompositionWithoutAuxiliaries, LinesNeedingThemStayEmpty) {
    const std::string fixture(kFixture);
    // "6a" followed by a line break also occurs inside "16a", so this search relies on rule 6a
    // standing first in the fixture. The text between the two positions is the one rule kept.
    const std::size_t er = fixture.find("6a\n");
    const std::size_t end = fixture.find("16a\n");
    // Its only rule is the -er rule, narrowed so that aller does not match.
    std::string rule = fixture.substr(er, end - er);
    // Now an m must precede the ending: aimer still matches, aller does not. If the pattern were
    // no longer in the fixture, find would return npos and replace would throw.
    rule.replace(rule.find("*=er"), 4, "*m=er");
    Lexicon lexicon = LoadFixtureLexicon(rule + "0\nAT aimer\n");
    Engine engine(lexicon, StringTable{});
    engine.PrepareAuxiliaries();
    EXPECT_FALSE(engine.avoirTable().verb);

    const Wortarray::Item aimer = lexicon.verbliste.item(0);
    engine.ShowVerb("aimer", &aimer);
    ASSERT_EQ(engine.currentMode(), Mode::Avoir);
    EXPECT_EQ(Lines(engine, Tag("FIpre"))[0], "j'aime");
    EXPECT_EQ(engine.window(Tag("FIpasc")).text, "\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(engine.window(Tag("FIfutc")).text, "\r\n\r\n\r\n\r\n\r\n");
    // The two bare participles need no auxiliary; the third line would be "ayant aimé" and does.
    EXPECT_EQ(Lines(engine, Tag("FPpas")), (std::vector<std::string>{"aimé", "aimée", ""}));

    engine.SetMode(Mode::Passive);
    ASSERT_EQ(engine.currentMode(), Mode::Passive);
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        const std::string_view name = kTenseWindows[static_cast<std::size_t>(tag)].name;
        // Only the infinitive survives, as "être aimé", since it needs no conjugated form of être.
        // "FPpas" is checked too and is entirely blank, although its bare participles are shown in
        // the passive when the auxiliaries have rules.
        if (name == "FINpre") continue;
        for (const std::string& line : Lines(engine, tag)) EXPECT_EQ(line, "") << name;
    }
    EXPECT_EQ(Lines(engine, Tag("FINpre"))[0], "être aimé");
}

}  // namespace
}  // namespace flexin::test
