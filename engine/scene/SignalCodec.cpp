/*
 * Connects template entries to component methods by registered name. ReadPersistentCall checks an
 * entry's shape at once but defers the lookup of part, component and method until the tree is
 * complete. Only then does it pass a callable to add, which attaches it to the signal. A call that
 * cannot be resolved is warned about and never added.
 */
#include "engine/scene/SignalCodec.h"

#include <typeindex>

namespace engine {
namespace {

// Searches the registered bases depth first, so indirect bases match too. A base that is not
// registered ends its branch.
bool IsOrDerives(const ComponentRegistry& registry, const ComponentType& type, std::string_view name) {
    if (type.Name == name) return true;
    for (std::type_index base : type.Bases) {
        if (const ComponentType* baseType = registry.Find(base); baseType && IsOrDerives(registry, *baseType, name))
            return true;
    }
    return false;
}

}  // namespace

Component* FindComponentOfType(GameObject& object, std::string_view typeName) {
    const ComponentRegistry& registry = ComponentRegistry::Global();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (component.IsDestroyed()) continue;
        // typeid on the reference gives the component's actual class, so a derived component can
        // be found by the name of its base.
        const ComponentType* type = registry.Find(std::type_index(typeid(component)));
        if (type && IsOrDerives(registry, *type, typeName)) return &component;
    }
    return nullptr;
}

void ReadPersistentCall(const nlohmann::json& entry, ReadContext& context, std::function<void(std::function<void()>)> add) {
    if (!entry.is_object() || !entry.contains("Component") || !entry["Component"].is_string() ||
        !entry.contains("Method") || !entry["Method"].is_string()) {
        context.Warn("a call needs \"Component\" and \"Method\" (and may name a \"Target\" part)");
        return;
    }
    std::string target;
    if (!ReadMemberText(entry, "Target", target)) {
        context.Warn("a call's \"Target\" expects a path to a part; the call is skipped");
        return;
    }
    std::string typeName = entry["Component"].get<std::string>();
    std::string method = entry["Method"].get<std::string>();
    GameObject* from = context.Object;
    GameObject* root = context.Root;
    // The caller goes on changing its context for later fields and objects, so the deferred step
    // keeps its own copy to warn with the right place.
    ReadContext copy = context;
    context.Deferred->push_back([=] {
        GameObject* object = ResolvePath(*from, *root, target);
        Component* component = object ? FindComponentOfType(*object, typeName) : nullptr;
        if (!component) {
            copy.Warn(Str("a call finds no ", typeName, " at \"", target, "\""));
            return;
        }
        const ComponentRegistry& registry = ComponentRegistry::Global();
        // The method is looked up from the component's actual type, which may be derived from the
        // one the entry names.
        const ComponentType* type = registry.Find(std::type_index(typeid(*component)));
        const auto* call = type ? registry.FindMethod(*type, method) : nullptr;
        if (!call) {
            copy.Warn(Str(typeName, " has no registered method ", method));
            return;
        }
        // A listener can outlast its component. Going through Ref makes the call do nothing once
        // the component is gone.
        Ref<Component> ref(component);
        auto function = *call;
        add([ref, function] {
            if (Component* live = ref.Get()) function(*live);
        });
    });
}

}  // namespace engine
