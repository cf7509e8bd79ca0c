#pragma once
// Building object trees from templates and copying live trees. Every component of a
// new tree receives Awake (and OnEnable where active) only after every object exists
// and every field, reference included, is set. A component type the registry does not
// know, an unknown field or a reference to no part is logged and skipped.

#include <memory>
#include <string_view>

#include "engine/core/Forward.h"
#include "engine/scene/Forward.h"

namespace engine {

// Builds the template's tree under parent (a root when nullptr) and returns its root.
GameObject& Instantiate(Engine& engine, const Template& source, GameObject* parent);
// The same by resource path; nullptr (logged) when the template is missing.
GameObject* Instantiate(Engine& engine, std::string_view path, GameObject* parent);
// The template as a live, inactive tree that is never awoken: game code may read and
// change it (set its labels' fonts), and copies made with CloneTree carry the changes.
// Made once per template and engine; kept across scene loads.
GameObject& TemplateObject(Engine& engine, const Template& source);

}  // namespace engine
