#pragma once
// Plays a clip: play, pause, resume, stop, looping, volume, and one-shots that overlap
// the clip. Playback advances with the engine's unscaled clock, so "is playing" and
// the position are exact in tests and the same with or without an audio device; a
// clip that is missing plays nothing.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Forward.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> Clip;
    bool Loop = false;
    bool PlayOnAwake = false;

    // Volume from 0 to 1.
    float Volume() const { return volume_; }
    // Sets the volume (clamped to 0–1) of the clip and of running one-shots.
    void SetVolume(float volume);

    // Plays the clip from its start (again, if it was playing).
    void Play();
    // Holds the clip where it is.
    void Pause();
    // Goes on after a pause.
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays a clip once at volume × volumeScale over whatever plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // The clip or a one-shot is playing (not paused, not finished).
    bool IsPlaying() const;
    // True between Pause and UnPause.
    bool IsPaused() const { return paused_; }
    // Seconds into the clip.
    double Time() const { return time_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        int Id = 0;
        double Left = 0;
        float Scale = 1;
    };
    AudioOutput* Output() const;

    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    // Playing, but the clip's file is still to arrive.
    bool waiting_ = false;
    double time_ = 0;
    int voice_ = 0;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
