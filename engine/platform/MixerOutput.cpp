#include "engine/platform/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

namespace engine {

MixerOutput::MixerOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Debug::LogWarning(Str("No audio device; sounds stay silent: ", SDL_GetError()));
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
