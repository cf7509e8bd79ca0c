/*
 * Keeps registered component types in a list of separately allocated entries and finds them by
 * name or C++ type with a linear search. Bases are stored as type indexes and looked up at query
 * time, so a base may be registered after its derived type. Lookups try the type itself before its
 * bases.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (const FieldInfo& field : Fields) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Global() {
    // The registry is deliberately not destroyed, so it stays usable while other statics are torn
    // down. Registration gets it as a parameter because calling Global() here would re-enter this
    // initialisation.
    static ComponentRegistry* registry = [] {
        auto* made = new ComponentRegistry();
        RegisterEngineComponents(*made);
        return made;
    }();
    return *registry;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type) {
    for (auto& existing : types_) {
        // A match on either key resets the entry in place: pointers to the ComponentType stay
        // valid, but pointers to its old fields and methods do not.
        if (existing->Name == name || existing->Type == type) {
            *existing = ComponentType{};
            existing->Name = std::move(name);
            existing->Type = type;
            return *existing;
        }
    }
    auto made = std::make_unique<ComponentType>();
    made->Name = std::move(name);
    made->Type = type;
    types_.push_back(std::move(made));
    return *types_.back();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& type : types_) {
        if (type->Name == name) return type.get();
    }
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    for (const auto& entry : types_) {
        if (entry->Type == type) return entry.get();
    }
    return nullptr;
}

const FieldInfo* ComponentRegistry::FindField(const ComponentType& type, std::string_view name) const {
    if (const FieldInfo* own = type.FindField(name)) return own;
    for (std::type_index base : type.Bases) {
        // A base that has no entry is skipped, and the search goes on with the next one.
        if (const ComponentType* baseType = Find(base)) {
            if (const FieldInfo* found = FindField(*baseType, name)) return found;
        }
    }
    return nullptr;
}

const std::function<void(Component&)>* ComponentRegistry::FindMethod(const ComponentType& type,
                                                                      std::string_view name) const {
    auto found = type.Methods.find(std::string(name));
    if (found != type.Methods.end()) return &found->second;
    for (std::type_index base : type.Bases) {
        if (const ComponentType* baseType = Find(base)) {
            if (auto* method = FindMethod(*baseType, name)) return method;
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> ComponentRegistry::AllFields(const ComponentType& type) const {
    std::vector<const FieldInfo*> fields;
    // A name declared in both base and derived type is listed twice, the base's field first.
    for (std::type_index base : type.Bases) {
        if (const ComponentType* baseType = Find(base)) {
            for (const FieldInfo* field : AllFields(*baseType)) fields.push_back(field);
        }
    }
    for (const FieldInfo& field : type.Fields) fields.push_back(&field);
    return fields;
}

}  // namespace engine
