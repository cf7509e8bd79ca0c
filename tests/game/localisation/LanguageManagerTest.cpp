/*
 * Checks how a language value leads to its text table, its font and the lookup that
 * LanguageManager::Create returns, and then what such a lookup gives for a known and an unknown
 * text number. The text tables are static and shared by the whole process, so the fixture empties
 * them before and after each test, and a test registers the records it needs itself. Lookups are
 * made directly with Create, so the current language held by LanguageManager plays no part here.
 */
#include "game/localisation/LanguageManager.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::LogLevel;

class LanguageManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Table::ClearAll(); }
    void TearDown() override { Table::ClearAll(); }
};

// One row per language value. Reads can differ from Value: 0 and 13 both read the English table,
// while TableName still holds what the value itself gives, "Multilingual_NONE" and an empty name.
struct LanguageCase {
    int Value;
    Language Reads;  // the table its lookup reads
    const char* TableName;
    const char* Font;
};

TEST_F(LanguageManagerTest, EachLanguageValueGetsItsLookupTableAndFont) {
    const LanguageCase cases[] = {
        {0, Language::Eng, "Multilingual_NONE", "Fonts/NotoSans-Bold"},
        {1, Language::Eng, "Multilingual_Eng", "Fonts/NotoSans-Bold"},
        {2, Language::Jpn, "Multilingual_Jpn", "Fonts/Boku2-Bold"},
        {3, Language::Kor, "Multilingual_Kor", "Fonts/NotoSans-Bold"},
        {4, Language::CNS, "Multilingual_CNS", "Fonts/NotoSans-Bold"},
        {5, Language::CNT, "Multilingual_CNT", "Fonts/NotoSans-Bold"},
        {6, Language::PRT, "Multilingual_PRT", "Fonts/NotoSans-Bold"},
        {7, Language::Ger, "Multilingual_Ger", "Fonts/NotoSans-Bold"},
        {8, Language::Fre, "Multilingual_Fre", "Fonts/NotoSans-Bold"},
        {9, Language::Rus, "Multilingual_Rus", "Fonts/NotoSans-Bold"},
        {10, Language::Esp, "Multilingual_Esp", "Fonts/NotoSans-Bold"},
        {11, Language::Idn, "Multilingual_Idn", "Fonts/NotoSans-Bold"},
        {12, Language::Tha, "Multilingual_Tha", "Fonts/NotoSansThai-Bold"},
        {13, Language::Eng, "", "Fonts/NotoSans-Bold"},
    };
    for (const LanguageCase& c : cases) {
        // Names the failing value in the output, since the checks are the same lines for every
        // row.
        SCOPED_TRACE(c.Value);
        auto language = static_cast<Language>(c.Value);
        auto lookup = LanguageManager::Create(language);
        EXPECT_EQ(lookup->GetLanguage(), c.Reads);
        // Asks with the raw value, not with the language the lookup settled on. For 0 the lookup
        // reads Eng, but the name must still be "Multilingual_NONE".
        EXPECT_EQ(TextTableName(language), c.TableName);
        EXPECT_EQ(GetLanguageInfo(language).FontResource, c.Font);
    }
}

TEST_F(LanguageManagerTest, ALookupReadsOnlyItsOwnLanguagesTable) {
    Multilingual_Jpn jpn;
    jpn.Num = 1;
    jpn.Content = "タッチしてスタート";
    ASSERT_TRUE(jpn.Regist());
    // Uses the same number as the Japanese record, so only the choice of table can tell the two
    // texts apart.
    Multilingual_Kor kor;
    kor.Num = 1;
    kor.Content = "터치하여 시작";
    ASSERT_TRUE(kor.Regist());

    EXPECT_EQ(LanguageManager::Create(Language::Jpn)->GetContent(1), "タッチしてスタート");
    EXPECT_EQ(LanguageManager::Create(Language::Kor)->GetContent(1), "터치하여 시작");
    // After a change the old table is emptied: its lookup no longer finds anything.
    Table::Multilingual_Jpn.Clear();
    Debug::Capture log;
    EXPECT_EQ(LanguageManager::Create(Language::Jpn)->GetContent(1), "#1");
}

TEST_F(LanguageManagerTest, AMissingTextShowsAPlaceholderAndIsLogged) {
    Debug::Capture log;
    auto lookup = LanguageManager::Create(Language::Eng);
    // The placeholder is "#" followed by the number asked for, and the warning names both the
    // table and that number.
    EXPECT_EQ(lookup->GetContent(1234), "#1234");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Multilingual_Eng has no text 1234"));
}

}  // namespace
}  // namespace quorvel
