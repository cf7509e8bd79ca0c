#pragma once
// What the timeline's views ask of the scene they are in.

#include <cstdint>

#include "engine/core/Forward.h"

namespace quorvel {

// The canvas object of the active scene's root under which popups and windows are made:
// the lobby's Transform_UICanvas or the game scene's RectTransform_UICanvas; nullptr
// (logged) in any other scene.
engine::GameObject* SceneCanvas(engine::Engine& engine);

}  // namespace quorvel
