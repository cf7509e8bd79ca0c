#pragma once
// Gives a scene root the scene's own sound player: a SoundController added to the
// object and set up, which becomes the sound player every view of the scene uses.

#include "engine/core/GameObject.h"

namespace quorvel {

// Adds and sets up the scene's sound player on the object.
void AttachSceneSound(engine::GameObject& object);

}  // namespace quorvel
