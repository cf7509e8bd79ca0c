#pragma once
// Turns the platform library's input events into engine input, for the desktop window
// and the browser page alike: the left mouse button, motion and the wheel as pointer 0,
// each finger as a pointer of its own numbered from 1, Escape, the phone's back button,
// Return, Space, Backspace and paste (Ctrl+V, Shift+Insert) as keys, and typed text.
// Positions are scaled from window units to pixels.

#include <SDL.h>

#include "engine/core/Forward.h"
#include "engine/core/Vector.h"

namespace engine {

// Queues the event's input on the engine; false when it is no input event (a window
// or application event the backend handles itself). pixels is the frame's size, which
// touch positions (given as fractions of the window) are scaled to.
bool QueueSdlInput(Engine& engine, const SDL_Event& event, Vector2 scale, Vector2 pixels);

}  // namespace engine
