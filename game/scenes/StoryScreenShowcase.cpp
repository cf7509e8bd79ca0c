/*
 * Shows one story screen for a screenshot and taps it forward without a player. The start function
 * registers the components and adds a runner object, whose update waits for the managers and a
 * scene root, opens the chosen screen once, and then sends a limited number of timed taps to it.
 * The death screen is opened but not tapped.
 */
#include "game/scenes/StoryScreenShowcase.h"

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

class StoryScreenShowcaseRunner final : public engine::Component {
public:
    StoryScreenShowcase What = StoryScreenShowcase::Death;

    void Update() override {
        // Also true after the death screen was opened, after a failed opening or once the screen
        // is destroyed; opened_ then keeps Update from opening anything again.
        if (!screen_) {
            if (!opened_) Open();
            return;
        }
        // The wait restarts whenever no tap is offered, so the delay counts only an unbroken
        // offer. With no taps left the runner stays idle.
        if (!screen_->OnClick || taps_ == 0) {
            waited_ = 0;
            return;
        }
        waited_ += GetEngine().GetTime().DeltaTime;
        if (waited_ < kTapAfter) return;
        engine::PointerEventData tap;
        screen_->OnPointerClick(tap);
        --taps_;
        waited_ = 0;
    }

private:
    void Open() {
        // Nothing is marked as opened yet, so Update tries again next frame until the managers and
        // a scene root exist.
        if (!NotificationController::Instance || !LanguageManager::Instance) return;
        RootUIController* root = ActiveSceneRoot(GetEngine());
        if (!root) return;
        // Set before anything is created, so a missing template is tried once and not every frame.
        opened_ = true;
        if (What == StoryScreenShowcase::Death) {
            engine::GameObject* made =
                engine::Instantiate(GetEngine(), DeathViewUIController::TemplatePath, &root->GetGameObject());
            DeathViewUIController* death = made ? made->GetComponent<DeathViewUIController>() : nullptr;
            if (death && !Table::Death.Empty()) death->Setup(Table::Death.At(0).Num);
            return;
        }
        engine::GameObject* made =
            engine::Instantiate(GetEngine(), DreamViewUIController::TemplatePath, &root->GetGameObject());
        if (!made) return;
        if (What == StoryScreenShowcase::Dream) {
            // The first controller is the dream's.
            DreamViewUIController* dream = made->GetComponent<DreamViewUIController>();
            if (dream && !Table::Dream.Empty()) {
                // One tap takes the dream on to its text; the ending below gets two, the second
                // leading to its credits.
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
        // Reached when the controller was not found or its table is empty.
        if (!screen_) engine::Debug::LogError("StoryScreenShowcase: nothing to show");
    }

    engine::Ref<DreamViewUIController> screen_;
    bool opened_ = false;
    int taps_ = 0;
    double waited_ = 0;
};

}  // namespace

std::optional<StoryScreenShowcase> ParseStoryScreenShowcase(std::string_view name) {
    if (name == "death") return StoryScreenShowcase::Death;
    if (name == "dream") return StoryScreenShowcase::Dream;
    if (name == "credits") return StoryScreenShowcase::Credits;
    return std::nullopt;
}

void StartStoryScreenShowcase(engine::Engine& engine, StoryScreenShowcase what) {
    RegisterStoryScreenComponents();
    engine::GameObject& object = engine.CreateObject("StoryScreenShowcase");
    // Keeps the runner alive through the scene changes of the start-up, since it may be created
    // before the scene it will draw over.
    object.SetSurvivesSceneLoad(true);
    object.AddComponent<StoryScreenShowcaseRunner>().What = what;
}

}  // namespace quorvel
