// The condition and command tables of the story's triples, over the progress store.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/story/StoryRules.h"
#include "tests/game/state/GameStateFixture.h"

namespace quorvel::testing {
namespace {

using P = TagManager::Table::Tag::Parameter;
using C = TagManager::Table::Tag::Command;

// The overloads turn either enumeration into the plain integer that the rule functions take, so a
// case can name its command and parameter instead of writing table numbers.
std::int32_t I(P p) { return static_cast<std::int32_t>(p); }
std::int32_t I(C c) { return static_cast<std::int32_t>(c); }

class StoryRulesTest : public GameStateTest {};

// The whole text has to be one integer: spaces around it and a leading sign are accepted, but
// "12a" and "1.5" give no value rather than 12 or 1. 99999999999 gives none either, because it is
// above 2147483647, the largest 32-bit value.
TEST(StoryNumberTest, ReadsDecimalIntegersOnly) {
    struct Case {
        std::string Text;
        std::optional<std::int32_t> Expected;
    };
    const std::vector<Case> cases = {{"50", 50},     {" 7 ", 7},          {"-3", -3},         {"+4", 4},
                                     {"", {}},       {"abc", {}},         {"12a", {}},        {"1.5", {}},
                                     {"99999999999", {}}};
    for (const auto& c : cases) EXPECT_EQ(ParseStoryNumber(c.Text), c.Expected) << "\"" << c.Text << "\"";
}

TEST_F(StoryRulesTest, ConditionTable) {
    // The rows sit on both sides of each bound: with Mirel at 50, Bigger fails at 50 and holds at
    // 49, while BiggerOrEqual holds at 50 and fails at 51. Rows with "x", and Equals on Saffa with
    // 99, cover pairs that test nothing: they hold whatever the value says.
    struct Case {
        C Command;
        P Parameter;
        std::string Value;
        bool Holds;
    };
    // Mirel (character 3) at 50, event 7 logged, achievement 11 and history 12 set.
    const std::vector<Case> cases = {
        {C::Contains, P::Event, "7", true},        {C::Contains, P::Event, "8", false},
        {C::Contains, P::Achievement, "11", true}, {C::Contains, P::Achievement, "13", false},
        {C::Contains, P::History, "12", true},     {C::Contains, P::History, "14", false},
        {C::Contains, P::Mirel, "x", true},        {C::Bigger, P::Mirel, "50", false},
        {C::Bigger, P::Mirel, "49", true},         {C::Less, P::Mirel, "50", false},
        {C::Less, P::Mirel, "51", true},           {C::BiggerOrEqual, P::Mirel, "50", true},
        {C::BiggerOrEqual, P::Mirel, "51", false}, {C::LessOrEqual, P::Mirel, "50", true},
        {C::LessOrEqual, P::Mirel, "49", false},   {C::Equals, P::Mirel, "50", true},
        {C::Equals, P::Mirel, "51", false},        {C::Equals, P::Saffa, "99", true},
        {C::Bigger, P::Renno, "x", true},          {C::Add, P::Mirel, "x", true},
        {C::None, P::None, "", true},              {C::Show, P::Death, "x", true},
    };
    // Events, achievements and history entries are separate stores, so each gets its own id here,
    // and the ids 8, 13 and 14 in the failing rows are left unset.
    GameData::SetReliability(3, 50);
    GameData::SetEventLog(7);
    GameData::SetAchievement(11, true);
    GameData::SetHistory(12, true);
    for (const auto& c : cases) {
        const StoryCondition result = TestStoryCondition(I(c.Command), I(c.Parameter), c.Value);
        EXPECT_EQ(result.Holds, c.Holds) << I(c.Command) << "/" << I(c.Parameter) << " " << c.Value;
        // This also covers the rows whose value is "x": a pair that needs no number must not
        // report a fault for text that isn't one.
        EXPECT_FALSE(result.Fault);
    }
}

TEST_F(StoryRulesTest, ReliabilityConditionsUseTheMappedCharacters) {
    // Ostrin 2, Mirel 3, Tobin 4, Veyla 5: each at its own value.
    const std::vector<std::pair<P, std::int32_t>> characters = {{P::Ostrin, 2}, {P::Mirel, 3}, {P::Tobin, 4}, {P::Veyla, 5}};
    // All four values are stored before the first check, so they read 20, 30, 40 and 50 side by
    // side. A parameter mapped to the wrong character would then meet a different number and fail
    // Equals.
    for (const auto& [parameter, id] : characters) GameData::SetReliability(id, id * 10);
    for (const auto& [parameter, id] : characters) {
        EXPECT_TRUE(TestStoryCondition(I(C::Equals), I(parameter), std::to_string(id * 10)).Holds) << id;
    }
}

TEST_F(StoryRulesTest, ANumberThatIsNotOneIsAFault) {
    // The capture has to exist before the calls below, since the last check looks for the error
    // they log.
    engine::Debug::Capture log;
    const StoryCondition condition = TestStoryCondition(I(C::Bigger), I(P::Mirel), "fifty");
    // A condition whose number can't be read counts as not met, and Fault tells that apart from a
    // comparison that was simply false.
    EXPECT_FALSE(condition.Holds);
    EXPECT_TRUE(condition.Fault);
    // An empty value is a fault when adding reliability, unlike Add on Event, where it stands for
    // the current node.
    EXPECT_EQ(ExecuteStoryCommand(I(C::Add), I(P::Tobin), "", 0).What, StoryEffect::Kind::Fault);
    EXPECT_EQ(ExecuteStoryCommand(I(C::Show), I(P::Death), "x", 0).What, StoryEffect::Kind::Fault);
    // Character 4 is Tobin: the faulty Add must leave the stored reliability untouched.
    EXPECT_EQ(GameData::GetReliability(4), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fifty"));
}

TEST_F(StoryRulesTest, CommandTable) {
    using K = StoryEffect::Kind;
    // Effect is what the command hands back for the caller to carry out, and {} means there is
    // nothing to do. Changed looks at the stored state afterwards; rows that only return an effect
    // answer true there, and rows that should do nothing check that the state stayed as it was.
    struct Case {
        C Command;
        P Parameter;
        std::string Value;
        StoryEffect Effect;
        std::function<bool()> Changed;
        const char* What;
    };
    // The node the commands are said to run from. Add on Event with an empty value logs this id as
    // the event.
    const std::int32_t node = 10000105;
    // The rows share one state and run in order, so a new row must allow for what earlier ones
    // stored. Subtracting -2147483648 from Tobin would mean adding 2147483648, one more than a
    // 32-bit integer holds, and the expected result is the upper bound, 100.
    const std::vector<Case> cases = {
        {C::Add, P::Mirel, "5", {}, [] { return GameData::GetReliability(3) == 5; }, "Add reliability"},
        {C::Substract, P::Veyla, "5", {}, [] { return GameData::GetReliability(5) == 15; }, "Substract reliability"},
        {C::Substract, P::Tobin, "-2147483648", {}, [] { return GameData::GetReliability(4) == 100; },
         "Substract of the smallest integer raises to the bound without overflowing"},
        {C::Add, P::Event, "77", {}, [] { return GameData::GetEventLog(77); }, "Add event"},
        {C::Add, P::Event, "", {}, [node] { return GameData::GetEventLog(node); }, "Add event, empty value"},
        {C::Add, P::Achievement, "21", {}, [] { return GameData::GetAchievement(21); }, "Add achievement"},
        {C::Add, P::History, "22", {}, [] { return GameData::GetHistory(22); }, "Add history"},
        {C::Add, P::Route, "1001", {}, [] { return GameData::GetRoute(1001); }, "Add route"},
        {C::Unlock, P::Route, "1002", {}, [] { return GameData::GetRoute(1002); }, "Unlock route"},
        {C::Set, P::Route, "1003", {}, [] { return GameData::Data_RouteID() == 1003; }, "Set route"},
        {C::AddInfo, P::Renno, "31", {}, [] { return GameData::GetInformationsCount(7) == 1; }, "AddInfo"},
        {C::Unlock, P::Quill, "", {}, [] { return GameData::GetCharacterUnlocked(6); }, "Unlock character"},
        {C::Add, P::Saffa, "5", {}, [] { return GameData::GetReliability(1) == 0; }, "Add on Saffa does nothing"},
        {C::Contains, P::Event, "88", {}, [] { return !GameData::GetEventLog(88); }, "a condition does nothing"},
        {C::Save, P::Route, "1004", {}, [] { return !GameData::GetRoute(1004); }, "Save does nothing"},
        {C::Play, P::EM, "em_knock", {K::PlayEffectSound, 0, "em_knock"}, [] { return true; }, "Play effect"},
        {C::Play, P::BGM, "bgm_rain", {K::PlayMusic, 0, "bgm_rain"}, [] { return true; }, "Play music"},
        {C::Stop, P::BGM, "", {K::StopMusic, 0, ""}, [] { return true; }, "Stop music"},
        {C::Show, P::Death, "3", {K::ShowDeath, 3, ""}, [] { return true; }, "Show death"},
        {C::Show, P::Dream, "4", {K::ShowDream, 4, ""}, [] { return true; }, "Show dream"},
        {C::Show, P::End, "5", {K::ShowEnd, 5, ""}, [] { return true; }, "Show end"},
        {C::End, P::End, "5", {}, [] { return true; }, "End does nothing"},
    };
    // Veyla starts at 20 so that subtracting 5 leaves 15, a result that can't be confused with the
    // lower end of the range.
    GameData::SetReliability(5, 20);
    for (const auto& c : cases) {
        // The command runs here, before Changed is called on the next line, so the predicate sees
        // the state this row left behind.
        EXPECT_EQ(ExecuteStoryCommand(I(c.Command), I(c.Parameter), c.Value, node), c.Effect) << c.What;
        EXPECT_TRUE(c.Changed()) << c.What;
    }
}

}  // namespace
}  // namespace quorvel::testing
