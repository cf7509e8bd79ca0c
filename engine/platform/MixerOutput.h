#pragma once
// Plays sounds on the audio device through the mixer library: one mixer channel per
// voice, each clip's samples decoded once and kept.

#include <map>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {

class MixerOutput final : public AudioOutput {
public:
    // Opens the audio device; IsOpen is false (and it is logged) when there is none.
    MixerOutput();
    ~MixerOutput() override;
    // Whether the device was opened.
    bool IsOpen() const { return open_; }

    int Start(const AudioClip& clip, float volume, bool loop, double offset) override;
    void SetVolume(int voice, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void Forget(const std::string& file) override;

private:
    // The mixer channel still playing the voice, or -1.
    int ChannelOf(int voice) const;

    bool open_ = false;
    int last_ = 0;
    std::map<std::string, void*> chunks_;
    // Voice id to mixer channel and the chunk it started, to recognise reused channels.
    std::map<int, std::pair<int, void*>> voices_;
};

}  // namespace engine
