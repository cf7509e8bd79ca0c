#pragma once
// Component types by name, for templates: each type has a factory, its fields (read
// from a template and copied when a live object is copied) and the methods a template
// may call (a button's click, an animation event). The engine registers its own types;
// game code registers its controllers and their reference fields the same way:
//
//   registry.Register<ChatCell>("ChatCell").Base<ListCell>()
//       .Field("Text_Content", &ChatCell::Text_Content)
//       .Method("Refresh", &ChatCell::Refresh);

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// One field of a component type.
struct FieldInfo {
    std::string Name;
    std::function<void(Component&, const nlohmann::json&, ReadContext&)> Read;
    std::function<void(const Component&, Component&, const CloneMap&)> Copy;
};

class ComponentType {
public:
    std::string Name;
    std::type_index Type = typeid(void);
    std::function<std::unique_ptr<Component>()> Make;
    std::vector<FieldInfo> Fields;
    std::unordered_map<std::string, std::function<void(Component&)>> Methods;
    // Types whose fields and methods this one also has.
    std::vector<std::type_index> Bases;

    // The type's own field of that name, or nullptr.
    const FieldInfo* FindField(std::string_view name) const;
};

class ComponentRegistry;

// Adds fields and methods to a registered type.
template <class T>
class TypeBuilder {
public:
    // Adds to type, which registry owns.
    TypeBuilder(ComponentRegistry& registry, ComponentType& type) : registry_(registry), type_(type) {}

    // A public data member.
    template <class V>
    TypeBuilder& Field(std::string name, V T::*member) {
        type_.Fields.push_back({std::move(name),
                                [member](Component& c, const nlohmann::json& v, ReadContext& ctx) {
                                    FieldCodec<V>::Read(static_cast<T&>(c).*member, v, ctx);
                                },
                                [member](const Component& from, Component& to, const CloneMap& map) {
                                    FieldCodec<V>::Copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, map);
                                }});
        return *this;
    }
    // A value reached through a getter and a setter.
    template <class V, class Get, class Set>
    TypeBuilder& Property(std::string name, Get get, Set set) {
        type_.Fields.push_back({std::move(name),
                                [get, set](Component& c, const nlohmann::json& v, ReadContext& ctx) {
                                    V value = std::invoke(get, static_cast<T&>(c));
                                    FieldCodec<V>::Read(value, v, ctx);
                                    std::invoke(set, static_cast<T&>(c), value);
                                },
                                [get, set](const Component& from, Component& to, const CloneMap& map) {
                                    V value{};
                                    FieldCodec<V>::Copy(std::invoke(get, static_cast<const T&>(from)), value, map);
                                    std::invoke(set, static_cast<T&>(to), value);
                                }});
        return *this;
    }
    // A method without arguments that templates may call by name.
    TypeBuilder& Method(std::string name, void (T::*method)()) {
        type_.Methods[std::move(name)] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        return *this;
    }
    // Inherits the fields and methods of a registered base type.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        type_.Bases.push_back(typeid(B));
        return *this;
    }

private:
    ComponentRegistry& registry_;
    ComponentType& type_;
};

class ComponentRegistry {
public:
    // The process's registry, with the engine's own types registered.
    static ComponentRegistry& Global();

    // Registers (or re-registers) a type under a name; T must be default-constructible.
    template <class T>
    TypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType& type = Add(std::move(name), typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            type.Make = [] { return std::unique_ptr<Component>(new T()); };
        } else {
            type.Make = nullptr;
        }
        return TypeBuilder<T>(*this, type);
    }

    // The type registered under a name or for a C++ type, or nullptr.
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    // The field of a type or of one of its bases, or nullptr.
    const FieldInfo* FindField(const ComponentType& type, std::string_view name) const;
    // The method of a type or of one of its bases, or nullptr.
    const std::function<void(Component&)>* FindMethod(const ComponentType& type, std::string_view name) const;
    // Every field of a type, bases first.
    std::vector<const FieldInfo*> AllFields(const ComponentType& type) const;

private:
    ComponentType& Add(std::string name, std::type_index type);

    std::vector<std::unique_ptr<ComponentType>> types_;
};

// Registers the engine's component types; done once by Global().
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
