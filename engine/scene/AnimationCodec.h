#pragma once
// Animations in a template, read for an animator:
//
//   { "Name": "LoadComplete", "Length": 1, "Loop": false,
//     "Tracks": [ { "Target": "Knob", "Property": "Scale", "Keys": [[0, [1, 1]], [0.5, [1.2, 1.2]]] } ],
//     "Events": [ { "Time": 1, "Target": "..", "Component": "LoadingView", "Method": "OnKnobDone" } ] }
//
// Properties: AnchoredPosition, SizeDelta, Scale, Color, Alpha, Active.

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Animation.h"

namespace engine {

template <>
struct FieldCodec<AnimationClipData> {
    static void Read(AnimationClipData& field, const nlohmann::json& v, ReadContext& c);
    static void Copy(const AnimationClipData& from, AnimationClipData& to, const CloneMap& map);
};

}  // namespace engine
