/*
 * Adds the sound player only when its header exists at build time; otherwise the call compiles to
 * an empty function.
 */
#include "game/core/SceneSound.h"

#if __has_include("game/core/SoundController.h")
#include "game/core/SoundController.h"
#define QUORVEL_HAS_SOUND_CONTROLLER 1
#endif

namespace quorvel {

void AttachSceneSound([[maybe_unused]] engine::GameObject& object) {
#ifdef QUORVEL_HAS_SOUND_CONTROLLER
    object.AddComponent<SoundController>().Setup();
#endif
}

}  // namespace quorvel
