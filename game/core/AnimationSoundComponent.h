#pragma once
// Put on animated objects so that an animation event can play an effect sound through
// the current scene's sound player.

#include <string>

#include "engine/core/Component.h"

namespace quorvel {

class AnimationSoundComponent final : public engine::Component {
public:
    // The sound the animation event PlayMusic() plays: animation events call methods
    // without arguments, so the name they would pass lives here.
    std::string FileName;

    // Plays the effect fileName with SoundController::Instance->PlayES; nothing (logged)
    // when the scene has no sound player.
    void PlayMusic(const std::string& fileName);
    // The animation event's entry: PlayMusic(FileName).
    void PlayMusic();
};

}  // namespace quorvel
