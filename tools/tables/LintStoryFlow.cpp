// The shape of the story graph.

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "game/story/StoryTriples.h"
#include "game/tables/TagManager.h"
#include "tools/tables/LintRules.h"
#include "tools/tables/StoryProbe.h"

namespace quorvel::tabletools {

using engine::Str;
using NodeType = TagManager::Table::Tag::NodeType;

namespace {

// CSV columns, counted from 1, for placing a finding. The pass-on exit (type 0) shares the first
// row with answer 1. kSuccessorField has the same layout, so the two must change together.
constexpr int kSuccessorColumn[2][2] = {{6, 7}, {8, 9}};  // [answer][fail]
constexpr std::string_view kSuccessorField[2][2] = {{"Sel01_NextIndex_Suc", "Sel01_NextIndex_Fail"},
                                                    {"Sel02_NextIndex_Suc", "Sel02_NextIndex_Fail"}};

std::string_view ScreenName(StoryEffect::Kind kind) {
    switch (kind) {
        case StoryEffect::Kind::ShowDeath: return "death";
        case StoryEffect::Kind::ShowDream: return "dream";
        // Stands for ShowEnd; the caller passes only effects that FirstShow found.
        default: return "ending";
    }
}

// One way out of a node: the pass-on (type 0) or an answer (1, 2), with its triples.
struct Exit {
    std::int32_t Type;
    std::vector<TripleProbe> Probes;
    // The successors that can be taken: the Suc one, and the Fail one when a
    // condition is tested.
    std::vector<std::pair<bool, std::int32_t>> Successors;  // (fail, node)
};

// A choice has two exits, types 1 and 2; any other node has one, type 0. The fail successor is
// listed only when some triple tests a condition, so an unused Fail cell is neither checked nor
// followed.
std::vector<Exit> ExitsOf(const ChatData& node) {
    std::vector<Exit> exits;
    const bool choice = node.NodeType == NodeType::Selection;
    for (std::int32_t type : choice ? std::vector<std::int32_t>{1, 2} : std::vector<std::int32_t>{0}) {
        Exit exit{type, ProbeTriples(node, type), {}};
        exit.Successors.push_back({false, StorySuccessor(node, type, true)});
        if (AnyTests(exit.Probes)) exit.Successors.push_back({true, StorySuccessor(node, type, false)});
        exits.push_back(std::move(exit));
    }
    return exits;
}

// Where the story goes on after a screen: the death's or dream's reset node, the start
// after the ending.
std::int32_t AfterScreen(const LintData& data, const StoryEffect& effect) {
    // A result of 0 means no node to go on to, also when the death or dream has no row; the search
    // in LintStoryFlow ignores it.
    switch (effect.What) {
        case StoryEffect::Kind::ShowDeath:
            if (const Death* death = data.Deaths.Find(effect.Id)) return death->ResetIndex;
            return 0;
        case StoryEffect::Kind::ShowDream:
            if (const Dream* dream = data.Dreams.Find(effect.Id)) return dream->ResetIndex;
            return 0;
        case StoryEffect::Kind::ShowEnd: return TagManager::Table::PR::Default_StartID;
        default: return 0;
    }
}

// Holds each exit to one rule: it either opens a screen and has successor 0, or opens none and has
// a successor other than 0. Suc and Fail are judged separately, but against the same first screen
// of the exit.
void CheckExits(const LintData& data, const ChatData& node, int line, const std::vector<Exit>& exits,
                LintReport& report) {
    const std::string& file = data.Nodes.File;
    for (const Exit& exit : exits) {
        const TripleProbe* show = FirstShow(exit.Probes);
        // Types 0 and 1 use row 0 and type 2 uses row 1, so the fail successor of answer 2 is
        // column 9, Sel02_NextIndex_Fail.
        const int answer = exit.Type == 2 ? 1 : 0;
        for (auto [fail, next] : exit.Successors) {
            const int column = kSuccessorColumn[answer][fail ? 1 : 0];
            const std::string_view field = kSuccessorField[answer][fail ? 1 : 0];
            if (show && next != 0) {
                report.Error(
                    file, line, column,
                    Str("node ", node.Num, " opens the ", ScreenName(show->Effect.What), " screen ", show->Effect.Id,
                        " but ", field, " is ", next, ": the story walks on behind the screen; write 0"));
            } else if (!show && next == 0 && exit.Type != 0) {
                report.Error(file, line, column,
                             Str("answer ", exit.Type, " of choice ", node.Num, " leads to 0 (", field,
                                 ") and opens no screen: the story stops at the choice"));
            } else if (!show && next == 0) {
                report.Error(file, line, column,
                             Str("the story stops at node ", node.Num, " (", field,
                                 " is 0) without a death, dream or ending screen"));
            }
        }
    }
}

// A run of nodes without choices and without conditions that comes back to itself
// never ends.
void CheckEndlessLoops(const LintData& data, LintReport& report) {
    // Nodes already walked by an earlier chain. A later walk stops on meeting one, so a loop is
    // reported once however many nodes lead into it, and no node joins a second chain.
    std::unordered_set<std::int32_t> cleared;
    for (std::size_t i = 0; i < data.Nodes.Records.size(); ++i) {
        std::vector<std::int32_t> chain;
        std::unordered_set<std::int32_t> inChain;
        std::int32_t id = data.Nodes.Records[i].Num;
        while (id != 0 && !cleared.contains(id) && !inChain.contains(id)) {
            const ChatData* node = data.Nodes.Find(id);
            if (!node || node->NodeType == NodeType::Selection) break;
            std::vector<TripleProbe> probes = ProbeTriples(*node, 0);
            // A condition or a screen may end the run, so the walk gives up here. Without a
            // condition there is no fail exit, which is why following Sel01_NextIndex_Suc alone is
            // enough.
            if (AnyTests(probes) || FirstShow(probes)) break;
            chain.push_back(id);
            inChain.insert(id);
            id = node->Sel01_NextIndex_Suc;
        }
        // True only when the walk came back to a node of its own chain; after a break or on a
        // cleared node, id is not in inChain.
        if (id != 0 && inChain.contains(id)) {
            report.Error(
                data.Nodes.File, data.Nodes.LineOf(id), 0,
                Str("node ", id, " starts a loop of ",
                    chain.size() - static_cast<std::size_t>(std::find(chain.begin(), chain.end(), id) - chain.begin()),
                    " nodes without a choice, a condition or a screen: the story never ends"));
        }
        cleared.insert(chain.begin(), chain.end());
    }
}

}  // namespace

void LintStoryFlow(const LintData& data, LintReport& report) {
    if (!data.Nodes.Present) return;
    const std::int32_t start = TagManager::Table::PR::Default_StartID;
    if (!data.Nodes.Has(start)) {
        report.Error(data.Nodes.File, 0, 0, Str("the start node ", start, " is missing"));
    }
    std::unordered_set<std::int32_t> reached;
    std::deque<std::int32_t> queue;
    auto reach = [&](std::int32_t id) {
        // Marking a node when it is queued, not when it is taken out, queues it once and lets the
        // search end on a story with loops. The Has test is what allows the search below to
        // dereference Find without a check.
        if (id != 0 && data.Nodes.Has(id) && reached.insert(id).second) queue.push_back(id);
    };
    reach(start);
    while (!queue.empty()) {
        const ChatData& node = *data.Nodes.Find(queue.front());
        queue.pop_front();
        // Conditions are not evaluated: success and fail successors are both followed, and so is
        // the node after every screen an exit opens. Reached therefore means linked from the
        // start, not that a player can meet the conditions.
        for (const Exit& exit : ExitsOf(node)) {
            for (auto [fail, next] : exit.Successors) reach(next);
            for (const TripleProbe& probe : exit.Probes) {
                if (probe.Shows()) reach(AfterScreen(data, probe.Effect));
            }
        }
    }
    for (std::size_t i = 0; i < data.Nodes.Records.size(); ++i) {
        const ChatData& node = data.Nodes.Records[i];
        const int line = data.Nodes.Lines[i];
        CheckExits(data, node, line, ExitsOf(node), report);
        // With no start node nothing is reached, and every node would get this warning on top of
        // the one error above.
        if (data.Nodes.Has(start) && !reached.contains(node.Num)) {
            report.Warning(data.Nodes.File, line, 1,
                           Str("node ", node.Num, " cannot be reached from the start node ", start));
        }
    }
    CheckEndlessLoops(data, report);
}

}  // namespace quorvel::tabletools
