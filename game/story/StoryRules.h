#pragma once
// The condition and command tables of the story's (parameter, command, value) triples,
// as functions over the progress store. What a command does beyond the progress store
// (sounds, the death, dream and ending sequences) comes back as a StoryEffect for the
// chat view to carry out.
//
// A value that must be a decimal integer and is not one is a fault of the story data:
// it is logged and reported (Fault), and the caller stops the story at the node.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/story/StoryProgress.h"

namespace quorvel {

// The value text read as a decimal integer (surrounding spaces and a sign allowed);
// nothing when it is not one.
std::optional<std::int32_t> ParseStoryNumber(std::string_view text);

// The outcome of testing one triple.
struct StoryCondition {
    bool Holds = true;
    // The value text had to be a number and was not (logged); Holds is false then.
    bool Fault = false;
};

// Tests one triple: Contains on Event, Achievement and History; Bigger, Less,
// BiggerOrEqual, LessOrEqual and Equals on the four reliability characters; every other
// pair holds without reading the value.
StoryCondition TestStoryCondition(StoryProgress& progress, std::int32_t command, std::int32_t parameter,
                                  std::string_view value);
// The same on the progress store.
StoryCondition TestStoryCondition(std::int32_t command, std::int32_t parameter, std::string_view value);

// What a command leaves to the chat view.
struct StoryEffect {
    enum class Kind {
        None,
        PlayEffectSound,  // SoundController PlayES(Name)
        PlayMusic,        // SoundController PlayBGM(Name, false, false)
        StopMusic,        // SoundController StopBGM()
        ShowDeath,        // death sequence for Death record Id
        ShowDream,        // dream sequence for Dream record Id
        ShowEnd,          // ending sequence for End record Id
        Fault,            // the value text was not a number (logged); nothing was changed
    };
    Kind What = Kind::None;
    std::int32_t Id = 0;
    std::string Name;

    bool operator==(const StoryEffect&) const = default;
};

// Executes one triple on the progress store (reliabilities, event log, achievements,
// history, routes, character information and unlocking, the current route) and returns
// what is left for the chat view. currentNode is recorded by Add on Event with an empty
// value. Every pair the table does not name does nothing.
StoryEffect ExecuteStoryCommand(StoryProgress& progress, std::int32_t command, std::int32_t parameter,
                                std::string_view value, std::int32_t currentNode);
// The same on the progress store.
StoryEffect ExecuteStoryCommand(std::int32_t command, std::int32_t parameter, std::string_view value, std::int32_t currentNode);

}  // namespace quorvel
