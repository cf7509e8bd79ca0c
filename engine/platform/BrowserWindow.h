#pragma once
// The browser backend: the page's canvas as the screen. The canvas's size in the page
// (set by the page's style) times the device's pixel ratio is the screen in pixels, so a
// frame is the software renderer's pixels one for one. Input comes from the platform
// library's browser events (mouse, touch, keys), turned into engine input as on the
// desktop. Frames run from the browser's animation frames: the browser calls back once
// before each repaint, and the loop never blocks. Sound plays through the mixer; the
// browser lets it start only after the player's first touch, click or key.

#include <functional>
#include <memory>

#include "engine/core/Forward.h"
#include "engine/render/Forward.h"

namespace engine {

struct BrowserWindowSettings {
    // Whether sound is played through the audio device (a silent output otherwise).
    bool Sound = true;
};

class BrowserWindow {
public:
    // Takes the page's canvas; on failure IsOpen is false and the reason is logged.
    BrowserWindow(Engine& engine, const BrowserWindowSettings& settings);
    ~BrowserWindow();
    BrowserWindow(const BrowserWindow&) = delete;
    BrowserWindow& operator=(const BrowserWindow&) = delete;

    bool IsOpen() const;
    // Handles the events since the last call and follows the canvas's size.
    void HandleEvents();
    // Draws the frame and puts the redrawn rectangles on the canvas.
    void Present();
    // Makes the next Present draw and put the whole frame (a benchmark's frame).
    void Invalidate();

    // Called at each animation frame with the seconds since the previous one (0 at the
    // first); returns false to stop the loop. Returns at once: the browser calls back.
    using FrameCallback = std::function<bool(double seconds)>;
    static void RunAnimationFrames(FrameCallback frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
