#include "engine/platform/BrowserWindow.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/BrowserInsets.h"
#include "engine/platform/BrowserKeyboard.h"
#include "engine/platform/MixerOutput.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PartialRenderer.h"
#include "engine/ui/UISystem.h"

// The canvas's size in device pixels: its laid-out size in the page times the pixel ratio.
EM_JS(int, quorvel_canvas_pixels, (int vertical), {
    var canvas = Module['canvas'];
    if (!canvas) return 0;
    var box = canvas.getBoundingClientRect();
    var ratio = window.devicePixelRatio || 1;
    return Math.max(1, Math.round((vertical ? box.height : box.width) * ratio));
});

EM_JS(void, quorvel_canvas_resize, (int width, int height), {
    var canvas = Module['canvas'];
    canvas.width = width;
    canvas.height = height;
    Module['quorvelContext'] = canvas.getContext('2d', {alpha: false});
});

// Copies one rectangle of the RGBA frame in the module's memory onto the canvas.
EM_JS(void, quorvel_canvas_put, (const void* pixels, int width, int height, int x, int y, int w, int h), {
    var context = Module['quorvelContext'];
    if (!context) return;
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    context.putImageData(image, 0, 0, x, y, w, h);
});

// Browsers keep an audio context suspended until the page is touched, clicked or given a
// key; each of those resumes it, until it runs.
EM_JS(void, quorvel_resume_audio_on_gesture, (), {
    var resume = function() {
        var sdl = Module['SDL2'];
        var context = sdl && sdl.audioContext;
        if (!context) return;
        if (context.state === 'suspended') context.resume();
        if (context.state === 'running') {
            ['pointerdown', 'touchend', 'keydown'].forEach(function(name) {
                document.removeEventListener(name, resume, true);
            });
        }
    };
    ['pointerdown', 'touchend', 'keydown'].forEach(function(name) {
        document.addEventListener(name, resume, true);
    });
});

namespace engine {
namespace {

BrowserWindow::FrameCallback& LoopCallback() {
    static BrowserWindow::FrameCallback callback;
    return callback;
}

void AnimationFrame() {
    static double last = -1;
    const double now = emscripten_get_now() / 1000.0;
    const double seconds = last < 0 ? 0 : now - last;
    last = now;
    if (!LoopCallback()(seconds)) {
        emscripten_cancel_main_loop();
        LoopCallback() = nullptr;
    }
}

}  // namespace

struct BrowserWindow::Impl {
    Engine& Owner;
    SDL_Window* Window = nullptr;
    FrameBuffer Frame;
    DrawList List;
    PartialRenderer Software;
    bool Open = false;

    explicit Impl(Engine& engine) : Owner(engine) {}

    void FitCanvas() {
        const int width = quorvel_canvas_pixels(0), height = quorvel_canvas_pixels(1);
        if (width <= 0 || height <= 0) return;
        // A rotation may move the notch without changing the canvas's size.
        const Screen screen = InsetScreen(width, height, ReadPageInsets(), PagePixelRatio());
        const Rect& was = UISystem::Of(Owner).GetScreen().SafeArea;
        const bool sameArea = screen.SafeArea.X == was.X && screen.SafeArea.Y == was.Y &&
                              screen.SafeArea.Width == was.Width && screen.SafeArea.Height == was.Height;
        if (width == Frame.Width() && height == Frame.Height()) {
            if (!sameArea) UISystem::Of(Owner).SetScreen(screen);
            return;
        }
        quorvel_canvas_resize(width, height);
        UISystem::Of(Owner).SetScreen(screen);
        Frame.Resize(width, height);
        // A resized canvas is blank: the next frame is drawn and put whole.
        Software.Invalidate();
    }

    // Pixels per window unit: mouse positions come in the units the window was made with.
    Vector2 PixelScale() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(Window, &w, &h);
        return {w > 0 ? static_cast<float>(Frame.Width()) / static_cast<float>(w) : 1.f,
                h > 0 ? static_cast<float>(Frame.Height()) / static_cast<float>(h) : 1.f};
    }
};

BrowserWindow::BrowserWindow(Engine& engine, const BrowserWindowSettings& settings)
    : impl_(std::make_unique<Impl>(engine)) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(Str("Cannot start the window system: ", SDL_GetError()));
        return;
    }
    // The window's own size only sets the units of mouse positions; the page's style sizes
    // the canvas, and FitCanvas gives it its pixels.
    const int width = std::max(1, quorvel_canvas_pixels(0)), height = std::max(1, quorvel_canvas_pixels(1));
    impl_->Window = SDL_CreateWindow("Quorvel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    if (!impl_->Window) {
        Debug::LogError(Str("Cannot take the page's canvas: ", SDL_GetError()));
        return;
    }
    impl_->FitCanvas();
    InstallBrowserKeyboard();
    if (settings.Sound) {
        auto output = std::make_unique<MixerOutput>();
        if (output->IsOpen()) {
            AudioSystem::Of(engine).SetOutput(std::move(output));
            quorvel_resume_audio_on_gesture();
        }
    } else {
        AudioSystem::Of(engine).SetOutput(std::make_unique<SilentOutput>());
    }
    impl_->Open = true;
}

BrowserWindow::~BrowserWindow() {
    if (impl_->Window) SDL_DestroyWindow(impl_->Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool BrowserWindow::IsOpen() const { return impl_->Open; }

void BrowserWindow::HandleEvents() {
    impl_->FitCanvas();
    const Vector2 scale = impl_->PixelScale();
    const Vector2 pixels{static_cast<float>(impl_->Frame.Width()), static_cast<float>(impl_->Frame.Height())};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (QueueSdlInput(impl_->Owner, e, scale, pixels)) continue;
        // A hidden page pauses the game as a phone's background does.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_HIDDEN) impl_->Owner.Pause(true);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SHOWN) impl_->Owner.Pause(false);
    }
    TakeBrowserKeyboardEdit(impl_->Owner);
}

void BrowserWindow::Present() {
    FollowTextEntry(impl_->Owner);
    UISystem& ui = UISystem::Of(impl_->Owner);
    impl_->List.Clear();
    ui.BuildDrawList(impl_->List);
    const FrameBuffer& frame = impl_->Frame;
    for (const PixelRect& r : impl_->Software.Render(impl_->List, impl_->Frame, ui.ClearColor())) {
        quorvel_canvas_put(frame.Data(), frame.Width(), frame.Height(), r.X0, r.Y0, r.X1 - r.X0, r.Y1 - r.Y0);
    }
}

void BrowserWindow::Invalidate() { impl_->Software.Invalidate(); }

void BrowserWindow::RunAnimationFrames(FrameCallback frame) {
    LoopCallback() = std::move(frame);
    // 0 frames a second: the browser's animation frames set the pace.
    emscripten_set_main_loop(AnimationFrame, 0, 0);
}

}  // namespace engine
