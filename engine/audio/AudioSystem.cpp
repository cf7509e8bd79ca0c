/*
 * Finds the audio service by type, creating it once and leaving the engine its owner.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace engine {

AudioSystem& AudioSystem::Of(Engine& engine) {
    if (AudioSystem* existing = engine.FindService<AudioSystem>()) return *existing;
    return engine.SetService(std::make_unique<AudioSystem>());
}

}  // namespace engine
