#pragma once
// Opens a URL with the desktop's opener (xdg-open), started directly with an argument
// vector, never through a shell, so no character of the URL is interpreted.

#include <string>

namespace quorvel {

// Whether a URL may be handed to the opener: http, https or mailto, with no control
// characters; anything else (a file path, an option-like "-x") is refused.
bool IsOpenableUrl(const std::string& url);
// Starts the opener on the URL and returns at once (the child is reaped in the
// background); false, logged, when the URL is refused or the opener cannot start.
bool OpenUrlWithDesktop(const std::string& url);

}  // namespace quorvel
