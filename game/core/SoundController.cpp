/*
 * Runs music and effects on two separate audio sources, so that each keeps its own clip and
 * volume. Setup creates both and must come before any playback; until then PlayBGM and PlayES log
 * an error, while StopBGM and Play_ButtonClick return quietly. Delayed work sits in tween
 * callbacks and the PlayEffect routine, which look the sources up again when they run because
 * these may be gone by then.
 */
#include "game/core/SoundController.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/AnimationSoundComponent.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"

namespace quorvel {

namespace {

constexpr double kSilenceHold = 0.5;   // a playing track stays silent this long
constexpr double kMusicFadeIn = 1.0;   // a new track fades in over this
constexpr double kStopFade = 1.0;      // StopBGM's fade-out
constexpr double kEffectTail = 0.3;    // after an effect, before the music resumes
constexpr double kResumeFade = 0.5;    // the music's fade back in after an effect

std::string SoundPath(const std::string& fileName) { return "Sounds/" + fileName; }

}  // namespace

void SoundController::Setup() {
    Instance = this;
    auto& music = GetGameObject().AddComponent<engine::AudioSource>();
    music.Loop = true;
    auto& effects = GetGameObject().AddComponent<engine::AudioSource>();
    effects.Loop = false;
    AudioSource_BGM = &music;
    AudioSource_ESM = &effects;
    AudioClip_ButtonClick = engine::AudioClip::Load("Sounds/em_button");
}

void SoundController::PlayBGM(const std::string& fileName, bool playOnce, bool save) {
    // Stored before the channel check, so the name is kept even when no music can play yet.
    if (save) GameData::Data_Music(fileName);
    engine::AudioSource* music = AudioSource_BGM.Get();
    if (!music) {
        engine::Debug::LogError("PlayBGM before the sound player was set up", this);
        return;
    }
    auto& tweens = GetEngine().Tweens();
    engine::Sequence sequence = tweens.CreateSequence().SetTarget(music);
    // With a track playing, the hold puts the new one's start at 0.5 s and its full volume at 1.5
    // s; with none, it starts at 0 and is full at 1 s.
    if (music->IsPlaying()) sequence.Append(engine::TweenVolume(*music, 0, kSilenceHold));
    engine::Ref<engine::AudioSource> channel = music;
    // The target volume is read here, not when the fade begins. The clip swap waits in OnStart, so
    // the old track keeps the channel, silent, until the hold ends.
    auto fadeIn = engine::TweenVolume(*music, UserData::BGMVolume(), kMusicFadeIn)
                      .From(0)
                      .OnStart([channel, fileName, playOnce] {
                          engine::AudioSource* source = channel.Get();
                          if (!source) return;
                          source->Stop();
                          source->Clip = engine::AudioClip::Load(SoundPath(fileName));
                          source->Loop = !playOnce;
                          if (source->Clip) source->Play();
                      });
    sequence.Append(fadeIn);
}

void SoundController::StopBGM() {
    engine::AudioSource* music = AudioSource_BGM.Get();
    if (!music) return;
    engine::Ref<engine::AudioSource> channel = music;
    // Stopping waits for the fade to end; a direct Stop here would cut the music off before any
    // fade was heard.
    engine::TweenVolume(*music, 0, kStopFade).OnComplete([channel] {
        if (engine::AudioSource* source = channel.Get()) source->Stop();
    });
}

void SoundController::PlayES(const std::string& fileName) {
    engine::AudioSource* music = AudioSource_BGM.Get();
    engine::AudioSource* effects = AudioSource_ESM.Get();
    if (!music || !effects) {
        engine::Debug::LogError("PlayES before the sound player was set up", this);
        return;
    }
    auto clip = engine::AudioClip::Load(SoundPath(fileName));
    if (!clip) {
        // Pausing first would leave the music paused for good: nothing would resume it.
        engine::Debug::LogWarning(engine::Str("No effect sound ", fileName, "; the music goes on"), this);
        return;
    }
    // Remembers whether this call did the pausing, so an effect never starts music that was not
    // playing.
    bool resumeMusic = false;
    if (music->IsPlaying()) {
        music->Pause();
        resumeMusic = true;
    }
    effects->Clip = clip;
    effects->SetVolume(UserData::EFMVolume());
    StartRoutine(PlayEffect(clip->Length(), resumeMusic));
}

// A 1.2 s effect waits 1.5 s before the music resumes, which is back at full volume at 2 s. With
// no music to resume, the routine ends after the wait.
engine::Routine SoundController::PlayEffect(double length, bool resumeMusic) {
    if (engine::AudioSource* effects = AudioSource_ESM.Get()) effects->Play();
    co_await engine::WaitForSeconds{length + kEffectTail};
    if (!resumeMusic) co_return;
    engine::AudioSource* music = AudioSource_BGM.Get();
    if (!music) co_return;
    music->UnPause();
    engine::TweenVolume(*music, UserData::BGMVolume(), kResumeFade).From(0);
}

void SoundController::Play_ButtonClick() {
    engine::AudioSource* effects = AudioSource_ESM.Get();
    if (!effects) return;
    effects->SetVolume(UserData::EFMVolume());
    // A click that failed to load is skipped, though the volume has been set by then.
    if (AudioClip_ButtonClick) effects->PlayOneShot(AudioClip_ButtonClick);
}

void RegisterSoundComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<SoundController>("SoundController")
        .Method("StopBGM", &SoundController::StopBGM)
        .Method("Play_ButtonClick", &SoundController::Play_ButtonClick);
    // The cast selects the PlayMusic that takes no arguments, like the two methods registered
    // above.
    registry.Register<AnimationSoundComponent>("AnimationSoundComponent")
        .Field("FileName", &AnimationSoundComponent::FileName)
        .Method("PlayMusic", static_cast<void (AnimationSoundComponent::*)()>(&AnimationSoundComponent::PlayMusic));
}

}  // namespace quorvel
