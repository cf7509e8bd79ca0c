#pragma once
// Scenes by build index, each a template with one root. Loading is asynchronous: the
// request is carried out at the start of the next frame, when every root object not
// marked to survive scene loads is destroyed and the scene's template becomes a new
// root; a routine waiting for the load resumes in that frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// A scene load in progress; copies share it.
class SceneLoad {
public:
    // A load that never started (never done).
    SceneLoad() = default;
    // True once the scene has replaced the previous one (or the load failed).
    bool IsDone() const { return state_ && state_->Done; }
    // The build index asked for.
    int BuildIndex() const { return state_ ? state_->Index : -1; }

private:
    friend class SceneManager;
    struct State {
        int Index = -1;
        bool Done = false;
    };
    std::shared_ptr<State> state_;
};

class SceneManager {
public:
    // The engine's scene service, made (with no scenes) on first use.
    static SceneManager& Of(Engine& engine);
    // A scene service for the engine; use Of.
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // The template resource path of each build index, in order.
    void SetScenes(std::vector<std::string> templatePaths) { scenes_ = std::move(templatePaths); }
    // Number of build indices set.
    int SceneCount() const { return static_cast<int>(scenes_.size()); }

    // Asks for the scene; it replaces the current one at the start of the next frame.
    // A build index without a scene is logged and the load completes with nothing.
    SceneLoad LoadSceneAsync(int buildIndex);
    // Replaces the current scene at once (start-up, tools).
    void LoadScene(int buildIndex);
    // The build index of the scene loaded last (-1 before any).
    int ActiveSceneIndex() const { return active_; }
    // The root object of the active scene, or nullptr.
    GameObject* ActiveSceneRoot() const { return root_.Get(); }
    // The first component of type T in the active scene (depth first, root first), or nullptr.
    template <class T>
    T* FindInActiveScene(IncludeInactive inactive = IncludeInactive::No) const {
        GameObject* root = root_.Get();
        return root ? root->GetComponentInChildren<T>(inactive) : nullptr;
    }

    // Carries out the requested loads; called at the start of each frame.
    void Tick();

private:
    void Replace(int buildIndex);

    Engine& engine_;
    std::vector<std::string> scenes_;
    std::vector<SceneLoad> pending_;
    int active_ = -1;
    Ref<GameObject> root_;
};

}  // namespace engine
