/*
 * Drives the game's start-up, its returns to the loading scene and its choice of language on an
 * engine that advances only when the test steps it. A test first puts preferences, text tables or
 * save files in place, then calls Start with a device locale and steps frames until the loading
 * screen is touchable. Only then are the language manager, the font and the prompt ready to be
 * checked. source.Requested lists the files read in order, so tests look at its ends, or clear it
 * to see what a later step reads.
 */
#include "game/core/SuperManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "game/core/PluginController.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/state/SaveLayout.h"
#include "game/widgets/UISingleButtonMessage.h"
#include "tests/game/scenes/ShellFixture.h"

#if __has_include("game/core/NotificationController.h")
#include "game/core/NotificationController.h"
// Defined only where the notification header exists; the blocks that touch NotificationController
// compile away without it, while the other tests still build.
#define QUORVEL_TEST_NOTIFICATIONS 1
#endif

namespace quorvel {
namespace {

using testing::ShellTest;

class SuperManagerTest : public ShellTest {};

TEST_F(SuperManagerTest, StartUpRunsInOrderOnTheVirtualClock) {
    TextTable("Multilingual_Kor", "계속하려면 터치하세요");
    source.LatencyFrames = 2;
    Start("ko");
    SuperManager* root = SuperManager::Instance.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetGameObject().SurvivesSceneLoad());
    EXPECT_EQ(root->GetGameObject().GetParent(), nullptr);
    EXPECT_EQ(root->CurrentSceneIndex(), 0);
    EXPECT_NE(root->camera(), nullptr);
    EXPECT_FALSE(Touchable());

    // The splash (2 s) comes first: nothing is defaulted or read before it ends.
    harness.StepSeconds(1.9);
    EXPECT_EQ(UserData::LanguageSetting(), Language::NONE);
    EXPECT_TRUE(source.Requested.empty());
    // 1.9 + 0.2 = 2.1 s, just past the 2 s splash: the language default is stored and the first
    // table requested, but the language manager and the plugin controller come later in the
    // sequence and must still be absent.
    harness.StepSeconds(0.2);
    EXPECT_EQ(UserData::LanguageSetting(), Language::Kor);
    ASSERT_FALSE(source.Requested.empty());
    EXPECT_EQ(source.Requested.front(), "/data/Achievements.bytes");
    EXPECT_EQ(LanguageManager::Instance, nullptr);
    EXPECT_FALSE(PluginController::Instance);
    EXPECT_FALSE(Touchable());

    // Taken after the splash, so the time measured from here covers only the loader's waits. Two
    // waits of at least one second each give the bound of 2.0 below.
    double splashEnd = engine.GetTime().Now;
    RunUntilTouchable();
    ASSERT_TRUE(Touchable());
    // Each wait for the loader outlasts its one-second linger after the queue empties.
    EXPECT_GE(engine.GetTime().Now - splashEnd, 2.0);
    // The tables, the glossary whose words lines keep whole, then the language's texts.
    ASSERT_EQ(source.Requested.size(), 18u);
    // The 18 requests are 16 tables at indices 0 to 15, the glossary at 16 and the text table at
    // 17. The size is asserted first because indexing a shorter list would be undefined.
    EXPECT_EQ(source.Requested[16], "/data/Glossary.md");
    EXPECT_EQ(source.Requested.back(), "/data/Multilingual_Kor.bytes");
    ASSERT_NE(LanguageManager::Instance, nullptr);
    EXPECT_EQ(LanguageManager::Instance->GetLanguage(), Language::Kor);
    EXPECT_EQ(Loading()->UIElement_Text->GetText(), "계속하려면 터치하세요");
    // Compares pointers, not font contents, so it relies on Font::Load returning the same object
    // for the same name and locale.
    EXPECT_EQ(root->GlobalFont, engine::Font::Load("Fonts/NotoSans-Bold", "ko"));
    EXPECT_EQ(Loading()->UIElement_Text->GetFont(), root->GlobalFont);
    EXPECT_EQ(Loading()->UIElement_Knob_Animator->Current(), "LoadComplete");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Complete Load Multilingual Data"));
    EXPECT_TRUE(PluginController::Instance);
    const AppPlatform& platform = AppPlatform::Current();
    EXPECT_EQ(platform.TargetFrameRate, 60);
    EXPECT_FALSE(platform.RunInBackground);
    EXPECT_TRUE(platform.NeverSleep);
#ifdef QUORVEL_TEST_NOTIFICATIONS
    EXPECT_TRUE(NotificationController::Instance);
#endif
}

// The font waits for the language's files (a page fetching its faces): the loading
// screen stays untouchable until they are in place, then takes that language's font.
TEST_F(SuperManagerTest, TheLanguageFontWaitsForItsFilesToArrive) {
    std::vector<std::string> asked;
    bool arrived = false;
    // Holds the flag by reference, so setting arrived later changes the answer to the next
    // question without installing a new handler.
    AppPlatform::Current().LanguageFilesHandler = [&](const std::string& locale) {
        asked.push_back(locale);
        return arrived;
    };
    Start("th");
    // The result is the number of frames stepped. Getting the whole limit of 900 back means the
    // screen never became touchable while the files were reported as not there.
    EXPECT_EQ(RunUntilTouchable(900), 900);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "th");
    EXPECT_EQ(SuperManager::Instance->GlobalFont, nullptr);
    arrived = true;
    RunUntilTouchable();
    ASSERT_TRUE(Touchable());
    EXPECT_EQ(SuperManager::Instance->GlobalFont, engine::Font::Load("Fonts/NotoSansThai-Bold", "th"));
}

