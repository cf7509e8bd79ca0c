/*
 * Prints what a walk of the story found, set against the global tables, which must still hold the
 * story that was walked. WriteExploreReport gives each table with its map of reached keys to
 * Section, which lists the reached records, then the others, then reached keys without a record.
 * The number stored with a reached key is its origin, from which the result rebuilds the answers
 * that lead there.
 */
#include <chrono>

#include "engine/core/Debug.h"
#include "tools/tables/Explore.h"
#include "game/tables/Table.h"

namespace quorvel::tabletools {

using engine::Str;

namespace {

// An origin that takes no choice to reach gives "no answers"; otherwise the list is followed by
// its length, as in "(1 answer)" or "(3 answers)".
std::string Answers(const ExploreResult& result, int origin) {
    std::vector<int> answers = result.AnswersTo(origin);
    if (answers.empty()) return "no answers";
    return Str("answers:", AnswerList(answers), " (", answers.size(), answers.size() == 1 ? " answer)" : " answers)");
}

// The English title of a record whose key is its title's text id, quoted.
std::string Title(std::int32_t key, bool titled) {
    if (!titled) return "";
    const Multilingual_Eng* text = Table::Multilingual_Eng.Find(key);
    // A key without an English text only loses its title; the line is still printed.
    return text ? Str("  \"", text->Content, "\"") : std::string();
}

// One section: each key of the table, reached (with its answers) or not.
template <class T>
void Section(std::ostream& out, std::string_view title, std::string_view verb, const TableDictionary<T>& table,
             const std::map<std::int32_t, int>& reached, const ExploreResult& result, bool titled = true) {
    // Counted over the table and not taken from the size of the reached map, which may hold keys
    // the table lacks. With 1, 2 and 3 in the table and 2 and 9 reached, the heading says 1 of 3
    // and 9 is listed at the end.
    std::size_t count = 0;
    for (const T& record : table) count += reached.contains(record.Num) ? 1 : 0;
    out << title << ": " << count << " of " << table.Count() << " " << verb << "\n";
    for (const T& record : table) {
        auto found = reached.find(record.Num);
        if (found != reached.end()) {
            out << "  " << record.Num << "  " << Answers(result, found->second) << Title(record.Num, titled) << "\n";
        }
    }
    // A walk cut short cannot tell what no path reaches from what it did not get to.
    const std::string_view missed = result.Truncated ? "not reached (walk truncated)" : "never";
    for (const T& record : table) {
        if (!reached.contains(record.Num)) out << "  " << record.Num << "  " << missed << Title(record.Num, titled) << "\n";
    }
    // Keys the story names that the table lacks.
    for (const auto& [key, origin] : reached) {
        if (!table.ContainsKey(key)) out << "  " << key << "  " << Answers(result, origin) << " (not in the table)\n";
    }
}

}  // namespace

std::string TruncationText(const ExploreResult& result) {
    // The shift turns bytes into whole MiB, rounding down: 1610612736 gives 1536.
    const std::size_t mebibytes = result.Memory >> 20;
    switch (result.StoppedBy) {
        case ExploreLimit::States: return Str("walk truncated at the state limit of ", result.States, " states");
        case ExploreLimit::Memory: return Str("walk truncated at the memory limit, with ", mebibytes, " MiB in use");
        case ExploreLimit::None: break;
    }
    return "walk complete";
}

void WriteExploreReport(const ExploreResult& result, std::ostream& out) {
    out << "explored " << result.States << " choice states, " << result.Steps << " node visits";
    if (result.Truncated) out << " (" << TruncationText(result) << ": the figures are a lower bound)";
    out << "\n";
    // The closing false leaves titles off, so the node keys are not looked up as text ids.
    Section(out, "nodes", "reached", Table::ChatData, result.Nodes, result, false);
    Section(out, "endings", "reached", Table::End, result.Endings, result);
    Section(out, "deaths", "reached", Table::Death, result.Deaths, result);
    Section(out, "dreams", "reached", Table::Dream, result.Dreams, result);
    Section(out, "history entries", "can be unlocked", Table::History, result.History, result);
    Section(out, "achievements", "can be unlocked", Table::Achievements, result.Achievements, result);
    Section(out, "information entries", "can be unlocked", Table::Informations, result.Informations, result, false);
    Section(out, "routes", "can be unlocked", Table::Route, result.Routes, result);
    out << "reliability over all paths:\n";
    for (const auto& [character, range] : result.Reliability) {
        const quorvel::Characters* record = Table::Characters.Find(character);
        // A character without a record, or whose name has no English text, keeps its line and
        // shows a question mark as its name.
        const Multilingual_Eng* name = record ? Table::Multilingual_Eng.Find(record->Name) : nullptr;
        out << "  " << character << " " << (name ? name->Content : std::string("?")) << "  " << range.Low << ".."
            << range.High << "\n";
    }
    out << "stops without a screen: " << result.Stops.size() << "\n";
    for (const ExploreResult::Stop& stop : result.Stops) {
        out << "  " << stop.Node << "  " << stop.Why << "; " << Answers(result, stop.From) << "\n";
    }
}

}  // namespace quorvel::tabletools
