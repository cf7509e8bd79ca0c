#pragma once
// The kind of a full-screen transition; the value indexes TransitionController::Effects.

namespace quorvel {

enum class eTransitionType { LightOrDark = 0, Lighten = 1, GreyscaleAverage = 2, Dissolve = 3 };

}  // namespace quorvel
