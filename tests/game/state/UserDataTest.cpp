/*
 * Checks how user settings behave across a restart, where each value is stored and when the text
 * speed is taken from a cache. Volumes, language and speed go through the preferences, the review
 * flag through the save library, so a simulated restart has to reset both.
 */
#include "game/state/UserData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/state/GameStateFixture.h"

namespace quorvel {
namespace {

class UserDataTest : public testing::GameStateTest {
protected:
    // Reopens the preferences from disk, as a restart of the app would.
    void RestartSettings() {
        // Setting the folder again reloads the preferences; Restart() alone would only drop the
        // save library's copies.
        UserData::SetPreferencesFolder((folder / "config").string());
        Restart();
    }
};

TEST_F(UserDataTest, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(UserData::BGMVolume(), 0.5f);
    EXPECT_EQ(UserData::EFMVolume(), 0.5f);
    EXPECT_EQ(UserData::GameSpeed(), 0.0f);
    EXPECT_EQ(UserData::LanguageSetting(), Language::NONE);
    EXPECT_FALSE(UserData::Review());
}

TEST_F(UserDataTest, EverySetterIsOnDiskAtOnce) {
    UserData::BGMVolume(0.0f);
    UserData::EFMVolume(0.8f);
    UserData::LanguageSetting(Language::Kor);
    EXPECT_EQ(UserData::LanguageSetting(), Language::Kor);
    ASSERT_TRUE(UserData::Review(true));

    RestartSettings();
    // The default is 0.5, so a getter that took 0 for "not set" would fail here.
    EXPECT_EQ(UserData::BGMVolume(), 0.0f) << "a stored 0 is not the default";
    EXPECT_EQ(UserData::EFMVolume(), 0.8f);
    EXPECT_EQ(UserData::LanguageSetting(), Language::Kor);
    EXPECT_TRUE(UserData::Review());
    EXPECT_FALSE(UserData::Preferences().HasKey("Review")) << "the review flag lives in the save library";
    EXPECT_TRUE(GameData::Store().Exists("UserData.txt?tag=Review"));
}

TEST_F(UserDataTest, APositiveTextSpeedIsCachedAndAnyOtherIsReadAgain) {
    UserData::GameSpeed(1.5f);
    // Writes past the setter, so cache and store now disagree and the getter shows which one it
    // used.
    UserData::Preferences().SetFloat("GameSpeed", 0.2f);
    EXPECT_EQ(UserData::GameSpeed(), 1.5f) << "the cache answers";

    RestartSettings();
    EXPECT_EQ(UserData::GameSpeed(), 1.5f) << "and the store kept the value";

    struct Case {
        const char* Name;
        float Stored;
    };
    // NaN compares false with everything, so it counts as not positive, just like 0 and -1, and
    // the getter returns the 0.9 placed in the store.
    for (Case c : {Case{"zero", 0.0f}, Case{"negative", -1.0f}, Case{"not a number", std::nanf("")}}) {
        UserData::GameSpeed(c.Stored);
        UserData::Preferences().SetFloat("GameSpeed", 0.9f);
        EXPECT_EQ(UserData::GameSpeed(), 0.9f) << c.Name << ": a non-positive cache reads the store again";
    }
}

}  // namespace
}  // namespace quorvel