// One device locale and what a first start must make of it. A language the game lacks falls back
// to English: "it" stores Eng with speed 0.5.
struct DeviceLanguageCase {
    const char* Locale;
    Language Stored;
    float Speed;
    // Only the font's name; the locale it is loaded with comes from the stored language, so the
    // "it" row expects the font loaded for English, not for Italian.
    const char* Font;
};

// ShellTest already derives from the gtest Test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DeviceLanguageStartTest : public ShellTest, public ::testing::WithParamInterface<DeviceLanguageCase> {};

TEST_P(DeviceLanguageStartTest, FirstStartStoresTheDeviceLanguageItsSpeedAndFont) {
    const DeviceLanguageCase& c = GetParam();
    Start(c.Locale);
    RunUntilTouchable();
    EXPECT_EQ(UserData::LanguageSetting(), c.Stored);
    EXPECT_FLOAT_EQ(UserData::GameSpeed(), c.Speed);
    EXPECT_EQ(LanguageManager::Instance->GetLanguage(), c.Stored);
    EXPECT_EQ(SuperManager::Instance->GlobalFont, engine::Font::Load(c.Font, GetLanguageInfo(c.Stored).Locale));
    EXPECT_EQ(source.Requested.back(), "/data/" + TextTableName(c.Stored) + ".bytes");
    // Stored, not only cached.
    UserData::SetPreferencesFolder((folder.Path() / "config").string());
    EXPECT_EQ(UserData::LanguageSetting(), c.Stored);
}

// Tests are numbered by row, so a row inserted in the middle renumbers those after it. The two
// Chinese rows differ only in the script tag: "zh" gives CNS, "zh-Hant" gives CNT.
INSTANTIATE_TEST_SUITE_P(Table, DeviceLanguageStartTest,
                         ::testing::Values(DeviceLanguageCase{"ko", Language::Kor, 1.0f, "Fonts/NotoSans-Bold"},
                                           DeviceLanguageCase{"ja_JP.UTF-8", Language::Jpn, 0.7f, "Fonts/Boku2-Bold"},
                                           DeviceLanguageCase{"it", Language::Eng, 0.5f, "Fonts/NotoSans-Bold"},
                                           DeviceLanguageCase{"th", Language::Tha, 0.5f, "Fonts/NotoSansThai-Bold"},
                                           DeviceLanguageCase{"zh-Hant", Language::CNT, 0.5f, "Fonts/NotoSans-Bold"},
                                           DeviceLanguageCase{"zh", Language::CNS, 0.5f, "Fonts/NotoSans-Bold"},
                                           DeviceLanguageCase{"pt-BR", Language::PRT, 0.5f, "Fonts/NotoSans-Bold"}));

