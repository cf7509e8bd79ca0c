#pragma once
// Copies a live object tree: objects with their names and flags, and every component
// of a registered type with its registered fields; references into the copied tree
// point at the copies. Listeners added in code are not copied.

#include "engine/core/Forward.h"

namespace engine {

// Copies source and everything below it under parent (a root when nullptr); the copy
// is awoken like a new template instance. Returns the copy's root.
GameObject* CloneTree(const GameObject& source, GameObject* parent);

}  // namespace engine
