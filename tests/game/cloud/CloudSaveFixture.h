/*
 * Drives the cloud save and load buttons the way a player would, from the lobby to the closing of
 * the result popup. A test first enters the lobby with a server's URL, which sets the API
 * configuration and builds the buttons, and then calls the upload, download and popup helpers.
 * Finished exchanges reach the helpers through the controller's observer, which appends to a list
 * they wait on. Configuration, identity and observer are process-wide, so they are set up and put
 * back around each test.
 */
#pragma once
// The application shell in the lobby with a cloud button piece on its canvas, the
// quorvel-cloud service (SQLite, or PostgreSQL when the run has a cluster) or a
// scripted server to talk to, and helpers to read the popups.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cloud/ApiConfig.h"
#include "game/cloud/CloudIdentity.h"
#include "game/cloud/CloudSaveController.h"
#include "game/cloud/HttpClient.h"
#include "game/cloud/UISaveButtonView.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/state/SaveLayout.h"
#include "game/widgets/UIElement_Button.h"
#include "game/widgets/UISingleButtonMessage.h"
#include "game/widgets/UITwoButtonMessage.h"
#include "tests/game/cloud/CloudTestServers.h"
#include "tests/game/scenes/ShellFixture.h"
#include "tests/support/CloudServiceProcess.h"

namespace quorvel::testing {

class CloudSaveTest : public ShellTest {
protected:
    // Null until the lobby has been entered. It points into the lobby's canvas, so it is set anew
    // each time the lobby is entered, as after a download's restart.
    UISaveButtonView* buttons = nullptr;
    // Grows by one for each finished exchange and is not cleared between them, so the newest
    // result is at the back.
    std::vector<CloudSaveController::Outcome> outcomes;

