#pragma once
// A node of the object tree: a name, an active flag, a parent, ordered children and
// components. Roots belong to the engine; children belong to their parent.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Forward.h"
#include "engine/core/Object.h"

namespace engine {

// Whether a search below an object also looks into inactive objects.
enum class IncludeInactive { No, Yes };

// When a component added to an object receives Awake (and OnEnable where due): at once,
// or when AwakenTree is called (templates fill every field of a tree first).
enum class Awaken { Now, Later };

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& GetName() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Engine& GetEngine() const { return engine_; }

    GameObject* GetParent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
    // Position among the parent's children (or the engine's roots).
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Moves this object to the last place among its siblings (drawn on top).
    void SetAsLastSibling();
    // Moves this object under a new parent (nullptr: a root), keeping it alive.
    void SetParent(GameObject* parent);
    // The first child with the name, or a path of names joined by "/"; nullptr when none.
    GameObject* Find(std::string_view path) const;

    bool ActiveSelf() const { return active_; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Kept when a scene is replaced.
    bool SurvivesSceneLoad() const { return survivesSceneLoad_; }
    void SetSurvivesSceneLoad(bool survives) { survivesSceneLoad_ = survives; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    // Attaches a component made elsewhere (the template registry's factories).
    Component& AddComponent(std::unique_ptr<Component> component, Awaken when = Awaken::Now);
    // Delivers Awake, then OnEnable where due, to every component of this tree that
    // was added with Awaken::Later, this object first, depth first.
    void AwakenTree();

    // The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->IsDestroyed()) continue;
            if (auto* found = CastTo<T>(component.get())) return found;
        }
        return nullptr;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(IncludeInactive inactive = IncludeInactive::No) const {
        if (IsDestroyed() || (inactive == IncludeInactive::No && !ActiveInHierarchy())) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, IncludeInactive inactive = IncludeInactive::No) const {
        if (IsDestroyed() || (inactive == IncludeInactive::No && !ActiveInHierarchy())) return;
        for (const auto& component : components_) {
            if (component->IsDestroyed()) continue;
            if (auto* found = CastTo<T>(component.get())) out.push_back(found);
        }
        for (const auto& child : children_) child->GetComponentsInChildren<T>(out, inactive);
    }

    std::size_t ComponentCount() const { return components_.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }

private:
    // The component as a T, or nullptr. A final type has no subclasses, so comparing
    // the exact type answers what dynamic_cast would, without walking the hierarchy.
    template <class T>
    static T* CastTo(Component* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    friend class Engine;
    friend class Component;
    GameObject(Engine& engine, std::string name);
    void Attach(std::unique_ptr<Component> component, Awaken when = Awaken::Now);
    void DeliverAwake();
    // Delivers OnEnable / OnDisable below this object after an activity change.
    void RefreshActivity();
    // The same, told whether the parent is active in the hierarchy.
    void RefreshActivity(bool parentActive);
    void MarkTreeDestroyed();
    std::vector<std::unique_ptr<GameObject>>& Siblings();
    std::unique_ptr<GameObject> DetachFromSiblings();
    // Moves destroyed children and components out of this tree, for freeing.
    void CollectDestroyed(std::vector<std::unique_ptr<GameObject>>& objects,
                          std::vector<std::unique_ptr<Component>>& components);
    // Delivers OnDisable (where due) and OnDestroy to every component of this tree.
    void DeliverDestroy();

    Engine& engine_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool survivesSceneLoad_ = false;
};

}  // namespace engine
