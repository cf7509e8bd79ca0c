/*
 * Turns key-framed tracks into values and writes them to the objects they animate. Apply asks
 * Sample for four numbers and uses as many of them as the property needs. The search in Sample
 * stops at the first key not before the given time, so Keys must be in ascending order of Time.
 */
#include "engine/ui/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::array<float, 4> AnimationTrack::Sample(float time) const {
    if (Keys.empty()) return {};
    if (time <= Keys.front().Time) return Keys.front().Value;
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        const AnimationKey& a = Keys[i - 1];
        const AnimationKey& b = Keys[i];
        if (time <= b.Time) {
            float span = b.Time - a.Time;
            // Time is past a.Time here, so keys at 1 s and 3 s sampled at 1.5 s give 0.25.
            float t = span > 0 ? (time - a.Time) / span : 1;
            std::array<float, 4> value{};
            for (std::size_t k = 0; k < value.size(); ++k) value[k] = Lerp(a.Value[k], b.Value[k], t);
            return value;
        }
    }
    return Keys.back().Value;
}

void AnimationTrack::Apply(float time) const {
    GameObject* target = Target.Get();
    // Without the Keys test, an empty track would write Sample's zeros to the target.
    if (!target || Keys.empty()) return;
    std::array<float, 4> v = Sample(time);
    switch (Property) {
        case AnimatedProperty::AnchoredPosition:
            if (auto* rect = RectTransform::Of(*target)) rect->SetAnchoredPosition({v[0], v[1]});
            break;
        case AnimatedProperty::SizeDelta:
            if (auto* rect = RectTransform::Of(*target)) rect->SetSizeDelta({v[0], v[1]});
            break;
        case AnimatedProperty::Scale:
            // A z of 0 becomes 1, so keys may give x and y alone.
            if (auto* rect = RectTransform::Of(*target)) rect->SetLocalScale({v[0], v[1], v[2] == 0 ? 1 : v[2]});
            break;
        case AnimatedProperty::Color:
            if (auto* graphic = target->GetComponent<Graphic>()) graphic->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Alpha:
            if (auto* graphic = target->GetComponent<Graphic>()) {
                Color c = graphic->GetColor();
                c.A = v[0];
                graphic->SetColor(c);
            }
            break;
        case AnimatedProperty::Active:
            // Interpolated values switch at the midpoint between 0 and 1.
            target->SetActive(v[0] >= 0.5f);
            break;
    }
}

}  // namespace engine
