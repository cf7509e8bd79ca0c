#pragma once
// Forward declarations of the engine core's types.

namespace engine {
class Object;
class GameObject;
class Component;
class Engine;
class RoutineScheduler;
class Routine;
class RoutineHandle;
class TweenManager;
class DataSource;
struct StandardFolders;
struct Time;
template <class T>
class Ref;
}  // namespace engine
