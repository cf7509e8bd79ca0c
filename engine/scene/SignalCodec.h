#pragma once
// Listeners wired in a template: a list of calls, each a method without arguments of a
// component on a part, by registered type and method name:
//
//   "OnClick": [ { "Target": "..", "Component": "LoadingView", "Method": "OnScreenTouch" } ]
//
// A copied object keeps none of them (listeners are not copied).

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Signal.h"

namespace engine {

// The component on an object whose registered type (or one of its bases) has the name.
Component* FindComponentOfType(GameObject& object, std::string_view typeName);
// Adds to signal a call of the method read from one template entry (resolved later).
void ReadPersistentCall(const nlohmann::json& entry, ReadContext& context, std::function<void(std::function<void()>)> add);

template <class... Args>
struct FieldCodec<Signal<Args...>> {
    static void Read(Signal<Args...>& field, const nlohmann::json& v, ReadContext& c) {
        if (!v.is_array()) {
            c.Warn("expects a list of calls");
            return;
        }
        for (const auto& entry : v) {
            ReadPersistentCall(entry, c, [&field](std::function<void()> call) {
                field.AddListener([call](Args...) { call(); });
            });
        }
    }
    static void Copy(const Signal<Args...>&, Signal<Args...>&, const CloneMap&) {}
};

}  // namespace engine
