#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

AudioOutput* AudioSource::Output() const { return &AudioSystem::Of(GetEngine()).Output(); }

void AudioSource::SetVolume(float volume) {
    volume = std::clamp(volume, 0.f, 1.f);
    if (volume_ == volume) return;
    volume_ = volume;
    if (voice_) Output()->SetVolume(voice_, volume_);
    for (const Voice& v : oneShots_) Output()->SetVolume(v.Id, volume_ * v.Scale);
}

void AudioSource::Play() {
    if (voice_) Output()->Stop(voice_);
    voice_ = 0;
    time_ = 0;
    paused_ = false;
    playing_ = Clip != nullptr && Clip->Length() > 0;
    // A clip whose file is still to arrive starts when it comes (Update).
    waiting_ = playing_ && !Clip->IsReady();
    if (playing_ && !waiting_) voice_ = Output()->Start(*Clip, volume_, Loop, 0);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_) Output()->Pause(voice_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (voice_) Output()->Resume(voice_);
}

void AudioSource::Stop() {
    if (voice_) Output()->Stop(voice_);
    for (const Voice& v : oneShots_) Output()->Stop(v.Id);
    oneShots_.clear();
    voice_ = 0;
    playing_ = paused_ = waiting_ = false;
    time_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    // A one-shot belongs to its moment: one whose file has not come is not heard late.
    if (!clip || clip->Length() <= 0 || !clip->IsReady()) return;
    Voice voice{clip, Output()->Start(*clip, volume_ * volumeScale, false, 0), clip->Length(), volumeScale};
    oneShots_.push_back(std::move(voice));
}

bool AudioSource::IsPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

void AudioSource::Awake() {
    if (PlayOnAwake && Clip) Play();
}

void AudioSource::Update() {
    double dt = GetEngine().GetTime().UnscaledDeltaTime;
    // The game's clock of the clip runs while its file is on its way, so the game keeps
    // its timing; the sound is heard from when the file arrives (from its start), held if
    // it is paused, and not at all if it ended meanwhile.
    if (waiting_ && Clip->IsReady()) {
        waiting_ = false;
        if (playing_) {
            voice_ = Output()->Start(*Clip, volume_, Loop, time_);
            if (paused_ && voice_) Output()->Pause(voice_);
        }
    }
    if (playing_ && !paused_ && Clip) {
        time_ += dt;
        if (time_ >= Clip->Length()) {
            if (Loop) {
                time_ = Clip->Length() > 0 ? std::fmod(time_, Clip->Length()) : 0;
            } else {
                playing_ = waiting_ = false;
                time_ = 0;
                voice_ = 0;
            }
        }
    }
    for (Voice& v : oneShots_) v.Left -= dt;
    std::erase_if(oneShots_, [](const Voice& v) { return v.Left <= 0; });
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
