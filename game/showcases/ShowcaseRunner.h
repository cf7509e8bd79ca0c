#pragma once
// What most showcases do: once start-up has loaded the tables and texts, seed the save,
// touch the loading screen, wait for the scene that opens to be set up, then act at
// given times.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace quorvel {

class UITabBarView;

enum class ShowcaseScene {
    Loading,  // stays on the loading screen: no seed, no touch
    Lobby,
    Game,
};

struct ShowcaseStep {
    double At = 0;  // seconds after the scene was set up
    std::function<void(engine::Engine&)> Action;
};

struct ShowcaseScript {
    ShowcaseScene Scene = ShowcaseScene::Game;
    // Writes the progress the scene opens with, before the touch.
    std::function<void()> Seed;
    // In order of At; the showcase removes itself after the last one.
    std::vector<ShowcaseStep> Steps;
};

// A node of chapter 1 past its prologue, so the game scene resumes the conversation.
inline constexpr std::int32_t kShowcaseChapterOneNode = 20000105;
// The first node of chapter 1, which opens the lobby.
inline constexpr std::int32_t kShowcaseLobbyNode = 20000100;

// A step's action: presses the game scene's tab button (through the tab bar, which
// marks the tab as the current one); nothing outside the game scene.
std::function<void(engine::Engine&)> PressGameSceneTab(engine::Ref<engine::Button> UITabBarView::*button);

// Adds a root object that survives scene loads and plays the script.
void RunShowcase(engine::Engine& engine, std::string name, ShowcaseScript script);

// The scripts, by --dev-show name; nothing for a name that is not theirs.
std::optional<ShowcaseScript> OverlayShowcase(std::string_view name);
std::optional<ShowcaseScript> ChatShowcase(std::string_view name);
std::optional<ShowcaseScript> TimelineShowcase(std::string_view name);
std::optional<ShowcaseScript> CollectionShowcase(std::string_view name);
std::optional<ShowcaseScript> SettingShowcase(std::string_view name);
// The story screens run on their own taps; false for a name that is not theirs.
bool StartStoryScreenShowcase(engine::Engine& engine, std::string_view name);

}  // namespace quorvel
