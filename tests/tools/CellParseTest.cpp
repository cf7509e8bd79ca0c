/*
 * Runs cell texts through the parsers for integers, floats, integer lists and named integers, and
 * checks the success flag, the value and, in places, the wording of the error. The integer and
 * float tests walk a table of cases in which nullopt marks a cell that must be refused. The list
 * and name tests reuse one output variable across their calls, so an earlier result is still in
 * place when the next call starts.
 */
#include "tools/tables/CellParse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/tables/TagManager.h"

namespace quorvel::tabletools {
namespace {

// A cell and what it reads as for each kind of field; nullopt means an error whose
// text contains Error.
struct IntCase {
    std::string Text;
    std::optional<std::int32_t> Value;
    std::string Error;
};

// Both limits are tested from each side: 2147483647 passes and 2147483648 is out of range, which
// is a different error from "not an integer". One leading sign is allowed, while spaces, a
// fraction or a hex prefix are refused rather than skipped or cut off.
TEST(CellParseTest, IntegersAreStrictDecimal) {
    const IntCase cases[] = {
        {"0", 0, ""},
        {"-7", -7, ""},
        {"+7", 7, ""},
        {"2147483647", std::numeric_limits<std::int32_t>::max(), ""},
        {"-2147483648", std::numeric_limits<std::int32_t>::min(), ""},
        {"2147483648", std::nullopt, "out of range"},
        {"-2147483649", std::nullopt, "out of range"},
        {"", std::nullopt, "empty cell"},
        {"+", std::nullopt, "not an integer"},
        {"-", std::nullopt, "not an integer"},
        {"+-5", std::nullopt, "not an integer"},
        {"--5", std::nullopt, "not an integer"},
        {" 5", std::nullopt, "not an integer"},
        {"5 ", std::nullopt, "not an integer"},
        {"1.0", std::nullopt, "not an integer"},
        {"0x10", std::nullopt, "not an integer"},
    };
    for (const IntCase& c : cases) {
        std::int32_t value = 0;
        std::string error;
        bool ok = ParseInt32(c.Text, value, error);
        EXPECT_EQ(ok, c.Value.has_value()) << '"' << c.Text << '"';
        if (c.Value) {
            EXPECT_EQ(value, *c.Value) << c.Text;
        } else {
            EXPECT_NE(error.find(c.Error), std::string::npos) << c.Text << ": " << error;
        }
    }
}

struct FloatCase {
    std::string Text;
    std::optional<float> Value;
};

// 1e50 is well formed but beyond the largest float, about 3.4e38, so it is refused like inf and
// nan instead of becoming infinity.
TEST(CellParseTest, FloatsAreFiniteDecimalNumbers) {
    const FloatCase cases[] = {
        {"1.5", 1.5f}, {"-0.25", -0.25f}, {"+2", 2.0f}, {"1e3", 1000.0f}, {"0.1", 0.1f}, {".5", 0.5f},
        {"", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e50", std::nullopt},
        {"0x10", std::nullopt}, {"1,5", std::nullopt}, {"+-1", std::nullopt}, {"1.5s", std::nullopt},
    };
    for (const FloatCase& c : cases) {
        float value = 0;
        std::string error;
        bool ok = ParseFloat(c.Text, value, error);
        EXPECT_EQ(ok, c.Value.has_value()) << '"' << c.Text << '"' << error;
        if (c.Value) {
            // Compared exactly: "0.1" must give the very float that the literal 0.1f gives.
            EXPECT_EQ(value, *c.Value) << c.Text;
        }
    }
}

TEST(CellParseTest, ListsAreIntegersSeparatedBySpaces) {
    std::vector<std::int32_t> values;
    std::string error;
    EXPECT_TRUE(ParseInt32List("1 -2  30", values, error));
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, -2, 30}));
    // The vector still holds 1, -2 and 30 here, so an empty cell has to clear it as well as
    // succeed.
    EXPECT_TRUE(ParseInt32List("", values, error));
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(ParseInt32List("1 x 3", values, error));
    EXPECT_EQ(error, "entry 2 of the list: \"x\" is not an integer");
    EXPECT_FALSE(ParseInt32List("1,2", values, error));
}

TEST(CellParseTest, NamedIntegersTakeANameOrANumber) {
    using TagManager::Table::Tag::Parameter;
    auto entries = EnumTraits<Parameter>::Entries();
    // -1 is none of the values expected below, so a first call that stores nothing is noticed.
    std::int32_t value = -1;
    std::string error;
    EXPECT_TRUE(ParseNamedInt32(entries, "Parameter", "Mirel", value, error));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(ParseNamedInt32(entries, "Parameter", "None", value, error));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(ParseNamedInt32(entries, "Parameter", "42", value, error));
    EXPECT_EQ(value, 42);
    // Names are matched by case, and the error lists accepted ones.
    EXPECT_FALSE(ParseNamedInt32(entries, "Parameter", "mirel", value, error));
    EXPECT_NE(error.find("expected an integer or one of None, Mirel, Ostrin"), std::string::npos) << error;
    EXPECT_FALSE(ParseNamedInt32(entries, "Parameter", "", value, error));
}

}  // namespace
}  // namespace quorvel::tabletools
