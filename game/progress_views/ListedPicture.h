#pragma once
// What the collection views share: pictures through the picture list, and cell
// templates kept as live template objects.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace quorvel {

// The picture at the resource path of SourceList[id]; nullptr (logged) when the list
// has no such entry or the picture is missing.
std::shared_ptr<const engine::Sprite> ListedPicture(std::int32_t id);

// The component T on the live template object of the template at path (made once per
// engine, never awoken; cells are copied from it); nullptr (logged) when the template
// or the component is missing.
template <class T>
T* LoadCellTemplate(engine::Engine& engine, std::string_view path);

// Untyped form of the above.
engine::GameObject* LoadTemplateObject(engine::Engine& engine, std::string_view path);

template <class T>
T* LoadCellTemplate(engine::Engine& engine, std::string_view path) {
    engine::GameObject* made = LoadTemplateObject(engine, path);
    return made ? made->template GetComponent<T>() : nullptr;
}

}  // namespace quorvel
