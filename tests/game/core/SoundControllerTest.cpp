// The music and effect sequences of the scene's sound player on the virtual clock.

#include "game/core/SoundController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/UiHarness.h"
#include "game/core/AnimationSoundComponent.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "tests/game/state/GameStateFixture.h"

namespace quorvel {
namespace {

constexpr double kFrame = 1.0 / 60;
// The two volumes differ, so a channel that took the other's setting would be noticed.
constexpr float kMusicVolume = 0.8f;
constexpr float kEffectVolume = 0.4f;

// Gives each test a player that has been set up on a scene root, with both volumes already stored.
// Time moves only when a test steps frames, so fades can be read at exact moments.
class SoundControllerTest : public testing::GameStateTest {
protected:
    engine::UiHarness ui;
    SoundController* sound = nullptr;

    void SetUp() override {
        GameStateTest::SetUp();
        UserData::BGMVolume(kMusicVolume);
        UserData::EFMVolume(kEffectVolume);
        sound = &ui.GetEngine().CreateObject("SceneRoot").AddComponent<SoundController>();
        sound->Setup();
    }

    engine::AudioSource& Music() { return *sound->AudioSource_BGM; }
    engine::AudioSource& Effects() { return *sound->AudioSource_ESM; }
    // Gives an empty name when no clip is set, so tests can compare it without checking first.
    std::string MusicName() { return Music().Clip ? Music().Clip->Name() : std::string(); }
    double Now() { return ui.GetEngine().GetTime().Now; }
    // Steps frames until the virtual clock has reached t seconds after start.
    void StepUntil(double start, double t) {
        while (Now() - start < t - 1e-9) ui.Step(1, kFrame);
    }
    // Starts a looping track and lets it reach its volume.
    void StartMusic(const std::string& name) {
        sound->PlayBGM(name, false, false);
        // Outlasts the one second fade in. Starting over another track would take 0.5 seconds of
        // silence plus that fade, which leaves no margin, so call this from silence.
        ui.StepSeconds(1.5, kFrame);
        ASSERT_TRUE(Music().IsPlaying());
        ASSERT_FLOAT_EQ(Music().Volume(), kMusicVolume);
    }
};

TEST_F(SoundControllerTest, SetupMakesTwoChannelsAndTheCurrentPlayer) {
    EXPECT_EQ(SoundController::Instance.Get(), sound);
    EXPECT_TRUE(Music().Loop);
    EXPECT_FALSE(Effects().Loop);
    EXPECT_NE(&Music(), &Effects());
    ASSERT_TRUE(sound->AudioClip_ButtonClick);
    EXPECT_EQ(sound->AudioClip_ButtonClick->Name(), "Sounds/em_button");

    // The player ends with its scene; the next scene's player takes over.
    ui.GetEngine().Destroy(sound->GetGameObject());
    // Destroying the scene root must empty Instance, so that the next player can claim it in its
    // own Setup.
    EXPECT_FALSE(SoundController::Instance);
    auto& next = ui.GetEngine().CreateObject("NextRoot").AddComponent<SoundController>();
    next.Setup();
    EXPECT_EQ(SoundController::Instance.Get(), &next);
}

TEST_F(SoundControllerTest, MusicFromSilenceStartsAtOnceAndFadesInOverOneSecond) {
    const double start = Now();
    sound->PlayBGM("bgm_05.rest", false, false);
    // The track is checked after one frame, with no half second wait, because nothing was playing
    // before it.
    ui.Step(1, kFrame);
    EXPECT_EQ(MusicName(), "Sounds/bgm_05.rest");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Music().Loop);
    StepUntil(start, 0.5);
    EXPECT_GT(Music().Volume(), 0.f);
    EXPECT_LT(Music().Volume(), kMusicVolume);
    // Still below full volume shortly before the second is up, which rules out a shorter fade.
    StepUntil(start, 1.0 - 2 * kFrame);
    EXPECT_LT(Music().Volume(), kMusicVolume);
    StepUntil(start, 1.0 + 2 * kFrame);
    EXPECT_FLOAT_EQ(Music().Volume(), kMusicVolume);
}

// The old track is muted in the call, but its clip stays for half a second. The new one then fades
// in for a second, so full volume comes at 1.5.
TEST_F(SoundControllerTest, MusicOverATrackSilencesItAtOnceAndSwitchesHalfASecondLater) {
    StartMusic("bgm_03.knock");
    const double start = Now();
    sound->PlayBGM("bgm_04.causeway", false, false);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.f);  // silent from the call on

    StepUntil(start, 0.5 - 2 * kFrame);
    EXPECT_EQ(MusicName(), "Sounds/bgm_03.knock");
    EXPECT_FLOAT_EQ(Music().Volume(), 0.f);  // the silence is held, not faded
    StepUntil(start, 0.5 + 2 * kFrame);
    EXPECT_EQ(MusicName(), "Sounds/bgm_04.causeway");
    EXPECT_TRUE(Music().IsPlaying());
    StepUntil(start, 1.5 - 2 * kFrame);
    EXPECT_LT(Music().Volume(), kMusicVolume);
    StepUntil(start, 1.5 + 2 * kFrame);
    EXPECT_FLOAT_EQ(Music().Volume(), kMusicVolume);
}

