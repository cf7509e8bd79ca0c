#pragma once
// The application root: one component on one object of the loading scene, kept alive
// across every later scene load. It runs the start-up sequence that prepares what the
// scenes need before the player can touch the loading screen (default language and
// text speed, the content tables, the progress store, legacy saves, frame rate and
// power settings, analytics, the chosen language's texts, the global font and the
// notification banner), the two restarts through the loading screen (a language
// change, a downloaded cloud save), and carries what every scene shares: the camera,
// the transition controller and the global font. Its object has a canvas of its own,
// drawn over every scene's, on which the notification banner lives.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/text/Font.h"
#include "engine/ui/Camera.h"
#include "game/core/TransitionController.h"

namespace quorvel {

class SuperManager : public engine::Component {
public:
    // The one live root: set by the first root created; every later one destroys itself.
    static inline engine::Ref<SuperManager> Instance;

    // The fades between scenes; its settings come with the root's template.
    ::quorvel::TransitionController TransitionController;
    // The font every view applies to its labels; chosen by language at each language load.
    std::shared_ptr<const engine::Font> GlobalFont;

    // The start-up's calls to the save-problem notice, which lives with the popups
    // (RegisterPopupComponents fills them): listen to the progress store as the start-up
    // begins, and put the notice on the root once the texts are loaded. Unset, nothing.
    static inline std::function<void()> ListenForSaveProblems;
    static inline std::function<void(engine::GameObject& root)> AddSaveProblemNotice;
    // Tells the player that the saved progress could not be recovered and the story
    // starts again at the opening (GameData::ReconcileProgress); filled the same way.
    static inline std::function<void()> TellProgressReset;

    // The camera on the root object, with which every scene root's canvas renders.
    engine::Camera* camera() const;
    // Build index of the active scene: 0 loading, 1 lobby, 2 game (-1 before any).
    int CurrentSceneIndex() const;

    // The singleton check: a second root destroys its own object and stops; the first
    // becomes Instance, turns its object into a root that survives scene loads and
    // starts the loading screen's start routine.
    void Awake() override;

    // The start-up sequence, started by the loading screen after the splash: default
    // language and speed, content tables (waited for once a frame) and the glossary,
    // progress store, legacy conversion, engine settings, analytics; then
    // OnCompleteStreamingDataLoad.
    engine::Routine InitializeData();
    // Loads the chosen language's lookup, text table (waited for), the glossary's words
    // its lines keep whole, and font, prepares the notification banner (made once,
    // re-set-up later) and lets the loading screen accept its touch.
    engine::Routine OnCompleteStreamingDataLoad();
    // After the language drop-down stored a new language: back through the loading
    // screen (grey fade out, scene 0, its Setup, grey fade in), then the new language's
    // texts. Content tables are not read again.
    engine::Routine OnLanguageSettingChanged();
    // After a cloud download replaced the save files: back through the loading screen,
    // then the banner and the touchable loading screen; neither tables nor texts reload.
    engine::Routine OnCloudSaveLoaded();

private:
    // Reads the glossary from the data folder into glossary_ (empty, logged, when it
    // cannot be read: lines then break by the rules alone).
    engine::Routine ReadGlossary();
    // Fade out, load scene 0, run its root's Setup, fade in.
    engine::Routine ReturnToLoadingScene();
    // Makes the notification banner under the root, or re-applies font and texts to it.
    void PrepareNotificationBanner();
    // Lets the active loading screen accept its touch.
    void EnableLoadingScreen();

    std::string glossary_;
};

}  // namespace quorvel
