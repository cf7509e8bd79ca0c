#pragma once
// The sound player of the active scene: a looping music channel and a one-shot effect
// channel. Music changes fade through the tweening engine; an effect pauses the music
// while it plays and fades it back in afterwards. Each lobby and game scene root adds
// its own player, so music never carries over a scene change.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace quorvel {

class SoundController final : public engine::Component {
public:
    // The player set up last; empty once its scene (and so the player) is gone.
    static inline engine::Ref<SoundController> Instance;

    // The music channel (loops unless told to play once).
    engine::Ref<engine::AudioSource> AudioSource_BGM;
    // The effect channel (never loops).
    engine::Ref<engine::AudioSource> AudioSource_ESM;
    // "Sounds/em_button", loaded by Setup.
    std::shared_ptr<const engine::AudioClip> AudioClip_ButtonClick;

    // Makes this the current player: adds the music channel (looping) and the effect
    // channel to this object and loads the click. Call once, right after adding it.
    void Setup();
    // Switches the music to "Sounds/" + fileName: a playing track is silenced at once
    // and the new one starts 0.5 s later, otherwise at once; it fades in from 0 to the
    // user's music volume over 1 s. playOnce plays it once instead of looping; save also
    // stores fileName as the game's current music. A missing sound leaves silence.
    void PlayBGM(const std::string& fileName, bool playOnce, bool save);
    // Fades the music from its volume to 0 over 1 s, then stops it.
    void StopBGM();
    // Plays the effect "Sounds/" + fileName once at the user's effect volume. Music
    // that was playing pauses meanwhile and, the sound's length plus 0.3 s later,
    // resumes fading in from 0 to the music volume over 0.5 s. A missing sound is logged
    // and leaves the music alone.
    void PlayES(const std::string& fileName);
    // Sets the effect channel to the user's effect volume and plays the click over
    // whatever the channel plays.
    void Play_ButtonClick();

private:
    engine::Routine PlayEffect(double length, bool resumeMusic);
};

// Makes SoundController and AnimationSoundComponent known to templates (safe to repeat).
void RegisterSoundComponents();

}  // namespace quorvel
