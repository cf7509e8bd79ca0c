#pragma once
// What the story's conditions and commands read and change of the player's progress.
// The game runs them on the progress store (GameDataProgress); the writers' tools run
// the very same rules on states of their own.

#include <cstdint>

namespace quorvel {

class StoryProgress {
public:
    virtual ~StoryProgress() = default;

    // Reliability of a character (one of the four with reliability).
    virtual std::int32_t GetReliability(std::int32_t character) = 0;
    // Adds change (negative for Substract); the store keeps it within 0..100.
    virtual void AddReliability(std::int32_t character, std::int32_t change) = 0;
    virtual bool GetEventLog(std::int32_t id) = 0;
    virtual void SetEventLog(std::int32_t id) = 0;
    virtual bool GetAchievement(std::int32_t id) = 0;
    virtual void SetAchievement(std::int32_t id) = 0;
    virtual bool GetHistory(std::int32_t id) = 0;
    virtual void SetHistory(std::int32_t id) = 0;
    virtual void UnlockRoute(std::int32_t id) = 0;
    virtual void SetCurrentRoute(std::int32_t id) = 0;
    // One of the seven characters.
    virtual void AddCharacterInformation(std::int32_t character, std::int32_t information) = 0;
    virtual void SetCharacterUnlocked(std::int32_t character) = 0;
};

// The progress store (GameData) as the story sees it.
StoryProgress& GameDataProgress();

}  // namespace quorvel
