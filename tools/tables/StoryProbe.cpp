#include "tools/tables/StoryProbe.h"

#include <algorithm>

#include "game/story/StoryProgress.h"
#include "game/story/StoryTriples.h"

namespace quorvel::tabletools {

namespace {

using What = ProbeUse::What;

// Answers every question with "no" and 0, and writes down each one.
class RecordingProgress final : public StoryProgress {
public:
    // Calls in the order they arrive; Read is true for questions and stays false for changes.
    std::vector<ProbeUse> Uses;

    std::int32_t GetReliability(std::int32_t character) override {
        Uses.push_back({What::Reliability, character, 0, true});
        return 0;
    }
    void AddReliability(std::int32_t character, std::int32_t) override {
        // The amount is dropped, and no total is kept, so a later GetReliability still answers 0.
        Uses.push_back({What::Reliability, character});
    }
    bool GetEventLog(std::int32_t id) override { return Read(What::Event, id); }
    void SetEventLog(std::int32_t id) override { Uses.push_back({What::Event, id}); }
    bool GetAchievement(std::int32_t id) override { return Read(What::Achievement, id); }
    void SetAchievement(std::int32_t id) override { Uses.push_back({What::Achievement, id}); }
    bool GetHistory(std::int32_t id) override { return Read(What::History, id); }
    void SetHistory(std::int32_t id) override { Uses.push_back({What::History, id}); }
    void UnlockRoute(std::int32_t id) override { Uses.push_back({What::Route, id}); }
    void SetCurrentRoute(std::int32_t id) override { Uses.push_back({What::Route, id}); }
    void AddCharacterInformation(std::int32_t character, std::int32_t information) override {
        // One call leaves two entries: character 3 with information 12 gives Character 3, then
        // Information 12 belonging to 3.
        Uses.push_back({What::Character, character});
        Uses.push_back({What::Information, information, character});
    }
    void SetCharacterUnlocked(std::int32_t character) override { Uses.push_back({What::Character, character}); }

private:
    bool Read(What kind, std::int32_t id) {
        Uses.push_back({kind, id, 0, true});
        return false;
    }
};

}  // namespace

std::vector<TripleProbe> ProbeTriples(const ChatData& node, std::int32_t type) {
    std::vector<TripleProbe> probes;
    const StoryTripleSet set = StoryTriplesOf(type);
    for (int i = 0; i < set.Count; ++i) {
        const StoryTriple triple = StoryTripleOf(node, set.Triples[static_cast<std::size_t>(i)]);
        // A new recorder for each triple keeps the uses of one from showing up under the next.
        RecordingProgress progress;
        TripleProbe probe;
        // The triple's own number from the set, not the loop index, so it still names the right
        // triple when the set skips some.
        probe.Number = set.Triples[static_cast<std::size_t>(i)];
        probe.Parameter = triple.Parameter;
        probe.Command = triple.Command;
        probe.Condition = TestStoryCondition(progress, triple.Command, triple.Parameter, triple.Value);
        // Runs whatever the condition answered, so the effect is known even for a triple whose
        // test said no. It comes second, which puts the condition's reads first in Uses.
        probe.Effect = ExecuteStoryCommand(progress, triple.Command, triple.Parameter, triple.Value, node.Num);
        probe.Uses = std::move(progress.Uses);
        probes.push_back(std::move(probe));
    }
    return probes;
}

bool AnyTests(const std::vector<TripleProbe>& probes) {
    return std::any_of(probes.begin(), probes.end(), [](const TripleProbe& p) { return p.Tests(); });
}

const TripleProbe* FirstShow(const std::vector<TripleProbe>& probes) {
    auto found = std::find_if(probes.begin(), probes.end(), [](const TripleProbe& p) { return p.Shows(); });
    // The pointer leads into the caller's vector and is good only while that vector lives
    // unchanged; null means no probe shows a screen.
    return found == probes.end() ? nullptr : &*found;
}

}  // namespace quorvel::tabletools
