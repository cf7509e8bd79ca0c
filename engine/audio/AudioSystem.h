#pragma once
// The audio service of one engine: the output sources play through (silent until a
// backend installs another).

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Forward.h"

namespace engine {

class AudioSystem {
public:
    // The engine's audio service, made with a silent output on first use.
    static AudioSystem& Of(Engine& engine);

    // Where sources play.
    AudioOutput& Output() { return *output_; }
    // Replaces the output (before sources start playing).
    void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

private:
    std::unique_ptr<AudioOutput> output_ = std::make_unique<SilentOutput>();
};

}  // namespace engine
