/*
 * Checks how long clips are, how they are cached and how a source plays them, without any sound
 * device. WAV and OGG files are built in memory with just the headers needed, and an output that
 * writes down each call stands where the real one would be. Playing time comes from engine steps
 * of a sixtieth of a second, so the tests do not wait in real time. The last test adds files that
 * arrive after playback was asked for.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/LateFiles.h"
#include "tests/engine/support/ManualDataSource.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// Writes the lowest byte first, as both WAV and OGG require: 0x0102 becomes 02 01 00 00.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Leaves out the terminating zero, since tags in these formats have a fixed length.
void PutTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + std::strlen(tag)); }

// A 16-bit PCM WAV file of silence.
std::vector<std::uint8_t> Wav(int rate, int channels, double seconds) {
    // For 22050 Hz, 2 channels and 1.5 seconds this gives 33075 frames and 33075 * 2 * 2 = 132300
    // bytes of data.
    std::uint32_t frames = static_cast<std::uint32_t>(rate * seconds);
    std::uint32_t data = frames * static_cast<std::uint32_t>(channels) * 2;
    std::vector<std::uint8_t> b;
    PutTag(b, "RIFF");
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk with its
    // header, 8 for the data chunk's header, and then the samples.
    Put32(b, 36 + data);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    // Format 1 is uncompressed PCM. The byte rate and the frame size below follow from two bytes
    // per sample.
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(b, static_cast<std::uint16_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, data);
    // The added bytes are zero, which is silence for signed 16-bit samples.
    b.resize(b.size() + data);
    return b;
}

// The pages of an OGG Vorbis stream that its length is read from: the identification
// header first, and a last page whose granule position counts the samples.
std::vector<std::uint8_t> Ogg(int rate, std::uint64_t samples) {
    // Writes one page holding one packet. The granule position is 64 bits wide, low half first.
    // The checksum is left at 0, so these pages only suit a reader that does not verify it.
    auto page = [](std::vector<std::uint8_t>& b, std::uint64_t granule, const std::vector<std::uint8_t>& packet) {
        PutTag(b, "OggS");
        b.push_back(0);
        b.push_back(0);
        Put32(b, static_cast<std::uint32_t>(granule));
        Put32(b, static_cast<std::uint32_t>(granule >> 32));
        Put32(b, 1);
        Put32(b, 0);
        Put32(b, 0);
        b.push_back(1);
        // The packet's length goes into a single byte, so it must stay below 255; the two packets
        // used here have 30 and 20 bytes.
        b.push_back(static_cast<std::uint8_t>(packet.size()));
        b.insert(b.end(), packet.begin(), packet.end());
    };
    std::vector<std::uint8_t> id{1};
    PutTag(id, "vorbis");
    Put32(id, 0);
    id.push_back(2);
    Put32(id, static_cast<std::uint32_t>(rate));
    // The fields so far take 16 bytes; zeros fill the header up to the 30 bytes a Vorbis
    // identification header has.
    id.resize(30);
    std::vector<std::uint8_t> b;
    page(b, 0, id);
    page(b, samples, std::vector<std::uint8_t>(20, 0));
    return b;
}

TEST(AudioClipTest, LengthsComeFromTheFileHeaders) {
    auto wav = AudioClip::FromBytes("beep", "beep.wav", Wav(22050, 2, 1.5));
    ASSERT_TRUE(wav);
    EXPECT_DOUBLE_EQ(wav->Length(), 1.5);
    EXPECT_EQ(wav->Channels(), 2);
    // 154350 samples at 44100 per second make 3.5 seconds. The last page's packet is only filler.
    auto ogg = AudioClip::FromBytes("song", "song.ogg", Ogg(44100, 44100 * 3 + 22050));
    ASSERT_TRUE(ogg);
    EXPECT_DOUBLE_EQ(ogg->Length(), 3.5);
    EXPECT_EQ(ogg->Frequency(), 44100);
    EXPECT_EQ(AudioClip::FromBytes("junk", "junk", std::vector<std::uint8_t>(64, 7)), nullptr);
}

TEST(AudioClipTest, SoundsLoadByResourcePathAndMissingOnesAreLogged) {
    testing::ResourceFolder folder;
    auto bytes = Wav(8000, 1, 2);
    folder.Write("Sounds/knock.wav", std::string(bytes.begin(), bytes.end()));
    auto clip = AudioClip::Load("Sounds/knock");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->Length(), 2);
    Debug::Capture capture;
    EXPECT_EQ(AudioClip::Load("Sounds/none"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Sounds/none"));
}

TEST(AudioClipTest, AForgottenSoundIsReadAgain) {
    testing::ResourceFolder folder;
    auto first = Wav(8000, 1, 2);
    folder.Write("Sounds/bell.wav", std::string(first.begin(), first.end()));
    ASSERT_TRUE(AudioClip::Load("Sounds/bell"));
    auto second = Wav(8000, 1, 3);
    folder.Write("Sounds/bell.wav", std::string(second.begin(), second.end()));
    // The file already holds 3 seconds, but the clip loaded earlier is returned until it is
    // forgotten.
    EXPECT_DOUBLE_EQ(AudioClip::Load("Sounds/bell")->Length(), 2);
    AudioClip::Forget("Sounds/bell");
    EXPECT_DOUBLE_EQ(AudioClip::Load("Sounds/bell")->Length(), 3);
}

// Records what sources ask of the output.
class RecordingOutput final : public AudioOutput {
public:
    std::vector<std::string> Calls;
    int Start(const AudioClip& clip, float volume, bool loop, double) override {
        Calls.push_back(Str("start ", clip.Name(), " ", volume, loop ? " loop" : ""));
        // Voices are numbered from 1 in the order they start, which is the number seen in the
        // expected calls.
        return ++last_;
    }
    void SetVolume(int voice, float volume) override { Calls.push_back(Str("volume ", voice, " ", volume)); }
    void Pause(int voice) override { Calls.push_back(Str("pause ", voice)); }
    void Resume(int voice) override { Calls.push_back(Str("resume ", voice)); }
    void Stop(int voice) override { Calls.push_back(Str("stop ", voice)); }

private:
    int last_ = 0;
};

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto made = std::make_unique<RecordingOutput>();
        // The raw pointer is taken before ownership moves to the audio system, so the tests can
        // still read the calls.
        output = made.get();
        AudioSystem::Of(engine).SetOutput(std::move(made));
        source = &engine.CreateObject("Music").AddComponent<AudioSource>();
        source->Clip = AudioClip::FromBytes("song", "song.wav", Wav(8000, 1, 2));
    }
    void Seconds(double s) {
        // Rounds to whole steps: 0.9 seconds are 54 steps. Without the added half, a product just
        // under a whole number would lose a step.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) engine.Step(1.0 / 60);
    }
    Engine engine;
    RecordingOutput* output = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaybackFollowsTheClockThroughPauseAndResume) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Seconds(1);
    source->Pause();
    Seconds(5);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 1, 1e-6);
    source->UnPause();
    // 1 second was played before the pause, so this reaches 1.9 of the clip's 2 seconds and the
    // next 0.2 pass its end. The 5 paused seconds do not count, and a clip that ends by itself
    // causes no stop call.
    Seconds(0.9);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(output->Calls, (std::vector<std::string>{"start song 1", "pause 1", "resume 1"}));
}

TEST_F(AudioSourceTest, LoopingKeepsPlayingAndStopEndsEverything) {
    source->Loop = true;
    source->SetVolume(0.5f);
    source->Play();
    Seconds(5);
    EXPECT_TRUE(source->IsPlaying());
    // 5 seconds into a loop of 2 seconds is 1 second into the third round.
    EXPECT_NEAR(source->Time(), 1, 1e-6);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // A volume set before Play travels with the start, so no separate volume call is recorded.
    EXPECT_EQ(output->Calls, (std::vector<std::string>{"start song 0.5 loop", "stop 1"}));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAMissingClipPlaysNothing) {
    auto click = AudioClip::FromBytes("click", "click.wav", Wav(8000, 1, 0.25));
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    // Slightly longer than the click's 0.25 seconds; one-shots count as playing until they have
    // run out.
    Seconds(0.3);
    EXPECT_FALSE(source->IsPlaying());
    source->Clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(output->Calls, (std::vector<std::string>{"start click 0.5", "start click 0.5"}));
}

// Music whose file is still to arrive: the game's clock of it runs as usual, and the
// sound starts (once) when the file comes; a one-shot that has not come is not heard late.
TEST_F(AudioSourceTest, MusicThatArrivesLateStartsWhenItComesAndAFailedFetchStaysSilent) {
    // Both rounds use the same source and output, so each clears the recorded calls and at its end
    // stops the source, forgets the clip and uninstalls the late files.
    for (const bool arrives : {true, false}) {
        SCOPED_TRACE(arrives ? "arrives" : "fails");
        testing::ResourceFolder folder;
        auto source_ = std::make_shared<testing::ManualDataSource>();
        LateFile listed;
        listed.File = "Sounds/bgm_tide.ogg";
        // Length, rate and channels come from this entry, so the clip can report them before any
        // of its bytes are there.
        listed.Length = 2;
        listed.Frequency = 8000;
        listed.Channels = 1;
        LateFiles::Install({listed}, source_);
        auto clip = AudioClip::Load("Sounds/bgm_tide");
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->IsReady());
        EXPECT_DOUBLE_EQ(clip->Length(), 2);
        output->Calls.clear();
        source->Clip = clip;
        source->Loop = true;
        source->Play();
        source->PlayOneShot(clip);
        Seconds(0.5);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->Time(), 0.5, 1e-6);
        EXPECT_TRUE(output->Calls.empty());

        // 16000 samples at 8000 Hz match the listed 2 seconds. In the failing round no file is put
        // in place, so the request is answered without one.
        if (arrives) source_->Files[listed.File] = Ogg(8000, 16000);
        source_->AnswerAll();
        // Must exist before the poll, or a warning logged there would be missed.
        Debug::Capture capture;
        LateFiles::Poll(1);
        Seconds(1);
        // Holds in both rounds: the source's clock runs on even when the sound never comes.
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(clip->IsReady(), arrives);
        EXPECT_EQ(capture.Contains(LogLevel::Warning, "bgm_tide"), !arrives);
        // There is one start, the looping music; the one-shot asked for before the file came adds
        // no second.
        EXPECT_EQ(output->Calls, arrives ? std::vector<std::string>{"start Sounds/bgm_tide 1 loop"} : std::vector<std::string>{});
        source->Stop();
        AudioClip::Forget("Sounds/bgm_tide");
        LateFiles::Uninstall();
    }
}

}  // namespace
}  // namespace engine
