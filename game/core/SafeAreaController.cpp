#include "game/core/SafeAreaController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace quorvel {

void SafeAreaController::Awake() {
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    const engine::Screen& screen = engine::UISystem::Of(GetEngine()).GetScreen();
    if (!rect || screen.Width <= 0 || screen.Height <= 0) {
        engine::Debug::LogWarning("SafeAreaController: no rectangle or no screen size", this);
        return;
    }
    const engine::Rect& area = screen.SafeArea;
    float w = static_cast<float>(screen.Width);
    float h = static_cast<float>(screen.Height);
    rect->SetAnchors({area.X / w, area.Y / h}, {(area.X + area.Width) / w, (area.Y + area.Height) / h});
}

}  // namespace quorvel
