#include "engine/scene/AnimationCodec.h"

#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SignalCodec.h"

namespace engine {
namespace {

bool ReadProperty(const nlohmann::json& v, AnimatedProperty& out) {
    static const std::pair<const char*, AnimatedProperty> names[] = {
        {"AnchoredPosition", AnimatedProperty::AnchoredPosition}, {"SizeDelta", AnimatedProperty::SizeDelta},
        {"Scale", AnimatedProperty::Scale}, {"Color", AnimatedProperty::Color},
        {"Alpha", AnimatedProperty::Alpha}, {"Active", AnimatedProperty::Active}};
    if (!v.is_string()) return false;
    for (const auto& [name, property] : names) {
        if (v.get<std::string>() == name) {
            out = property;
            return true;
        }
    }
    return false;
}

void ReadEvent(AnimationEvent& event, const nlohmann::json& v, ReadContext& c) {
    if (!v.is_object() || !v.contains("Time") || !v["Time"].is_number()) {
        c.Warn("an animation event needs a \"Time\"");
        return;
    }
    event.Time = v["Time"].get<float>();
    std::string target = v.value("Target", std::string());
    std::string typeName = v.value("Component", std::string());
    std::string method = v.value("Method", std::string());
    GameObject* from = c.Object;
    GameObject* root = c.Root;
    ReadContext copy = c;
    AnimationEvent* slot = &event;
    c.Deferred->push_back([=] {
        GameObject* object = ResolvePath(*from, *root, target);
        Component* component = object ? FindComponentOfType(*object, typeName) : nullptr;
        const ComponentRegistry& registry = ComponentRegistry::Global();
        const ComponentType* type = component ? registry.Find(std::type_index(typeid(*component))) : nullptr;
        const auto* call = type ? registry.FindMethod(*type, method) : nullptr;
        if (!call) {
            copy.Warn(Str("an animation event finds no method ", typeName, ".", method, " at \"", target, "\""));
            return;
        }
        slot->Receiver = component;
        slot->Method = *call;
    });
}

}  // namespace

void FieldCodec<AnimationClipData>::Read(AnimationClipData& field, const nlohmann::json& v, ReadContext& c) {
    if (!v.is_object()) {
        c.Warn("an animation expects an object");
        return;
    }
    field.Name = v.value("Name", std::string());
    if (v.contains("Length") && v["Length"].is_number()) field.Length = v["Length"].get<float>();
    if (v.contains("Loop") && v["Loop"].is_boolean()) field.Loop = v["Loop"].get<bool>();
    const auto& tracks = v.contains("Tracks") ? v["Tracks"] : nlohmann::json::array();
    field.Tracks.resize(tracks.is_array() ? tracks.size() : 0);
    for (std::size_t i = 0; i < field.Tracks.size(); ++i) {
        const auto& t = tracks[i];
        AnimationTrack& track = field.Tracks[i];
        if (!t.is_object() || !ReadProperty(t.value("Property", nlohmann::json()), track.Property)) {
            c.Warn(Str("animation ", field.Name, ": a track needs a known \"Property\""));
            continue;
        }
        FieldCodec<Ref<GameObject>>::Read(track.Target, t.value("Target", nlohmann::json("")), c);
        for (const auto& key : t.value("Keys", nlohmann::json::array())) {
            if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
                c.Warn(Str("animation ", field.Name, ": a key is [time, value]"));
                continue;
            }
            AnimationKey made;
            made.Time = key[0].get<float>();
            const auto& value = key[1];
            if (value.is_number()) made.Value[0] = value.get<float>();
            else if (value.is_boolean()) made.Value[0] = value.get<bool>() ? 1.f : 0.f;
            else if (value.is_array())
                for (std::size_t k = 0; k < value.size() && k < 4; ++k) made.Value[k] = value[k].get<float>();
            else if (value.is_string()) {
                Color color;
                if (ReadColor(value, color)) made.Value = {color.R, color.G, color.B, color.A};
            }
            track.Keys.push_back(made);
        }
    }
    const auto& events = v.contains("Events") ? v["Events"] : nlohmann::json::array();
    field.Events.resize(events.is_array() ? events.size() : 0);
    for (std::size_t i = 0; i < field.Events.size(); ++i) ReadEvent(field.Events[i], events[i], c);
}

void FieldCodec<AnimationClipData>::Copy(const AnimationClipData& from, AnimationClipData& to, const CloneMap& map) {
    to = from;
    for (std::size_t i = 0; i < to.Tracks.size(); ++i) to.Tracks[i].Target = map.Map(from.Tracks[i].Target.Get());
    for (std::size_t i = 0; i < to.Events.size(); ++i) to.Events[i].Receiver = map.Map(from.Events[i].Receiver.Get());
}

}  // namespace engine
