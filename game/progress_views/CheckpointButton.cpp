/*
 * Dresses a quick-start button and builds its entrance: Setup paints the graphic, icon and label
 * in one starting colour, and OnMoveIn later takes them from that colour to white while the button
 * rises, so Setup has to come first.
 */
#include "game/progress_views/CheckpointButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/story/StoryText.h"

namespace quorvel {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

void CheckpointButton::Setup(bool enableIcon, const std::string& str, engine::Color initColor,
                             std::function<void()> onClickAction) {
    ApplyGlobalFont(Text.Get());
    if (Icon) {
        Icon->GetGameObject().SetActive(enableIcon);
        Icon->SetColor(initColor);
    }
    if (Text) {
        Text->SetText(str);
        Text->SetColor(initColor);
    }
    if (TargetGraphic) TargetGraphic->SetColor(initColor);
    // Listeners add up, so a second Setup with an action would make one press run both.
    if (onClickAction) OnClick.AddListener(std::move(onClickAction));
}

engine::Sequence CheckpointButton::OnMoveIn(float startY, float endY, double deltaTime) {
    engine::Sequence sequence = GetEngine().Tweens().CreateSequence();
    sequence.SetTarget(this);
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    // The first tween that exists is appended and the later ones join it, so they all run
    // together; without a rect the graphic's fade takes the first place.
    bool placed = false;
    auto add = [&](const engine::Tween& tween) {
        if (placed) {
            sequence.Join(tween);
        } else {
            sequence.Append(tween);
            placed = true;
        }
    };
    if (rect) add(engine::TweenAnchoredY(*rect, endY, deltaTime).From(startY));
    if (TargetGraphic) add(engine::TweenColor(*TargetGraphic, kWhite, deltaTime));
    if (Text) add(engine::TweenColor(*Text, kWhite, deltaTime));
    if (Icon) add(engine::TweenColor(*Icon, kWhite, deltaTime));
    return sequence;
}

}  // namespace quorvel
