/*
 * Copies an object tree in three steps whose order matters. CopyObjects first creates the objects
 * and components, unawakened, and notes each pair in the CloneMap; CloneTree then copies the
 * registered fields, and last awakens the copy. Fields wait for the full map because one may refer
 * to an object made later in the walk, and awakening waits so that components start with their
 * fields in place.
 */
#include "engine/scene/Clone.h"

#include <set>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// A component and its copy, whose fields are still to be copied; it owns neither.
struct Pending {
    const Component* From;
    Component* To;
    const ComponentType* Type;
};

GameObject& CopyObjects(const GameObject& source, GameObject* parent, CloneMap& map, std::vector<Pending>& pending) {
    Engine& engine = source.GetEngine();
    GameObject& copy = engine.CreateObject(source.GetName(), parent);
    copy.SetActive(source.ActiveSelf());
    copy.SetSurvivesSceneLoad(source.SurvivesSceneLoad());
    map.Add(&source, &copy);
    const ComponentRegistry& registry = ComponentRegistry::Global();
    for (std::size_t i = 0; i < source.ComponentCount(); ++i) {
        const Component& component = source.GetComponentAt(i);
        if (component.IsDestroyed()) continue;
        const ComponentType* type = registry.Find(std::type_index(typeid(component)));
        // Without Make no copy can be built, so the component is left out; the static set limits
        // the warning to once per type name.
        if (!type || !type->Make) {
            static std::set<std::string> reported;
            std::string name = typeid(component).name();
            if (reported.insert(name).second)
                Debug::LogWarning(Str("A component of an unregistered type (", name, ") is not copied"), &source);
            continue;
        }
        Component& made = copy.AddComponent(type->Make(), Awaken::Later);
        made.SetEnabled(component.IsEnabled());
        map.Add(&component, &made);
        pending.push_back({&component, &made, type});
    }
    for (std::size_t i = 0; i < source.ChildCount(); ++i) {
        const GameObject& child = source.GetChild(i);
        if (!child.IsDestroyed()) CopyObjects(child, &copy, map, pending);
    }
    return copy;
}

}  // namespace

GameObject* CloneTree(const GameObject& source, GameObject* parent) {
    if (source.IsDestroyed()) return nullptr;
    CloneMap map;
    std::vector<Pending> pending;
    GameObject& copy = CopyObjects(source, parent, map, pending);
    const ComponentRegistry& registry = ComponentRegistry::Global();
    for (const Pending& p : pending) {
        for (const FieldInfo* field : registry.AllFields(*p.Type)) field->Copy(*p.From, *p.To, map);
    }
    copy.AwakenTree();
    return &copy;
}

}  // namespace engine
