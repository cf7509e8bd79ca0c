#include "engine/platform/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/MixerOutput.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// The window backend on SDL's display-less drivers: real event handling and drawing,
// no screen or sound card needed.
class SdlWindowTest : public ::testing::Test {
protected:
    SdlWindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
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
    WindowSettings settings;
    settings.Sound = false;
    SdlWindow window(engine, settings);
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(UISystem::Of(engine).GetScreen().Width, 540);
    EXPECT_EQ(UISystem::Of(engine).GetScreen().Height, 980);

    GameObject& canvas = testing::MakeCanvas(engine);
    Button& button = testing::MakeImage(engine, "Ok", canvas, {0, 0}, {300, 120}, {1, 1, 1, 1})
                         .GetGameObject()
                         .AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(window.RunFrame(1.0 / 60));
    Push(SDL_MOUSEBUTTONDOWN, 270, 490);
    EXPECT_TRUE(window.RunFrame(1.0 / 60));
    Push(SDL_MOUSEBUTTONUP, 270, 490);
    EXPECT_TRUE(window.RunFrame(1.0 / 60));
    EXPECT_EQ(clicks, 1);

    // A tap of a finger counts as a click too; touch positions are fractions of the window.
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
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
    EXPECT_FALSE(window.RunFrame(1.0 / 60));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(SdlWindowTest, TheMixerPlaysClipsOnTheAudioDevice) {
    testing::ResourceFolder folder;
    // One second of silence, 8 kHz mono.
    std::string wav = "RIFF";
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
    auto put16 = [&](std::uint16_t v) { wav.push_back(static_cast<char>(v)), wav.push_back(static_cast<char>(v >> 8)); };
    put32(36 + 16000);
    wav += "WAVEfmt ";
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
    output.Stop(voice);
}

}  // namespace
}  // namespace engine