TEST_F(SoundControllerTest, PlayOnceEndsInSilenceAndSaveStoresTheName) {
    sound->PlayBGM("bgm_08.death", true, false);
    // The clip is in place after this frame, so its length can be read below.
    ui.Step(1, kFrame);
    EXPECT_FALSE(Music().Loop);
    const double length = Music().Clip->Length();
    // The extra 0.2 seconds lets the clip run out; a looping channel would still be playing.
    ui.StepSeconds(length + 0.2, kFrame);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_NE(GameData::Data_Music(), "bgm_08.death");  // not saved

    // The name is stored in the call itself, before the new track has started.
    sound->PlayBGM("bgm_04.causeway", false, true);
    EXPECT_EQ(GameData::Data_Music(), "bgm_04.causeway");
    // The stored name has to outlast a restart of the game state as well.
    Restart();
    EXPECT_EQ(GameData::Data_Music(), "bgm_04.causeway");
}

TEST_F(SoundControllerTest, MissingMusicLeavesSilenceAfterThePreviousTrack) {
    StartMusic("bgm_03.knock");
    engine::Debug::Capture log;
    sound->PlayBGM("bgm_99.none", false, false);
    // Two seconds cover the half second of silence and a full fade in, so a track that was going
    // to start would be playing by now.
    ui.StepSeconds(2, kFrame);
    EXPECT_FALSE(Music().IsPlaying());
    // The old clip has to be dropped too, or the previous track could be heard again.
    EXPECT_FALSE(Music().Clip);
    EXPECT_FALSE(log.Messages().empty());
}

TEST_F(SoundControllerTest, StopFadesTheMusicOutOverOneSecondThenStops) {
    StartMusic("bgm_03.knock");
    const double start = Now();
    sound->StopBGM();
    StepUntil(start, 0.5);
    // The track keeps playing while it fades and stops once the volume has reached zero.
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_GT(Music().Volume(), 0.f);
    EXPECT_LT(Music().Volume(), kMusicVolume);
    StepUntil(start, 1.0 + 2 * kFrame);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 0.f);
}

TEST_F(SoundControllerTest, EffectPausesTheMusicAndFadesItBackInAfterItsLengthAndATail) {
    StartMusic("bgm_03.knock");
    const double start = Now();
    // The pause and the effect both begin inside the call, so they are checked without stepping a
    // frame.
    sound->PlayES("em_knock");
    EXPECT_TRUE(Music().IsPaused());
    EXPECT_TRUE(Effects().IsPlaying());
    ASSERT_TRUE(Effects().Clip);
    EXPECT_EQ(Effects().Clip->Name(), "Sounds/em_knock");
    // The music waits for the length of the clip plus a tail of 0.3 seconds, then takes half a
    // second to return to full volume.
    const double resume = Effects().Clip->Length() + 0.3;

    StepUntil(start, resume - 2 * kFrame);
    EXPECT_TRUE(Music().IsPaused());
    StepUntil(start, resume + 2 * kFrame);
    EXPECT_FALSE(Music().IsPaused());
    EXPECT_TRUE(Music().IsPlaying());
    // A resume at the old volume would read 0.8 here, so this bound proves that the fade starts
    // near zero.
    EXPECT_LT(Music().Volume(), 0.2f);  // fading in from silence
    StepUntil(start, resume + 0.5 - 2 * kFrame);
    EXPECT_LT(Music().Volume(), kMusicVolume);
    StepUntil(start, resume + 0.5 + 2 * kFrame);
    EXPECT_FLOAT_EQ(Music().Volume(), kMusicVolume);
}

TEST_F(SoundControllerTest, EffectDuringSilenceLeavesTheMusicStopped) {
    sound->PlayES("em_bell");
    ASSERT_TRUE(Effects().Clip);
    // One second more than the clip covers the 0.3 second tail and the half second fade, so music
    // resumed by mistake would be heard by now.
    ui.StepSeconds(Effects().Clip->Length() + 1, kFrame);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FALSE(Music().IsPaused());
}

TEST_F(SoundControllerTest, MissingEffectLeavesTheMusicPlaying) {
    StartMusic("bgm_03.knock");
    engine::Debug::Capture log;
    // The clip must be found before the music is paused. Otherwise a missing effect would leave
    // the music silent with nothing to resume it.
    sound->PlayES("em_none");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FALSE(Music().IsPaused());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "em_none"));
}

// An effect of the story plays at the stored effect volume, before any button was
// clicked in the scene and after the player muted effects.
TEST_F(SoundControllerTest, EveryEffectPlaysAtTheStoredEffectVolume) {
    // Zero is a real setting and must not be taken for a missing one. The change to 0.9 shows that
    // the volume is read again for each effect.
    for (float volume : {kEffectVolume, 0.f, 0.9f}) {
        SCOPED_TRACE(volume);
        UserData::EFMVolume(volume);
        // Comes before the click, so in the first round no click has yet had a chance to set the
        // channel's volume.
        sound->PlayES("em_door");
        EXPECT_FLOAT_EQ(Effects().Volume(), volume);
        sound->Play_ButtonClick();
        EXPECT_FLOAT_EQ(Effects().Volume(), volume);
    }
}

TEST_F(SoundControllerTest, AnimationSoundPlaysItsEffectThroughTheCurrentPlayer) {
    auto& animated = ui.GetEngine().CreateObject("Animated").AddComponent<AnimationSoundComponent>();
    // PlayMusic without an argument takes this name; the overload used further down takes the name
    // it is given.
    animated.FileName = "em_splash";
    animated.PlayMusic();
    ASSERT_TRUE(Effects().Clip);
    EXPECT_EQ(Effects().Clip->Name(), "Sounds/em_splash");

    // Leaves no current player, so the component has to test for one before it asks for the
    // effect.
    ui.GetEngine().Destroy(sound->GetGameObject());
    engine::Debug::Capture log;
    animated.PlayMusic("em_bell");  // no player left: logged, nothing else
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "em_bell"));
}

}  // namespace
}  // namespace quorvel
