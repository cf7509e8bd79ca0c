/*
 * Tells the engine's registry how to build these screens from templates, giving each type a text
 * name and tying its named fields to member pointers.
 */
#include "game/scenes/GameSceneComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/MenuViewUIController.h"
#include "game/scenes/PrologueViewUIController.h"
#include "game/widgets/SettingViewUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/scenes/UITitleStackView.h"
#include "game/scenes/UITopPanelView.h"

namespace quorvel {

void RegisterGameSceneComponents() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Global();
    r.Register<LobbySceneUIController>("LobbySceneUIController")
        .Base<RootUIController>()
        .Field("Transform_UICanvas", &LobbySceneUIController::Transform_UICanvas);
    // A field's text name is what a template refers to, so renaming one here without changing the
    // templates would leave that member unfilled.
    r.Register<UITitleStackView>("UITitleStackView")
        .Field("Text_Title", &UITitleStackView::Text_Title)
        .Field("RectTransform_GuideLine", &UITitleStackView::RectTransform_GuideLine)
        .Field("Text_Subtitle", &UITitleStackView::Text_Subtitle)
        .Field("Button_Start", &UITitleStackView::Button_Start);
    // Only the canvas and the chat tab come from template fields. GameSceneUIController::Setup
    // finds the timeline, follower and setting tabs among the children, so they need no field
    // here.
    r.Register<GameSceneUIController>("GameSceneUIController")
        .Base<RootUIController>()
        .Field("RectTransform_UICanvas", &GameSceneUIController::RectTransform_UICanvas)
        .Field("ChatViewport", &GameSceneUIController::ChatViewport);
    // Registered without fields. ChatViewport may hold a plain tab or the story engine's chat
    // view, and ConnectChatTab tells them apart by a dynamic_cast.
    r.Register<UITabViewUIController>("UITabViewUIController");
    RegisterSettingComponents();
    r.Register<UITabBarView>("UITabBarView")
        .Field("Button_ShowChatView", &UITabBarView::Button_ShowChatView)
        .Field("Button_ShowTimelineView", &UITabBarView::Button_ShowTimelineView)
        .Field("Button_ShowFollowerView", &UITabBarView::Button_ShowFollowerView)
        .Field("Button_ShowSettingView", &UITabBarView::Button_ShowSettingView);
    r.Register<UITopPanelView>("UITopPanelView")
        .Field("Text_Title", &UITopPanelView::Text_Title)
        .Field("Button_OpenMenu", &UITopPanelView::Button_OpenMenu);
    // GameSceneUIController::Setup makes this view from its own template, so the type has to be
    // registered before that Setup runs.
    r.Register<MenuViewUIController>("MenuViewUIController")
        .Field("Text_Return", &MenuViewUIController::Text_Return)
        .Field("Button_Return", &MenuViewUIController::Button_Return)
        .Field("Text_Quit", &MenuViewUIController::Text_Quit)
        .Field("Button_Quit", &MenuViewUIController::Button_Quit);
    // Made from its template by GameSceneUIController::OnCompleteSetup, on the path that starts a
    // chapter.
    r.Register<PrologueViewUIController>("PrologueViewUIController")
        .Field("Text_Title", &PrologueViewUIController::Text_Title)
        .Field("Text_Subtitle", &PrologueViewUIController::Text_Subtitle)
        .Field("Text_Continue", &PrologueViewUIController::Text_Continue)
        .Field("Image_Background", &PrologueViewUIController::Image_Background)
        .Field("Image_Content", &PrologueViewUIController::Image_Content)
        .Field("Button_Continue", &PrologueViewUIController::Button_Continue);
}

}  // namespace quorvel
