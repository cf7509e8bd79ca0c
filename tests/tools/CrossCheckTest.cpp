// The reference rules name fields by text; a misspelt name would silently check
// nothing, so every name must be a real field of a real table.

#include "tools/tables/CrossCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/tables/JsonRecord.h"
#include "tools/tables/RecordTypes.h"
#include "tools/tables/TextTable.h"

namespace quorvel::tabletools {
namespace {

using ::testing::Contains;

std::vector<std::string> FieldsOf(std::string_view table) {
    std::vector<std::string> fields;
    VisitRecordType(table, [&](auto type) { fields = FieldNames<typename decltype(type)::type>(); });
    return fields;
}

TEST(CrossCheckRulesTest, NameRealTablesAndFields) {
    for (const ReferenceRule& rule : ReferenceRules()) {
        EXPECT_THAT(FieldsOf(rule.Table), Contains(std::string(rule.Field))) << rule.Table << "." << rule.Field;
        EXPECT_TRUE(rule.Target == kTextSourceName || !FieldsOf(rule.Target).empty()) << rule.Target;
    }
    for (const KeySequenceRule& rule : KeySequenceRules()) EXPECT_FALSE(FieldsOf(rule.Table).empty()) << rule.Table;
    for (const ShowTripleRule& rule : ShowTripleRules()) {
        for (std::string_view field : {rule.ParameterField, rule.CommandField, rule.ValueField}) {
            EXPECT_THAT(FieldsOf("ChatData"), Contains(std::string(field)));
        }
    }
}

}  // namespace
}  // namespace quorvel::tabletools
