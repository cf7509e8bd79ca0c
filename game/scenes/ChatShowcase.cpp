#include "game/scenes/ChatShowcase.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/NotificationController.h"
#include "game/localisation/LanguageManager.h"
#include "game/scenes/LoadingSceneUIController.h"
#include "game/state/GameData.h"

namespace quorvel {
namespace {

// A message of the opening: the knock's animation, a monologue, a message from the
// other side and a system line lead to a choice, so one frame can show both sides,
// name lines, a system line and the choice cell.
constexpr std::int32_t kOpeningMessage = 10000111;

class ChatShowcaseRunner final : public engine::Component {
public:
    std::int32_t Node = kOpeningMessage;

    void Update() override {
        // The banner and the texts are the start-up's last steps before the touch.
        if (!NotificationController::Instance || !LanguageManager::Instance) return;
        auto* loading = GetEngine().FindComponent<LoadingSceneUIController>();
        if (!loading) return;
        GameData::Data_ID_Save(Node);
        loading->OnScreenTouch();
        GetEngine().Destroy(GetGameObject());
    }
};

}  // namespace

std::optional<std::int32_t> ParseChatShowcase(std::string_view name) {
    if (name == "chat") return kOpeningMessage;
    // The first node of the opening: the game scene starts the chapter with its prologue.
    if (name == "prologue") return 10000100;
    return std::nullopt;
}

void StartChatShowcase(engine::Engine& engine, std::int32_t node) {
    engine::GameObject& object = engine.CreateObject("ChatShowcase");
    object.SetSurvivesSceneLoad(true);
    object.AddComponent<ChatShowcaseRunner>().Node = node;
}

}  // namespace quorvel
