/*
 * Keeps the tree's links and delivers component hooks as objects are parented, switched, awakened
 * and destroyed. Each object sits in one list, its parent's children or the engine's roots, and
 * moving it hands its unique_ptr from one list to another. Hooks may change the tree while it is
 * being walked, so the activity walk relies on a change counter and a stack shared through the
 * engine, and on per-component flags recording what was delivered. Destruction is split into
 * marking, delivering hooks and collecting for release.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

// Clearing explicitly sets the order: left to the compiler, members go in reverse order of
// declaration, which would free components_ before children_. No hooks run here.
GameObject::~GameObject() {
    // Children first, then own components, so that no component outlives its object.
    children_.clear();
    components_.clear();
}

// The list depends on parent_, so a caller that changes parent_ must ask again.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return parent_ ? parent_->children_ : engine_.roots_;
}

std::size_t GameObject::GetSiblingIndex() const {
    auto& siblings = const_cast<GameObject*>(this)->Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    assert(false && "an object is always among its siblings");
    return 0;
}

// The index is the final position, counted after the object is taken out. In A B C D, moving A to
// 2 first leaves B C D, then gives B C A D. Too large an index means the last place.
void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    std::size_t from = GetSiblingIndex();
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(Siblings().size() - 1); }

// The returned pointer is the object's only owner: dropping it frees the object.
std::unique_ptr<GameObject> GameObject::DetachFromSiblings() {
    auto& siblings = Siblings();
    std::size_t index = GetSiblingIndex();
    auto self = std::move(siblings[index]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(index));
    return self;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_) {
        assert(p != this && "an object cannot become its own descendant");
        if (p == this) return;
    }
    // Detaching must come before parent_ changes, since the old parent's list is found through it;
    // the push below then lands in the new one. The counter is raised before any hook runs, so an
    // activity walk already in progress stops trusting its cached state.
    auto self = DetachFromSiblings();
    parent_ = parent;
    ++engine_.activityChanges_;
    ++engine_.layoutChanges_;
    Siblings().push_back(std::move(self));
    RefreshActivity();
}

// Each step takes the first live child of that name and never backtracks: for "a/b", if the first
// "a" has no "b", a second "a" is not tried. An empty path gives this object itself.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (!child->IsDestroyed() && child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    ++engine_.activityChanges_;
    RefreshActivity();
}

void GameObject::RefreshActivity() { RefreshActivity(!parent_ || parent_->ActiveInHierarchy()); }

void GameObject::RefreshActivity(bool parentActive) {
    // Components may change the tree from their hooks. Those added meanwhile were told
    // their state when added, so only the components there now are walked; the children
    // are walked from a snapshot kept on the engine's stack of them. While no hook has
    // changed an active flag or a parent, this object's state follows from its parent's;
    // after that it is asked again, and each child asks its own.
    const std::uint64_t changes = engine_.activityChanges_;
    auto activeHere = [&] {
        return engine_.activityChanges_ == changes ? parentActive && active_ : ActiveInHierarchy();
    };
    // Indexing up to a fixed count stays valid when a hook adds components and the vector
    // reallocates.
    const std::size_t componentCount = components_.size();
    for (std::size_t i = 0; i < componentCount; ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroyed() || !c->awoken_) continue;
        const bool want = c->enabled_ && activeHere();
        if (want && !c->enabledDelivered_) {
            // The flag is set before the hook, so a refresh started from inside OnEnable does not
            // deliver it a second time.
            c->SetEnabledDelivered(true);
            c->OnEnable();
        } else if (!want && c->enabledDelivered_) {
            c->SetEnabledDelivered(false);
            c->OnDisable();
        }
    }
    if (children_.empty()) return;
    // Nested walks share this stack: each pushes above the caller's entries and cuts back to its
    // own start. With 2 entries present and 3 children, this walk owns 2 to 4 and a nested one
    // starts at 5. Pushing may reallocate, hence indexes.
    std::vector<GameObject*>& stack = engine_.activityStack_;
    const std::size_t first = stack.size();
    for (const auto& child : children_) stack.push_back(child.get());
    const std::size_t end = stack.size();
    for (std::size_t i = first; i < end; ++i) {
        GameObject* child = stack[i];
        if (child->IsDestroyed()) continue;
        // A hook may also have moved the child elsewhere: then it asks its own parent.
        if (engine_.activityChanges_ == changes) {
            child->RefreshActivity(parentActive && active_);
        } else {
            child->RefreshActivity();
        }
    }
    stack.resize(first);
}

void GameObject::Attach(std::unique_ptr<Component> component, Awaken when) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    engine_.Register(c);
    if (when == Awaken::Later) return;
    c.awoken_ = true;
    c.Awake();
    // Awake may itself have caused a refresh that already delivered OnEnable, as awoken_ was set
    // before it; the flag prevents a repeat.
    if (c.IsActiveAndEnabled() && !c.enabledDelivered_) {
        c.SetEnabledDelivered(true);
        c.OnEnable();
    }
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component, Awaken when) {
    assert(component && "AddComponent needs a component");
    Component& result = *component;
    Attach(std::move(component), when);
    return result;
}

// The whole tree gets Awake before the refresh sends the first OnEnable due, so OnEnable can count
// on awakened descendants.
void GameObject::AwakenTree() {
    DeliverAwake();
    if (!IsDestroyed()) RefreshActivity();
}

void GameObject::DeliverAwake() {
    // Awake may add objects or components: walk snapshots.
    std::vector<Component*> components;
    for (const auto& c : components_) components.push_back(c.get());
    for (Component* c : components) {
        if (c->awoken_ || c->IsDestroyed()) continue;
        c->awoken_ = true;
        c->Awake();
    }
    // Taken after the components' Awake, so children those calls added are visited too; components
    // already awoken are skipped.
    std::vector<GameObject*> children;
    for (const auto& child : children_) children.push_back(child.get());
    for (GameObject* child : children) {
        if (!child->IsDestroyed()) child->DeliverAwake();
    }
}

// Only marks, running no hooks and leaving the lists intact.
void GameObject::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& c : components_) c->MarkDestroyed();
    for (const auto& child : children_) child->MarkTreeDestroyed();
}

}  // namespace engine

namespace engine {

// A destroyed child moves out with its whole subtree, so only live children are searched further.
// Moving leaves null entries, erased after each loop; the caller's vectors decide when the memory
// goes.
void GameObject::CollectDestroyed(std::vector<std::unique_ptr<GameObject>>& objects,
                                  std::vector<std::unique_ptr<Component>>& components) {
    for (auto& c : components_) {
        if (c->IsDestroyed()) components.push_back(std::move(c));
    }
    std::erase(components_, nullptr);
    for (auto& child : children_) {
        if (child->IsDestroyed()) {
            objects.push_back(std::move(child));
        } else {
            child->CollectDestroyed(objects, components);
        }
    }
    std::erase(children_, nullptr);
}

// Parents come before children, and OnDisable before OnDestroy. A component that never received
// Awake gets no OnDestroy.
void GameObject::DeliverDestroy() {
    for (const auto& c : components_) {
        if (c->enabledDelivered_) {
            c->SetEnabledDelivered(false);
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
    }
    for (const auto& child : children_) child->DeliverDestroy();
}

}  // namespace engine
