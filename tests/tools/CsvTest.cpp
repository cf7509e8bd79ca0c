/*
 * Runs ParseCsv on short texts held in two tables, one of texts that parse and one of texts that
 * must fail. The first table pins the rows, each with its line number and cells; the second pins
 * the line, the column and a fragment of the message. Each entry becomes its own gtest case, named
 * by its Name, and the PrintTo overloads make a failed case readable.
 */
#include "tools/tables/Csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::tabletools {

// Stands outside the unnamed namespace because gtest finds PrintTo through the namespace of the
// argument's type.
void PrintTo(const CsvRow& row, std::ostream* out) {
    *out << "line " << row.Line << ":";
    // The brackets keep empty cells visible: a, "" and "" print as [a] [] [].
    for (const std::string& cell : row.Cells) *out << " [" << cell << "]";
}

namespace {

struct CsvCase {
    const char* Name;
    std::string Text;
    std::vector<CsvRow> Rows;
};

void PrintTo(const CsvCase& c, std::ostream* out) { *out << c.Name; }

class CsvReadTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReadTest, SplitsRecordsAndFields) {
    const CsvCase& c = GetParam();
    CsvDocument document = ParseCsv(c.Text);
    ASSERT_FALSE(document.Error) << document.Error->Message;
    EXPECT_EQ(document.Rows, c.Rows);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvReadTest,
    ::testing::Values(
        CsvCase{"LineFeeds", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        CsvCase{"CarriageReturnLineFeeds", "a,b\r\nc,d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        CsvCase{"NoFinalLineBreak", "a,b\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        CsvCase{"EmptyFields", "a,,\n,b,\n", {{1, {"a", "", ""}}, {2, {"", "b", ""}}}},
        CsvCase{"QuotedComma", "\"a,b\",c\n", {{1, {"a,b", "c"}}}},
        CsvCase{"DoubledQuotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{1, {"say \"hi\"", "\""}}}},
        CsvCase{"QuotedEmptyFieldIsARecord", "\"\"\n", {{1, {""}}}},
        CsvCase{"LineBreakInQuotes", "\"one\ntwo\",x\nnext,y\n", {{1, {"one\ntwo", "x"}}, {3, {"next", "y"}}}},
        CsvCase{"CrLfInQuotesBecomesLf", "\"one\r\ntwo\",x\r\nnext,y\r\n",
                {{1, {"one\ntwo", "x"}}, {3, {"next", "y"}}}},
        CsvCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFid,Eng\n1,x\n", {{1, {"id", "Eng"}}, {2, {"1", "x"}}}},
        CsvCase{"EmptyLinesSkipped", "a\n\nb\r\n\r\n", {{1, {"a"}}, {3, {"b"}}}},
        CsvCase{"SpacesKept", " a , b \n", {{1, {" a ", " b "}}}},
        CsvCase{"Utf8Kept", "日本語,한국어\n", {{1, {"日本語", "한국어"}}}},
        CsvCase{"Empty", "", {}}),
    [](const auto& test) { return std::string(test.param.Name); });

// Column counts fields from 1, not characters: in a,b"c the stray quote is the fourth character
// but the expected column is 2.
struct CsvErrorCase {
    const char* Name;
    std::string Text;
    int Line;
    int Column;
    std::string Message;
};

void PrintTo(const CsvErrorCase& c, std::ostream* out) { *out << c.Name; }

class CsvErrorTest : public ::testing::TestWithParam<CsvErrorCase> {};

TEST_P(CsvErrorTest, ReportsWhereTheTextGoesWrong) {
    const CsvErrorCase& c = GetParam();
    CsvDocument document = ParseCsv(c.Text);
    // An assertion, since the lines below dereference Error.
    ASSERT_TRUE(document.Error);
    EXPECT_EQ(document.Error->Line, c.Line);
    EXPECT_EQ(document.Error->Column, c.Column);
    EXPECT_NE(document.Error->Message.find(c.Message), std::string::npos) << document.Error->Message;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvErrorTest,
    ::testing::Values(
        CsvErrorCase{"UnterminatedQuote", "a,b\nc,\"open\nmore\n", 2, 2, "never closed"},
        CsvErrorCase{"TextAfterClosingQuote", "x\n\"a\"b,c\n", 2, 1, "after the closing quote"},
        CsvErrorCase{"QuoteInsideUnquotedField", "a,b\"c\n", 1, 2, "quote inside an unquoted field"},
        CsvErrorCase{"InvalidUtf8", "ok\nx,\xC3\x28\n", 2, 2, "not valid UTF-8"},
        CsvErrorCase{"OverlongUtf8", "\xC0\xAF\n", 1, 1, "not valid UTF-8"},
        CsvErrorCase{"Utf8Surrogate", "\xED\xA0\x80\n", 1, 1, "not valid UTF-8"}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace quorvel::tabletools
