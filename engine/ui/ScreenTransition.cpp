/*
 * Keeps one cover amount between 0 and 1 and draws it as a full-screen effect while it is above 0.
 * The fade calls just pick a direction; Update moves the amount, and DrawOverlay, registered while
 * the component is enabled, turns it into a draw command.
 */
#include "engine/ui/ScreenTransition.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ScreenTransition::FadeOut() { direction_ = 1; }

void ScreenTransition::FadeIn() { direction_ = -1; }

void ScreenTransition::SetAmount(float amount) {
    amount_ = std::clamp(amount, 0.f, 1.f);
    direction_ = 0;
}

void ScreenTransition::OnEnable() { UISystem::Of(GetEngine()).AddOverlay(this); }

void ScreenTransition::OnDisable() { UISystem::Of(GetEngine()).RemoveOverlay(this); }

void ScreenTransition::Update() {
    if (direction_ == 0) return;
    GetEngine().WantFrame();
    // With a Duration of 2, a frame of 0.5 s moves the amount by 0.25; a Duration of 0 finishes in
    // one update.
    float step = Duration > 0 ? static_cast<float>(GetEngine().GetTime().UnscaledDeltaTime) / Duration : 1.f;
    amount_ = std::clamp(amount_ + step * static_cast<float>(direction_), 0.f, 1.f);
    // The exact comparison works because the clamp returns its bounds themselves.
    if (amount_ == 0 || amount_ == 1) direction_ = 0;
}

void ScreenTransition::DrawOverlay(DrawList& list, Vector2 screenSize) const {
    if (amount_ <= 0) return;
    DrawCommand command;
    command.Kind = DrawKind::Effect;
    command.Effect = Effect;
    command.Amount = amount_;
    command.Tint = FadeColor;
    command.Destination = {0, 0, screenSize.X, screenSize.Y};
    command.Clip = command.Destination;
    list.Add(std::move(command));
}

}  // namespace engine
