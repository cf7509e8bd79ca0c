#pragma once
// An animation a template defines for an animator: key-framed tracks that move
// properties of the object's parts (linear between keys, held before the first and
// after the last), and events that call a method of a component at a time.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

enum class AnimatedProperty { AnchoredPosition, SizeDelta, Scale, Color, Alpha, Active };

struct AnimationKey {
    float Time = 0;
    // Up to four numbers: x, y (z) for positions and scales, r, g, b, a for colours, one otherwise.
    std::array<float, 4> Value{};
};

struct AnimationTrack {
    Ref<GameObject> Target;
    AnimatedProperty Property = AnimatedProperty::AnchoredPosition;
    std::vector<AnimationKey> Keys;

    // The value at a time.
    std::array<float, 4> Sample(float time) const;
    // Writes the value at a time to the target.
    void Apply(float time) const;
};

struct AnimationEvent {
    float Time = 0;
    Ref<Component> Receiver;
    std::function<void(Component&)> Method;
};

struct AnimationClipData {
    std::string Name;
    // Seconds; the last key or event when not given.
    float Length = 0;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;
};

}  // namespace engine
