#pragma once
// Forward declarations of the scene module's types.

namespace engine {
class ComponentRegistry;
class ComponentType;
class Template;
class SceneManager;
class SceneLoad;
struct ReadContext;
class CloneMap;
}  // namespace engine
