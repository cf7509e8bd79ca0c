#pragma once
// Runs a node's triples through the story engine's own rules (StoryRules) on a
// progress that only records what it is asked: which characters, events,
// achievements, history entries, routes and information entries a triple names, which
// values are not numbers, and what each command leaves to the chat view.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/story/StoryRules.h"
#include "game/tables/ChatData.h"

namespace quorvel::tabletools {

struct ProbeUse {
    enum class What { Reliability, Character, Event, Achievement, History, Route, Information };
    What Kind;
    std::int32_t Id = 0;         // the entry; the character for Reliability and Character
    std::int32_t Character = 0;  // Information: the character it belongs to
    bool Read = false;           // tested by a condition rather than changed by a command
};

struct TripleProbe {
    int Number = 0;  // 1 to 4
    std::int32_t Parameter = 0;
    std::int32_t Command = 0;
    StoryCondition Condition;
    StoryEffect Effect;
    std::vector<ProbeUse> Uses;

    // The triple is a condition the engine really tests (its value is read).
    bool Tests() const {
        return Condition.Fault || std::any_of(Uses.begin(), Uses.end(), [](const ProbeUse& u) { return u.Read; });
    }
    bool Faulty() const { return Condition.Fault || Effect.What == StoryEffect::Kind::Fault; }
    bool Shows() const {
        using K = StoryEffect::Kind;
        return Effect.What == K::ShowDeath || Effect.What == K::ShowDream || Effect.What == K::ShowEnd;
    }
};

// The triples of the type (StoryTriples.h) of the node, each tested and run on a
// recording progress, in order.
std::vector<TripleProbe> ProbeTriples(const ChatData& node, std::int32_t type);

// Whether any of the probed triples is a real condition (so the Fail successor can be
// taken) or shows a screen.
bool AnyTests(const std::vector<TripleProbe>& probes);
const TripleProbe* FirstShow(const std::vector<TripleProbe>& probes);

}  // namespace quorvel::tabletools
