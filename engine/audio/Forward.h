#pragma once
// Forward declarations of the audio module's types.

namespace engine {
class AudioClip;
class AudioSource;
class AudioOutput;
class AudioSystem;
}  // namespace engine
