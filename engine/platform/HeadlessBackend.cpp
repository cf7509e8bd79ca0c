/*
 * Stands in for a window by hooking into the engine's render phase and drawing the interface's
 * draw list into a frame buffer in memory. The screen, the buffer and the renderer's record of the
 * last frame must agree, so SetScreen changes all three together.
 */
#include "engine/platform/HeadlessBackend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/PictureFile.h"
#include "engine/ui/UISystem.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Engine& engine, int width, int height) : engine_(engine) {
    Screen screen;
    screen.Width = width;
    screen.Height = height;
    screen.SafeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    SetScreen(screen);
    AudioSystem::Of(engine).SetOutput(std::make_unique<SilentOutput>());
    engine.SetFrameHook(FramePhase::Render, [this] {
        if (RenderEveryFrame) Render();
    });
}

// The hook holds this object's address, so it must go before the object does.
HeadlessBackend::~HeadlessBackend() { engine_.SetFrameHook(FramePhase::Render, nullptr); }

void HeadlessBackend::SetScreen(const Screen& screen) {
    UISystem::Of(engine_).SetScreen(screen);
    frame_.Resize(screen.Width, screen.Height);
    renderer_.Invalidate();
}

const FrameBuffer& HeadlessBackend::Render() {
    UISystem& ui = UISystem::Of(engine_);
    // Cleared before drawing, not after, so LastDrawList can still show it.
    list_.Clear();
    ui.BuildDrawList(list_);
    renderer_.Render(list_, frame_, ui.ClearColor());
    return frame_;
}

bool HeadlessBackend::Screenshot(const std::string& path) { return SavePng(Render(), path); }

}  // namespace engine
