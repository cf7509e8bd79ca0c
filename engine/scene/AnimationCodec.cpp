/*
 * Fills an AnimationClipData from its JSON form and copies one for a cloned object tree. Read goes
 * through the clip part by part, warning about a bad track, key or event and carrying on with the
 * rest. Track targets are read by the Ref<GameObject> codec, while an event's receiver and method
 * are looked up by a step queued in c.Deferred. Copy redirects both kinds of reference through the
 * CloneMap.
 */
#include "engine/scene/AnimationCodec.h"

#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SignalCodec.h"

namespace engine {
namespace {

// The member under key, or fallback. A reference into the template, never a copy:
// copying a value nests as deep as the value does, and a damaged one can nest
// deeper than the stack.
const nlohmann::json& MemberOr(const nlohmann::json& object, const char* key, const nlohmann::json& fallback) {
    auto found = object.find(key);
    return found == object.end() ? fallback : *found;
}

// Static because MemberOr returns its fallback by reference, which the callers go on using after
// the call.
const nlohmann::json& EmptyList() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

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

// An event refused here keeps its default-made slot in the clip's list, since Read has already
// sized that list.
void ReadEvent(AnimationEvent& event, const nlohmann::json& v, std::string_view clip, ReadContext& c) {
    float time = 0;
    if (!v.is_object() || !v.contains("Time") || !ReadNumber(v["Time"], time)) {
        c.Warn(Str("animation ", clip, ": an event needs a finite \"Time\"; the event is skipped"));
        return;
    }
    std::string target;
    std::string typeName;
    std::string method;
    const std::pair<const char*, std::string*> texts[] = {{"Target", &target}, {"Component", &typeName}, {"Method", &method}};
    for (const auto& [key, out] : texts) {
        if (!ReadMemberText(v, key, *out)) {
            c.Warn(Str("animation ", clip, ": an event's \"", key, "\" expects a text; the event is skipped"));
            return;
        }
    }
    event.Time = time;
    GameObject* from = c.Object;
    GameObject* root = c.Root;
    ReadContext copy = c;
    // The queued step runs after this call has returned, so it captures the texts and the context
    // by value. The event itself is held by address: the clip must stay where it is, and its
    // Events must not be resized, until the step has run.
    AnimationEvent* slot = &event;
    c.Deferred->push_back([=] {
        GameObject* object = ResolvePath(*from, *root, target);
        Component* component = object ? FindComponentOfType(*object, typeName) : nullptr;
        const ComponentRegistry& registry = ComponentRegistry::Global();
        // Each lookup depends on the one before, so a missing object, component, registered type
        // or method all end in the single warning below. The type comes from the component found,
        // not from typeName.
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

// One key, [time, value]; the value is a number, a boolean, up to four numbers or a colour.
bool ReadKey(const nlohmann::json& key, AnimationKey& made) {
    // Example: [0.5, [1.2, 1.2]] sets Time to 0.5 and the first two entries of Value to 1.2; the
    // other entries keep their defaults. On false, made may be half filled, so the caller must
    // drop it.
    if (!key.is_array() || key.size() != 2 || !ReadNumber(key[0], made.Time)) return false;
    const auto& value = key[1];
    if (value.is_boolean()) {
        made.Value[0] = value.get<bool>() ? 1.f : 0.f;
        return true;
    }
    if (value.is_array()) {
        // Checked before the loop, which would otherwise write past the end of Value.
        if (value.size() > made.Value.size()) return false;
        for (std::size_t k = 0; k < value.size(); ++k) {
            if (!ReadNumber(value[k], made.Value[k])) return false;
        }
        return true;
    }
    if (value.is_string()) {
        Color color;
        if (!ReadColor(value, color)) return false;
        made.Value = {color.R, color.G, color.B, color.A};
        return true;
    }
    return ReadNumber(value, made.Value[0]);
}

}  // namespace

void FieldCodec<AnimationClipData>::Read(AnimationClipData& field, const nlohmann::json& v, ReadContext& c) {
    if (!v.is_object()) {
        c.Warn("an animation expects an object");
        return;
    }
    // Read first because the later warnings quote the name.
    if (!ReadMemberText(v, "Name", field.Name)) c.Warn("an animation's \"Name\" expects a text; it stays unnamed");
    if (v.contains("Length") && !ReadNumber(v["Length"], field.Length))
        c.Warn(Str("animation ", field.Name, ": \"Length\" expects a finite number"));
    if (v.contains("Loop") && v["Loop"].is_boolean()) field.Loop = v["Loop"].get<bool>();
    const nlohmann::json& tracks = MemberOr(v, "Tracks", EmptyList());
    if (!tracks.is_array()) c.Warn(Str("animation ", field.Name, ": \"Tracks\" expects a list"));
    // Anything but a list counts as no tracks. The size is set once, before the loop, so that
    // references to the tracks stay valid while they are filled.
    field.Tracks.resize(tracks.is_array() ? tracks.size() : 0);
    for (std::size_t i = 0; i < field.Tracks.size(); ++i) {
        const auto& t = tracks[i];
        AnimationTrack& track = field.Tracks[i];
        // A refused track keeps its place in the list, with neither target nor keys read.
        if (!t.is_object() || !t.contains("Property") || !ReadProperty(t["Property"], track.Property)) {
            c.Warn(Str("animation ", field.Name, ": a track needs a known \"Property\""));
            continue;
        }
        // Stands in for a missing "Target"; static, as MemberOr returns a reference to it.
        static const nlohmann::json kSelf = "";
        FieldCodec<Ref<GameObject>>::Read(track.Target, MemberOr(t, "Target", kSelf), c);
        const nlohmann::json& keys = MemberOr(t, "Keys", EmptyList());
        if (!keys.is_array()) {
            c.Warn(Str("animation ", field.Name, ": \"Keys\" expects a list of [time, value]"));
            continue;
        }
        for (const auto& key : keys) {
            AnimationKey made;
            if (!ReadKey(key, made)) {
                c.Warn(Str("animation ", field.Name, ": a key is [time, value] with finite numbers; the key is skipped"));
                continue;
            }
            // Keys stay in template order, as nothing here sorts them by time. Unlike a refused
            // track, a skipped key leaves no slot: of three keys with a bad second one, two are
            // stored.
            track.Keys.push_back(made);
        }
    }
    const nlohmann::json& events = MemberOr(v, "Events", EmptyList());
    if (!events.is_array()) c.Warn(Str("animation ", field.Name, ": \"Events\" expects a list"));
    field.Events.resize(events.is_array() ? events.size() : 0);
    for (std::size_t i = 0; i < field.Events.size(); ++i) ReadEvent(field.Events[i], events[i], field.Name, c);
}

void FieldCodec<AnimationClipData>::Copy(const AnimationClipData& from, AnimationClipData& to, const CloneMap& map) {
    // The assignment brings over names, keys, times and methods, but also references to the
    // source's objects. The loops then replace these by index, from the unchanged source; without
    // them a cloned animation would act on the original tree.
    to = from;
    for (std::size_t i = 0; i < to.Tracks.size(); ++i) to.Tracks[i].Target = map.Map(from.Tracks[i].Target.Get());
    for (std::size_t i = 0; i < to.Events.size(); ++i) to.Events[i].Receiver = map.Map(from.Events[i].Receiver.Get());
}

}  // namespace engine
