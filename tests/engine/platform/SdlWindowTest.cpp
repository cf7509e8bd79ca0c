/*
 * Runs the real window and mixer on SDL's dummy drivers and checks what events do, what is shown,
 * how large the window opens and that a clip can be played. Tests push events into SDL's queue,
 * and the next RunFrame takes them out, updates the engine and draws, so each push needs a frame
 * before its effect can be checked. The picture test compares the shown pixels with a full drawing
 * of the same scene. The size test opens several windows in turn that share nothing but a settings
 * folder.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/MixerOutput.h"
#include "engine/platform/WindowSize.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/support/UiFixtures.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// The window backend on SDL's display-less drivers: real event handling and drawing,
// no screen or sound card needed.
class SdlWindowTest : public ::testing::Test {
protected:
    // SDL reads these when its subsystems start, so they must be set before a window or mixer is
    // made. The final 1 replaces a value already in the environment.
    SdlWindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // 360 x 640, without sound.
    static WindowSettings SmallSilentWindow() {
        WindowSettings settings;
        settings.Sound = false;
        settings.Width = 360;
        settings.Height = 640;
        return settings;
    }
    // SDL_Event is a union, so only the member that belongs to the type is filled in.
    // SDL_PushEvent copies the event, so the local one may go out of scope.
    static void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&e);
    }
    // Down and up are queued together and reach the same frame, so a press must be noticed even
    // when the key is already up again.
    static void PushKey(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            SDL_PushEvent(&e);
        }
    }
};

TEST_F(SdlWindowTest, WindowEventsBecomeClicksAndBackPresses) {
    Engine engine;
    SdlWindow window(engine, SmallSilentWindow());
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(UISystem::Of(engine).GetScreen().Width, 360);
    EXPECT_EQ(UISystem::Of(engine).GetScreen().Height, 640);

    GameObject& canvas = testing::MakeCanvas(engine);
    Button& button = testing::MakeImage(engine, "Ok", canvas, {0, 0}, {300, 120}, {1, 1, 1, 1})
                         .GetGameObject()
                         .AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(window.RunFrame(1.0 / 60));
    // The button sits in the middle of the canvas, and (180, 320) is the middle of a 360 x 640
    // window. Press and release get a frame each.
    Push(SDL_MOUSEBUTTONDOWN, 180, 320);
    EXPECT_TRUE(window.RunFrame(1.0 / 60));
    Push(SDL_MOUSEBUTTONUP, 180, 320);
    EXPECT_TRUE(window.RunFrame(1.0 / 60));
    EXPECT_EQ(clicks, 1);

    // A tap of a finger counts as a click too; touch positions are fractions of the window.
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        // Half of 360 and half of 640 is again (180, 320), the button's middle.
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.5f;
        SDL_PushEvent(&e);
        window.RunFrame(1.0 / 60);
    }
    EXPECT_EQ(clicks, 2);

    PushKey(SDLK_AC_BACK);
    window.RunFrame(1.0 / 60);
    EXPECT_TRUE(Input::Of(engine).BackPressed());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Quitting shows in two ways: RunFrame returns false to end the caller's loop, and the engine
    // remembers the request.
    EXPECT_FALSE(window.RunFrame(1.0 / 60));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(SdlWindowTest, WhatTheWindowShowsIsTheWholeFrameThoughOnlyChangesAreUploadedAndShown) {
    Engine engine;
    SdlWindow window(engine, SmallSilentWindow());
    ASSERT_TRUE(window.IsOpen());
    GameObject& canvas = testing::MakeCanvas(engine);
    testing::MakeImage(engine, "Still", canvas, {0, 200}, {300, 100}, {0.2f, 0.4f, 0.6f, 1});
    Image& blinking = testing::MakeImage(engine, "Blinking", canvas, {0, -200}, {120, 120}, {1, 0, 0, 1});
    // Half transparent, so what lies beneath it has to be drawn again correctly wherever it moves.
    Image& moving = testing::MakeImage(engine, "Moving", canvas, {-100, 0}, {60, 60}, {0, 1, 0, 0.5f});
    testing::MakeLabel(engine, "Label", canvas, {0, 100}, {300, 60}, "Harrow Reach");

    UISystem& ui = UISystem::Of(engine);
    FrameBuffer before;
    for (int frame = 0; frame < 24; ++frame) {
        // Sets the colour in frames 1, 4, 7 and so on: red in odd frames, blue in even ones. In
        // frame 1 it is red already, so setting it must not count as a change.
        SCOPED_TRACE(frame);
        // Some frames change nothing, some one picture's colour, some move one.
        if (frame % 3 == 1) blinking.SetColor(frame % 2 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
        if (frame % 4 == 2) {
            RectTransform& rect = *moving.GetGameObject().GetComponent<RectTransform>();
            rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2{9, 13});
        }
        // Taken before the frame runs, so the difference afterwards is what this one frame
        // presented.
        const std::uint64_t presented = window.PresentedFrames();
        ASSERT_TRUE(window.RunFrame(1.0 / 60));
        FrameBuffer shown;
        ASSERT_TRUE(window.ReadShown(shown));
        DrawList list;
        ui.BuildDrawList(list);
        // The reference is drawn into an empty buffer from the full list, so nothing left over
        // from earlier frames can hide a part that was not updated.
        FrameBuffer whole(shown.Width(), shown.Height());
        SoftwareRenderer().Render(list, whole, ui.ClearColor());
        ASSERT_EQ(shown.Width(), 360);
        ASSERT_EQ(shown.Height(), 640);
        int wrong = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) wrong += shown.PixelAt(x, y) != whole.PixelAt(x, y);
        }
        ASSERT_EQ(wrong, 0);
        // A frame is presented when, and only when, it differs from the one before.
        int changed = frame == 0 ? 1 : 0;
        for (int y = 0; y < whole.Height() && frame > 0 && changed == 0; ++y) {
            for (int x = 0; x < whole.Width() && changed == 0; ++x) changed = before.PixelAt(x, y) != whole.PixelAt(x, y);
        }
        EXPECT_EQ(window.PresentedFrames() - presented, static_cast<std::uint64_t>(changed));
        // The reference was just found equal to the shown frame, so it can stand for it in the
        // next round.
        before = whole;
    }
    // A window uncovered shows its frame again, changed or not.
    SDL_Event exposed{};
    // Nothing in the scene changes here, so the one extra present comes from this event alone. The
    // frame after it adds none.
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    const std::uint64_t presented = window.PresentedFrames();
    ASSERT_TRUE(window.RunFrame(1.0 / 60));
    EXPECT_EQ(window.PresentedFrames(), presented + 1);
    ASSERT_TRUE(window.RunFrame(1.0 / 60));
    EXPECT_EQ(window.PresentedFrames(), presented + 1);
}

// The dummy driver's display is 1024 x 768, all of it usable.
TEST_F(SdlWindowTest, TheWindowOpensFittedToTheDisplayAtTheSizeThePlayerLastGaveIt) {
    testing_support::TempFolder config;
    // Each call is a whole run with its own engine and window, both gone on return. A size can
    // pass to the next run only through the folder.
    auto open = [&](const std::function<void(SdlWindow&)>& play) {
        Engine engine;
        WindowSettings settings;
        settings.Sound = false;
        settings.SizeFolder = config.String();
        SdlWindow window(engine, settings);
        EXPECT_TRUE(window.IsOpen());
        const Screen& screen = UISystem::Of(engine).GetScreen();
        // Copied before play runs, because screen is a reference and a resize would change the
        // values to be returned.
        WindowSize opened{screen.Width, screen.Height};
        if (play) play(window);
        return opened;
    };
    // Stands in for the player dragging the window's edge. The frame at the end makes the window
    // take the event in before the run is over.
    auto resize = [](SdlWindow& window, int width, int height) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_RESIZED;
        e.window.data1 = width;
        e.window.data2 = height;
        SDL_PushEvent(&e);
        window.RunFrame(1.0 / 60);
    };

    // The default 540 x 980 does not fit under the title bar: shrunk, same shape.
    EXPECT_EQ(open([&](SdlWindow& w) { resize(w, 300, 500); }), (WindowSize{396, 720}));
    // The next run opens at what the player gave it; a run without resizing keeps it.
    EXPECT_EQ(open(nullptr), (WindowSize{300, 500}));
    // Opens at the remembered 300 x 500 and leaves 2000 x 1000 behind. The next run has 1024 - 16
    // = 1008 units of width, and the same shape gives a height of 504.
    EXPECT_EQ(open([&](SdlWindow& w) { resize(w, 2000, 1000); }), (WindowSize{300, 500}));
    // Remembered larger than this display: fitted again.
    EXPECT_EQ(open(nullptr), (WindowSize{1008, 504}));

    // A damaged or unreadable file is the default size, never a failure.
    std::filesystem::remove_all(config.Path());
    std::filesystem::create_directories(config.Path());
    {
        // The stream lives in its own block, so the text is written out and the file closed before
        // the next window reads it.
        std::ofstream damaged(config / "Window.sav", std::ios::binary);
        damaged << "not a preferences file";
    }
    EXPECT_EQ(open(nullptr), (WindowSize{396, 720}));
}

TEST_F(SdlWindowTest, TheMixerPlaysClipsOnTheAudioDevice) {
    testing::ResourceFolder folder;
    // One second of silence, 8 kHz mono.
    std::string wav = "RIFF";
    // WAV numbers are stored lowest byte first: 8000 is 0x1F40 and is written as 40 1F 00 00.
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
    auto put16 = [&](std::uint16_t v) { wav.push_back(static_cast<char>(v)), wav.push_back(static_cast<char>(v >> 8)); };
    // Counts all that follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
    // header, then the samples.
    put32(36 + 16000);
    wav += "WAVEfmt ";
    // Chunk length 16, PCM, one channel, 8000 samples a second, 16000 bytes a second, 2 bytes a
    // sample, 16 bits. So 16000 bytes last one second.
    put32(16), put16(1), put16(1), put32(8000), put32(16000), put16(2), put16(16);
    wav += "data";
    put32(16000);
    wav.append(16000, '\0');
    folder.Write("Sounds/tick.wav", wav);

    MixerOutput output;
    ASSERT_TRUE(output.IsOpen());
    auto clip = AudioClip::Load("Sounds/tick");
    ASSERT_TRUE(clip);
    int voice = output.Start(*clip, 0.5f, false, 0);
    EXPECT_GT(voice, 0);
    output.SetVolume(voice, 0.25f);
    output.Pause(voice);
    output.Resume(voice);
    output.Stop(voice);
    // The voice has been stopped already; stopping it again must do no harm.
    output.Stop(voice);
}

}  // namespace
}  // namespace engine
