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
#ifndef __EMSCRIPTEN__
#include "engine/core/SharedLibrary.h"
#endif

namespace engine {
namespace {

// The sound mixer's functions. On the desktop the library is opened when the sound
// device is, not when the game starts: it brings a dozen decoders and synthesisers with
// it (about 2 MB), which a run without sound (headless, or sound turned off) never
// needs. Every function is null when it cannot be opened; the browser links it in.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;

    bool Loaded() const { return OpenAudio != nullptr; }
};

#ifdef __EMSCRIPTEN__

const MixerLibrary& Mixer() {
    static const MixerLibrary mixer{&Mix_OpenAudio, &Mix_Init,        &Mix_AllocateChannels, &Mix_HaltChannel, &Mix_FreeChunk,
                                    &Mix_CloseAudio, &Mix_Quit,       &Mix_GetChunk,         &Mix_Playing,     &Mix_Paused,
                                    &Mix_LoadWAV,    &Mix_PlayChannel, &Mix_Volume,          &Mix_Pause,       &Mix_Resume};
    return mixer;
}

#else

// The library, opened by the first call; the reason it could not be is kept in error.
const MixerLibrary& Mixer(std::string* error = nullptr) {
    static std::string problem;
    static const MixerLibrary mixer = [] {
        constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
        MixerLibrary loaded;
        void* library = OpenSharedLibrary(kLibrary, problem);
        if (!library) return loaded;
        const bool found = FindFunction(library, "Mix_OpenAudio", loaded.OpenAudio) &&
                           FindFunction(library, "Mix_Init", loaded.Init) &&
                           FindFunction(library, "Mix_AllocateChannels", loaded.AllocateChannels) &&
                           FindFunction(library, "Mix_HaltChannel", loaded.HaltChannel) &&
                           FindFunction(library, "Mix_FreeChunk", loaded.FreeChunk) &&
                           FindFunction(library, "Mix_CloseAudio", loaded.CloseAudio) &&
                           FindFunction(library, "Mix_Quit", loaded.Quit) &&
                           FindFunction(library, "Mix_GetChunk", loaded.GetChunk) &&
                           FindFunction(library, "Mix_Playing", loaded.Playing) &&
                           FindFunction(library, "Mix_Paused", loaded.Paused) &&
                           FindFunction(library, "Mix_LoadWAV", loaded.LoadWAV) &&
                           FindFunction(library, "Mix_PlayChannel", loaded.PlayChannel) &&
                           FindFunction(library, "Mix_Volume", loaded.Volume) &&
                           FindFunction(library, "Mix_Pause", loaded.Pause) &&
                           FindFunction(library, "Mix_Resume", loaded.Resume);
        if (!found) {
            problem = Str(kLibrary, " is not usable: a function is missing");
            return MixerLibrary{};
        }
        return loaded;
    }();
    if (error) *error = problem;
    return mixer;
}

#endif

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
    // ALSA is opened here too, not at start: the platform library opens it itself
    // when the sound device is.
    std::string ignored;
    if (void* alsa = OpenSharedLibrary("libasound.so.2", ignored)) {
        decltype(&snd_lib_error_set_handler) setHandler = nullptr;
        if (FindFunction(alsa, "snd_lib_error_set_handler", setHandler)) setHandler(&KeepAlsaMessage);
    }
#endif
    std::string missing;
#ifdef __EMSCRIPTEN__
    const MixerLibrary& mixer = Mixer();
#else
    const MixerLibrary& mixer = Mixer(&missing);
#endif
    const bool opened = mixer.Loaded() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        mixer.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    const std::string said = EndOpening();
    if (!opened) {
        Debug::LogWarning(Str("No sound device; the game stays silent (", mixer.Loaded() ? SDL_GetError() : missing,
                              said.empty() ? "" : "; ALSA ", said, ")"));
        return;
    }
    mixer.Init(MIX_INIT_OGG);
    mixer.AllocateChannels(32);
    open_ = true;
}

MixerOutput::~MixerOutput() {
    if (!open_) return;
    Mixer().HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mixer().FreeChunk(static_cast<Mix_Chunk*>(chunk));
    Mixer().CloseAudio();
    Mixer().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerOutput::ChannelOf(int voice) const {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return -1;
    auto [channel, chunk] = found->second;
    return Mixer().GetChunk(channel) == chunk && (Mixer().Playing(channel) || Mixer().Paused(channel)) ? channel : -1;
}

int MixerOutput::Start(const AudioClip& clip, float volume, bool loop, double) {
    if (!open_) return 0;
    void*& chunk = chunks_[clip.File()];
    if (!chunk) chunk = Mixer().LoadWAV(clip.File().c_str());
    if (!chunk) {
        Debug::LogWarning(Str("Cannot decode sound ", clip.File(), ": ", Mix_GetError()));
        return 0;
    }
    int channel = Mixer().PlayChannel(-1, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
    if (channel < 0) return 0;
    Mixer().Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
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
    if (chunk) Mixer().FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

void MixerOutput::SetVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mixer().Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void MixerOutput::Pause(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mixer().Pause(channel);
}

void MixerOutput::Resume(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mixer().Resume(channel);
}

void MixerOutput::Stop(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mixer().HaltChannel(channel);
    voices_.erase(voice);
}

}  // namespace engine
