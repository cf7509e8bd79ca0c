#pragma once
// The game scene's root (build index 2). It sets up the four tab viewports (chat,
// timeline, followers, settings), the title bar, the tab bar and the full-screen views
// over them; starts the day with its prologue when the story stands on a chapter's
// first node, or goes straight back into the conversation with the saved music;
// slides between the viewports when a tab is pressed, keeping the others parked out of
// sight beside the viewport area (which clips its tabs); tells the shown viewport when it
// gains or loses the player's attention; and saves the game when the application is
// paused or quit while the conversation runs.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneRoots.h"
#include "game/core/UITabViewUIController.h"
#include "game/scenes/GameSceneChatLink.h"
#include "game/scenes/eSelectedViewportType.h"

namespace quorvel {

// Sets the title bar's text.
using SetTopPanelText = std::function<void(const std::string&)>;

class GameSceneUIController : public GameSceneRoot {
public:
    // The live game scene root; empty outside the game scene.
    static inline engine::Ref<GameSceneUIController> Instance;
    // Where full-screen views, popups and story screens are created.
    engine::Ref<engine::RectTransform> RectTransform_UICanvas;
    // Whether a pause or quit saves the game: true once the conversation has started,
    // false again when the story opens a death, dream or ending screen.
    bool bSaveGameData = false;
    engine::RectTransform* UICanvas() const override { return RectTransform_UICanvas.Get(); }
    bool SavesGameData() const override { return bSaveGameData; }
    // Whether the shown viewport has the player's attention.
    bool bIsFocusedOn = true;
    eSelectedViewportType CurrentSelectedViewport = eSelectedViewportType::CHATVIEW;
    // Set by the title bar; empty until then.
    SetTopPanelText setTopPanelText;
    // The viewport switch in progress, if any.
    engine::Sequence TweenSequence_OnSwitchUIController;

    // The chat tab: the tab-base component on the chat viewport's object (the chat
    // view's own controller once it exists).
    engine::Ref<UITabViewUIController> ChatViewport;
    // The chat engine as this scene uses it; filled by the chat tab's Setup.
    GameSceneChatLink ChatLink;

    // Becomes Instance.
    void Awake() override;
    // The base steps; the back key with nothing open opens the menu; the viewports, the
    // title bar, the tab bar and the menu are set up; focus on, chat shown; then
    // OnCompleteSetup runs.
    void Setup() override;
    // Loads the progress; a chapter's first node gets the snapshot, the prologue, the
    // fade-in and, 0.5 s later, a pressable prologue; otherwise the saved music, the
    // fade-in, saving on, and the conversation starts.
    engine::Routine OnCompleteSetup();
    // After the prologue's button: the prologue fades, 1 s later saving comes on and the
    // conversation starts.
    engine::Routine OnCompleteShowingPrologue();
    // Slides from the shown viewport to the selected one over 0.4 s (OutExpo over the
    // whole slide); the title changes at once; a running slide jumps to its end first.
    void ShowSelectedView(eSelectedViewportType selectedViewport);
    // Enables (true) or disables (false) the shown viewport, once per change.
    void OnComponentFocus(bool focus) override;
    // The viewport controller of a tab, or nullptr (also for values outside 1 to 4).
    UITabViewUIController* ViewportOf(eSelectedViewportType type) const;
    // The title bar's text for a tab; empty for values outside 1 to 4.
    static std::string TopPanelTextOf(eSelectedViewportType type);
    // Text 2 with the current day in its {0}.
    static std::string DayTitle();
    // Saves the game state and the running conversation (slot 0) when bSaveGameData.
    void SaveRunningGame() const override;
    // The scene is about to be replaced (a restart from a checkpoint rewound the
    // progress under it): saving stops, the focus is not given back, the tabs no longer
    // switch and the back key with nothing open does nothing, so the old conversation
    // cannot move on or reach the save before the scene goes.
    void HoldForSceneChange() override;
    bool IsHeldForSceneChange() const { return held_; }

    // Parks every tab that is neither shown nor in the running slide one scene width
    // beside the shown tab (left for lower tab numbers, right for higher: where a slide
    // would take it or bring it from), outside the clipping viewport area at any width,
    // also after the window has been resized.
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool held_ = false;
    // The start actions of the switch made last, until its sequence starts.
    std::function<void()> switchStart_;
    std::array<engine::Ref<UITabViewUIController>, 5> viewports_;
    // The two tabs the running slide moves; valid while TweenSequence_OnSwitchUIController is.
    std::array<engine::Ref<UITabViewUIController>, 2> sliding_;
};

}  // namespace quorvel
