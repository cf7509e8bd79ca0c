#pragma once
// Making a scene's windows and full-screen views from their templates.

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace quorvel {

// Creates a view from its template under parent and returns its controller T, or
// nullptr (logged) when the template or the controller is missing.
template <class T>
T* CreateView(engine::Engine& engine, const char* path, engine::GameObject* parent) {
    engine::GameObject* made = engine::Instantiate(engine, path, parent);
    if (!made) return nullptr;
    T* view = made->GetComponent<T>();
    if (!view) {
        engine::Debug::LogError(engine::Str(path, " has no view controller"));
        engine.Destroy(*made);
    }
    return view;
}

}  // namespace quorvel
