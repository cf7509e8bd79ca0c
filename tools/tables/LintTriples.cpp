// What conditions and commands name.

#include <set>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "game/tables/TagManager.h"
#include "tools/tables/LintRules.h"
#include "tools/tables/StoryProbe.h"

namespace quorvel::tabletools {

using engine::Str;
using NodeType = TagManager::Table::Tag::NodeType;
using Parameter = TagManager::Table::Tag::Parameter;
using Command = TagManager::Table::Tag::Command;

namespace {

// The columns of triple n (1 to 4): Parameter, Command, Value.
int ParameterColumn(int n) { return 8 + 3 * n; }
// Columns are 1-based and each triple takes three of them: triple 1 has its value in column 13,
// triple 4 its parameter in column 20 and its value in column 22.
int ValueColumn(int n) { return 10 + 3 * n; }

// A number without an enum name is printed as the number itself, so a message can still identify a
// triple whose parameter or command is unknown.
std::string TripleName(const TripleProbe& p) {
    std::string_view parameter = EnumName(static_cast<Parameter>(p.Parameter));
    std::string_view command = EnumName(static_cast<Command>(p.Command));
    return Str(parameter.empty() ? Str(p.Parameter) : std::string(parameter), " ",
               command.empty() ? Str(p.Command) : std::string(command));
}

// The triples that run for the node: all four on a pass-on, the two of each answer on
// a choice.
std::vector<TripleProbe> AllProbes(const ChatData& node) {
    // Type 0 selects the pass-on triples, types 1 and 2 those of the two answers. A choice node's
    // probes are joined in answer order, and each keeps its own Number for the column lookup.
    if (node.NodeType != NodeType::Selection) return ProbeTriples(node, 0);
    std::vector<TripleProbe> probes = ProbeTriples(node, 1);
    for (TripleProbe& p : ProbeTriples(node, 2)) probes.push_back(std::move(p));
    return probes;
}

std::string_view ValueOf(const ChatData& node, int n) { return node.Triple(n).Value; }

}  // namespace

// Goes over the nodes twice. The first pass gathers the recorded events of the whole table,
// because the command that records an event may stand in a later row than the condition that tests
// it. The second pass reports. Without a nodes table there is nothing to check.
void LintTriples(const LintData& data, LintReport& report) {
    if (!data.Nodes.Present) return;
    const std::string& file = data.Nodes.File;
    // Every event some command records.
    std::set<std::int32_t> recorded;
    for (const ChatData& node : data.Nodes.Records) {
        for (const TripleProbe& p : AllProbes(node)) {
            for (const ProbeUse& use : p.Uses) {
                // Read marks a condition's test of the event; only uses without it count as
                // recording.
                if (use.Kind == ProbeUse::What::Event && !use.Read) recorded.insert(use.Id);
            }
        }
    }
    // Walks by index because Lines runs parallel to Records: entry i holds the source line of
    // record i.
    for (std::size_t i = 0; i < data.Nodes.Records.size(); ++i) {
        const ChatData& node = data.Nodes.Records[i];
        const int line = data.Nodes.Lines[i];
        for (const TripleProbe& p : AllProbes(node)) {
            const int column = ValueColumn(p.Number);
            // One unnamed half is enough for the warning, which points at the parameter column.
            // The checks below still run for the triple.
            if (EnumName(static_cast<Parameter>(p.Parameter)).empty() ||
                EnumName(static_cast<Command>(p.Command)).empty()) {
                report.Warning(
                    file, line, ParameterColumn(p.Number),
                    Str("triple ", p.Number, " (", TripleName(p), ") names no parameter or command: it does nothing"));
            }
            if (p.Faulty()) {
                report.Error(
                    file, line, column,
                    Str(TripleName(p), ": \"", ValueOf(node, p.Number), "\" is not a number; the story stops here"));
                // With an unreadable value the reference checks are skipped for this triple only;
                // the node's other triples are still checked.
                continue;
            }
            // Reports a dangling id at the value's column, together with the file of the table
            // that lacks it. A triple with several uses can report several times.
            auto missing = [&](std::string_view what, std::int32_t id, std::string_view table) {
                report.Error(file, line, column,
                             Str(TripleName(p), ": ", what, " ", id, " does not exist (", table, ")"));
            };
            for (const ProbeUse& use : p.Uses) {
                using W = ProbeUse::What;
                switch (use.Kind) {
                    // Both kinds carry a character id, so they share one lookup.
                    case W::Reliability:
                    case W::Character:
                        if (!data.Characters.Has(use.Id)) missing("character", use.Id, data.Characters.File);
                        break;
                    case W::Achievement:
                        if (!data.Achievements.Has(use.Id)) missing("achievement", use.Id, data.Achievements.File);
                        break;
                    case W::History:
                        if (!data.History.Has(use.Id)) missing("history entry", use.Id, data.History.File);
                        break;
                    case W::Route:
                        if (!data.Routes.Has(use.Id)) missing("route", use.Id, data.Routes.File);
                        break;
                    case W::Information:
                        if (!data.Informations.Has(use.Id)) {
                            missing("information entry", use.Id, data.Informations.File);
                        }
                        break;
                    case W::Event:
                        // Events have no table to look in, so the set from the first pass stands
                        // in for one. If a condition tests event 7 and no command records 7, the
                        // condition is reported, as a warning rather than an error.
                        if (use.Read && !recorded.contains(use.Id)) {
                            report.Warning(file, line, column,
                                           Str(TripleName(p), ": no command records event ", use.Id,
                                               ", so the condition never holds"));
                        }
                        break;
                }
            }
            using K = StoryEffect::Kind;
            // Sounds are named by file instead of by id, so they come from the triple's Effect and
            // are looked up among the resources.
            if (p.Effect.What == K::PlayEffectSound || p.Effect.What == K::PlayMusic) {
                if (!engine::Resources::Locate("Sounds/" + p.Effect.Name, {".ogg", ".wav"})) {
                    report.Error(file, line, column,
                                 Str(TripleName(p), ": no sound Sounds/", p.Effect.Name, " under ",
                                     data.Assets.generic_string()));
                }
            }
        }
    }
}

}  // namespace quorvel::tabletools