    void SetUp() override {
        ShellTest::SetUp();
        // The process id and test name keep runs that share one database from finding each other's
        // saves.
        AppPlatform::Current().Device.UniqueIdentifier = "device-" + std::to_string(::getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The tests compare popups with these exact words. In text 92 the {0} gives way to the
        // name of the result code, as in "Error code: NETWORK_ERROR".
        source.Files["/data/Multilingual_Eng.bytes"] = testing_support::TableBytes()
                                                           .TextRecord(1, "Touch")
                                                           .TextRecord(18, "Yes")
                                                           .TextRecord(19, "No")
                                                           .TextRecord(32, "OK")
                                                           .TextRecord(85, "Save to cloud")
                                                           .TextRecord(86, "Load from cloud")
                                                           .TextRecord(87, "Saved.")
                                                           .TextRecord(88, "Could not save.")
                                                           .TextRecord(89, "Load?")
                                                           .TextRecord(90, "Loaded.")
                                                           .TextRecord(91, "Could not load.")
                                                           .TextRecord(92, "Error code: {0}")
                                                           .TextRecord(80, "Check the connection.")
                                                           .TextRecord(81, "Save first.")
                                                           .TextRecord(82, "Check the settings.")
                                                           .TextRecord(83, "Restart.")
                                                           .TextRecord(93, "Not secure.")
                                                           .TextRecord(94, "A newer save is there.")
                                                           .TextRecord(95, "Another device's save.")
                                                           .TextRecord(96, "Show code")
                                                           .TextRecord(97, "Enter code")
                                                           .TextRecord(98, "Show it?")
                                                           .TextRecord(99, "Your code:")
                                                           .TextRecord(100, "Copy")
                                                           .TextRecord(101, "Enter the code:")
                                                           .TextRecord(102, "Accepted.")
                                                           .TextRecord(103, "Not valid.")
                                                           .TextRecord(104, "No code.");
        CloudIdentity::Current() = {};
        // The identity file goes into this test's own temporary folder, so no secret carries over
        // from another test.
        CloudIdentity::Folder() = (folder.Path() / "config").string();
        CloudSaveController::Observer = [this](const CloudSaveController::Outcome& outcome) { outcomes.push_back(outcome); };
    }
    void TearDown() override {
        // The observer captures this fixture, so it is removed first; the base class is torn down
        // last because it was set up first.
        CloudSaveController::Observer = {};
        ApiConfig::Current() = ApiConfig::BuildDefaults();
        CloudIdentity::Current() = {};
        CloudIdentity::Folder().clear();
        ShellTest::TearDown();
    }

    // Into the lobby, with the button piece set up on its canvas and the service at url.
    void EnterLobbyWithButtons(const std::string& url) {
        ApiConfig config = ApiConfig::BuildDefaults();
        config.URL = url;
        // Five seconds per request stays well below the 30 s that WaitForOutcome allows, so a
        // silent server ends as an outcome and not as a failed wait.
        config.TimeoutMs = 5000;
        ApiConfig::Current() = config;
        Start();
        RunUntilTouchable();
        EnterLobbyAndAddButtons();
    }
    // From the touchable loading screen into the lobby, with the button piece.
    void EnterLobbyAndAddButtons() {
        EnterLobby();
        engine::GameObject& canvas = LobbySceneUIController::Instance->Transform_UICanvas->GetGameObject();
        engine::GameObject& piece = engine.CreateObject("CloudButtons", &canvas);
        engine::RectTransform::Ensure(piece);
        buttons = &piece.AddComponent<UISaveButtonView>();
        for (const char* name : {"Save", "Load", "ShowCode", "EnterCode"}) {
            engine::GameObject& button = engine.CreateObject(name, &piece);
            engine::RectTransform::Ensure(button);
            auto& element = button.AddComponent<UIElement_Button>();
            engine::GameObject& label = engine.CreateObject("Text", &button);
            engine::RectTransform::Ensure(label);
            element.Text = &label.AddComponent<engine::Text>();
        }
        // Setup is given no references, so the four buttons and their labels are built under the
        // piece before it is called.
        buttons->Setup();
        harness.Step();
    }

    // The popups of a type open on the lobby's canvas (the exact type, not subclasses).
    template <class T>
    std::vector<T*> Popups() {
        std::vector<T*> found;
        LobbySceneUIController::Instance->Transform_UICanvas->GetGameObject().GetComponentsInChildren(found);
        // Both the component and its object are checked, because a destroyed popup can still turn
        // up in the search.
        std::erase_if(found, [](T* popup) { return typeid(*popup) != typeid(T) || popup->IsDestroyed() || popup->GetGameObject().IsDestroyed(); });
        return found;
    }
    static std::string Message(const UIPopupMessage* popup) { return popup->Text_Main->GetText(); }

    // Steps until an exchange has finished; false after 30 s.
    bool WaitForOutcome(std::size_t count = 1) {
        // The count is a total since the test began. Callers ask for one more than they saw before
        // the click, otherwise an earlier outcome would end the wait at once.
        return StepUntil(engine, [&] { return outcomes.size() >= count; });
    }
    void Upload() {
        const std::size_t before = outcomes.size();
        buttons->OnClick_Save();
        ASSERT_TRUE(WaitForOutcome(before + 1));
        // The extra step lets the result popup take the place of the busy one before the test
        // looks for it.
        harness.Step();
    }
    // Load, then Yes in the confirmation.
    void Download() {
        // Counted before the click for the same reason as in Upload. An assertion that fails here
        // leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        const std::size_t before = outcomes.size();
        buttons->OnClick_Load();
        harness.Step();
        auto confirmations = Popups<UITwoButtonMessage>();
        ASSERT_EQ(confirmations.size(), 1u);
        confirmations[0]->Button_01->OnClick.Invoke();
        ASSERT_TRUE(WaitForOutcome(before + 1));
        harness.Step();
    }
    // The one two-button popup open; fails the test without exactly one.
    UITwoButtonMessage* Dialog() {
        auto dialogs = Popups<UITwoButtonMessage>();
        // A fatal assertion needs a void function, so this one records the failure and returns
        // null. Callers test the result before using it.
        EXPECT_EQ(dialogs.size(), 1u);
        return dialogs.size() == 1 ? dialogs[0] : nullptr;
    }
    // Presses the result popup's button.
    void Acknowledge() {
        auto results = Popups<UISingleButtonMessage>();
        ASSERT_EQ(results.size(), 1u);
        results[0]->Button_01->OnClick.Invoke();
        harness.Step();
    }

    // The bytes of each of the seven files; absent ones are missing from the map.
    std::map<std::string, std::vector<std::uint8_t>> SaveFiles() const {
        std::map<std::string, std::vector<std::uint8_t>> files;
        for (std::string_view name : SaveLayout::CloudFiles) {
            std::filesystem::path path = folder.Path() / "save" / name;
            if (!std::filesystem::exists(path)) continue;
            std::ifstream in(path, std::ios::binary);
            // The empty braces are the end-of-stream iterator, so the whole file is read.
            files[std::string(name)] = std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }
};

}  // namespace quorvel::testing
