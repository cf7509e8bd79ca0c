/*
 * Builds tweens that animate one property of a component through a getter and a setter. The public
 * functions differ only in that pair of lambdas; Make wraps them with a guarded reference, creates
 * the tween in the manager of the component's engine and binds it to the component. Setters for a
 * single axis or channel read the current value back and replace just their own part.
 */
#include "engine/ui/UiTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A tween of one value of a component, bound to it.
template <class T, class C, class Get, class Set>
ValueTween<T> Make(C& component, T to, double duration, Get get, Set set) {
    // Captured by value in both lambdas, which can run long after this call returns. Once the
    // reference is empty, reading gives T{} and writing does nothing.
    Ref<C> ref(&component);
    auto tween = component.GetEngine().Tweens().template To<T>(
        [ref, get]() -> T { return ref ? get(*ref) : T{}; },
        [ref, set](T value) {
            if (ref) set(*ref, value);
        },
        to, duration);
    return tween.SetTarget(&component);
}

}  // namespace

ValueTween<Vector2> TweenAnchoredPosition(RectTransform& rect, Vector2 to, double duration) {
    return Make<Vector2>(rect, to, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
                         [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

// Y is read again at each write, so a tween of Y can run on the same rectangle at the same time.
ValueTween<float> TweenAnchoredX(RectTransform& rect, float to, double duration) {
    return Make<float>(rect, to, duration, [](RectTransform& r) { return r.AnchoredPosition().X; },
                       [](RectTransform& r, float x) { r.SetAnchoredPosition({x, r.AnchoredPosition().Y}); });
}

ValueTween<float> TweenAnchoredY(RectTransform& rect, float to, double duration) {
    return Make<float>(rect, to, duration, [](RectTransform& r) { return r.AnchoredPosition().Y; },
                       [](RectTransform& r, float y) { r.SetAnchoredPosition({r.AnchoredPosition().X, y}); });
}

ValueTween<float> TweenWorldY(RectTransform& rect, float to, double duration) {
    return Make<float>(rect, to, duration, [](RectTransform& r) { return r.WorldPosition().Y; },
                       [](RectTransform& r, float y) { r.SetWorldPosition({r.WorldPosition().X, y}); });
}

ValueTween<Vector3> TweenScale(RectTransform& rect, Vector3 to, double duration) {
    return Make<Vector3>(rect, to, duration, [](RectTransform& r) { return r.LocalScale(); },
                         [](RectTransform& r, Vector3 s) { r.SetLocalScale(s); });
}

// Writes all four channels, alpha included, so running it together with TweenAlpha on one graphic
// makes the two overwrite each other's alpha.
ValueTween<Color> TweenColor(Graphic& graphic, Color to, double duration) {
    return Make<Color>(graphic, to, duration, [](Graphic& g) { return g.GetColor(); },
                       [](Graphic& g, Color c) { g.SetColor(c); });
}

ValueTween<float> TweenAlpha(Graphic& graphic, float to, double duration) {
    return Make<float>(graphic, to, duration, [](Graphic& g) { return g.GetColor().A; },
                       [](Graphic& g, float a) {
                           // Taken fresh at each step, so a colour set while the fade runs keeps
                           // its red, green and blue.
                           Color c = g.GetColor();
                           c.A = a;
                           g.SetColor(c);
                       });
}

ValueTween<float> TweenVolume(AudioSource& source, float to, double duration) {
    return Make<float>(source, to, duration, [](AudioSource& s) { return s.Volume(); },
                       [](AudioSource& s, float v) { s.SetVolume(v); });
}

}  // namespace engine
