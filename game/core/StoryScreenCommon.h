#pragma once
// What the death, dream and ending screens and the credits share: the game scene's
// focus, text lookups, the labels' font, and leaving for another scene from the
// application root.

#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "game/core/SuperManager.h"
#include "game/core/SceneRoots.h"

namespace engine {
class Text;
}

namespace quorvel {

// Build indices of the scenes the screens lead to.
inline constexpr int kStoryLobbyScene = 1;
inline constexpr int kStoryGameScene = 2;

namespace detail {
// Calls OnComponentFocus on the game scene root when that method exists.
template <class Scene>
void CallComponentFocus(Scene& scene, bool focus) {
    if constexpr (requires { scene.OnComponentFocus(focus); }) scene.OnComponentFocus(focus);
}
}  // namespace detail

// Takes the focus from the game scene's shown tab (false) or gives it back (true);
// nothing outside the game scene.
inline void SetGameSceneFocus(bool focus) {
    if (GameSceneRoot* scene = GameSceneRoot::Instance.Get()) detail::CallComponentFocus(*scene, focus);
}

// The id of the prompt under a screen that waits for the player: "Click to continue" where
// the player points with a mouse (AppPlatform), else "Tap to continue".
std::int32_t ContinuePromptText();
// The text of an id in the current language; empty (logged) before any language loads.
std::string ScreenText(std::int32_t id);
// Gives the label the global font and the text; nothing for a missing label (logged).
void ApplyScreenText(engine::Text* label, std::int32_t id, const char* what);
// Plays music on the current scene's sound player, if there is one.
void PlayScreenMusic(const std::string& name, bool playOnce);

// Loads the scene of the build index and waits for it, then runs its root's Setup.
// Run it on the application root: it outlives the screen that started it.
engine::Routine LoadSceneAndSetup(engine::Ref<SuperManager> root, int buildIndex);

}  // namespace quorvel
