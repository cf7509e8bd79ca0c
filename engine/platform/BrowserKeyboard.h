#pragma once
// A phone's keyboard for the page: browsers show theirs only for a focused editable
// element, and a canvas is none. While a text field has the focus (TextEntry), a
// transparent text box of the page lies over the field's place on the canvas and holds
// the browser's focus, so the keyboard comes up there and the browser keeps the field in
// sight above it; what the player types, composes or pastes into the box comes back as
// the field's edits. Keys other than Return and Escape stay the box's own (the game takes
// its text, not its keys). Without a focused field the box is blurred and the keyboard
// goes.

#include "engine/core/Forward.h"

namespace engine {

// Puts the text box in the page (once).
void InstallBrowserKeyboard();
// Hands the box's latest edit to the text entry; each frame, before its update.
void TakeBrowserKeyboardEdit(Engine& engine);
// Moves the box over the focused field, gives it the field's text and the focus, or
// blurs it; each frame, after its update.
void FollowTextEntry(Engine& engine);

}  // namespace engine
