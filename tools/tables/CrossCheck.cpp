/*
 * Finds values in the compiled tables that point at keys which do not exist, driven by constant
 * rule lists. CheckReferences goes through the lists in turn, looks up each rule's tables in the
 * SourceSet by name and passes them to the helper for that kind of rule. The helpers read cells
 * from each row's JSON and add misses to the Diagnostics without stopping. No state is kept
 * between calls, but the keys must be complete beforehand: a ChatData successor may stand further
 * down in the same table.
 */
#include "tools/tables/CrossCheck.h"

#include <array>
#include <vector>
#include <string>

#include "engine/core/Debug.h"
#include "game/tables/TagManager.h"
#include "tools/tables/CellParse.h"
#include "tools/tables/TextTable.h"

namespace quorvel::tabletools {

using engine::Str;
using TagManager::Table::Tag::Command;
using TagManager::Table::Tag::Parameter;

namespace {

using enum RuleCondition;

// Reports come out in the order of this list. Tables are matched by name at run time and a name
// that is not found just skips its rule, so renaming a table means changing it here too. A rule
// without a condition checks 0 like any other value.
constexpr std::array kReferenceRules{
    // The story's flow.
    ReferenceRule{"ChatData", "Sel01_NextIndex_Suc", "ChatData", NonZero},
    ReferenceRule{"ChatData", "Sel01_NextIndex_Fail", "ChatData", NonZero},
    ReferenceRule{"ChatData", "Sel02_NextIndex_Suc", "ChatData", NonZero},
    ReferenceRule{"ChatData", "Sel02_NextIndex_Fail", "ChatData", NonZero},
    ReferenceRule{"Checkpoint", "ID", "ChatData"},
    ReferenceRule{"Death", "ResetIndex", "ChatData"},
    ReferenceRule{"Dream", "ResetIndex", "ChatData"},
    ReferenceRule{"Route", "Arr_Checkpoint", "Checkpoint"},
    // Pictures.
    ReferenceRule{"Achievements", "Image_Code", "SourceList"},
    ReferenceRule{"History", "Image_Code", "SourceList"},
    ReferenceRule{"Characters", "Thumbnail", "SourceList"},
    ReferenceRule{"Characters", "Background", "SourceList"},
    ReferenceRule{"Dream", "Image", "SourceList"},
    ReferenceRule{"Prologue", "Image", "SourceList"},
    ReferenceRule{"Informations", "Image", "SourceList", NonZero},
    // Texts.
    ReferenceRule{"Characters", "Name", "Multilingual"},
    ReferenceRule{"Achievements", "RelatedDataID", "Multilingual"},
    ReferenceRule{"History", "RelatedDataID", "Multilingual"},
    ReferenceRule{"Death", "Subtitle", "Multilingual"},
    ReferenceRule{"Dream", "Subtitle", "Multilingual"},
    ReferenceRule{"End", "Subtitle", "Multilingual"},
    ReferenceRule{"Informations", "Content", "Multilingual"},
    ReferenceRule{"LobbyDialog", "Title", "Multilingual"},
    ReferenceRule{"LobbyDialog", "Subtitle", "Multilingual"},
    ReferenceRule{"Notification", "Content", "Multilingual"},
    ReferenceRule{"ChatData", "Name", "Multilingual", NonZero},
    // Keys that double as text ids: a node's line, and the titles of the rest.
    ReferenceRule{"ChatData", "Num", "Multilingual", NodeNotBlank},
    ReferenceRule{"Achievements", "Num", "Multilingual"},
    ReferenceRule{"History", "Num", "Multilingual"},
    ReferenceRule{"Death", "Num", "Multilingual"},
    ReferenceRule{"Dream", "Num", "Multilingual"},
    ReferenceRule{"End", "Num", "Multilingual"},
    ReferenceRule{"Route", "Num", "Multilingual"},
    ReferenceRule{"Checkpoint", "Num", "Multilingual"},
};

// With three rows, Credit must use the keys 0, 1, 2 and Characters 1, 2, 3.
constexpr std::array kKeySequenceRules{
    KeySequenceRule{"Credit", 0},
    KeySequenceRule{"Characters", 1},
};

// These fields are read from ChatData rows. The three names of an entry belong together: mixing
// numbers would judge one triple's value by another triple's command.
constexpr std::array kShowTripleRules{
    ShowTripleRule{"Parameter01", "Command01", "Value01"},
    ShowTripleRule{"Parameter02", "Command02", "Value02"},
    ShowTripleRule{"Parameter03", "Command03", "Value03"},
    ShowTripleRule{"Parameter04", "Command04", "Value04"},
};

// The screens a Show triple may name, each a table named like its parameter.
constexpr std::array kShownScreens{Parameter::Death, Parameter::Dream, Parameter::End};

// The integers of a row's field: its value, or each entry of a list. Nothing for a
// field the row does not have or that holds no integers.
std::vector<std::int32_t> IntegersOf(const Json& row, std::string_view field) {
    std::vector<std::int32_t> values;
    auto found = row.find(field);
    if (found == row.end()) return values;
    // A single number becomes a list of one, so callers need no case of their own for it: 7 gives
    // {7}, [3, 9] gives {3, 9} and a text gives {}.
    if (found->is_number_integer()) values.push_back(found->get<std::int32_t>());
    if (found->is_array()) {
        for (const Json& entry : *found) {
            if (entry.is_number_integer()) values.push_back(entry.get<std::int32_t>());
        }
    }
    return values;
}

// A missing field and one that is not text both give an empty string, so callers cannot tell them
// from an empty cell.
std::string TextOf(const Json& row, std::string_view field) {
    auto found = row.find(field);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Decides for one value, not for the whole cell: under NonZero a list [0, 12] skips the 0 and
// still checks the 12. NodeNotBlank ignores the value and looks at the row's NodeType instead.
bool Applies(RuleCondition condition, const Json& row, std::int32_t value) {
    switch (condition) {
        case Always: return true;
        case NonZero: return value != 0;
        case NodeNotBlank: return TextOf(row, "NodeType") != "Blank";
    }
    return true;
}

// Shared by the reference rules and the Show triples, so a missing key reads the same in both.
std::string MissingKey(const SourceTable& target, std::int32_t value) {
    if (target.Name == kTextSourceName) return Str("text id ", value, " is not in ", target.File);
    return Str(value, " is not a key of ", target.Name, " (", target.File, ")");
}

// Each bad entry of a list gets its own report, all at the same line and column: [4, 98, 99] with
// only 4 a key of target gives two.
void CheckReferenceRule(const ReferenceRule& rule, const SourceTable& table, const SourceTable& target,
                        Diagnostics& diagnostics) {
    int column = table.Column(rule.Field);
    for (const SourceRow& row : table.Rows) {
        for (std::int32_t key : IntegersOf(row.Values, rule.Field)) {
            if (!Applies(rule.Condition, row.Values, key) || target.HasKey(key)) continue;
            diagnostics.Add(table.File, row.Line, column, rule.Field, MissingKey(target, key));
        }
    }
}

// Testing the bounds is enough to prove the sequence, because the keys are distinct: as many
// different numbers as the range is long, all inside it, must fill it. From First 1, the keys 1,
// 2, 4 give last = 3, so 4 is reported and the gap at 3 shows through it. The order of the rows
// does not matter.
void CheckKeySequence(const KeySequenceRule& rule, const SourceTable& table, Diagnostics& diagnostics) {
    // Counts Keys rather than Rows, since CompileTable records a key even when another cell of its
    // row fails to parse. If row 2 of the keys 1, 2, 3 were broken, counting Rows would give last
    // = 2 and wrongly report 3.
    auto count = static_cast<std::int64_t>(table.Keys.size());
    std::int64_t last = rule.First + count - 1;
    for (const SourceRow& row : table.Rows) {
        for (std::int32_t key : IntegersOf(row.Values, table.Fields[0])) {
            if (key >= rule.First && key <= last) continue;
            diagnostics.Add(table.File, row.Line, 1, table.Fields[0],
                            Str(table.Name, " keys must run ", rule.First, " to ", last, ", one per row; ", key,
                                " is outside"));
        }
    }
}

// The table of the screen a triple shows, if the triple is a Show of one.
const SourceTable* ShownScreen(const ShowTripleRule& rule, const Json& row, const SourceSet& tables) {
    std::vector<std::int32_t> command = IntegersOf(row, rule.CommandField);
    // Only the first integer of the command and of the parameter is compared. A cell without
    // integers is no Show.
    if (command.empty() || command[0] != static_cast<std::int32_t>(Command::Show)) return nullptr;
    std::vector<std::int32_t> parameter = IntegersOf(row, rule.ParameterField);
    for (Parameter screen : kShownScreens) {
        if (parameter.empty() || parameter[0] != static_cast<std::int32_t>(screen)) continue;
        // The enumerator's name is the lookup key, so enumerator and table must be spelled alike.
        // If that table is not in the set, the triple goes unchecked.
        auto target = tables.find(EnumName(screen));
        return target == tables.end() ? nullptr : &target->second;
    }
    return nullptr;
}

void CheckShowTriple(const ShowTripleRule& rule, const SourceTable& nodes, const SourceSet& tables,
                     Diagnostics& diagnostics) {
    int column = nodes.Column(rule.ValueField);
    for (const SourceRow& row : nodes.Rows) {
        const SourceTable* screen = ShownScreen(rule, row.Values, tables);
        if (!screen) continue;
        std::int32_t key = 0;
        std::string error;
        // The value is read as text and parsed only once the triple is known to show a screen;
        // under other commands it need not be a number. A value that does not parse gets the
        // parser's reason and no second report about a missing key.
        if (!ParseInt32(TextOf(row.Values, rule.ValueField), key, error)) {
            diagnostics.Add(nodes.File, row.Line, column, rule.ValueField,
                            Str("Show ", screen->Name, " needs a ", screen->Name, " key: ", error));
        } else if (!screen->HasKey(key)) {
            diagnostics.Add(nodes.File, row.Line, column, rule.ValueField,
                            Str("Show ", screen->Name, ": ", MissingKey(*screen, key)));
        }
    }
}

}  // namespace

// The spans view constants that live as long as the program, so callers may keep them.
std::span<const ReferenceRule> ReferenceRules() { return kReferenceRules; }
std::span<const KeySequenceRule> KeySequenceRules() { return kKeySequenceRules; }
std::span<const ShowTripleRule> ShowTripleRules() { return kShowTripleRules; }

void CheckReferences(const SourceSet& tables, Diagnostics& diagnostics) {
    for (const ReferenceRule& rule : kReferenceRules) {
        auto table = tables.find(rule.Table);
        auto target = tables.find(rule.Target);
        if (table == tables.end() || target == tables.end()) continue;
        CheckReferenceRule(rule, table->second, target->second, diagnostics);
    }
    for (const KeySequenceRule& rule : kKeySequenceRules) {
        auto table = tables.find(rule.Table);
        if (table != tables.end()) CheckKeySequence(rule, table->second, diagnostics);
    }
    auto nodes = tables.find("ChatData");
    // Leaving here drops only the Show triples, which come last; a check on other tables has to go
    // above this line.
    if (nodes == tables.end()) return;
    for (const ShowTripleRule& rule : kShowTripleRules) CheckShowTriple(rule, nodes->second, tables, diagnostics);
}

}  // namespace quorvel::tabletools
