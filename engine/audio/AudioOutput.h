#pragma once
// Where sounds are heard. Audio sources keep their own playback state on the engine's
// clock and tell the output what to do; the headless output ignores it all (silence),
// the window backend's output plays through the mixer library.

#include <string>

#include "engine/audio/Forward.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a voice of the clip at offset seconds; returns its id (0: none).
    virtual int Start(const AudioClip& clip, float volume, bool loop, double offset) = 0;
    // Sets a voice's volume (0–1); the calls below ignore voices that ended.
    virtual void SetVolume(int voice, float volume) = 0;
    // Holds, continues or ends a voice.
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Stop(int voice) = 0;
    // Drops what it decoded of the file, so the next Start reads it again; voices
    // playing it end. Nothing for an output that keeps nothing.
    virtual void Forget(const std::string& /*file*/) {}
};

// The output that plays nothing.
class SilentOutput final : public AudioOutput {
public:
    int Start(const AudioClip&, float, bool, double) override { return ++last_; }
    void SetVolume(int, float) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int) override {}

private:
    int last_ = 0;
};

}  // namespace engine
