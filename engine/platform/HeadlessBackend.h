#pragma once
// Runs the engine with no display and no audio device: a screen of a chosen size, a
// frame buffer the software renderer draws into, and silent audio (which still keeps
// real clip lengths and playback state). Frames are drawn on request, or every frame
// when RenderEveryFrame is set, so a headless run can save any frame as a PNG.

#include <string>

#include "engine/core/Forward.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PartialRenderer.h"
#include "engine/ui/Screen.h"

namespace engine {

class HeadlessBackend {
public:
    // Attaches to the engine with a screen of width × height pixels (safe area: all of it).
    HeadlessBackend(Engine& engine, int width, int height);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // Draws every frame in the render phase (off by default: tests draw on request).
    bool RenderEveryFrame = false;

    // Changes the screen (a rotation, a notch).
    void SetScreen(const Screen& screen);
    // Draws the current state into the frame buffer and returns it (only the parts
    // that changed since the last Render are drawn again; the pixels are the same).
    const FrameBuffer& Render();
    // The draw list of the last Render.
    const DrawList& LastDrawList() const { return list_; }
    // Renders and writes the frame as a PNG; false (logged) when it cannot be written.
    bool Screenshot(const std::string& path);

private:
    Engine& engine_;
    DrawList list_;
    FrameBuffer frame_;
    // Redraws only what changed since the last Render.
    PartialRenderer renderer_;
};

}  // namespace engine
