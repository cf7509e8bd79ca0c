/*
 * Sorts one event by its type and queues the matching pointer, key or text input on the engine.
 * The backends call it first for each event they poll and handle themselves only what it turns
 * down. Mouse positions are multiplied by scale and finger positions by the frame's size, so both
 * reach the engine in pixels.
 */
#include "engine/platform/SdlInput.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

void Pointer(Engine& engine, PointerAction action, float x, float y, int id, Vector2 scroll = {}) {
    PointerInput event;
    event.Action = action;
    event.Position = {x, y};
    event.PointerId = id;
    event.Scroll = scroll;
    Input::Of(engine).QueuePointer(event);
}

}  // namespace

bool QueueSdlInput(Engine& engine, const SDL_Event& e, Vector2 scale, Vector2 pixels) {
    Input& input = Input::Of(engine);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Presses the platform library makes up from touches come as fingers too.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                Pointer(engine, e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                        static_cast<float>(e.button.x) * scale.X, static_cast<float>(e.button.y) * scale.Y, 0);
            }
            // Other buttons queue nothing but still count as handled, so the caller skips them.
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                Pointer(engine, PointerAction::Move, static_cast<float>(e.motion.x) * scale.X,
                        static_cast<float>(e.motion.y) * scale.Y, 0);
            }
            return true;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The position is asked for separately, in window units like the other mouse
            // positions: at 100 with a scale of 2 the wheel turns at pixel 200.
            SDL_GetMouseState(&x, &y);
            Pointer(engine, PointerAction::Wheel, static_cast<float>(x) * scale.X, static_cast<float>(y) * scale.Y, 0,
                    {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            PointerAction action = e.type == SDL_FINGERDOWN ? PointerAction::Down
                                   : e.type == SDL_FINGERUP ? PointerAction::Up
                                                            : PointerAction::Move;
            // Touch ids are large; each finger is one pointer numbered from 1.
            int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
            // A touch at 0.5 on a frame 1080 pixels wide lands at 540.
            Pointer(engine, action, e.tfinger.x * pixels.X, e.tfinger.y * pixels.Y, id);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // A held key is queued as down once; its repeats are swallowed here.
            if (e.key.repeat) return true;
            if (e.key.keysym.sym == SDLK_ESCAPE) input.QueueKey(Key::Escape, down);
            if (e.key.keysym.sym == SDLK_AC_BACK) input.QueueKey(Key::Back, down);
            if (e.key.keysym.sym == SDLK_RETURN) input.QueueKey(Key::Return, down);
            if (e.key.keysym.sym == SDLK_SPACE) input.QueueKey(Key::Space, down);
            if (e.key.keysym.sym == SDLK_BACKSPACE) input.QueueKey(Key::Backspace, down);
            // KMOD_CTRL and KMOD_SHIFT each cover the left and the right key, so one matching bit
            // is enough.
            const bool paste = (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) != 0) ||
                               (e.key.keysym.sym == SDLK_INSERT && (e.key.keysym.mod & KMOD_SHIFT) != 0);
            if (paste) input.QueueKey(Key::Paste, down);
            return true;
        }
        case SDL_TEXTINPUT: input.QueueText(e.text.text); return true;
        default: return false;
    }
}

}  // namespace engine
