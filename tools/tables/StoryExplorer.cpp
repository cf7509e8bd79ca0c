#include "tools/tables/StoryExplorer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>
#include <unordered_map>
#include <unordered_set>

#include "game/story/StoryProgress.h"
#include "game/story/StoryRules.h"
#include "game/story/StoryTriples.h"
#include "game/tables/Table.h"
#include "game/tables/TagManager.h"

namespace quorvel::tabletools {

namespace {

// The process's resident memory in bytes, from /proc/self/statm; 0 when unknown.
std::size_t ResidentMemory() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}


using NodeType = TagManager::Table::Tag::NodeType;
namespace PR = TagManager::Table::PR;

constexpr std::size_t kCharacterSlots = 32;

// What the story's conditions can ask of the progress: the events, achievements and
// history entries some condition tests. The rest of what a path unlocks (routes,
// information, characters, the other ids) never changes where the story goes, so the
// explorer records it as reached and leaves it out of the state: two paths that differ
// only in it are one state.
struct ReadIds {
    std::unordered_set<std::int32_t> Events;
    std::unordered_set<std::int32_t> Achievements;
    std::unordered_set<std::int32_t> History;
};

// What a death returns to: the reliabilities and the event log (read ids only) at the
// chapter's start.
struct Characters {
    std::array<std::uint8_t, kCharacterSlots> Reliability{};
    std::vector<std::int32_t> Events;  // sorted

    bool operator==(const Characters&) const = default;
};

struct State {
    std::int32_t Node = 0;
    Characters Now;
    Characters ChapterStart;
    std::vector<std::int32_t> Achievements;  // read ids only, sorted
    std::vector<std::int32_t> History;       // read ids only, sorted

