#pragma once
// The clock of the frame loop. The application advances it by real time; tests and
// headless runs step it by a chosen delta time, so every timing is exact.

#include <cstdint>

namespace engine {

struct Time {
    // Scaled seconds since the loop began; advanced once per frame.
    double Now = 0;
    // Scaled length of the current frame (DeltaTime = UnscaledDeltaTime * TimeScale).
    double DeltaTime = 0;
    // Real length of the current frame.
    double UnscaledDeltaTime = 0;
    // Unscaled seconds since the loop began.
    double UnscaledNow = 0;
    // Factor between real and game time; 0 pauses timed waits and tweens.
    double TimeScale = 1;
    // Number of the current frame; 0 before the first frame.
    std::int64_t FrameCount = 0;
};

}  // namespace engine
