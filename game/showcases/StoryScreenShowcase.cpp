// "death", "dream" and "credits": over the active scene, the death screen, the dream
// screen (tapped once, to its text) or the ending (tapped twice, to its credits roll),
// each with the first record of its table.

#include "game/showcases/ShowcaseRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/core/NotificationController.h"
#include "game/core/RootUIController.h"
#include "game/localisation/LanguageManager.h"
#include "game/scenes/DeathViewUIController.h"
#include "game/scenes/EndViewUIController.h"
#include "game/scenes/StoryScreenComponents.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

// Seconds an offered tap waits before the showcase taps.
constexpr double kTapAfter = 1.5;

enum class StoryScreen { Death, Dream, Credits };

// Waits for start-up and a scene root, opens one story screen, then taps it on a timer. The death
// screen gets no taps, so screen_ stays null for it and Update has nothing further to do once it
// is open.
class StoryScreenShowcaseRunner final : public engine::Component {
public:
    StoryScreen What = StoryScreen::Death;

    void Update() override {
        if (!screen_) {
            // A null screen_ alone does not mean that nothing was opened, so opened_ is what
            // prevents a second screen.
            if (!opened_) Open();
            return;
        }
        // The wait starts again whenever the screen offers no tap, so kTapAfter measures unbroken
        // time with OnClick set. Once the taps are used up, the screen is left as it is.
        if (!screen_->OnClick || taps_ == 0) {
            waited_ = 0;
            return;
        }
        // With frames of 0.5 s the sum reaches 1.5 in the third frame, and the tap is sent in that
        // frame.
        waited_ += GetEngine().GetTime().DeltaTime;
        if (waited_ < kTapAfter) return;
        engine::PointerEventData tap;
        screen_->OnPointerClick(tap);
        --taps_;
        waited_ = 0;
    }

private:
    void Open() {
        if (!NotificationController::Instance || !LanguageManager::Instance) return;
        RootUIController* root = ActiveSceneRoot(GetEngine());
        if (!root) return;
        // Set before anything is created, so a failed attempt is not repeated every frame.
        opened_ = true;
        if (What == StoryScreen::Death) {
            engine::GameObject* made =
                engine::Instantiate(GetEngine(), DeathViewUIController::TemplatePath, &root->GetGameObject());
            DeathViewUIController* death = made ? made->GetComponent<DeathViewUIController>() : nullptr;
            // Setup is given the record's Num, not its index in the table.
            if (death && !Table::Death.Empty()) death->Setup(Table::Death.At(0).Num);
            return;
        }
        engine::GameObject* made =
            engine::Instantiate(GetEngine(), DreamViewUIController::TemplatePath, &root->GetGameObject());
        if (!made) return;
        if (What == StoryScreen::Dream) {
            // The first controller is the dream's.
            DreamViewUIController* dream = made->GetComponent<DreamViewUIController>();
            if (dream && !Table::Dream.Empty()) {
                screen_ = dream;
                taps_ = 1;
                dream->Setup(Table::Dream.At(0).Num);
            }
        } else {
            EndViewUIController* end = made->GetComponent<EndViewUIController>();
            if (end && !Table::End.Empty()) {
                screen_ = end;
                taps_ = 2;
                end->Setup(Table::End.At(0).Num);
            }
        }
        // Reached for the dream and the ending only; it reports a missing controller or an empty
        // table.
        if (!screen_) engine::Debug::LogError("StoryScreenShowcase: nothing to show");
    }

    // Holds either the dream's or the ending's controller, so Update can tap both through one
    // type.
    engine::Ref<DreamViewUIController> screen_;
    bool opened_ = false;
    int taps_ = 0;
    double waited_ = 0;
};

}  // namespace

bool StartStoryScreenShowcase(engine::Engine& engine, std::string_view name) {
    // Death is the starting value, so the last branch below only has to reject names that are none
    // of the three.
    StoryScreen what = StoryScreen::Death;
    if (name == "dream") {
        what = StoryScreen::Dream;
    } else if (name == "credits") {
        what = StoryScreen::Credits;
    } else if (name != "death") {
        return false;
    }
    // Done before the runner exists, so registration precedes the templates that Open
    // instantiates.
    RegisterStoryScreenComponents();
    engine::GameObject& object = engine.CreateObject("Showcase " + std::string(name));
    object.SetSurvivesSceneLoad(true);
    object.AddComponent<StoryScreenShowcaseRunner>().What = what;
    return true;
}

}  // namespace quorvel
