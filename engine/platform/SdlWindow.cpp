#include "engine/platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/MixerOutput.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/WindowSize.h"
#include "engine/platform/WindowSizeStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PartialRenderer.h"
#include "engine/ui/UISystem.h"

namespace engine {

struct SdlWindow::Impl {
    Engine& Owner;
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Texture = nullptr;
    FrameBuffer Frame;
    DrawList List;
    PartialRenderer Software;
    bool Open = false;
    bool Closing = false;
    // The window lost what it showed (uncovered, resized): the next frame is shown
    // even if it changes nothing.
    bool ShowAgain = true;
    // Whether the last frame was shown, and how many were.
    bool Presented = false;
    std::uint64_t PresentedFrames = 0;
    int FrameRate = 60;
    std::optional<WindowSizeStore> Sizes;
    // The size the player last gave the window, when it was resized in this run.
    std::optional<WindowSize> PlayerSize;

    explicit Impl(Engine& engine) : Owner(engine) {}

    // Pixels per window unit (more than 1 on dense displays).
    Vector2 PixelScale() const {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(Window, &w, &h);
        SDL_GetRendererOutputSize(Renderer, &pw, &ph);
        return {w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.f,
                h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.f};
    }

    void Resize() {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(Renderer, &pw, &ph);
        pw = std::max(1, pw), ph = std::max(1, ph);
        UISystem::Of(Owner).SetScreen(Screen::Whole(pw, ph));
        Frame.Resize(pw, ph);
        // A new texture holds nothing yet: the next frame is drawn and uploaded whole.
        Software.Invalidate();
        ShowAgain = true;
        if (Texture) SDL_DestroyTexture(Texture);
        Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, pw, ph);
    }

    // Draws the frame; uploads and presents it only when it changed, so a screen where
    // nothing moves costs neither the upload nor the present.
    void Present() {
        Presented = false;
        UISystem& ui = UISystem::Of(Owner);
        List.Clear();
        ui.BuildDrawList(List);
        if (!Texture) return;
        const std::vector<PixelRect>& redrawn = Software.Render(List, Frame, ui.ClearColor());
        if (redrawn.empty() && !ShowAgain) return;
        // Only the rectangles redrawn are uploaded; the texture keeps the rest.
        for (const PixelRect& r : redrawn) {
            SDL_Rect area{r.X0, r.Y0, r.X1 - r.X0, r.Y1 - r.Y0};
            const std::uint8_t* first = Frame.Data() + (static_cast<std::size_t>(r.Y0) * static_cast<std::size_t>(Frame.Width()) +
                                                        static_cast<std::size_t>(r.X0)) * 4;
            SDL_UpdateTexture(Texture, &area, first, Frame.Width() * 4);
        }
        SDL_RenderClear(Renderer);
        SDL_RenderCopy(Renderer, Texture, nullptr, nullptr);
        SDL_RenderPresent(Renderer);
        ShowAgain = false;
        Presented = true;
        ++PresentedFrames;
    }

    void HandleEvents() {
        Vector2 scale = PixelScale();
        const Vector2 pixels{static_cast<float>(Frame.Width()), static_cast<float>(Frame.Height())};
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (QueueSdlInput(Owner, e, scale, pixels)) continue;
            switch (e.type) {
                case SDL_QUIT: Closing = true; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resize();
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) ShowAgain = true;
                    // Resized from outside (the player); a maximised or full-screen
                    // window keeps the size it had before.
                    if (e.window.event == SDL_WINDOWEVENT_RESIZED &&
                        !(SDL_GetWindowFlags(Window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) {
                        PlayerSize = WindowSize{e.window.data1, e.window.data2};
                    }
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Owner.Pause(true);
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED) Owner.Pause(false);
                    break;
                case SDL_APP_WILLENTERBACKGROUND: Owner.Pause(true); break;
                case SDL_APP_DIDENTERFOREGROUND: Owner.Pause(false); break;
                default: break;
            }
        }
    }
};