    bool operator==(const State&) const = default;
};

template <class T>
void Mix(std::size_t& hash, T value) {
    hash ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

template <class T>
void MixAll(std::size_t& hash, const std::vector<T>& values) {
    Mix(hash, values.size());
    for (T value : values) Mix(hash, value);
}

void MixCharacters(std::size_t& hash, const Characters& c) {
    for (std::uint8_t r : c.Reliability) Mix(hash, r);
    MixAll(hash, c.Events);
}

struct StateHash {
    std::size_t operator()(const State& s) const {
        std::size_t hash = 0;
        Mix(hash, s.Node);
        MixCharacters(hash, s.Now);
        MixCharacters(hash, s.ChapterStart);
        MixAll(hash, s.Achievements);
        MixAll(hash, s.History);
        return hash;
    }
};

template <class T>
bool Contains(const std::vector<T>& sorted, T value) {
    return std::binary_search(sorted.begin(), sorted.end(), value);
}

template <class T>
bool Insert(std::vector<T>& sorted, T value) {
    auto at = std::lower_bound(sorted.begin(), sorted.end(), value);
    if (at != sorted.end() && *at == value) return false;
    sorted.insert(at, value);
    return true;
}

bool KnownCharacter(std::int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < kCharacterSlots && Table::Characters.ContainsKey(id);
}

// The progress store's rules on an explored state; first unlocks are recorded.
class ExploredProgress final : public StoryProgress {
public:
    ExploredProgress(State& state, const ReadIds& read, ExploreResult& result, int origin)
        : state_(state), read_(read), result_(result), origin_(origin) {}

    std::int32_t GetReliability(std::int32_t character) override {
        return KnownCharacter(character) ? state_.Now.Reliability[static_cast<std::size_t>(character)] : 0;
    }
    void AddReliability(std::int32_t character, std::int32_t change) override {
        if (!KnownCharacter(character)) return;
        auto& value = state_.Now.Reliability[static_cast<std::size_t>(character)];
        const std::int64_t sum = std::int64_t{value} + change;
        value = static_cast<std::uint8_t>(std::clamp<std::int64_t>(sum, PR::Stat_Stat01, PR::Stat_Maximum));
        ExploreResult::Range& range = result_.Reliability[character];
        range.Low = std::min<std::int32_t>(range.Low, value);
        range.High = std::max<std::int32_t>(range.High, value);
    }
    bool GetEventLog(std::int32_t id) override { return Contains(state_.Now.Events, id); }
    void SetEventLog(std::int32_t id) override {
        if (read_.Events.contains(id)) Insert(state_.Now.Events, id);
    }
    bool GetAchievement(std::int32_t id) override { return Contains(state_.Achievements, id); }
    void SetAchievement(std::int32_t id) override {
        Unlock(state_.Achievements, read_.Achievements, id, result_.Achievements);
    }
    bool GetHistory(std::int32_t id) override { return Contains(state_.History, id); }
    void SetHistory(std::int32_t id) override { Unlock(state_.History, read_.History, id, result_.History); }
    void UnlockRoute(std::int32_t id) override { result_.Routes.try_emplace(id, origin_); }
    // The current route only says where a chapter's conversation is archived.
    void SetCurrentRoute(std::int32_t) override {}
    void AddCharacterInformation(std::int32_t character, std::int32_t information) override {
        if (KnownCharacter(character)) result_.Informations.try_emplace(information, origin_);
    }
    void SetCharacterUnlocked(std::int32_t) override {}

private:
    void Unlock(std::vector<std::int32_t>& set, const std::unordered_set<std::int32_t>& read, std::int32_t id,
                std::map<std::int32_t, int>& first) {
        if (read.contains(id)) Insert(set, id);
        first.try_emplace(id, origin_);
    }

    State& state_;
    const ReadIds& read_;
    ExploreResult& result_;
    int origin_;
};

// Answers every question a condition asks with "no" and notes what was asked.
class ReadingProbe final : public StoryProgress {
public:
    explicit ReadingProbe(ReadIds& read) : read_(read) {}

    std::int32_t GetReliability(std::int32_t) override { return 0; }
    void AddReliability(std::int32_t, std::int32_t) override {}
    bool GetEventLog(std::int32_t id) override { return read_.Events.insert(id), false; }
    void SetEventLog(std::int32_t) override {}
    bool GetAchievement(std::int32_t id) override { return read_.Achievements.insert(id), false; }
    void SetAchievement(std::int32_t) override {}
    bool GetHistory(std::int32_t id) override { return read_.History.insert(id), false; }
    void SetHistory(std::int32_t) override {}
    void UnlockRoute(std::int32_t) override {}
    void SetCurrentRoute(std::int32_t) override {}
    void AddCharacterInformation(std::int32_t, std::int32_t) override {}
    void SetCharacterUnlocked(std::int32_t) override {}

private:
    ReadIds& read_;
};

ReadIds IdsConditionsRead() {
    ReadIds read;
    ReadingProbe probe(read);
    for (const ChatData& node : Table::ChatData) {
        for (int i = 1; i <= 4; ++i) {
            const StoryTriple t = StoryTripleOf(node, i);
            TestStoryCondition(probe, t.Command, t.Parameter, t.Value);
        }
    }
    return read;
}

class Explorer {
public:
    Explorer(const ExploreOptions& options, ExploreResult& result) : options_(options), result_(result) {}

    void Run() {
        read_ = IdsConditionsRead();
        nodes_.reserve(Table::ChatData.Count());
        for (const ChatData& node : Table::ChatData) nodes_.try_emplace(node.Num, &node);
        result_.Start = PR::Default_StartID;
        for (const quorvel::Characters& c : Table::Characters) result_.Reliability[c.Num] = {};
        State start;
        start.Node = result_.Start;
        result_.Origins.push_back({});
        Walk(std::move(start), 0);
        while (!queue_.empty()) {
            auto [state, origin] = queue_.front();
            queue_.pop_front();
            for (std::uint8_t answer : {1, 2}) {
                const int next = static_cast<int>(result_.Origins.size());
                result_.Origins.push_back({origin, answer});
                State copy = *state;
                if (Pass(copy, answer, next)) Walk(std::move(copy), next);
            }
        }
        result_.States = choices_.size();
        result_.Nodes.insert(reached_.begin(), reached_.end());
    }

private:
    const ChatData* FindNode(std::int32_t id) const {
        auto found = nodes_.find(id);
        return found == nodes_.end() ? nullptr : found->second;
    }

    void StopWalk(ExploreLimit limit) {
        result_.Truncated = true;
        result_.StoppedBy = limit;
        result_.Memory = ResidentMemory();
        // What is queued is not followed: the walk ends with the states it has.
        queue_.clear();
    }

    void StopAt(std::int32_t node, std::string why, int origin) {
        for (const ExploreResult::Stop& stop : result_.Stops) {
            if (stop.Node == node && stop.Why == why) return;
        }
        result_.Stops.push_back({node, std::move(why), origin});
    }

    // Passes on from the state's node with the type's triples (0, or answer 1 or 2)
    // as the chat view does. True when the walk goes on at state.Node.
    bool Pass(State& state, std::int32_t type, int origin) {
        const std::int32_t id = state.Node;
        const ChatData& node = *FindNode(id);
        ExploredProgress progress(state, read_, result_, origin);
        const StoryTripleSet set = StoryTriplesOf(type);
        bool ok = true;
        bool fault = false;
        for (int i = 0; i < set.Count && ok; ++i) {
            const StoryTriple t = StoryTripleOf(node, set.Triples[static_cast<std::size_t>(i)]);
            const StoryCondition condition = TestStoryCondition(progress, t.Command, t.Parameter, t.Value);
            ok = condition.Holds;
            fault = fault || condition.Fault;
        }
        const std::int32_t next = StorySuccessor(node, type, ok);
        bool screen = false;
        for (int i = 0; i < set.Count; ++i) {
            const StoryTriple t = StoryTripleOf(node, set.Triples[static_cast<std::size_t>(i)]);
            const StoryEffect effect = ExecuteStoryCommand(progress, t.Command, t.Parameter, t.Value, id);
            switch (effect.What) {
                case StoryEffect::Kind::Fault: fault = true; break;
                case StoryEffect::Kind::ShowDeath:
                    if (const Death* death = Table::Death.Find(effect.Id)) {
                        result_.Deaths.try_emplace(effect.Id, origin);
                        state.Node = death->ResetIndex;
                        state.Now = state.ChapterStart;
                        screen = true;
                    } else {
                        fault = true;
                    }
                    break;
                case StoryEffect::Kind::ShowDream:
                    if (const Dream* dream = Table::Dream.Find(effect.Id)) {
                        result_.Dreams.try_emplace(effect.Id, origin);
                        state.Node = dream->ResetIndex;
                        screen = true;
                    } else {
                        fault = true;
                    }
                    break;
                case StoryEffect::Kind::ShowEnd:
                    result_.Endings.try_emplace(effect.Id, origin);
                    state.Node = PR::Default_StartID;
                    state.Now.Reliability.fill(0);
                    state.Now.Events.clear();
                    screen = true;
                    break;
                default: break;
            }
        }
        if (fault) {
            StopAt(id, "a value that is not a number, or a missing death or dream", origin);
            return false;
        }
        if (next != 0) {
            if (!FindNode(next)) {
                StopAt(id, "its successor " + std::to_string(next) + " is missing", origin);
                return false;
            }
            state.Node = next;
            return true;
        }
        if (!screen) {
            StopAt(id,
                   type == 0 ? "its successor is 0 and it opens no screen"
                             : "answer " + std::to_string(type) + " leads to 0 and opens no screen",
                   origin);
            return false;
        }
        // The game scene opens again after the screen; at a chapter's first node it
        // keeps the state a death returns to.
        if (state.Node % 10000000 == 100) state.ChapterStart = state.Now;
        if (!FindNode(state.Node)) {
            StopAt(id, "the screen's node " + std::to_string(state.Node) + " is missing", origin);
            return false;
        }
        return true;
    }

    // Follows the story from the state until a choice or a stop.
    void Walk(State state, int origin) {
        const std::size_t quiet = Table::ChatData.Count() + 16;
        std::size_t steps = 0;
        std::unordered_set<State, StateHash> seen;
        while (true) {
            const ChatData* node = FindNode(state.Node);
            if (!node) {
                StopAt(state.Node, "the node is missing", origin);
                return;
            }
            ++result_.Steps;
            reached_.try_emplace(state.Node, origin);
            if (node->NodeType == NodeType::Selection) {
                if (result_.Truncated) return;
                if (choices_.size() >= options_.MaxStates) {
                    StopWalk(ExploreLimit::States);
                    return;
                }
                // Memory is read once every 4096 new states: a state costs little, a page read less.
                if (options_.MaxMemory > 0 && choices_.size() >= nextMemoryCheck_) {
                    nextMemoryCheck_ = choices_.size() + 4096;
                    if (ResidentMemory() > options_.MaxMemory) {
                        StopWalk(ExploreLimit::Memory);
                        return;
                    }
                }
                auto [at, added] = choices_.insert(std::move(state));
                if (added) queue_.push_back({&*at, origin});
                return;
            }
            // A long run without a choice may go round for ever: from then on, every
            // state is remembered.
            if (++steps > quiet && !seen.insert(state).second) {
                StopAt(state.Node, "the story goes round without a choice", origin);
                return;
            }
            if (!Pass(state, 0, origin)) return;
        }
    }

    const ExploreOptions& options_;
    ExploreResult& result_;
    ReadIds read_;
    std::unordered_set<State, StateHash> choices_;
    std::deque<std::pair<const State*, int>> queue_;
    // The number of states at which the memory is read next.
    std::size_t nextMemoryCheck_ = 0;
    // The nodes by id, looked up at every step.
    std::unordered_map<std::int32_t, const ChatData*> nodes_;
    // Every node passed, with its first run: looked up at every step, so hashed.
    std::unordered_map<std::int32_t, int> reached_;
};

}  // namespace

std::vector<int> ExploreResult::AnswersTo(int origin) const {
    std::vector<int> answers;
    for (int at = origin; at > 0; at = Origins[static_cast<std::size_t>(at)].Parent) {
        answers.push_back(Origins[static_cast<std::size_t>(at)].Answer);
    }
    std::reverse(answers.begin(), answers.end());
    return answers;
}

ExploreResult ExploreStory(const ExploreOptions& options) {
    ExploreResult result;
    Explorer(options, result).Run();
    return result;
}

std::string AnswerList(const std::vector<int>& answers) {
    std::string text;
    for (int answer : answers) text += (text.empty() ? "" : ",") + std::to_string(answer);
    return text;
}

}  // namespace quorvel::tabletools
