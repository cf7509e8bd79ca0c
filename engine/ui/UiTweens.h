#pragma once
// Tweens of the properties views animate: anchored position (both axes or one), world
// Y, scale, colour and alpha of a graphic, and an audio source's volume. Each tween is
// bound to its component, so it stops silently when that is destroyed, and is made
// through the engine's tween manager like any other (chain From, SetEase, SetDelay…).

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class Graphic;
class AudioSource;

ValueTween<Vector2> TweenAnchoredPosition(RectTransform& rect, Vector2 to, double duration);
ValueTween<float> TweenAnchoredX(RectTransform& rect, float to, double duration);
ValueTween<float> TweenAnchoredY(RectTransform& rect, float to, double duration);
// The pivot's screen Y (no rotation exists), through the anchored position.
ValueTween<float> TweenWorldY(RectTransform& rect, float to, double duration);
ValueTween<Vector3> TweenScale(RectTransform& rect, Vector3 to, double duration);
ValueTween<Color> TweenColor(Graphic& graphic, Color to, double duration);
ValueTween<float> TweenAlpha(Graphic& graphic, float to, double duration);
ValueTween<float> TweenVolume(AudioSource& source, float to, double duration);

}  // namespace engine