#ifdef QUORVEL_TEST_NOTIFICATIONS
TEST_F(SuperManagerTest, TheBannerShowsAtTheTopOverTheSceneAndSurvivesSceneLoads) {
    Start("en");
    RunUntilTouchable();
    EnterLobby();
    NotificationController::Instance->Append(eNotificationType::ONDEATH, 0, 0);
    // Gives the banner time to get into place before the button's position is read.
    harness.StepSeconds(1);
    engine::GameObject* close = NotificationController::Instance->Button_Close->GetGameObject().GetParent();
    ASSERT_NE(close, nullptr);
    engine::Vector2 at = harness.CenterOf(NotificationController::Instance->Button_Close->GetGameObject());
    // Y grows upwards on the 1080 x 1960 screen, so a centre above 1960 * 0.8 = 1568 lies in the
    // top fifth.
    EXPECT_GT(at.Y, 1960 * 0.8f);
    EXPECT_GT(at.X, 0);
    EXPECT_LT(at.X, 1080);
    engine::GameObject* under = harness.Ui().Events().ObjectUnder(at);
    bool onClose = false;
    // The hit may be a child drawn on the button, so the walk goes up through the parents until it
    // meets the button or runs out of them. Anything covering the banner would lead up another
    // branch and leave onClose false.
    for (engine::GameObject* o = under; o; o = o->GetParent()) {
        if (o == &NotificationController::Instance->Button_Close->GetGameObject()) onClose = true;
    }
    EXPECT_TRUE(onClose);
    // Writes a picture only when the environment variable is set; the test's result does not
    // depend on it.
    if (const char* shots = std::getenv("QUORVEL_SCREENSHOT_DIR")) harness.Screenshot(std::string(shots) + "/banner-in-lobby.png");
}
#endif

TEST_F(SuperManagerTest, AStoredLanguageAndSpeedAreNeverOverwritten) {
    UserData::LanguageSetting(Language::Ger);
    // 0.8 is none of the default speeds (1.0, 0.7 and 0.5), and German is not the device's
    // language, so a default written by mistake would show in either check.
    UserData::GameSpeed(0.8f);
    Start("ko");
    RunUntilTouchable();
    EXPECT_EQ(UserData::LanguageSetting(), Language::Ger);
    EXPECT_FLOAT_EQ(UserData::GameSpeed(), 0.8f);
    EXPECT_EQ(source.Requested.back(), "/data/Multilingual_Ger.bytes");
}

