/*
 * Turns a transition type into a kit fade and a wait, and reads and copies the settings behind it.
 * Both fades go through Start, then wait on the clock; the kit is never asked whether it has
 * finished, so TransitionTime has to cover its fade. The codecs fill those settings from JSON and
 * carry them to clones.
 */
#include "game/core/TransitionController.h"

#include "engine/core/Debug.h"

namespace quorvel {

void TransitionController::Start(eTransitionType transitionType, bool cover) {
    auto index = static_cast<std::size_t>(transitionType);
    engine::ScreenTransition* kit = TransitionComponent.Get();
    // Tested before Effects is indexed; a negative type would wrap to a huge index and fail here
    // too.
    if (index >= Effects.size() || !kit) {
        engine::Debug::LogWarning(engine::Str("TransitionController: no effect ", index, " or no transition kit"));
        return;
    }
    const TransitionEffectInformation& effect = Effects[index];
    // The kit gets its material and colour before the fade starts, so the fade does not begin with
    // the previous effect's look.
    kit->Effect = effect.EffectShader;
    kit->FadeColor = effect.FadeColor;
    if (cover) {
        kit->FadeOut();
    } else {
        kit->FadeIn();
    }
}

engine::Routine TransitionController::FadeOut(eTransitionType transitionType) {
    Start(transitionType, true);
    co_await engine::WaitForSeconds{static_cast<double>(TransitionTime)};
}

engine::Routine TransitionController::FadeIn(eTransitionType transitionType) {
    Start(transitionType, false);
    co_await engine::WaitForSeconds{static_cast<double>(TransitionTime)};
}

}  // namespace quorvel

namespace engine {

void FieldCodec<quorvel::TransitionEffectInformation>::Read(quorvel::TransitionEffectInformation& field,
                                                             const nlohmann::json& v, ReadContext& c) {
    if (!v.is_object()) {
        c.Warn("expects an effect {FadeColor, EffectShader}");
        return;
    }
    // An absent key leaves its member alone: {"EffectShader": 2} read into a new entry keeps
    // opaque black.
    if (v.contains("FadeColor")) FieldCodec<Color>::Read(field.FadeColor, v["FadeColor"], c);
    if (v.contains("EffectShader")) FieldCodec<ScreenEffect>::Read(field.EffectShader, v["EffectShader"], c);
}

void FieldCodec<quorvel::TransitionEffectInformation>::Copy(const quorvel::TransitionEffectInformation& from,
                                                             quorvel::TransitionEffectInformation& to, const CloneMap&) {
    to = from;
}

void FieldCodec<quorvel::TransitionController>::Read(quorvel::TransitionController& field, const nlohmann::json& v,
                                                      ReadContext& c) {
    if (!v.is_object()) {
        c.Warn("expects {TransitionTime, Effects, TransitionComponent}");
        return;
    }
    if (v.contains("TransitionTime")) FieldCodec<int>::Read(field.TransitionTime, v["TransitionTime"], c);
    if (v.contains("Effects")) FieldCodec<std::vector<quorvel::TransitionEffectInformation>>::Read(field.Effects, v["Effects"], c);
    if (v.contains("TransitionComponent"))
        FieldCodec<Ref<ScreenTransition>>::Read(field.TransitionComponent, v["TransitionComponent"], c);
}

void FieldCodec<quorvel::TransitionController>::Copy(const quorvel::TransitionController& from,
                                                      quorvel::TransitionController& to, const CloneMap& map) {
    // A member added to the class needs a line here as well, or clones keep its default.
    to.TransitionTime = from.TransitionTime;
    to.Effects = from.Effects;
    // Goes through the codec with the clone map; plain assignment would leave the copy pointing at
    // the source's kit.
    FieldCodec<Ref<ScreenTransition>>::Copy(from.TransitionComponent, to.TransitionComponent, map);
}

}  // namespace engine
