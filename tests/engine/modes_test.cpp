/*
 * Checks which conjugation modes a verb offers, where a request for a mode lands, and what is left
 * on display when the verb changes or has no rule. Showing a verb sets the conjugation flags from
 * its rule and list entry; the enabled commands, the current mode and the pressed button are then
 * compared with them. The table of availability cases uses a new engine per row, while the tests
 * on kept and stale state run several verbs through one engine, so their order of calls is part of
 * the test. The last test calls the flag functions directly, without an engine.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "lexicon/attributes.h"

namespace flexin::test {
namespace {

using Modes = std::vector<Mode>;

class ModesTest : public EngineTest {
protected:
    Modes Enabled() const {
        Modes out;
        for (Mode m : kModes)
            if (engine_.commandEnabled(m)) out.push_back(m);
        return out;
    }
};

// The flags follow from the fixture. parler's entry is T and names no auxiliary, so its rule's
// defaults remain and give 0x1D; aimer's is AT, which replaces them and leaves 0x09.
TEST_F(ModesTest, FlagsAvailabilityAndRequestedMode) {
    struct Case {
        const char* verb;
        bool selected;
        std::uint32_t flags;
        Modes enabled;
        Mode shown;       // chosen by Show verb from the start-up state
        Mode request;     // then requested
        Mode afterwards;  // what the request lands on
    };
    // clang-format off
    const Case cases[] = {
        // Attributes naming avoir, être or reflexive replace the rule's defaults.
        {"asseoir", true, 0x10, {Mode::Reflexive}, Mode::Reflexive, Mode::Avoir, Mode::Reflexive},
        {"parler", true, 0x1D, {Mode::Avoir, Mode::Reflexive, Mode::Passive}, Mode::Avoir, Mode::Etre,
         Mode::Reflexive},
        {"aimer", true, 0x09, {Mode::Avoir, Mode::Passive}, Mode::Avoir, Mode::Etre, Mode::Passive},
        // Not transitive: the cycle passes passive and starts again at avoir.
        {"gésir", true, 0x05, {Mode::Avoir}, Mode::Avoir, Mode::Passive, Mode::Avoir},
        {"aller", true, 0x06, {Mode::Etre}, Mode::Etre, Mode::Passive, Mode::Etre},
        // Typed text: the rule's defaults alone; a and e together give 0x1F.
        {"aimer", false, 0x1D, {Mode::Avoir, Mode::Reflexive, Mode::Passive}, Mode::Avoir, Mode::Reflexive,
         Mode::Reflexive},
        {"monter", false, 0x1F, {Mode::Avoir, Mode::Etre, Mode::Reflexive, Mode::Passive}, Mode::Avoir,
         Mode::Etre, Mode::Etre},
        {"pleuvoir", true, 0x225, {Mode::Avoir}, Mode::Avoir, Mode::Reflexive, Mode::Avoir},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + (c.selected ? " selected" : " typed"));
        // A new engine per row, since the mode of the row before would otherwise be kept where the
        // next verb allows it.
        Engine engine(lexicon_, StringTable{});
        engine.PrepareAuxiliaries();
        engine.ShowVerb(U(c.verb), c.selected ? Entry(c.verb) : nullptr);
        // Just the low sixteen bits are compared; what the engine sets above them does not matter
        // here.
        EXPECT_EQ(engine.conjugationFlags() & 0xFFFF, c.flags);
        Modes enabled;
        for (Mode m : kModes)
            if (engine.commandEnabled(m)) enabled.push_back(m);
        // Vectors compare in order, so the expected lists must follow kModes: avoir, être,
        // reflexive, passive.
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(engine.currentMode(), c.shown);
        EXPECT_EQ(engine.pressedButton(), c.shown);
        // A request that is not possible moves on to the next mode that is. For aimer, être is
        // asked for, être and reflexive are both missing, and passive is reached.
        engine.SetMode(c.request);
        EXPECT_EQ(engine.currentMode(), c.afterwards);
        EXPECT_EQ(engine.pressedButton(), c.afterwards);
    }
}

// The rows share one engine and cannot be reordered. After venir, laver lands on avoir and not on
// reflexive, the next mode after être: showing a verb does not continue the cycle as SetMode does.
TEST_F(ModesTest, KeptModeSurvivesOnlyWhilePossible) {
    struct Step {
        const char* verb;
        std::optional<Mode> request;
        Mode expected;
    };
    // clang-format off
    const Step steps[] = {
        {"laver", Mode::Passive, Mode::Passive}, {"aimer", {}, Mode::Passive},
        {"asseoir", {}, Mode::Reflexive},        {"laver", {}, Mode::Reflexive},
        {"aller", {}, Mode::Etre},               {"venir", {}, Mode::Etre},
        {"laver", {}, Mode::Avoir},              {"asseoir", {}, Mode::Reflexive},
        {"aller", {}, Mode::Etre},
    };
    // clang-format on
    for (const Step& s : steps) {
        Show(s.verb);
        if (s.request) engine_.SetMode(*s.request);
        EXPECT_EQ(engine_.currentMode(), s.expected) << s.verb;
    }
}

TEST_F(ModesTest, VerbWithoutRuleEmptiesEverything) {
    Show("laver");
    // Passive is set so that the button and the mode can be told apart below, where the mode
    // becomes avoir and the button does not move.
    engine_.SetMode(Mode::Passive);
    engine_.ShowVerb("xyz", nullptr);
    EXPECT_EQ(engine_.conjugationFlags(), 0u);
    EXPECT_TRUE(Enabled().empty());
    for (int panel = 1; panel <= 10; ++panel) EXPECT_EQ(engine_.statusPanel(panel), "") << panel;
    EXPECT_EQ(engine_.translation(), "");
    for (int tag = 0; tag < kTenseWindowCount; ++tag) EXPECT_EQ(engine_.window(tag).text, "");
    // Nothing possible takes avoir as the mode; the buttons stay as they were.
    EXPECT_EQ(engine_.currentMode(), Mode::Avoir);
    EXPECT_EQ(engine_.pressedButton(), Mode::Passive);
    // What carries over is the current mode, not the button: laver allows the passive still
    // pressed, yet comes back in avoir.
    Show("laver");
    EXPECT_EQ(engine_.currentMode(), Mode::Avoir);
}

// choir's rule names no auxiliary and its entry only "intransitive": a use
// but no mode to show it in. The previous verb's forms must not stay.
TEST_F(ModesTest, UseWithoutAuxiliaryShowsNoStaleForms) {
    // Fills the windows first; without it the empty texts expected after choir would prove
    // nothing.
    Show("aimer");
    Show("choir");
    EXPECT_EQ(engine_.conjugationFlags() & 0xFFFF, kAttrIntransitive);
    EXPECT_TRUE(Enabled().empty());
    // The flags are not zero here, and the mode is None, unlike the verb without a rule above,
    // which takes avoir.
    EXPECT_EQ(engine_.currentMode(), Mode::None);
    for (int tag = 0; tag < kTenseWindowCount; ++tag) EXPECT_EQ(engine_.window(tag).text, "");
    Show("aimer");
    EXPECT_EQ(engine_.currentMode(), Mode::Avoir);
}

TEST_F(ModesTest, IndicatorsPatternTableAndTranslation) {
    Show("pleuvoir");
    const std::vector<std::string> pleuvoir = {"intransitiv", "", "", "unpersönlich", "",
                                               "Belgien",     "", "", "pl=euvoir",    ""};
    // Panels count from 1, the vector from 0. Panel 10 is empty because the header of pleuvoir's
    // rule has no table number; appeler's header 16a gives 16.
    for (int panel = 1; panel <= 10; ++panel)
        EXPECT_EQ(Utf8(engine_.statusPanel(panel)), pleuvoir[static_cast<std::size_t>(panel - 1)]) << panel;
    EXPECT_EQ(engine_.translation(), "regnen");

    Show("appeler");
    EXPECT_EQ(engine_.statusPanel(1), "");
    EXPECT_EQ(engine_.statusPanel(2), "transitiv");
    EXPECT_EQ(engine_.statusPanel(3), "reflexiv");
    EXPECT_EQ(engine_.statusPanel(9), "*e[lt]=er");
    EXPECT_EQ(engine_.statusPanel(10), "16");
    EXPECT_EQ(engine_.translation(), "rufen");

    // Text that is not the selected entry: no translation, rule defaults.
    engine_.ShowVerb("aimer", Entry("parler"));
    EXPECT_EQ(engine_.translation(), "");
    // aimer's own entry would have given 0x09.
    EXPECT_EQ(engine_.conjugationFlags() & 0xFFFF, 0x1Du);

    StringTable french;
    french.Override(65514, "intransitif");
    // The verb is shown again before the panel is read, so nothing is said here about panels that
    // were already filled.
    engine_.LoadIndicatorTexts(french);
    Show("pleuvoir");
    EXPECT_EQ(engine_.statusPanel(1), "intransitif");
}

// NoModePossible is not the opposite of the four ModePossible answers: 0x01 makes it true together
// with avoir, and 0x40 makes all five false.
TEST(ModeAvailability, Tests) {
    struct Case {
        std::uint32_t flags;
        bool none, avoir, etre, reflexive, passive;
    };
    // clang-format off
    const Case cases[] = {
        {0x00, true, false, false, false, false},  {0x01, true, true, false, false, false},
        {0x11, false, false, false, true, false},  {0x15, false, true, false, true, false},
        {0x1A, false, false, true, true, true},    {0x40, false, false, false, false, false},
        {0x22, true, false, true, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(NoModePossible(c.flags), c.none);
        EXPECT_EQ(ModePossible(Mode::Avoir, c.flags), c.avoir);
        EXPECT_EQ(ModePossible(Mode::Etre, c.flags), c.etre);
        EXPECT_EQ(ModePossible(Mode::Reflexive, c.flags), c.reflexive);
        EXPECT_EQ(ModePossible(Mode::Passive, c.flags), c.passive);
    }
    // Of the low bits 0x5F, avoir keeps 0x0D, être 0x0E, reflexive 0x12 and passive 0x42. The bit
    // 0x20000 survives in all four, kAttrHAspire just in the first two.
    const std::uint32_t f = 0x2005F | kAttrHAspire;
    EXPECT_EQ(ModeFlags(Mode::Avoir, f), 0x2000Du | kAttrHAspire);
    EXPECT_EQ(ModeFlags(Mode::Etre, f), 0x2000Eu | kAttrHAspire);
    EXPECT_EQ(ModeFlags(Mode::Reflexive, f), 0x20012u);
    EXPECT_EQ(ModeFlags(Mode::Passive, f), 0x20042u);
}

}  // namespace
}  // namespace flexin::test