SdlWindow::SdlWindow(Engine& engine, const WindowSettings& settings) : impl_(std::make_unique<Impl>(engine)) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(Str("Cannot start the window system: ", SDL_GetError()));
        return;
    }
    WindowSize wanted{settings.Width, settings.Height};
    if (!settings.SizeFolder.empty()) {
        impl_->Sizes.emplace(settings.SizeFolder);
        if (auto remembered = impl_->Sizes->Load()) wanted = *remembered;
    }
    SDL_Rect bounds{};
    WindowRect usable;
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
        usable = {bounds.x, bounds.y, bounds.w, bounds.h};
    } else {
        Debug::LogWarning(Str("Cannot read the display's usable area: ", SDL_GetError()));
    }
    WindowRect place = FitWindow(wanted, {settings.Width, settings.Height}, usable);
    const bool placed = usable.Width > 0 && usable.Height > 0;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (settings.Resizable ? SDL_WINDOW_RESIZABLE : 0);
    impl_->Window = SDL_CreateWindow(settings.Title.c_str(), placed ? place.X : SDL_WINDOWPOS_CENTERED,
                                     placed ? place.Y : SDL_WINDOWPOS_CENTERED, place.Width, place.Height, flags);
    if (!impl_->Window) {
        Debug::LogError(Str("Cannot open the window: ", SDL_GetError()));
        return;
    }
    // No smaller than a size that would be remembered.
    SDL_SetWindowMinimumSize(impl_->Window, MinimumWindowSide, MinimumWindowSide);
    impl_->Renderer = SDL_CreateRenderer(impl_->Window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!impl_->Renderer) impl_->Renderer = SDL_CreateRenderer(impl_->Window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->Renderer) {
        Debug::LogError(Str("Cannot draw into the window: ", SDL_GetError()));
        return;
    }
    impl_->Resize();
    Clipboard& clipboard = Clipboard::Of(engine);
    clipboard.Reader = [] {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    };
    clipboard.Writer = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    impl_->FrameRate = std::max(1, settings.FrameRate);
    if (settings.KeepScreenOn) SDL_DisableScreenSaver();
    if (settings.Sound) {
        auto output = std::make_unique<MixerOutput>();
        if (output->IsOpen()) AudioSystem::Of(engine).SetOutput(std::move(output));
    }
    impl_->Open = true;
}

SdlWindow::~SdlWindow() {
    Clipboard& clipboard = Clipboard::Of(impl_->Owner);
    clipboard.Reader = {};
    clipboard.Writer = {};
    if (impl_->Sizes && impl_->PlayerSize) impl_->Sizes->Save(*impl_->PlayerSize);
    if (impl_->Texture) SDL_DestroyTexture(impl_->Texture);
    if (impl_->Renderer) SDL_DestroyRenderer(impl_->Renderer);
    if (impl_->Window) SDL_DestroyWindow(impl_->Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::IsOpen() const { return impl_->Open; }

bool SdlWindow::RunFrame(double deltaTime) {
    if (!impl_->Open) return false;
    impl_->HandleEvents();
    if (impl_->Closing) {
        impl_->Owner.Quit();
        return false;
    }
    impl_->Owner.Step(deltaTime);
    impl_->Present();
    return !impl_->Owner.QuitRequested();
}

std::uint64_t SdlWindow::PresentedFrames() const { return impl_->PresentedFrames; }

bool SdlWindow::ReadShown(FrameBuffer& frame) {
    if (!impl_->Open || !impl_->Texture) return false;
    int width = 0, height = 0;
    if (SDL_QueryTexture(impl_->Texture, nullptr, nullptr, &width, &height) != 0) return false;
    // Drawn again into the render target, not presented: the target's content after a
    // present is undefined on some renderers.
    SDL_RenderClear(impl_->Renderer);
    SDL_RenderCopy(impl_->Renderer, impl_->Texture, nullptr, nullptr);
    frame.Resize(width, height);
    if (SDL_RenderReadPixels(impl_->Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.Data(), width * 4) != 0) {
        Debug::LogWarning(Str("Cannot read the window's pixels: ", SDL_GetError()));
        return false;
    }
    return true;
}

void SdlWindow::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [frequency](Uint64 from, Uint64 to) { return static_cast<double>(to - from) / frequency; };
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a debugger, a dragged window) counts as one slow frame.
        const double delta = std::min(0.25, seconds(last, now));
        last = now;
        if (!RunFrame(delta)) break;
        const double spent = seconds(now, SDL_GetPerformanceCounter());
        const double left = 1.0 / impl_->FrameRate - spent;
        // Without vertical sync the loop would spin; it waits out the rest of the frame.
        if (left > 0.002) SDL_Delay(static_cast<Uint32>(left * 1000));
        // Nothing moved and nothing is due: sleep on until an event, handled at once
        // instead of at a frame's time, or until the engine's next timed wait is over.
        const double idle = impl_->Presented ? 0 : std::min(impl_->Owner.IdleSeconds(), LongestIdleWait);
        const double more = idle - seconds(now, SDL_GetPerformanceCounter());
        if (more > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(more * 1000)));
    }
}

}  // namespace engine
