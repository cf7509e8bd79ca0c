/*
 * Gives the story screens their label texts, music and scene changes. A missing label, language or
 * sound player is logged and skipped, so a screen goes on without it. The scene change is the one
 * step here that spans frames.
 */
#include "game/core/StoryScreenCommon.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/AppPlatform.h"
#include "game/core/RootUIController.h"
#include "game/core/SoundController.h"
#include "game/localisation/LanguageManager.h"
#include "game/core/GlobalFont.h"

namespace quorvel {

std::int32_t ContinuePromptText() {
    constexpr std::int32_t kTap = 1;
    constexpr std::int32_t kClick = 21;
    return AppPlatform::Current().PointsWithMouse ? kClick : kTap;
}

std::string ScreenText(std::int32_t id) {
    if (!LanguageManager::Instance) {
        engine::Debug::LogError(engine::Str("Story screen: no language loaded for text ", id));
        return {};
    }
    return LanguageManager::Instance->GetContent(id);
}

void ApplyScreenText(engine::Text* label, std::int32_t id, const char* what) {
    if (!label) {
        engine::Debug::LogError(engine::Str("Story screen: the template has no ", what));
        return;
    }
    // Without a global font the label keeps the one it has.
    if (auto font = CurrentGlobalFont()) label->SetFont(font);
    label->SetText(ScreenText(id));
}

void PlayScreenMusic(const std::string& name, bool playOnce) {
    if (SoundController* sound = SoundController::Instance.Get()) {
        // The false leaves the game's stored current music as it is.
        sound->PlayBGM(name, playOnce, false);
    } else {
        engine::Debug::LogWarning("Story screen: no sound player for " + name);
    }
}

engine::Routine LoadSceneAndSetup(engine::Ref<SuperManager> root, int buildIndex) {
    if (!root) co_return;
    // Taken before the wait, so nothing after it needs the root.
    engine::Engine& engine = root->GetEngine();
    engine::SceneLoad load = engine::SceneManager::Of(engine).LoadSceneAsync(buildIndex);
    auto loaded = [load] { return load.IsDone(); };
    co_await engine::WaitUntil{loaded};
    // Must follow the wait: earlier, the active scene could still be the one being left.
    if (RootUIController* sceneRoot = ActiveSceneRoot(engine)) {
        sceneRoot->Setup();
    } else {
        engine::Debug::LogError(engine::Str("Story screen: scene ", buildIndex, " has no scene root"));
    }
}

}  // namespace quorvel
