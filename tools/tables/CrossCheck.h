#pragma once
// The references between tables that the game follows without checking: successors of
// story nodes, restart points, pictures, texts and the ids of the screens a node
// shows. Each is a rule in a table, checked after every CSV has been read.

#include <cstdint>
#include <span>
#include <string_view>

#include "tools/tables/Diagnostics.h"
#include "tools/tables/SourceTable.h"

namespace quorvel::tabletools {

// When a rule applies to a row.
enum class RuleCondition {
    Always,
    NonZero,       // only when the value is not 0 (0 means "none")
    NodeNotBlank,  // only for ChatData rows whose NodeType is not Blank
};

// Every value of Field (each entry, for a list) in the rows of Table must be a key of
// the table Target ("Multilingual" for the text ids of Multilingual.csv).
struct ReferenceRule {
    std::string_view Table;
    std::string_view Field;
    std::string_view Target;
    RuleCondition Condition = RuleCondition::Always;
};

// Keys of Table must be exactly First, First + 1, ..., First + rows - 1.
struct KeySequenceRule {
    std::string_view Table;
    std::int32_t First = 0;
};

// A node triple (ParameterField, CommandField, ValueField) that shows a screen:
// parameter Death, Dream or End with command Show names, in its value, a key of the
// table of the same name.
struct ShowTripleRule {
    std::string_view ParameterField;
    std::string_view CommandField;
    std::string_view ValueField;
};

// The rules CheckReferences applies, for the tests and anyone listing them.
std::span<const ReferenceRule> ReferenceRules();
std::span<const KeySequenceRule> KeySequenceRules();
std::span<const ShowTripleRule> ShowTripleRules();

// Checks every rule on the tables present and reports each broken reference at the
// row's line and the field's column. Rules on a table that is not in the set are
// skipped (its absence is reported elsewhere); rows that did not parse are skipped.
void CheckReferences(const SourceSet& tables, Diagnostics& diagnostics);

}  // namespace quorvel::tabletools
