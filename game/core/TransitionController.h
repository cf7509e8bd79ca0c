#pragma once
// The single driver of the full-screen transitions between scenes and pictures: it
// hands the chosen effect's material and colour to the screen transition kit, starts
// the kit's fade and then waits a fixed whole number of seconds, so a caller simply
// waits for the routine before its next step. A plain object held by the application
// root; its settings come with the root's template. It keeps no state between calls.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/routine/Routine.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/ScreenTransition.h"
#include "game/core/eTransitionType.h"

namespace quorvel {

// One effect: the colour the kit fades to or from, and the material that draws it.
struct TransitionEffectInformation {
    engine::Color FadeColor{0, 0, 0, 1};
    engine::ScreenEffect EffectShader = engine::ScreenEffect::FadeToColor;
};

class TransitionController {
public:
    // Whole seconds every fade routine waits after starting the kit's fade.
    int TransitionTime = 1;
    // One entry per eTransitionType, at the index of its value.
    std::vector<TransitionEffectInformation> Effects;
    // The kit's component that draws the effect.
    engine::Ref<engine::ScreenTransition> TransitionComponent;

    // Covers the screen with the effect of the type, then waits TransitionTime seconds.
    engine::Routine FadeOut(eTransitionType transitionType);
    // Uncovers the screen with the effect of the type, then waits TransitionTime seconds.
    engine::Routine FadeIn(eTransitionType transitionType);

private:
    // Sets the kit's material and colour and starts its fade; a missing effect entry or
    // kit is logged and skipped (the wait still happens).
    void Start(eTransitionType transitionType, bool cover);
};

}  // namespace quorvel

namespace engine {

// {"FadeColor": "#rrggbbaa", "EffectShader": 0..3}
template <>
struct FieldCodec<quorvel::TransitionEffectInformation> {
    static void Read(quorvel::TransitionEffectInformation& field, const nlohmann::json& v, ReadContext& c);
    static void Copy(const quorvel::TransitionEffectInformation& from, quorvel::TransitionEffectInformation& to,
                     const CloneMap& map);
};

// {"TransitionTime": 1, "Effects": [...], "TransitionComponent": "path"}
template <>
struct FieldCodec<quorvel::TransitionController> {
    static void Read(quorvel::TransitionController& field, const nlohmann::json& v, ReadContext& c);
    static void Copy(const quorvel::TransitionController& from, quorvel::TransitionController& to, const CloneMap& map);
};

}  // namespace engine
