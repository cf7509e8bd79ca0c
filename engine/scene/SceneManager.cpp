/*
 * Swaps scenes by build index. LoadSceneAsync queues a request, and Tick later hands the queued
 * ones to Replace in the order asked; LoadScene calls Replace directly. The queued SceneLoad and
 * the one returned to the caller share one State, which is how the caller sees Done.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UISystem.h"

namespace engine {

SceneManager& SceneManager::Of(Engine& engine) {
    if (SceneManager* existing = engine.FindService<SceneManager>()) return *existing;
    SceneManager& made = engine.SetService(std::make_unique<SceneManager>(engine));
    // The user-interface frame hooks carry out the loads.
    UISystem::Of(engine);
    return made;
}

SceneLoad SceneManager::LoadSceneAsync(int buildIndex) {
    SceneLoad load;
    load.state_ = std::make_shared<SceneLoad::State>();
    load.state_->Index = buildIndex;
    pending_.push_back(load);
    engine_.WantFrame();
    return load;
}

void SceneManager::LoadScene(int buildIndex) { Replace(buildIndex); }

void SceneManager::Tick() {
    // The queue is emptied first, so a load requested while a scene is being replaced waits for
    // the next Tick and does not disturb this loop.
    auto pending = std::move(pending_);
    pending_.clear();
    for (SceneLoad& load : pending) {
        Replace(load.state_->Index);
        load.state_->Done = true;
    }
}

void SceneManager::Replace(int buildIndex) {
    // Returning before anything is destroyed keeps the current scene; Tick still marks the request
    // done.
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Debug::LogError(Str("No scene at build index ", buildIndex, "; ", SceneCount(), " scenes are set"));
        return;
    }
    for (std::size_t i = 0; i < engine_.RootCount(); ++i) {
        GameObject& root = engine_.GetRoot(i);
        if (!root.IsDestroyed() && !root.SurvivesSceneLoad()) engine_.Destroy(root);
    }
    active_ = buildIndex;
    root_ = Instantiate(engine_, scenes_[static_cast<std::size_t>(buildIndex)], nullptr);
    if (!root_) Debug::LogError(Str("Scene ", buildIndex, " (", scenes_[static_cast<std::size_t>(buildIndex)], ") is missing"));
}

}  // namespace engine