// The ready loading screen names the game, and its prompt names the player's pointer: a
// desktop clicks, a phone taps.
TEST_F(SuperManagerTest, TheLoadingScreenShowsTheGamesNameAndSaysClickWhereThePlayerPointsWithAMouse) {
    // Supplies both wordings, text 1 for tapping and text 21 for clicking, so the check tells
    // which one was chosen and not merely that some prompt appeared.
    source.Files["/data/Multilingual_Eng.bytes"] =
        testing_support::TableBytes().TextRecord(1, "Tap to continue").TextRecord(21, "Click to continue");
    AppPlatform::Current().PointsWithMouse = true;
    Start("en");
    RunUntilTouchable();
    ASSERT_TRUE(Touchable());
    EXPECT_EQ(Loading()->UIElement_Text->GetText(), "Click to continue");
    engine::GameObject* name = harness.Find("LoadingScene/SafeArea/Title");
    ASSERT_NE(name, nullptr) << "the loading screen does not name the game";
    EXPECT_TRUE(name->ActiveInHierarchy());
    ASSERT_NE(name->GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(name->GetComponent<engine::Text>()->GetText(), "QUORVEL");
}

// A damaged preference, or a value a newer build stored.
class UnknownLanguageStartTest : public ShellTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(UnknownLanguageStartTest, AStoredLanguageOutsideTheKnownOnesReadsAsEnglish) {
    const std::int32_t stored = GetParam();
    TextTable("Multilingual_Eng", "Tap to continue");
    // Written as a plain integer under the preference's key, since these values have no Language
    // enumerator to pass to the typed setter.
    UserData::Preferences().SetInt("Language", stored);
    // The device is Korean, so ending in English shows that an unknown stored value does not count
    // as a first start, which would have taken the device's language.
    Start("ko");
    RunUntilTouchable();
    ASSERT_TRUE(Touchable());
    EXPECT_EQ(LanguageManager::Instance->GetLanguage(), Language::Eng);
    EXPECT_EQ(source.Requested.back(), "/data/Multilingual_Eng.bytes");
    EXPECT_EQ(Loading()->UIElement_Text->GetText(), "Tap to continue");
    EXPECT_EQ(SuperManager::Instance->GlobalFont, engine::Font::Load("Fonts/NotoSans-Bold", "en"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "language " + std::to_string(stored)));
    // Only read as English: the stored value stays for the build that knows it.
    EXPECT_EQ(static_cast<std::int32_t>(UserData::LanguageSetting()), stored);
}

// Two values above the known languages, one near and one far, and one negative.
INSTANTIATE_TEST_SUITE_P(Table, UnknownLanguageStartTest, ::testing::Values(13, 42, -1));

TEST_F(SuperManagerTest, ReloadingTheLoadingSceneKeepsExactlyOneRoot) {
    Start();
    SuperManager* first = SuperManager::Instance.Get();
    for (int i = 0; i < 2; ++i) {
        engine::SceneManager::Of(engine).LoadScene(0);
        // The count is taken after a frame, once the requested load has been carried out.
        harness.Step();
        EXPECT_EQ(RootCount(), 1);
        // The count alone would also pass if the newly loaded root replaced the old one; the
        // pointer shows that the first one stayed.
        EXPECT_EQ(SuperManager::Instance.Get(), first);
    }
}

TEST_F(SuperManagerTest, ALanguageChangeComesBackThroughTheLoadingScreenWithTheNewTexts) {
    Start("en");
    RunUntilTouchable();
    SuperManager* root = SuperManager::Instance.Get();
    EnterLobby();
    // Forgets the reads of the first start, so the exact comparison below sees only those caused
    // by the language change.
    source.Requested.clear();
    TextTable("Multilingual_Jpn", "タップして続ける");
    // The setting is stored before the routine starts, because the routine is given no language
    // and the reload has to find the new one in the preferences.
    UserData::LanguageSetting(Language::Jpn);

    root->StartRoutine(root->OnLanguageSettingChanged());
    // No frame has been stepped yet: starting the routine runs it as far as its first wait, and
    // the fade has begun by then.
    EXPECT_EQ(root->TransitionController.TransitionComponent->Effect, engine::ScreenEffect::Greyscale);
    EXPECT_TRUE(root->TransitionController.TransitionComponent->IsFading());
    RunUntilTouchable();
    ASSERT_TRUE(Touchable());
    EXPECT_EQ(root->CurrentSceneIndex(), 0);
    EXPECT_EQ(RootCount(), 1);
    EXPECT_EQ(SuperManager::Instance.Get(), root);
    // Only the new text table was read; the splash did not come back.
    EXPECT_EQ(source.Requested, (std::vector<std::string>{"/data/Multilingual_Jpn.bytes"}));
    // A splash begun with the reload would have finished by now.
    harness.StepSeconds(2.5);
    EXPECT_FALSE(Loading()->Splash->IsFinished());
    EXPECT_EQ(LanguageManager::Instance->GetLanguage(), Language::Jpn);
    EXPECT_EQ(Loading()->UIElement_Text->GetText(), "タップして続ける");
    EXPECT_EQ(root->GlobalFont, engine::Font::Load("Fonts/Boku2-Bold", "ja"));
    // Setup ran: a stack whose empty case does nothing.
    ASSERT_NE(Loading()->OnESCActionStack, nullptr);
    EXPECT_TRUE(static_cast<bool>(Loading()->HandleStackHasNoElement));
#ifdef QUORVEL_TEST_NOTIFICATIONS
    // Searches under every root and includes inactive objects, so a second banner left hidden by
    // the reload would be counted too.
    std::vector<NotificationController*> banners;
    for (std::size_t i = 0; i < engine.RootCount(); ++i)
        engine.GetRoot(i).GetComponentsInChildren(banners, engine::IncludeInactive::Yes);
    EXPECT_EQ(banners.size(), 1u);
#endif
}

TEST_F(SuperManagerTest, ACloudSaveLoadKeepsTheLanguageAndItsTexts) {
    TextTable("Multilingual_Eng", "Tap to continue");
    Start("en");
    RunUntilTouchable();
    SuperManager* root = SuperManager::Instance.Get();
    // Kept to compare identity afterwards: this path must leave the existing manager in place,
    // whereas a language change has to bring new texts.
    const LanguageManager* texts = LanguageManager::Instance.get();
    EnterLobby();
    source.Requested.clear();

    root->StartRoutine(root->OnCloudSaveLoaded());
    RunUntilTouchable();
    ASSERT_TRUE(Touchable());
    EXPECT_EQ(LanguageManager::Instance.get(), texts);
    EXPECT_TRUE(source.Requested.empty());
    EXPECT_EQ(Loading()->UIElement_Text->GetText(), "Tap to continue");
    EXPECT_EQ(RootCount(), 1);
}

// Progress that cannot be recovered (its node stored as a text with a sound checksum,
// or its file and the file's copy damaged) is not replayed from the opening under a
// later chapter's conversation: the start-up drops that conversation and tells the
// player, once the texts are there.
class UnrecoverableProgressStartTest : public ShellTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnrecoverableProgressStartTest, IsToldAndTakesItsConversationWithIt) {
    const std::string id = SaveLayout::Tagged(SaveLayout::GameData, "ID");
    ASSERT_TRUE(GameData::Store().Save(id, 20000104));
    ASSERT_TRUE(GameData::Store().Save(id, 20000105));
    // The conversation ends at 20000105, the same id as the saved progress, so it would be left
    // without its progress once that is lost.
    ASSERT_TRUE(GameData::SaveData_ChatData(0, {{20000100, true}, {20000105, false}}));
    // Wrapped in a string so that the text is compared; two const char pointers would compare
    // addresses.
    if (std::string(GetParam()) == "node as text") {
        // Goes through the store's normal save, so the checksum is right and only the value's type
        // is wrong.
        ASSERT_TRUE(GameData::Store().Save(id, std::string("20000105")));
    } else {
        // Both files are damaged, since an intact copy would leave something to recover from.
        for (const char* name : {"Data_GameData.txt", "Data_GameData.txt.bak"}) {
            const auto file = folder.Path() / "save" / name;
            std::vector<std::uint8_t> bytes = testing_support::ReadBytes(file);
            // XOR with a non-zero mask always changes the byte, and the file keeps its length.
            bytes[bytes.size() / 2] ^= 0x5a;
            testing_support::WriteBytes(file, bytes);
        }
    }
    // Without this the start-up could answer from the values cached by the saves above and never
    // meet the damaged files.
    GameData::Store().DropCache();
    Start();
    engine::Debug::Capture quiet;
    RunUntilTouchable();
    harness.Step();
    EXPECT_TRUE(GameData::LoadData_ChatData(0).empty());
    EXPECT_EQ(GameData::Data_ID(), GameData::StartID);
    std::vector<UISingleButtonMessage*> popups;
    SuperManager::Instance->GetGameObject().GetComponentsInChildren(popups);
    ASSERT_EQ(popups.size(), 1u);
    // No text table is supplied here, so a lookup yields "#" and the id: "#48" shows that text 48
    // was asked for. Exactly one popup means the player is told once.
    EXPECT_EQ(popups[0]->Text_Main->GetText(), "#48");
}

// The names also select the branch: only "node as text" takes the first one, and any other string
// damages the files.
INSTANTIATE_TEST_SUITE_P(Table, UnrecoverableProgressStartTest, ::testing::Values("node as text", "file and copy damaged"));

TEST_F(SuperManagerTest, MissingTablesStillEndAtTheTouchableScreen) {
    Start("en");
    // A count below 2000 shows that the loader gives up on absent files instead of waiting for
    // them without end.
    EXPECT_LT(RunUntilTouchable(), 2000);
    EXPECT_TRUE(Touchable());
    EXPECT_EQ(Loading()->UIElement_Text->GetText(), "#1");
}

}  // namespace
}  // namespace quorvel
