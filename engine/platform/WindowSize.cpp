#include "engine/platform/WindowSize.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

bool Readable(WindowSize size) { return size.Width >= MinimumWindowSide && size.Height >= MinimumWindowSide; }

}  // namespace

WindowRect FitWindow(WindowSize wanted, WindowSize fallback, WindowRect usable) {
    WindowSize size = Readable(wanted) ? wanted : fallback;
    if (size.Width <= 0 || size.Height <= 0) size = {MinimumWindowSide, MinimumWindowSide};
    const int roomWidth = usable.Width - 2 * WindowBorderAllowance;
    const int roomHeight = usable.Height - WindowTitleBarAllowance - WindowBorderAllowance;
    if (roomWidth <= 0 || roomHeight <= 0) return {0, 0, size.Width, size.Height};

    if (size.Width > roomWidth || size.Height > roomHeight) {
        // The side that limits keeps all its room; the other follows the aspect ratio,
        // rounded down so that it never passes its own room. 64-bit: no overflow.
        const auto w = static_cast<std::int64_t>(size.Width), h = static_cast<std::int64_t>(size.Height);
        if (w * roomHeight >= h * roomWidth) {
            size = {roomWidth, static_cast<int>(std::max<std::int64_t>(1, h * roomWidth / w))};
        } else {
            size = {static_cast<int>(std::max<std::int64_t>(1, w * roomHeight / h)), roomHeight};
        }
    }
    // Centred in the room the frame leaves.
    const int x = usable.X + WindowBorderAllowance + (roomWidth - size.Width) / 2;
    const int y = usable.Y + WindowTitleBarAllowance + (roomHeight - size.Height) / 2;
    return {x, y, size.Width, size.Height};
}

}  // namespace engine
