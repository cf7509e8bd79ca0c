#include "engine/platform/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#if QUORVEL_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

#if QUORVEL_HAVE_ALSA
// ALSA prints every step of a failed open on standard error, eight lines on a machine
// without a sound card. Its messages come here instead: while the device is being opened
// the last one is kept for the one warning that says the game stays silent; after that
// they go to the development log.
struct AlsaMessages {
    std::mutex Mutex;
    bool Opening = true;
    std::string Last;
};

AlsaMessages& Alsa() {
    static AlsaMessages messages;
    return messages;
}

void KeepAlsaMessage(const char*, int, const char* function, int, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    AlsaMessages& alsa = Alsa();
    std::unique_lock lock(alsa.Mutex);
    if (alsa.Opening) {
        alsa.Last = Str(function ? function : "", ": ", text);
        return;
    }
    lock.unlock();
    Debug::Log(Str("ALSA ", function ? function : "", ": ", text));
}
#endif

// Ends the opening: what ALSA said last while it ran, "" when it said nothing.
std::string EndOpening() {
#if QUORVEL_HAVE_ALSA
    AlsaMessages& alsa = Alsa();
    std::lock_guard lock(alsa.Mutex);
    alsa.Opening = false;
    return std::exchange(alsa.Last, {});
#else
    return {};
#endif
}

}  // namespace

MixerOutput::MixerOutput() {
#if QUORVEL_HAVE_ALSA
    {
        std::lock_guard lock(Alsa().Mutex);
        Alsa().Opening = true;
    }
    snd_lib_error_set_handler(&KeepAlsaMessage);
#endif
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    const std::string said = EndOpening();
    if (!opened) {
        Debug::LogWarning(Str("No sound device; the game stays silent (", SDL_GetError(), said.empty() ? "" : "; ALSA ",
                              said, ")"));
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(32);
    open_ = true;
}

MixerOutput::~MixerOutput() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerOutput::ChannelOf(int voice) const {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return -1;
    auto [channel, chunk] = found->second;
    return Mix_GetChunk(channel) == chunk && (Mix_Playing(channel) || Mix_Paused(channel)) ? channel : -1;
}

int MixerOutput::Start(const AudioClip& clip, float volume, bool loop, double) {
    if (!open_) return 0;
    void*& chunk = chunks_[clip.File()];
    if (!chunk) chunk = Mix_LoadWAV(clip.File().c_str());
    if (!chunk) {
        Debug::LogWarning(Str("Cannot decode sound ", clip.File(), ": ", Mix_GetError()));
        return 0;
    }
    int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    voices_[++last_] = {channel, chunk};
    return last_;
}

void MixerOutput::Forget(const std::string& file) {
    auto found = chunks_.find(file);
    if (found == chunks_.end()) return;
    void* chunk = found->second;
    chunks_.erase(found);
    std::erase_if(voices_, [chunk](const auto& voice) { return voice.second.second == chunk; });
    // Halts every channel still playing it before the samples go.
    if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

void MixerOutput::SetVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void MixerOutput::Pause(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerOutput::Resume(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerOutput::Stop(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    voices_.erase(voice);
}

}  // namespace engine
