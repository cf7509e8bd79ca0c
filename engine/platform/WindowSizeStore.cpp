/*
 * Keeps one window size as two integers in a preferences file: Save sets both and writes them out,
 * Load reads them back and turns down a size with a side that is not positive.
 */
#include "engine/platform/WindowSizeStore.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr const char* kWidth = "Width";
constexpr const char* kHeight = "Height";

}  // namespace

WindowSizeStore::WindowSizeStore(std::string folder) : preferences_(std::move(folder), "Window.sav") {}

std::optional<WindowSize> WindowSizeStore::Load() {
    // Only when both keys are absent is there no warning. With Width 540 alone, Height reads as 0
    // and the size is rejected below.
    if (!preferences_.HasKey(kWidth) && !preferences_.HasKey(kHeight)) return std::nullopt;
    WindowSize size{preferences_.GetInt(kWidth, 0), preferences_.GetInt(kHeight, 0)};
    if (size.Width <= 0 || size.Height <= 0) {
        Debug::LogWarning(Str("WindowSizeStore: the remembered window size ", size.Width, " x ", size.Height,
                              " is unusable; opening at the default size"));
        return std::nullopt;
    }
    return size;
}

bool WindowSizeStore::Save(WindowSize size) {
    preferences_.SetInt(kWidth, size.Width);
    preferences_.SetInt(kHeight, size.Height);
    SaveStatus status = preferences_.Save();
    if (!status.Ok()) Debug::LogWarning(Str("WindowSizeStore: cannot remember the window size: ", status.Message()));
    return status.Ok();
}

}  // namespace engine
