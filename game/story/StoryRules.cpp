/*
 * Decides whether story conditions hold and carries out story commands, both given as a command, a
 * parameter and a value text. Command and parameter pick a branch first, and the value is parsed
 * only in branches that need a number, so an unknown pair can't fail on its text. Progress is read
 * and changed solely through the StoryProgress passed in, which lets the same rules run on another
 * state; the short overloads at the end supply the game's own store. Sounds and screens are
 * returned as a StoryEffect instead of being started here.
 */
#include "game/story/StoryRules.h"

#include <charconv>
#include <limits>

#include "engine/core/Debug.h"
#include "game/state/Character.h"
#include "game/state/GameData.h"
#include "game/tables/TagManager.h"

namespace quorvel {

namespace {

using P = TagManager::Table::Tag::Parameter;
using C = TagManager::Table::Tag::Command;

// The four characters whose reliability conditions and Add/Substract use.
std::optional<std::int32_t> ReliabilityCharacter(std::int32_t parameter) {
    // An empty result means "not a reliability character", and callers then go on to other
    // parameters or do nothing.
    switch (static_cast<P>(parameter)) {
        case P::Mirel:
        case P::Ostrin:
        case P::Veyla:
        case P::Tobin: return CharacterIdOf(static_cast<P>(parameter));
        default: return std::nullopt;
    }
}

// Parses like ParseStoryNumber but logs a failure, so callers only have to pass the fault on.
std::optional<std::int32_t> Number(std::string_view value) {
    auto number = ParseStoryNumber(value);
    if (!number) engine::Debug::LogError(engine::Str("Story value is not a number: \"", value, "\""));
    return number;
}

}  // namespace

std::optional<std::int32_t> ParseStoryNumber(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is dropped by hand: " +15 "
    // becomes "15" and gives 15.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Reached by empty text, by spaces alone and by a lone "+".
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: "12a" parses as 12 but stops before the end, while 2147483648 is all
    // digits and overflows 32 bits.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

StoryCondition TestStoryCondition(StoryProgress& progress, std::int32_t command, std::int32_t parameter,
                                  std::string_view value) {
    // Reads the number before calling the predicate, so progress is not consulted when the value
    // is faulty.
    auto test = [&](auto&& predicate) -> StoryCondition {
        auto v = Number(value);
        if (!v) return {false, true};
        return {predicate(*v), false};
    };
    const C cmd = static_cast<C>(command);
    if (cmd == C::Contains) {
        switch (static_cast<P>(parameter)) {
            case P::Event: return test([&](std::int32_t v) { return progress.GetEventLog(v); });
            case P::Achievement: return test([&](std::int32_t v) { return progress.GetAchievement(v); });
            case P::History: return test([&](std::int32_t v) { return progress.GetHistory(v); });
            // A default StoryCondition holds, so a pair without a rule doesn't block the story.
            default: return {};
        }
    }
    // Compares raw numbers, which relies on the five comparison commands lying side by side in the
    // enum with Bigger first and Equals last. Reordering them there would change which commands
    // get through.
    if (command < static_cast<std::int32_t>(C::Bigger) || command > static_cast<std::int32_t>(C::Equals)) return {};
    auto character = ReliabilityCharacter(parameter);
    if (!character) return {};
    return test([&](std::int32_t v) {
        const std::int32_t r = progress.GetReliability(*character);
        // With reliability 50 and value "50", Bigger and Less fail while BiggerOrEqual,
        // LessOrEqual and Equals hold. The default case is Equals, the one comparison left after
        // the range check above.
        switch (cmd) {
            case C::Bigger: return r > v;
            case C::Less: return r < v;
            case C::BiggerOrEqual: return r >= v;
            case C::LessOrEqual: return r <= v;
            default: return r == v;
        }
    });
}

StoryEffect ExecuteStoryCommand(StoryProgress& progress, std::int32_t command, std::int32_t parameter,
                                std::string_view value, std::int32_t currentNode) {
    using K = StoryEffect::Kind;
    const C cmd = static_cast<C>(command);
    const P par = static_cast<P>(parameter);
    // Runs action with the value as a number, or reports the fault.
    auto withNumber = [&](auto&& action) -> StoryEffect {
        auto v = Number(value);
        if (!v) return {K::Fault, 0, {}};
        return action(*v);
    };
    auto none = StoryEffect{};
    switch (cmd) {
        case C::Add:
            // The reliability characters are handled first; the switch below sees only the
            // remaining parameters.
            if (auto c = ReliabilityCharacter(parameter)) {
                return withNumber([&](std::int32_t v) { progress.AddReliability(*c, v); return none; });
            }
            switch (par) {
                case P::Event:
                    engine::Debug::Log("ChatViewUIController: Set Event Log");
                    // An empty value is accepted here and stands for the current node: at node
                    // 412, "" logs event 412 and "7" logs event 7. The test has to come before
                    // withNumber, which would report the empty text as a fault.
                    if (value.empty()) {
                        progress.SetEventLog(currentNode);
                        return none;
                    }
                    return withNumber([&](std::int32_t v) { progress.SetEventLog(v); return none; });
                case P::Achievement: return withNumber([&](std::int32_t v) { progress.SetAchievement(v); return none; });
                case P::History: return withNumber([&](std::int32_t v) { progress.SetHistory(v); return none; });
                case P::Route: return withNumber([&](std::int32_t v) { progress.UnlockRoute(v); return none; });
                default: return none;
            }
        case C::Substract:
            if (auto c = ReliabilityCharacter(parameter)) {
                // The value is an amount to take away, so "5" adds -5 and "-5" adds 5.
                return withNumber([&](std::int32_t v) {
                    // The smallest integer has no negation; it saturates (reliability is clamped anyway).
                    progress.AddReliability(*c, v == std::numeric_limits<std::int32_t>::min()
                                                    ? std::numeric_limits<std::int32_t>::max()
                                                    : -v);
                    return none;
                });
            }
            return none;
        case C::AddInfo:
            // Uses CharacterIdOf directly, so it isn't limited to the four reliability characters.
            if (auto c = CharacterIdOf(par)) {
                return withNumber([&](std::int32_t v) { progress.AddCharacterInformation(*c, v); return none; });
            }
            return none;
        case C::Play:
            // The value is a sound's name and is passed on as text, so it is never parsed and
            // can't cause a fault.
            if (par == P::EM) return {K::PlayEffectSound, 0, std::string(value)};
            if (par == P::BGM) return {K::PlayMusic, 0, std::string(value)};
            return none;
        case C::Show:
            // Progress stays untouched; the parsed number travels back as the effect's Id, so "3"
            // with Death returns ShowDeath with Id 3.
            if (par == P::Death) return withNumber([](std::int32_t v) { return StoryEffect{K::ShowDeath, v, {}}; });
            if (par == P::Dream) return withNumber([](std::int32_t v) { return StoryEffect{K::ShowDream, v, {}}; });
            if (par == P::End) return withNumber([](std::int32_t v) { return StoryEffect{K::ShowEnd, v, {}}; });
            return none;
        case C::Stop:
            if (par == P::BGM) return {K::StopMusic, 0, {}};
            return none;
        case C::Unlock:
            // Unlocking a character ignores the value, whereas unlocking a route needs it as the
            // route's number.
            if (auto c = CharacterIdOf(par)) {
                progress.SetCharacterUnlocked(*c);
                return none;
            }
            if (par == P::Route) return withNumber([&](std::int32_t v) { progress.UnlockRoute(v); return StoryEffect{}; });
            return none;
        case C::Set:
            if (par == P::Route) return withNumber([&](std::int32_t v) { progress.SetCurrentRoute(v); return StoryEffect{}; });
            return none;
        default: return none;
    }
}

namespace {

// Forwards each call to GameData's static functions and holds no state itself. Achievements,
// history entries and character unlocks are passed with true, so the story can set them through
// this interface but not clear them.
class GameDataStoryProgress final : public StoryProgress {
public:
    std::int32_t GetReliability(std::int32_t character) override { return GameData::GetReliability(character); }
    void AddReliability(std::int32_t character, std::int32_t change) override {
        GameData::AddReliability(character, change);
    }
    bool GetEventLog(std::int32_t id) override { return GameData::GetEventLog(id); }
    void SetEventLog(std::int32_t id) override { GameData::SetEventLog(id); }
    bool GetAchievement(std::int32_t id) override { return GameData::GetAchievement(id); }
    void SetAchievement(std::int32_t id) override { GameData::SetAchievement(id, true); }
    bool GetHistory(std::int32_t id) override { return GameData::GetHistory(id); }
    void SetHistory(std::int32_t id) override { GameData::SetHistory(id, true); }
    void UnlockRoute(std::int32_t id) override { GameData::UnlockRoute(id); }
    // Passing an argument makes this call the one that stores the route.
    void SetCurrentRoute(std::int32_t id) override { GameData::Data_RouteID(id); }
    void AddCharacterInformation(std::int32_t character, std::int32_t information) override {
        GameData::AddCharacterInformation(character, information);
    }
    void SetCharacterUnlocked(std::int32_t character) override { GameData::SetCharacterUnlocked(character, true); }
};

}  // namespace

StoryProgress& GameDataProgress() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held on to.
    static GameDataStoryProgress progress;
    return progress;
}

StoryCondition TestStoryCondition(std::int32_t command, std::int32_t parameter, std::string_view value) {
    return TestStoryCondition(GameDataProgress(), command, parameter, value);
}

StoryEffect ExecuteStoryCommand(std::int32_t command, std::int32_t parameter, std::string_view value, std::int32_t currentNode) {
    return ExecuteStoryCommand(GameDataProgress(), command, parameter, value, currentNode);
}

}  // namespace quorvel
