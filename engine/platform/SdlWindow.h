#pragma once
// The desktop backend: a resizable, portrait, phone-like window. Each frame it turns
// the window's events into engine input (mouse, touch, wheel, Escape and the phone's
// back button, pause and resume), steps the engine by the real time passed, draws the
// frame with the software renderer and shows it. Sound plays through the mixer.
// It opens at a size that fits the display's usable area and, given a folder, opens
// the next time at the size the player last gave it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Forward.h"
#include "engine/render/Forward.h"

namespace engine {

struct WindowSettings {
    std::string Title = "Quorvel";
    // Logical size of the window when no size is remembered, made smaller (keeping its
    // aspect ratio) on a display too small for it; the screen is its size in pixels.
    int Width = 540;
    int Height = 980;
    // The folder where the size the player gives the window by resizing it is kept
    // for the next run (the configuration folder); empty: nothing is remembered.
    std::string SizeFolder;
    bool Resizable = true;
    // Whether sound is played through the audio device.
    bool Sound = true;
    // Frames a second Run aims at.
    int FrameRate = 60;
    // Whether the screen saver (and a phone's screen dimming) stays off while the window is open.
    bool KeepScreenOn = true;
};

class SdlWindow {
public:
    // Opens the window; on failure IsOpen is false and the reason is logged.
    SdlWindow(Engine& engine, const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Whether the window opened.
    bool IsOpen() const;
    // Runs frames until the window is closed or the engine asks to quit. While frames
    // change nothing on screen and the engine needs none (Engine::IdleSeconds), the
    // loop sleeps until the next event or until the engine's next timed wait is over
    // (at most LongestIdleWait), and an event wakes it at once.
    void Run();
    // Handles the window's events, steps the engine by deltaTime and shows the frame if
    // it differs from the one shown (or the window lost its picture); false once the
    // window should close.
    bool RunFrame(double deltaTime);
    // Frames shown (redrawn, uploaded and presented) so far.
    std::uint64_t PresentedFrames() const;
    // The longest sleep of an idle loop: what polls in its Update without drawing
    // (sound state, a file watch) still runs a few times a second.
    static constexpr double LongestIdleWait = 0.25;
    // What the window shows: the texture that each frame's redrawn rectangles were
    // uploaded into, read back from the renderer. False when it cannot be read.
    bool ReadShown(FrameBuffer& frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
