// The collections of a player who has finished the story once and met most of the cast
// (some history entries, achievements and pieces of information unlocked, others not):
// the lobby with its panels ("lobby"), its history or achievement grid ("history",
// "achievements"), a history picture turned to its text in the picture viewer
// ("history-picture"), or, in chapter 1 of the game scene, the follower tab
// ("followers") or Tobin's profile ("profile").

#include <utility>

#include "game/progress_views/ContentViewerUIController.h"
#include "game/progress_views/ProfileViewUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/showcases/ShowcaseRunner.h"
#include "game/state/GameData.h"
#include "game/tables/Table.h"
#include "game/progress_views/UIButtonView.h"
#include "game/widgets/UIElement_Button.h"

namespace quorvel {
namespace {

// Seconds after the scene's set-up: the lobby's opening sequence or the game scene's
// fade-in is over; then each view has opened.
constexpr double kFirstStep = 2.5;
constexpr double kSecondStep = kFirstStep + 1.0;
constexpr double kThirdStep = kSecondStep + 1.0;

void SeedFinishedPlayer(std::int32_t node) {
    GameData::Data_GameComplete(true);
    for (std::int32_t route : {1000, 1010, 1011}) GameData::UnlockRoute(route);
    for (std::int32_t entry : {6001, 6003, 6005, 6006}) GameData::SetHistory(entry, true);
    // Earned in earlier sessions: no banner for them now.
    auto banner = std::exchange(GameData::Hooks.AchievementUnlocked, nullptr);
    for (std::int32_t entry : {2001, 2003, 2005, 2006}) GameData::SetAchievement(entry, true);
    GameData::Hooks.AchievementUnlocked = std::move(banner);
    GameData::Data_ID(node);
    for (std::int32_t character : {1, 2, 3, 4, 5, 6}) GameData::SetCharacterUnlocked(character, true);
    const std::pair<std::int32_t, std::int32_t> reliabilities[] = {{2, 35}, {3, 62}, {4, 18}, {5, 47}};
    for (const auto& [character, value] : reliabilities) GameData::SetReliability(character, value);
    const std::pair<std::int32_t, std::int32_t> known[] = {{1, 9009}, {2, 9002}, {2, 9011}, {3, 9001}, {3, 9012},
                                                           {4, 9004}, {4, 9014}, {4, 9015}, {5, 9005}, {6, 9007}};
    for (const auto& [character, info] : known) GameData::AddCharacterInformation(character, info);
    GameData::SaveData_GameData();
}

// The lobby panel's button: 0 history, 1 achievements.
ShowcaseStep PressPanelButton(std::size_t button) {
    return {kFirstStep, [button](engine::Engine&) {
                LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get();
                auto* panel = lobby ? lobby->GetGameObject().GetComponentInChildren<UIButtonView>() : nullptr;
                if (panel && panel->Buttons().size() > button) panel->Buttons()[button]->Press();
            }};
}

void ShowFirstHistoryPicture(engine::Engine&) {
    ContentViewerUIController* viewer = ContentViewerUIController::Instance.Get();
    const History* entry = Table::History.Find(6001);
    if (viewer && entry) viewer->ShowImage(*entry);
}

void TurnPictureToText(engine::Engine&) {
    ContentViewerUIController* viewer = ContentViewerUIController::Instance.Get();
    if (viewer && viewer->Button_SwitchContent) viewer->Button_SwitchContent->Press();
}

void ShowTobinsProfile(engine::Engine&) {
    if (ProfileViewUIController* profile = ProfileViewUIController::Instance.Get()) profile->ShowContent(4);
}

}  // namespace

std::optional<ShowcaseScript> CollectionShowcase(std::string_view name) {
    ShowcaseScript script;
    script.Scene = ShowcaseScene::Lobby;
    if (name == "lobby") {
        script.Steps = {{kFirstStep, nullptr}};
    } else if (name == "history") {
        script.Steps = {PressPanelButton(0)};
    } else if (name == "achievements") {
        script.Steps = {PressPanelButton(1)};
    } else if (name == "history-picture") {
        script.Steps = {PressPanelButton(0), {kSecondStep, ShowFirstHistoryPicture}, {kThirdStep, TurnPictureToText}};
    } else if (name == "followers") {
        script.Scene = ShowcaseScene::Game;
        script.Steps = {{kFirstStep, PressGameSceneTab(&UITabBarView::Button_ShowFollowerView)}};
    } else if (name == "profile") {
        script.Scene = ShowcaseScene::Game;
        script.Steps = {{kFirstStep, PressGameSceneTab(&UITabBarView::Button_ShowFollowerView)}, {kSecondStep, ShowTobinsProfile}};
    } else {
        return std::nullopt;
    }
    const std::int32_t node = script.Scene == ShowcaseScene::Lobby ? kShowcaseLobbyNode : kShowcaseChapterOneNode;
    script.Seed = [node] { SeedFinishedPlayer(node); };
    return script;
}

}  // namespace quorvel
