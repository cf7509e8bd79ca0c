/*
 * Checks who owns the bytes of a RecordText and that it behaves like the text it holds. Texts
 * loaded from a file are views into their table, while copies, moved records and assigned texts
 * must own their bytes and outlive it. The first suite therefore loads a table, takes texts out,
 * clears the table and compares again. The value tests need no table and cover assignment,
 * self-assignment, comparison and joining.
 */
#include "game/tables/RecordText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "game/tables/ReadTableFile.h"
#include "game/tables/Table.h"
#include "tools/tables/BinaryWriter.h"

namespace quorvel {
namespace {

using tabletools::BinaryWriter;

// Texts of every kind the tables hold: none, a few bytes, one that needs a two-byte
// length in the file, one with a zero byte inside, and the longest and shortest with
// a one-byte and a five-byte length in memory.
const std::vector<std::string>& Texts() {
    // LoadTexts gives the text at index i the key i + 1. The text with a zero byte needs its
    // explicit length of 11, since a string built from the literal alone would stop after "zero".
    static const std::vector<std::string> texts{"", "a", "Mirel", std::string(300, 'x') + "end",
                                                std::string("zero\0inside", 11), std::string(254, 'y'),
                                                std::string(255, 'z')};
    return texts;
}

void ExpectHolds(const RecordText& text, const std::string& expected) {
    EXPECT_EQ(text.View(), expected);
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_EQ(text.empty(), expected.empty());
    // Looks at the position given by size() instead of using strlen, which would stop early at a
    // zero byte inside the text.
    EXPECT_EQ(text.c_str()[text.size()], '\0');
}

class RecordTextTest : public ::testing::Test {
protected:
    void SetUp() override { Table::ClearAll(); }
    void TearDown() override { Table::ClearAll(); }

    // Every text of Texts() read from a text table file, keyed 1, 2, ...
    static void LoadTexts() {
        BinaryWriter w;
        for (std::size_t i = 0; i < Texts().size(); ++i) {
            w.WriteInt32(static_cast<std::int32_t>(i + 1));
            w.WriteString(Texts()[i]);
        }
        MemoryStream stream(w.Bytes());
        BinaryReader reader(stream);
        ReadTableFile<Multilingual_Eng>(reader, stream);
        // A failed ASSERT returns from this function only, not from the test that called it, and
        // it requires the return type void.
        ASSERT_EQ(Table::Multilingual_Eng.Count(), Texts().size());
    }
};

TEST_F(RecordTextTest, RecordsCopiedOrMovedOutOfTheirTableOwnTheirTexts) {
    LoadTexts();
    std::vector<Multilingual_Eng> copies;
    std::vector<Multilingual_Eng> moved;
    // Sized beforehand, so that the loop exercises assignment to an existing text and not
    // construction.
    std::vector<RecordText> assigned(Texts().size());
    for (std::size_t i = 0; i < Texts().size(); ++i) {
        Multilingual_Eng* record = Table::Multilingual_Eng.Find(static_cast<std::int32_t>(i + 1));
        ASSERT_NE(record, nullptr);
        // Read from the file: a view of the table's bytes.
        EXPECT_FALSE(record->Content.OwnsBytes());
        ExpectHolds(record->Content, Texts()[i]);
        copies.push_back(*record);
        assigned[i] = record->Content;
        // The move comes last because the record may not be relied on afterwards, while the copy
        // and the assignment above still need its text.
        moved.push_back(std::move(*record));
    }
    // The bytes behind the views go away here, so a text that still pointed into the table would
    // no longer hold.
    Table::ClearAll();
    for (std::size_t i = 0; i < Texts().size(); ++i) {
        SCOPED_TRACE(i);
        for (const RecordText* text : {&copies[i].Content, &moved[i].Content, &assigned[i]}) {
            ExpectHolds(*text, Texts()[i]);
            // An empty text has nothing to own, so it reports false even after a copy.
            EXPECT_EQ(text->OwnsBytes(), !Texts()[i].empty());
        }
    }
}

// Loading again after Clear gives new texts the chance to land where the former ones were, which
// would show in a copy that still referred to the table.
TEST_F(RecordTextTest, AReloadedTableLeavesCopiesOfItsFormerTextsIntact) {
    LoadTexts();
    // Key 4 is the text at index 3, the one of 303 bytes.
    const Multilingual_Eng kept = Table::Multilingual_Eng[4];
    Table::Multilingual_Eng.Clear();
    LoadTexts();
    Table::Multilingual_Eng.Clear();
    ExpectHolds(kept.Content, Texts()[3]);
}

TEST(RecordTextValueTest, AssignsFromEveryKindOfTextAndFromItself) {
    for (const std::string& source : Texts()) {
        SCOPED_TRACE(source.size());
        RecordText fromString;
        fromString = source;
        ExpectHolds(fromString, source);
        RecordText fromView;
        fromView = std::string_view(source);
        ExpectHolds(fromView, source);
        RecordText copy(fromString);
        ExpectHolds(copy, source);

        RecordText moved(std::move(fromString));
        ExpectHolds(moved, source);
        EXPECT_TRUE(fromString.empty());  // NOLINT(bugprone-use-after-move): a moved-from owner is empty

        RecordText& self = copy;
        copy = self;
        ExpectHolds(copy, source);
        // A part of its own bytes: copied before they are let go.
        copy = copy.View().substr(copy.size() / 2);
        // For "Mirel" the cut is at 5 / 2 = 2, so "rel" remains. The source overlaps the target,
        // so freeing the old bytes first would lose it.
        ExpectHolds(copy, source.substr(source.size() / 2));
    }
    RecordText literal;
    literal = "Thumbnail";
    ExpectHolds(literal, "Thumbnail");
    literal.clear();
    ExpectHolds(literal, "");
}

TEST(RecordTextValueTest, ComparesAndJoinsAsItsText) {
    const RecordText mirel("Mirel");
    EXPECT_TRUE(mirel == "Mirel");
    EXPECT_TRUE("Mirel" == mirel);
    EXPECT_TRUE(mirel == std::string("Mirel"));
    // An equal beginning is not enough; the lengths have to match too.
    EXPECT_FALSE(mirel == "Mire");
    EXPECT_TRUE(mirel == RecordText("Mirel"));
    EXPECT_LT(RecordText("Aren"), mirel);
    EXPECT_LT(RecordText(""), RecordText("a"));
    EXPECT_EQ("Thumbnail/" + mirel, "Thumbnail/Mirel");
    EXPECT_EQ(mirel + ".png", "Mirel.png");
    // A text that was never assigned still gives a terminated string and not a null pointer.
    EXPECT_EQ(std::strlen(RecordText().c_str()), 0u);
}

}  // namespace
}  // namespace quorvel
