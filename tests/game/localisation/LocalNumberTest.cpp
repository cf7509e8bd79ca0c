/*
 * Checks digit grouping by language, first with the language passed in and then with the one
 * LanguageManager::Instance holds.
 */
#include "game/localisation/LocalNumber.h"

#include <gtest/gtest.h>

#include "game/localisation/LanguageManager.h"

namespace quorvel {
namespace {

TEST(LocalNumberTest, TextsTakeTheNumberFormOfTheCurrentLanguage) {
    EXPECT_EQ(LocalNumber(12000, Language::Ger), "12.000");
    EXPECT_EQ(LocalNumber(12000, Language::Kor), "12,000");
    // 42 is no listed language and takes the comma form.
    EXPECT_EQ(LocalNumber(12000, static_cast<Language>(42)), "12,000");
    LanguageManager::Instance = LanguageManager::Create(Language::Rus);
    // Russian groups with a no-break space, so an ordinary space would fail.
    EXPECT_EQ(WithLocalNumber("ДЕНЬ {0}", 1500), "ДЕНЬ 1\u00a0500");
    EXPECT_EQ(WithLocalNumber("no number", 3), "no number");
    // Instance is static; without a manager the comma form applies.
    LanguageManager::Instance.reset();
    EXPECT_EQ(WithLocalNumber("DAY {0}", 1500), "DAY 1,500");
}

}  // namespace
}  // namespace quorvel
