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
//
// A timeline detour can follow the awaited event: the run gets back to the game
// scene's chat (tapping through the screens as ever), taps the timeline tab, scrolls
// the map to the route's cell as a drag would and taps it, and then either restarts
// from a checkpoint through its button and the confirmation (and waits for the event
// once more), or opens the route's chat log and reports its lines as the chat's:
//   > timeline
//   > route 1010: The Causeway
//   > checkpoint 1181: Chapter 1: on the causeway
//   > confirm: Yes
//   == restarted at 20000109: Ostrin 0, Mirel 20, Tobin 0, Veyla 20
//   == chat log: The Knocking Night
// In the lobby (after the ending) the detour opens the timeline window from the
// lobby's button panel instead; a checkpoint that the lobby's checkpoint panel offers
// is restarted from there:
//   > lobby checkpoint 1180: Chapter 1: the causeway
//
// With --open VIEW the run instead goes to the lobby (through the menu) or into the
// game scene (through the start button), opens the view through its buttons and
// reports what it shows (see AutoplayViews.cpp), then ends:
//   == history: History
//   6001 unlocked: The Knocking Night / A knock at three in the morning.
//   6002 locked: ???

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
#include "game/autoplay/AutoplayPolicy.h"
#include "game/autoplay/AutoplayView.h"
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
class UISingleButtonMessage;
class UIThreeButtonMessage;
class UITitleStackView;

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
    // Once the awaited event is reached: restart from the checkpoint, on the first
    // route that lists it, through the timeline; the run then waits for the event again.
    void SetRestartCheckpoint(std::int32_t checkpoint);
    // Once the awaited event is reached: read the route's chat log from the timeline;
    // the run ends when its lines are reported.
    void SetReadLog(std::int32_t route);
    // Once the awaited event is reached: open the view and report what it shows; the
    // run ends there.
    void SetOpenView(AutoplayView view);

private:
    enum class DetourStep { Waiting, Tab, Map, Content, Confirm, Restarting, Log, Done };
    struct Detour {
        bool Restart = false;
        std::int32_t Route = 0;
        std::int32_t Checkpoint = 0;
        DetourStep Step = DetourStep::Waiting;
    };

    enum class OpenStep { Waiting, Going, Opening, Profile, Done };
    struct OpenDetour {
        AutoplayView Target;
        OpenStep Step = OpenStep::Waiting;
    };

    // The awaited event happened: finishes, or starts the detour.
    void Reached(const std::string& why);
    // Taps the detour's next control; false when there is none to tap yet.
    bool TapDetour();
    bool TapDetourMap();
    // The detour's first tap in the lobby: the checkpoint panel's button, or the
    // timeline window's button of the button panel.
    bool TapDetourInLobby();
    // The --open detour's next tap (AutoplayViews.cpp); false when there is none yet.
    // Sets blocked when nothing else may be tapped this frame.
    bool TapOpen(bool& blocked);
    // The lobby, once set up and its button panel has moved in; else nullptr.
    LobbySceneUIController* SettledLobby() const;
    void ReportLog();
    // The report line of a story node ("10000101 left Mirel: ...").
    static std::string LineReport(std::int32_t node);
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
    // The lobby's title stack, with the start button.
    engine::Ref<UITitleStackView> lobbyTitle_;
    engine::Ref<PrologueViewUIController> prologue_;
    engine::Ref<DeathViewUIController> death_;
    engine::Ref<DreamViewUIController> dream_;
    engine::Ref<UIThreeButtonMessage> review_;
    // A one-button message open over the screens (a save problem), pressed before anything else.
    engine::Ref<UISingleButtonMessage> message_;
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
    std::optional<Detour> detour_;
    std::optional<OpenDetour> open_;
    // The game scene that was running when the restart was confirmed.
    const void* restartedFrom_ = nullptr;
};

}  // namespace quorvel
