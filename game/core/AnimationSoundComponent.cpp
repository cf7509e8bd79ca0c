/*
 * Looks up the scene's sound player afresh on each call and keeps no pointer to it, so a change of
 * scene leaves nothing stale here.
 */
#include "game/core/AnimationSoundComponent.h"

#include "engine/core/Debug.h"
#include "game/core/SoundController.h"

namespace quorvel {

void AnimationSoundComponent::PlayMusic(const std::string& fileName) {
    SoundController* player = SoundController::Instance.Get();
    if (!player) {
        engine::Debug::LogWarning(engine::Str("No sound player for the animation sound ", fileName));
        return;
    }
    player->PlayES(fileName);
}

void AnimationSoundComponent::PlayMusic() { PlayMusic(FileName); }

}  // namespace quorvel
