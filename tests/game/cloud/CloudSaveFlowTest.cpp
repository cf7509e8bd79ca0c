/*
 * Plays complete cloud exchanges from button press to result popup and checks the save files, the
 * identity and the scene afterwards. The round-trip tests talk to a real service process on each
 * backend. The others use scripted servers, which either hand out a prepared document or record
 * what arrives. Most tests write some progress, take a snapshot of the files and compare it after
 * the exchange, so a refused load must leave the files as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "game/cloud/Encryption.h"
#include "game/cloud/UserGameData.h"
#include "game/state/GameData.h"
#include "game/state/ProgressBatch.h"
#include "tests/game/cloud/CloudSaveFixture.h"

namespace quorvel::testing {
namespace {

// A progress worth restoring: every one of the seven files, an archived chapter among the chat lines.
void PlaySomeProgress() {
    GameData::Data_ID(20000105);
    // All values go in with one commit. If it fails the assertion ends this helper alone, so the
    // tests call it inside ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(ProgressBatch()
                    .GameData()
                    .OnChapterStart()
                    .ChatData(0, {{20000101, false}, {20000102, true}})
                    .ChatData(1010, {{10000101, false}})
                    .GameComplete(true)
                    .Music("Harbour")
                    .CurrentRoute(1010)
                    .Value(SaveLayout::Tagged(SaveLayout::Achievement, 10010), true)
                    .Value(SaveLayout::Tagged(SaveLayout::History, 20), true)
                    .Value(SaveLayout::Tagged(SaveLayout::Route, 1010), true)
                    .Commit("the test's progress"));
}

// Against the real service, on each backend the run has.
class CloudRoundTrip : public CloudSaveTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Being a member of the derived class, the process is destroyed before the base's temporary
    // folder that holds its log and SQLite file.
    testing_support::CloudServiceProcess service;

    void SetUp() override {
        CloudSaveTest::SetUp();
        std::string database = (folder.Path() / "cloud.db").string();
        if (GetParam() == "postgresql") {
            // Without a cluster the run fails if PostgreSQL is required and is skipped otherwise.
            // Both macros return from SetUp, and the test body then does not run.
            if (!testing_support::PostgresUrl()) {
                if (testing_support::PostgresRequired()) FAIL() << "no PostgreSQL cluster for this run";
                GTEST_SKIP() << "PostgreSQL runs under tests/tools/cloud/with-postgres.sh";
            }
            database = testing_support::PostgresUrl();
        }
        ASSERT_TRUE(service.Start(QUORVEL_TEST_CLOUD_SERVICE, {"--database", database},
                                  (folder.Path() / "service.log").string()));
    }
};

// Uploads, changes the local files, downloads again and expects the uploaded bytes back, first on
// disk and then in the restarted game.
TEST_P(CloudRoundTrip, ADownloadRestartsWithTheUploadedFilesByteForByte) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(service.Url()));
    ASSERT_NO_FATAL_FAILURE(PlaySomeProgress());
    const auto uploaded = SaveFiles();
    // All seven must be there, or the comparison after the download would leave some kind of file
    // untested.
    ASSERT_EQ(uploaded.size(), 7u);

    ASSERT_NO_FATAL_FAILURE(Upload());
    EXPECT_EQ(outcomes.back().Code, ResultCode::SUCCESS);
    EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)), "Saved.");
    ASSERT_NO_FATAL_FAILURE(Acknowledge());

    // The device moves on: other flags, a chapter lost, a file gone.
    ASSERT_TRUE(ProgressBatch()
                    .Value(SaveLayout::Tagged(SaveLayout::Achievement, 10020), true)
                    .DeleteChatData(1010)
                    .CurrentRoute(1020)
                    .Commit("later progress"));
    ASSERT_TRUE(GameData::Store().Delete(SaveLayout::History));
    // Guards the test itself: with equal files the later comparison would pass without any
    // download.
    ASSERT_NE(SaveFiles(), uploaded);

    ASSERT_NO_FATAL_FAILURE(Download());
    EXPECT_EQ(outcomes.back().Code, ResultCode::SUCCESS);
    EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)), "Loaded.");
    // The files are already replaced while the popup is open; the press below just starts the
    // restart.
    EXPECT_EQ(SaveFiles(), uploaded);
    // The restart waits for the player's press.
    harness.StepSeconds(2);
    // Scene 1 is the lobby and scene 0 the loading screen that the restart returns to.
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 1);

    ASSERT_NO_FATAL_FAILURE(Acknowledge());
    EXPECT_LT(RunUntilTouchable(), 2000);
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 0);
    EXPECT_TRUE(Touchable());
    EXPECT_TRUE(GameData::GetAchievement(10010));
    // This flag was set after the upload, so reading false shows that the restarted game uses the
    // downloaded values and not what it had in memory.
    EXPECT_FALSE(GameData::GetAchievement(10020));
    EXPECT_EQ(GameData::Data_RouteID(), 1010);
    EXPECT_EQ(GameData::LoadData_ChatData(1010).size(), 1u);
    EXPECT_EQ(SaveFiles(), uploaded);
}

TEST_P(CloudRoundTrip, ANewPlayerHasNothingToLoadAndAnEmptySaveStillUploads) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(service.Url()));
    const auto before = SaveFiles();
    ASSERT_NO_FATAL_FAILURE(Download());
    // The service has no save for this device, so the load fails, the files stay as they were and
    // the game remains in the lobby.
    EXPECT_EQ(outcomes.back().Code, ResultCode::EmptyGameData);
    EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)), "Could not load.\nSave first.\nError code: EmptyGameData");
    EXPECT_EQ(SaveFiles(), before);
    ASSERT_NO_FATAL_FAILURE(Acknowledge());
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 1);

    // Seven empty arrays are still a document the service keeps.
    ASSERT_NO_FATAL_FAILURE(Upload());
    EXPECT_EQ(outcomes.back().Code, ResultCode::SUCCESS);
}

TEST_P(CloudRoundTrip, TheServiceRefusesAKeyMadeUnderAnotherPassword) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(service.Url()));
    Encryption encryption;
    // Only the key changes here while the service id stays valid, so the refusal concerns the key.
    ApiConfig::Current().ENCRYPTION_KEY = encryption.Encrypt("another key", ApiConfig::Current().PASSWORD);
    ASSERT_NO_FATAL_FAILURE(Upload());
    EXPECT_EQ(outcomes.back().Code, ResultCode::InvalidGameServiceAuth);
    EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)), "Could not save.\nCheck the settings.\nError code: InvalidGameServiceAuth");
    ASSERT_NO_FATAL_FAILURE(Acknowledge());
    // The key is still wrong at this point. Getting InvalidGameServiceID shows that the id is
    // judged before the key.
    ApiConfig::Current().GAME_SERVICE_ID = "00000000-0000-0000-0000-000000000000";
    ASSERT_NO_FATAL_FAILURE(Upload());
    EXPECT_EQ(outcomes.back().Code, ResultCode::InvalidGameServiceID);
}

// One process plays two devices by swapping the platform id and the current identity. The first
// uploads and shows its code, the second enters the code, loads and saves, and the first is then
// refused because its count is behind.
TEST_P(CloudRoundTrip, AnotherDeviceNeedsTheTransferCodeAndCannotRollANewerSaveBack) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(service.Url()));
    const std::string deviceA = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
    // Replaces the fixture's id, since a transfer code can be made only for an id of this form;
    // one like "device-1" has none.
    AppPlatform::Current().Device.UniqueIdentifier = deviceA;
    ASSERT_NO_FATAL_FAILURE(PlaySomeProgress());
    const auto uploaded = SaveFiles();
    ASSERT_NO_FATAL_FAILURE(Upload());
    ASSERT_EQ(outcomes.back().Code, ResultCode::SUCCESS);
    ASSERT_NO_FATAL_FAILURE(Acknowledge());
    // The first upload made the secret and counted the save.
    const CloudIdentity a = CloudIdentity::Current();
    EXPECT_EQ(a.Secret.size(), 32u);
    EXPECT_EQ(a.SaveCounter, 1);
    EXPECT_EQ(CloudIdentity::Load(CloudIdentity::Folder()).Secret, a.Secret);
    // The settings show the code behind a confirmation, and copy it.
    buttons->OnClick_ShowTransferCode();
    harness.Step();
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Message(Dialog()), "Show it?");
    // The first button confirms and opens a second dialog with the code; that dialog's first
    // button copies it and closes.
    Dialog()->Button_01->OnClick.Invoke();
    harness.Step();
    const auto code = a.TransferCode();
    ASSERT_TRUE(code);
    std::string shown = *code;
    // The popup shows the groups with spaces between them, while the clipboard receives the code
    // with its dashes.
    std::replace(shown.begin(), shown.end(), '-', ' ');
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Message(Dialog()), "Your code:\n\n" + shown);
    Dialog()->Button_01->OnClick.Invoke();
    harness.Step();
    EXPECT_EQ(engine::Clipboard::Of(engine).Get(), *code);
    EXPECT_TRUE(Popups<UITwoButtonMessage>().empty());

    // Someone who knows only the device id gets nothing.
    ASSERT_TRUE(GameData::Store().Delete(SaveLayout::History));
    const auto local = SaveFiles();
    // The right device id with an empty secret, which the service must answer with InvalidAccount.
    CloudIdentity::Current() = {deviceA, "", 0};
    ASSERT_NO_FATAL_FAILURE(Download());
    EXPECT_EQ(outcomes.back().Code, ResultCode::InvalidAccount);
    EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)),
              "Could not load.\nAnother device's save.\nError code: InvalidAccount");
    EXPECT_EQ(SaveFiles(), local);
    ASSERT_NO_FATAL_FAILURE(Acknowledge());

    // Another device (its own platform id) takes the code in the settings' field: a
    // mistyped one is refused, the one read aloud (lower case, spaces) is taken.
    AppPlatform::Current().Device.UniqueIdentifier = "ffffffffffffffffffffffffffffffff";
    // An empty identity and a new platform id stand for a device that has never used the cloud.
    CloudIdentity::Current() = {};
    // Opens the dialog, types into its field and confirms. The field must already have the focus,
    // because queued text goes to the focused field, and it takes a step to arrive.
    auto enter = [&](const std::string& typed) {
        buttons->OnClick_EnterTransferCode();
        harness.Step();
        std::vector<engine::InputField*> fields;
        ASSERT_TRUE(Dialog());
        Dialog()->GetGameObject().GetComponentsInChildren(fields);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_TRUE(fields[0]->IsFocused());
        engine::Input::Of(engine).QueueText(typed);
        harness.Step();
        Dialog()->Button_01->OnClick.Invoke();
        harness.Step();
    };
    // Dropping the first character makes the code too short. It must be refused without leaving a
    // secret behind.
    ASSERT_NO_FATAL_FAILURE(enter(code->substr(1)));
    EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)), "Not valid.");
    EXPECT_EQ(CloudIdentity::Current().Secret, "");
    ASSERT_NO_FATAL_FAILURE(Acknowledge());
    std::string spoken;
    for (char c : shown) spoken += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_NO_FATAL_FAILURE(enter(spoken));
    EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)), "Accepted.");
    // The id from the code now applies in place of this device's own platform id.
    EXPECT_EQ(CloudIdentity::Current().DeviceId, deviceA);
    EXPECT_EQ(CloudIdentity::Load(CloudIdentity::Folder()).Secret, a.Secret);
    ASSERT_NO_FATAL_FAILURE(Acknowledge());
    ASSERT_NO_FATAL_FAILURE(Download());
    EXPECT_EQ(outcomes.back().Code, ResultCode::SUCCESS);
    EXPECT_EQ(SaveFiles(), uploaded);
    // A transfer code brings a count of 0, so the 1 comes from the downloaded save. The next
    // upload builds on it.
    EXPECT_EQ(CloudIdentity::Current().SaveCounter, 1);
    ASSERT_NO_FATAL_FAILURE(Acknowledge());
    RunUntilTouchable();
    // The download restarted the game, so the lobby is entered again and its buttons are built
    // anew.
    ASSERT_NO_FATAL_FAILURE(EnterLobbyAndAddButtons());

    // It saves on; the first device, still at its older count, cannot write over that.
    ASSERT_NO_FATAL_FAILURE(Upload());
    ASSERT_EQ(outcomes.back().Code, ResultCode::SUCCESS);
    EXPECT_EQ(CloudIdentity::Current().SaveCounter, 2);
    ASSERT_NO_FATAL_FAILURE(Acknowledge());
    AppPlatform::Current().Device.UniqueIdentifier = deviceA;
    // This device still counts 1 while the service has reached 2, so its upload must be refused as
    // outdated.
    CloudIdentity::Current() = a;
    ASSERT_TRUE(ProgressBatch().Value(SaveLayout::Tagged(SaveLayout::Achievement, 10020), true).Commit("older device"));
    ASSERT_NO_FATAL_FAILURE(Upload());
    EXPECT_EQ(outcomes.back().Code, ResultCode::OutdatedGameData);
    EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)),
              "Could not save.\nA newer save is there.\nError code: OutdatedGameData");
}

// Each round-trip test runs once for each name; SetUp reads the name to choose the database.
INSTANTIATE_TEST_SUITE_P(Backends, CloudRoundTrip, ::testing::Values("sqlite", "postgresql"));

// Against a server that answers a successful load with the document a case gives.
class CloudDownload : public CloudSaveTest {
protected:
    std::string document;
    // The handler reads the document when a request comes in, so a case sets it before Download.
    // The string is declared first and therefore outlives the server that reads it.
    ScriptedServer server{[this](const httplib::Request&, httplib::Response& response) {
        response.set_content(ResponseData::CreateErrorData(ResultCode::SUCCESS, "loaded", document).ToJson(),
                             "application/json");
    }};
};

TEST_F(CloudDownload, AnInvalidDocumentChangesNothingAndTellsThePlayer) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(server.Url()));
    ASSERT_NO_FATAL_FAILURE(PlaySomeProgress());
    const auto before = SaveFiles();
    UserGameData good = UserGameData::FromStore(GameData::Store()).Data.value();
    UserGameData damaged = good;
    // XOR with a non-zero value changes the byte whatever it was. The file is the last of seven,
    // so a restore that wrote files before checking them all would be caught with six already
    // replaced.
    damaged.Files[6].back() ^= 0x5a;  // the last file's checksum no longer holds
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"Data\":["},
        {"not an object", "[1,2,3]"},
        {"a value that is not a byte", R"({"Data":[81,86,256]})"},
        {"a field of the wrong type", R"({"Data":{"a":1}})"},
        {"not Base64", R"({"Data":"QV*T"})"},
        {"bytes that are not a save file", R"({"Data":[1,2,3,4]})"},
        {"one damaged file among good ones", damaged.ToJson()},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        document = text;
        ASSERT_NO_FATAL_FAILURE(Download());
        EXPECT_NE(outcomes.back().Code, ResultCode::SUCCESS);
        // Searching backwards from position 0 matches only at the start. The code after this
        // prefix differs between cases, so it is left out of the comparison.
        EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)).rfind("Could not load.\nCheck the connection.\nError code: ", 0), 0u);
        EXPECT_EQ(SaveFiles(), before);
        ASSERT_NO_FATAL_FAILURE(Acknowledge());
        // Closing a failed load's popup must not restart the game.
        EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 1);
    }
}

TEST_F(CloudDownload, AnEmptyOrMissingEntryMeansTheFileIsAbsent) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(server.Url()));
    ASSERT_NO_FATAL_FAILURE(PlaySomeProgress());
    UserGameData data = UserGameData::FromStore(GameData::Store()).Data.value();
    // Emptying the entry keeps its key in the document, while the erase below removes a key
    // altogether. Both must lead to an absent file, leaving five of the seven.
    data.Files[5].clear();  // history
    nlohmann::json json = nlohmann::json::parse(data.ToJson());
    json.erase("Data_Route");
    document = json.dump();
    ASSERT_NO_FATAL_FAILURE(Download());
    EXPECT_EQ(outcomes.back().Code, ResultCode::SUCCESS);
    const auto files = SaveFiles();
    EXPECT_FALSE(files.contains("Data_History.txt"));
    EXPECT_FALSE(files.contains("Data_Route.txt"));
    EXPECT_EQ(files.size(), 5u);
    // Both values were true before the load, so this also catches an old value still being served
    // from memory.
    EXPECT_FALSE(GameData::GetHistory(20));
    EXPECT_FALSE(GameData::GetRoute(1010));
}

// Against a server that records what arrives.
class CloudUpload : public CloudSaveTest {
protected:
    // Reports success for whatever arrives, so a save that fails in these tests was stopped on the
    // device.
    ScriptedServer server{[](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ResultCode":0})", "application/json");
    }};
};

TEST_F(CloudUpload, ADamagedLocalFileIsNeverUploaded) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(server.Url()));
    ASSERT_NO_FATAL_FAILURE(PlaySomeProgress());
    // Damaged on disk with no good copy beside it.
    const auto path = folder.Path() / "save" / "Data_Achievement.txt";
    // Without this the store could fall back on the backup and read good data.
    std::filesystem::remove(folder.Path() / "save" / "Data_Achievement.txt.bak");
    {
        // Opening for both reading and writing keeps the content, so the put overwrites one byte
        // and the file's length stays the same.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(12);
        file.put('\x7f');
    }
    // The store may still hold the good value in memory; dropping it makes the upload read the
    // damaged file.
    GameData::Store().DropCache();
    ASSERT_NO_FATAL_FAILURE(Upload());
    EXPECT_EQ(outcomes.back().Code, ResultCode::INTERNAL_ERROR);
    EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)), "Could not save.\nRestart.\nError code: INTERNAL_ERROR");
    EXPECT_TRUE(server.Bodies().empty());
}

// A failed exchange tells the player what to do, and keeps the code for a report.
TEST_F(CloudSaveTest, AFailedExchangeSaysWhatToDoAndKeepsTheCode) {
    std::string gone;
    {
        // The server lives only for this block. Its address stays in the string, but afterwards
        // nothing listens there, which gives the network error.
        RawServer closed(RawServer::Mode::Close);
        gone = closed.Url();
    }
    // Here an answer does arrive, but it is not the JSON the client expects, so the code is
    // RESPONSE_ERROR.
    ScriptedServer wrongService([](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>not the service</html>", "text/html");
    });
    const std::pair<std::string, std::string> cases[] = {
        {gone, "Could not save.\nCheck the connection.\nError code: NETWORK_ERROR"},
        {wrongService.Url(), "Could not save.\nCheck the connection.\nError code: RESPONSE_ERROR"},
    };
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(gone));
    for (const auto& [url, message] : cases) {
        SCOPED_TRACE(url);
        // The lobby stays open between cases; the new address applies from the next upload on.
        ApiConfig::Current().URL = url;
        ASSERT_NO_FATAL_FAILURE(Upload());
        EXPECT_EQ(Message(Popups<UISingleButtonMessage>().at(0)), message);
        ASSERT_NO_FATAL_FAILURE(Acknowledge());
    }
}

TEST_F(CloudUpload, TheBusyPopupShowsAtOnceAndGoesWithTheAnswer) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(server.Url()));
    EXPECT_EQ(buttons->SaveButton()->Text->GetText(), "Save to cloud");
    EXPECT_EQ(buttons->LoadButton()->Text->GetText(), "Load from cloud");
    buttons->OnClick_Save();
    // No step is taken after the click, so the popup must be created within the click itself.
    auto busy = Popups<UIPopupMessage>();
    ASSERT_EQ(busy.size(), 1u);
    EXPECT_EQ(Message(busy[0]), "Processing...");
    ASSERT_TRUE(WaitForOutcome());
    harness.Step();
    EXPECT_TRUE(Popups<UIPopupMessage>().empty());
    EXPECT_EQ(Popups<UISingleButtonMessage>().size(), 1u);
    // The result popup is not on the back-key stack: only its button closes it.
    harness.PressBack();
    harness.Step();
    EXPECT_EQ(Popups<UISingleButtonMessage>().size(), 1u);
}

TEST_F(CloudUpload, CancellingTheLoadConfirmationSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterLobbyWithButtons(server.Url()));
    buttons->OnClick_Load();
    harness.Step();
    ASSERT_EQ(Popups<UITwoButtonMessage>().size(), 1u);
    EXPECT_EQ(Message(Popups<UITwoButtonMessage>()[0]), "Load?");
    // The confirmation can be cancelled in two ways, by the back key here and by its second button
    // below.
    harness.PressBack();
    harness.Step();
    EXPECT_TRUE(Popups<UITwoButtonMessage>().empty());
    buttons->OnClick_Load();
    harness.Step();
    Popups<UITwoButtonMessage>().at(0)->Button_02->OnClick.Invoke();
    // Half a second gives a request sent by mistake time to show up before the checks that nothing
    // was sent.
    harness.StepSeconds(0.5);
    EXPECT_TRUE(Popups<UITwoButtonMessage>().empty());
    EXPECT_TRUE(Popups<UIPopupMessage>().empty());
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(server.Bodies().empty());
}

}  // namespace
}  // namespace quorvel::testing
