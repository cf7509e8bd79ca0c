#pragma once
// Where a desktop window opens: a size in the display's screen units (logical pixels)
// and the pure arithmetic that fits a wanted size to the part of a display that task
// bars and docks leave free.

namespace engine {

struct WindowSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const WindowSize&) const = default;
};

// A window's inner area on the desktop, from the display's top-left (Y down).
struct WindowRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    WindowSize Size() const { return {Width, Height}; }
    bool operator==(const WindowRect&) const = default;
};

// Room kept for the window's frame around its inner area: the title bar above it and a
// border on the other sides (window managers differ; this covers the usual ones).
inline constexpr int WindowTitleBarAllowance = 40;
inline constexpr int WindowBorderAllowance = 8;
// A remembered side shorter than this is taken for bad data.
inline constexpr int MinimumWindowSide = 120;

// The inner area to open a window at, centred in the display's usable area: the wanted
// size when it fits with its frame, else the largest size of the same aspect ratio that
// does. A wanted size with a side under MinimumWindowSide is replaced by fallback
// first. An empty usable area (the display could not be asked) leaves the size as it
// is, with no position (0, 0).
WindowRect FitWindow(WindowSize wanted, WindowSize fallback, WindowRect usable);

}  // namespace engine
