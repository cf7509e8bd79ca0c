#pragma once
// Plays the game through its own user interface, for writers reading a path through
// their story and for story tests. After every frame it looks at what the screen
// offers and taps it as a player would, through the pointer and the hit-test (a covered
// or switched-off button is not pressed): the loading screen's touch area, the lobby's
// start button, the prologue's and the death screen's continue buttons, the dream and
// ending screens, the review request's "not now", and one answer of every choice,
// picked by the policy. It reports one line for every conversation line appended and
// for every screen shown, and finishes when the awaited event happens, when the story
// stops, loops or stalls, or after a limit of game time.
//
// Report lines:
//   10000101 left Mirel: Are you awake?          a message (node, side, speaker, text)
//   10000102 left -: [system] Mirel went offline  other kinds say theirs in brackets
//   > answer 1: Open the door                      the answer tapped
//   == prologue: Day 1 / The first night           a screen with its title
//   -- reached ending                               the last line: how it finished

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "game/scenes/AutoplayPolicy.h"
#include "game/state/GameChatData.h"

namespace engine {
class Button;
}  // namespace engine

namespace quorvel {

class ChatViewUIController;
class DeathViewUIController;
class DreamViewUIController;
class LobbySceneUIController;
class PrologueViewUIController;
class UIThreeButtonMessage;

class Autoplay {
public:
    // Game seconds without a new line, screen or tap after which the run gives up.
    static constexpr double StallSeconds = 120;
    // Game seconds after which the run gives up in any case.
    static constexpr double DefaultLimitSeconds = 4 * 60 * 60;

    // until: the event that ends the run; none: the ending or the story's stop. A
    // death, dream or ending met a second time at the same node ends the run too
    // (unless answers are random): the story would go round in that loop for ever.
    Autoplay(engine::Engine& engine, AutoplayPolicy policy, std::optional<AutoplayEvent> until,
             std::function<void(const std::string&)> report);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Looks at the frame just run and queues the next taps. Call after every frame.
    void AfterFrame();
    bool Finished() const { return finished_; }
    // Whether the awaited event happened (or, with no event awaited, the run ended at
    // the ending or the story's stop).
    bool Reached() const { return reached_; }
    void SetLimitSeconds(double seconds) { limitSeconds_ = seconds; }

private:
    void Watch();
    void WatchChat();
    void WatchScreens();
    void WatchStop();
    bool TapSomething();
    bool TapChoice();
    // Presses the pointer on target's centre when the hit-test reaches it; the release
    // follows after the next frame.
    bool Tap(engine::GameObject& target);
    // Taps a button that is on and reachable.
    bool TapButton(engine::Button* button);
    void OnLine(const GameChatData::Data& line);
    void Screen(std::string_view name, std::string_view title);
    void Finish(bool reached, const std::string& why);
    void Progress();
    double Now() const;
    int NextAnswer();
    bool SeenBefore(AutoplayEvent event, std::int32_t id);

    engine::Engine& engine_;
    AutoplayPolicy policy_;
    std::optional<AutoplayEvent> until_;
    std::function<void(const std::string&)> report_;
    std::mt19937_64 random_;
    double limitSeconds_ = DefaultLimitSeconds;

    bool finished_ = false;
    bool reached_ = false;
    bool releasePending_ = false;
    engine::Vector2 releaseAt_;
    double lastProgress_ = 0;

    engine::Ref<ChatViewUIController> chat_;
    engine::Ref<LobbySceneUIController> lobby_;
    engine::Ref<PrologueViewUIController> prologue_;
    engine::Ref<DeathViewUIController> death_;
    engine::Ref<DreamViewUIController> dream_;
    engine::Ref<UIThreeButtonMessage> review_;
    std::int32_t answeredChoice_ = 0;
    // The next answer of a listed policy.
    std::size_t nextListed_ = 0;
    // The story screens met so far, with the node they opened at: with answers that
    // do not change, meeting one again means the story goes round in a loop.
    struct ScreenKey {
        AutoplayEvent Event;
        std::int32_t Node;
        std::int32_t ID;
        bool operator==(const ScreenKey&) const = default;
    };
    std::vector<ScreenKey> screens_;
};

}  // namespace quorvel
