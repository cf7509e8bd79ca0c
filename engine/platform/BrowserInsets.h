#pragma once
// The safe-area insets of the page's canvas: the parts of it that a notched phone's
// notch, rounded corners or home bar cover, from the browser's env(safe-area-inset-*),
// as CSS pixels from each edge of the canvas (the page's loader measures them).

#include "engine/ui/ScreenInsets.h"

namespace engine {

// None when the page's loader is not there.
ScreenInsets ReadPageInsets();
// Device pixels per CSS pixel.
float PagePixelRatio();

}  // namespace engine
