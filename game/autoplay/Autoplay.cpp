/*
 * Plays the game through its own interface and reports what it meets, one text line at a time.
 * Each frame AfterFrame first watches for new chat lines, screens and story stops, then presses at
 * most one thing by queuing a pointer press; the release follows on the next call. References to
 * the current chat, lobby, death, dream and message let each be reported once and tell the tapping
 * code what to press. When the awaited event comes, Reached either ends the run or starts a detour
 * over the timeline, which restarts from a checkpoint or reads a route's chat log. Finish gives
 * the verdict, after which frames are ignored.
 */
#include "game/autoplay/Autoplay.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/Announced.h"
#include "game/progress_views/ChatLogViewUIController.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/progress_views/TimelineViewCell.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/scenes/DeathViewUIController.h"
#include "game/scenes/DreamViewUIController.h"
#include "game/scenes/EndViewUIController.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/scenes/LoadingSceneUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/PrologueViewUIController.h"
#include "game/scenes/UITitleStackView.h"
#include "game/state/GameData.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/SelectChatCellView.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"
#include "game/widgets/UIThreeButtonMessage.h"
#include "game/widgets/UISingleButtonMessage.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {
namespace {

using NodeType = TagManager::Table::Tag::NodeType;

// Line breaks shown as "\n", so that each report line stays one line.
std::string OneLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // Carriage returns are dropped, so a "\r\n" pair also comes out as one backslash and an n.
        if (c == '\n') {
            result += "\\n";
        } else if (c != '\r') {
            result += c;
        }
    }
    return result;
}

// An unset label gives an empty string, so reports can be put together without checking each
// reference.
std::string LabelText(const engine::Ref<engine::Text>& label) { return label ? OneLine(label->GetText()) : std::string(); }

// Each tag that isn't empty ends in a space, because LineReport puts the text straight after it.
std::string_view KindTag(NodeType type) {
    switch (type) {
        case NodeType::NormalDialogue: return "";
        case NodeType::Monologue: return "[monologue] ";
        case NodeType::Selection: return "[choice] ";
        case NodeType::SystemMessage: return "[system] ";
        case NodeType::Blank: return "[blank] ";
        case NodeType::Image: return "[picture] ";
        case NodeType::Artifact: return "[achievement picture] ";
        case NodeType::Action: return "[animation] ";
    }
    // Reached only by a value outside the listed kinds; the line is still reported.
    return "[?] ";
}

// Whether an announced component is on screen in this engine: alive, on an active object.
template <class T>
bool OnScreen(const T* component, const engine::Engine& engine) {
    // The destroyed test has to come first, since the other two go through the component. The
    // engine is compared by address, as the announced list is not kept per engine.
    return !component->IsDestroyed() && &component->GetEngine() == &engine && component->GetGameObject().ActiveInHierarchy();
}

// Every announced T on screen, in the order they were made.
template <class T>
std::vector<T*> Shown(const engine::Engine& engine) {
    // The matches go into a vector of their own, so a caller does not loop over the live list
    // while it acts on a screen.
    std::vector<T*> found;
    for (T* component : Announced<T>::Instances()) {
        if (OnScreen(component, engine)) found.push_back(component);
    }
    return found;
}

// The first announced T on screen, or nullptr.
template <class T>
T* FirstShown(const engine::Engine& engine) {
    for (T* component : Announced<T>::Instances()) {
        if (OnScreen(component, engine)) return component;
    }
    return nullptr;
}

// Walks up from the object to its ancestors, so a hit on a button's label counts as a hit on the
// button. A null start, where nothing was under the point, gives false. TapChoice also uses it to
// ask whether a cell belongs to the chat.
bool Reaches(engine::GameObject* under, const engine::GameObject& target) {
    for (engine::GameObject* o = under; o; o = o->GetParent()) {
        if (o == &target) return true;
    }
    return false;
}

}  // namespace

// The generator starts from the policy's seed, so random answers can be repeated by giving the
// same seed.
Autoplay::Autoplay(engine::Engine& engine, AutoplayPolicy policy, std::optional<AutoplayEvent> until,
                   std::function<void(const std::string&)> report)
    : engine_(engine), policy_(policy), until_(until), report_(std::move(report)), random_(policy.Seed) {}

// The handler set in WatchChat captures this object; left on a chat that outlives it, the next
// line would call into freed memory.
Autoplay::~Autoplay() {
    if (ChatViewUIController* chat = chat_.Get()) chat->LineAppended = nullptr;
}

double Autoplay::Now() const { return engine_.GetTime().UnscaledNow; }

// Restarts the stall count. Lines, screens and taps all call it, so only a stretch with none of
// them counts as a stall.
void Autoplay::Progress() { lastProgress_ = Now(); }

// One step of the run. The order matters: a pending release goes out before anything else, then
// the state is brought up to date, and only then is something tapped on the strength of it.
void Autoplay::AfterFrame() {
    if (finished_) return;
    // A press and its release must fall in different steps. This step does nothing else, so no
    // second press can start before the first has ended.
    if (releasePending_) {
        engine::PointerInput up;
        up.Action = engine::PointerAction::Up;
        up.Position = releaseAt_;
        engine::Input::Of(engine_).QueuePointer(up);
        releasePending_ = false;
        return;
    }
    Watch();
    // Watch may have ended the run, and a tap after the verdict would still change the game.
    if (finished_) return;
    if (TapSomething()) {
        Progress();
        return;
    }
    // The limits are looked at only in a step without a tap or release. The stall is tested first,
    // so when both have passed, the report names the node where the story got stuck.
    if (Now() - lastProgress_ > StallSeconds) {
        const std::int32_t node = GameData::Data_ID();
        Finish(false, "nothing happened for " + std::to_string(static_cast<int>(StallSeconds)) + " s at node " +
                          std::to_string(node));
    } else if (Now() > limitSeconds_) {
        Finish(false, "gave up after " + std::to_string(static_cast<long long>(limitSeconds_)) + " s of game time");
    }
}

void Autoplay::Watch() {
    WatchChat();
    // Screens first: the node that stops the story may have opened one.
    WatchScreens();
    // A screen may just have ended the run; a stop on top of it would report a second verdict.
    if (!finished_) WatchStop();
}

void Autoplay::WatchChat() {
    ChatViewUIController* chat = ChatViewUIController::Instance.Get();
    // A restart brings a new chat. It needs the line handler again, and an answer drawn for a
    // choice in the old chat must not carry over to it.
    if (chat && chat != chat_.Get()) {
        chat_ = chat;
        answeredChoice_ = 0;
        chat->LineAppended = [this](const GameChatData::Data& line) { OnLine(line); };
    }
}

// Judges a story that has stopped. With no awaited event, or with Stop awaited, this is success;
// otherwise the event can no longer come, so the run fails here instead of waiting for the stall
// limit.
void Autoplay::WatchStop() {
    ChatViewUIController* chat = chat_.Get();
    if (!chat || !chat->StoryStopped()) return;
    // The stop was met already; the detour goes on from it.
    if (detour_ && detour_->Step != DetourStep::Waiting && detour_->Step != DetourStep::Done) return;
    if (open_ && open_->Step != OpenStep::Waiting && open_->Step != OpenStep::Done) return;
    // A death, dream or ending screen opened by the last node is not a stop.
    if (death_ || dream_) return;
    if (until_ && *until_ != AutoplayEvent::Stop) {
        Finish(false, "the story stopped at node " + std::to_string(GameData::Data_ID()));
    } else {
        Reached(chat->StoryHalted() ? "reached stop (bad story data at node " + std::to_string(GameData::Data_ID()) + ")"
                                    : "reached stop");
    }
}

void Autoplay::OnLine(const GameChatData::Data& line) {
    Progress();
    // Name lines count as progress but are not reported, as LineReport already puts the speaker in
    // front of each line.
    if (line.ISNAMENODE) return;
    if (Table::ChatData.Find(line.ID)) report_(LineReport(line.ID));
}

// Builds a line such as "120 right -: [monologue] text" for a node 120 on the right without a
// speaker. An id that is not in the table still gives a line, which ReportLog relies on for saved
// logs; OnLine filters such ids out beforehand.
std::string Autoplay::LineReport(std::int32_t id) {
    const ChatData* node = Table::ChatData.Find(id);
    if (!node) return std::to_string(id) + " ?: (not in the story)";
    const char* side = node->NodePosition == TagManager::Table::Tag::NodePos::Right ? "right" : "left";
    // The node's name is itself the id of a story text, and 0 means that there is no speaker.
    const std::string speaker = node->Name != 0 ? OneLine(StoryText(node->Name)) : "-";
    return std::to_string(id) + " " + side + " " + speaker + ": " + std::string(KindTag(node->NodeType)) + OneLine(StoryText(id));
}

void Autoplay::Screen(std::string_view name, std::string_view title) {
    Progress();
    std::string text = "== ";
    text += name;
    if (!title.empty()) {
        text += ": ";
        text += title;
    }
    report_(text);
}

// Each screen is compared with the one remembered from before, so it is reported once, however
// many frames it stays up. The remembered references are also what TapSomething presses, so a
// screen has to be noticed here before it can be answered.
void Autoplay::WatchScreens() {
    if (LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get(); lobby && lobby != lobby_.Get()) {
        lobby_ = lobby;
        // Inactive objects are searched too, so the title is found even while hidden. TapSomething
        // therefore checks that it is active before pressing its start button.
        lobbyTitle_ = lobby->GetGameObject().GetComponentInChildren<UITitleStackView>(engine::IncludeInactive::Yes);
        Screen("lobby", lobbyTitle_ ? LabelText(lobbyTitle_->Text_Title) : std::string());
    }
    if (PrologueViewUIController* prologue = PrologueViewUIController::Instance.Get(); prologue && prologue != prologue_.Get()) {
        prologue_ = prologue;
        Screen("prologue", LabelText(prologue->Text_Title) + " / " + LabelText(prologue->Text_Subtitle));
    }
    for (DeathViewUIController* death : Shown<DeathViewUIController>(engine_)) {
        // A ShownID of 0 is passed over without remembering the screen, so it is looked at again
        // next frame and reported once it has an id.
        if (death == death_.Get() || death->ShownID == 0) continue;
        death_ = death;
        Screen("death", LabelText(death->Text_Title));
        // An unset awaited event equals none of the events, so this branch is taken only when a
        // death was asked for.
        if (until_ == AutoplayEvent::Death) {
            Reached("reached death");
        } else if (SeenBefore(AutoplayEvent::Death, death->ShownID)) {
            Finish(false, "the story loops: the same death again");
        }
        // One such screen is handled per frame; the return also keeps a verdict given here from
        // being followed by another one below.
        return;
    }
    for (DreamViewUIController* dream : Shown<DreamViewUIController>(engine_)) {
        if (dream == dream_.Get() || dream->ShownID == 0) continue;
        dream_ = dream;
        // An ending is a kind of dream screen, so both arrive in this loop and only the cast tells
        // them apart.
        const bool ending = dynamic_cast<EndViewUIController*>(dream) != nullptr;
        Screen(ending ? "ending" : "dream", LabelText(dream->Text_Title));
        const AutoplayEvent event = ending ? AutoplayEvent::Ending : AutoplayEvent::Dream;
        if (until_ == event) {
            Reached(ending ? "reached ending" : "reached dream");
        } else if (ending && !until_) {
            // With no awaited event, an ending is the natural end of the run. It goes to Finish
            // directly, so a waiting detour is not started from it.
            Finish(true, "reached ending");
        } else if (SeenBefore(event, dream->ShownID)) {
            Finish(false, std::string("the story loops: the same ") + (ending ? "ending" : "dream") + " again");
        }
        return;
    }
    if (UIThreeButtonMessage* review = FirstShown<UIThreeButtonMessage>(engine_); review && review != review_.Get()) {
        review_ = review;
        Screen("review request", "not now");
    }
    for (UISingleButtonMessage* message : Shown<UISingleButtonMessage>(engine_)) {
        // Only a message with one button: a question is the detour's or the review's.
        if (message == message_.Get() || dynamic_cast<UITwoButtonMessage*>(message)) continue;
        message_ = message;
        Screen("message", LabelText(message->Text_Main));
    }
}

// A loop means the same screen with the same id at the same story node. Death 3 at node 120 and
// later at node 200 are two different keys; death 3 at node 120 twice is a repeat, since fixed
// answers would lead there again.
bool Autoplay::SeenBefore(AutoplayEvent event, std::int32_t id) {
    const ScreenKey key{event, GameData::Data_ID(), id};
    const bool again = std::find(screens_.begin(), screens_.end(), key) != screens_.end();
    // The key is stored under every policy; the policy only decides whether a repeat counts as a
    // loop.
    screens_.push_back(key);
    // With random answers the next round may take another path, and so may a list.
    return again && policy_.Answers != AutoplayPolicy::Kind::Random && policy_.Answers != AutoplayPolicy::Kind::Listed;
}

// Queues a press at the middle of the target, but only if the object found there is the target or
// lies inside it. A covered target gives false and queues nothing, so callers simply try again in
// a later frame.
bool Autoplay::Tap(engine::GameObject& target) {
    engine::RectTransform* rect = engine::RectTransform::Of(target);
    if (!rect) return false;
    const engine::Vector2 at = rect->WorldRect().Center();
    engine::UISystem& ui = engine::UISystem::Of(engine_);
    if (!Reaches(ui.Events().ObjectUnder(at), target)) return false;
    engine::PointerInput down;
    down.Action = engine::PointerAction::Down;
    // The interface counts Y from the bottom and the pointer from the top. On a screen 980 high, a
    // centre at Y 900 becomes 80.
    down.Position = {at.X, static_cast<float>(ui.GetScreen().Height) - at.Y};
    engine::Input::Of(engine_).QueuePointer(down);
    // The next AfterFrame sends the release to the same position, which completes the click.
    releasePending_ = true;
    releaseAt_ = down.Position;
    return true;
}

bool Autoplay::TapButton(engine::Button* button) {
    return button && button->IsInteractableNow() && Tap(button->GetGameObject());
}

// Gives 1 or 2, or 0 when a listed sequence has run out. The sequence {2, 1} gives 2, then 1, then
// 0 from there on.
int Autoplay::NextAnswer() {
    switch (policy_.Answers) {
        case AutoplayPolicy::Kind::First: return 1;
        case AutoplayPolicy::Kind::Second: return 2;
        case AutoplayPolicy::Kind::Random: return static_cast<int>(random_() % 2) + 1;
        case AutoplayPolicy::Kind::Listed:
            return nextListed_ < policy_.Sequence.size() ? policy_.Sequence[nextListed_++] : 0;
    }
    return 1;
}

bool Autoplay::TapChoice() {
    ChatViewUIController* chat = chat_.Get();
    const std::int32_t id = GameData::Data_ID();
    // The current node must also be the last line in the chat, so a choice is not answered before
    // its line has arrived.
    if (!chat || chat->chatData.empty() || chat->chatData.back().ID != id) return false;
    const ChatData* node = Table::ChatData.Find(id);
    if (!node || node->NodeType != NodeType::Selection) return false;
    for (SelectChatCellView* cell : Announced<SelectChatCellView>::Instances()) {
        // A cell with the right id may also be shown outside the chat, so it must be on screen and
        // lie under the chat's own object.
        if (cell->ID != id || !OnScreen(cell, engine_) || !Reaches(&cell->GetGameObject(), chat->GetGameObject())) continue;
        // The answer is drawn once per choice shown, so a tap that did not reach its
        // button is tried again with the same answer.
        if (answeredChoice_ == 0) answeredChoice_ = NextAnswer();
        // Still 0 after drawing means the list is used up. The run fails here, as guessing an
        // answer would leave the requested path.
        if (answeredChoice_ == 0) {
            Finish(false, "the answers ran out at choice " + std::to_string(id));
            return false;
        }
        const bool first = answeredChoice_ == 1;
        if (!TapButton(first ? cell->Button_Adopt01.Get() : cell->Button_Adopt02.Get())) {
            return false;
        }
        report_("> answer " + std::to_string(answeredChoice_) + ": " + LabelText(first ? cell->Text_Content01 : cell->Text_Content02));
        // Back to 0, so that the next choice draws a new answer.
        answeredChoice_ = 0;
        return true;
    }
    return false;
}

// Tries the possible taps in order of what covers what. Branches that return outright do so even
// when their button can't be pressed yet, which keeps anything beneath from being pressed in the
// meantime.
bool Autoplay::TapSomething() {
    // A message covers what lies under it, on any screen (the loading screen too).
    if (UISingleButtonMessage* message = message_.Get()) return TapButton(message->Button_01.Get());
    if (UIThreeButtonMessage* review = review_.Get()) return TapButton(review->Button_03.Get());
    if (TapDetour()) return true;
    // From leaving the tab step until it is done, the detour has the screen to itself. The steps
    // are compared by order, so any new step has to be declared between Tab and Done to be
    // covered.
    if (detour_ && detour_->Step > DetourStep::Tab && detour_->Step < DetourStep::Done) return false;
    // In the lobby the detour starts from the lobby's own panels, not the start button.
    if (detour_ && detour_->Step == DetourStep::Tab && LobbySceneUIController::Instance) return false;
    // TapOpen sets this when it did not tap but nothing else may be tapped this frame either.
    bool blocked = false;
    if (TapOpen(blocked)) return true;
    if (blocked) return false;
    if (auto* loading = FirstShown<LoadingSceneUIController>(engine_)) {
        if (TapButton(loading->UIElement_Button.Get())) return true;
    }
    if (UITitleStackView* title = lobby_ ? lobbyTitle_.Get() : nullptr) {
        if (title->GetGameObject().ActiveInHierarchy() && TapButton(title->Button_Start.Get())) return true;
    }
    if (PrologueViewUIController* prologue = prologue_.Get()) {
        if (TapButton(prologue->Button_Continue.Get())) return true;
    }
    if (DeathViewUIController* death = death_.Get()) return TapButton(death->Button_Continue.Get());
    // A dream has no button of its own to press here: the whole screen is the target, and only
    // once it has a click handler.
    if (DreamViewUIController* dream = dream_.Get()) return dream->OnClick && Tap(dream->GetGameObject());
    return TapChoice();
}

// Sets only the checkpoint; its route is looked up in Reached, when the saved progress that
// decides between routes is the one the detour will meet. An earlier detour is replaced.
void Autoplay::SetRestartCheckpoint(std::int32_t checkpoint) {
    detour_ = Detour{};
    detour_->Restart = true;
    detour_->Checkpoint = checkpoint;
}

void Autoplay::SetReadLog(std::int32_t route) {
    detour_ = Detour{};
    detour_->Route = route;
}

// Called when the awaited event has come. Opening steps take precedence over a detour; without
// either, or once the detour is done, the run ends. A restart thus passes here twice: the first
// event starts the detour, the next one after the restart finishes the run.
void Autoplay::Reached(const std::string& why) {
    if (open_) {
        if (open_->Step != OpenStep::Waiting) return;
        screens_.clear();
        open_->Step = OpenStep::Going;
        return;
    }
    if (!detour_ || detour_->Step == DetourStep::Done) {
        Finish(true, why);
        return;
    }
    if (detour_->Step != DetourStep::Waiting) return;
    if (detour_->Restart) {
        detour_->Route = 0;
        // Several routes may hold the checkpoint. One for which GetRoute is true ends the search;
        // failing that, the last match stays. With the checkpoint in routes 5 and 8 and only 5
        // passing, 5 is taken; with neither passing, 8.
        for (const Route& route : Table::Route) {
            const auto& ids = route.Arr_Checkpoint;
            if (std::find(ids.begin(), ids.end(), detour_->Checkpoint) == ids.end()) continue;
            detour_->Route = route.Num;
            if (GameData::GetRoute(route.Num)) break;
        }
        if (detour_->Route == 0) {
            Finish(false, "no route has checkpoint " + std::to_string(detour_->Checkpoint));
            return;
        }
    }
    // Seen again after a restart, the same screen is the awaited event, not a loop.
    screens_.clear();
    detour_->Step = DetourStep::Tab;
}

// Takes the detour one step further. Each step waits, by returning false, until its screen is
// there, and moves on only once its tap has been queued. True means a tap was made, so the steps
// that only observe return false even when they advance.
bool Autoplay::TapDetour() {
    if (!detour_) return false;
    GameSceneUIController* scene = GameSceneUIController::Instance.Get();
    switch (detour_->Step) {
        case DetourStep::Waiting:
        case DetourStep::Done: return false;
        case DetourStep::Tab: {
            if (!scene && LobbySceneUIController::Instance) return TapDetourInLobby();
            if (!scene || !scene->OnESCActionStack) return false;
            auto* tabs = scene->GetGameObject().GetComponentInChildren<UITabBarView>();
            if (!tabs || !TapButton(tabs->Button_ShowTimelineView.Get())) return false;
            report_("> timeline");
            detour_->Step = DetourStep::Map;
            return true;
        }
        case DetourStep::Map: return TapDetourMap();
        case DetourStep::Content: {
            TimelineContentViewUIController* content = TimelineContentViewUIController::Instance.Get();
            if (!content || !content->GetGameObject().ActiveInHierarchy()) return false;
            if (!detour_->Restart) {
                // A missing or disabled log button won't change by waiting, so it ends the run; a
                // button that merely can't be tapped this frame is tried again below.
                if (!content->Button_ShowLog || !content->Button_ShowLog->IsInteractable()) {
                    Finish(false, "route " + std::to_string(detour_->Route) + " has no chat log");
                    return false;
                }
                if (!TapButton(content->Button_ShowLog.Get())) return false;
                report_("> chat log");
                detour_->Step = DetourStep::Log;
                return true;
            }
            // The buttons stand in the order of this list, so the position found is the button's
            // index: with {1201, 1203}, checkpoint 1203 is button 1. A checkpoint not found, or
            // beyond the last button, ends the run.
            const std::vector<std::int32_t> ids = TimelineContentViewUIController::CheckpointsOf(detour_->Route);
            const auto at = std::find(ids.begin(), ids.end(), detour_->Checkpoint);
            const auto index = static_cast<std::size_t>(at - ids.begin());
            if (at == ids.end() || index >= content->Button_Checkpoints.size()) {
                Finish(false, "the content view shows no button for checkpoint " + std::to_string(detour_->Checkpoint));
                return false;
            }
            if (!TapButton(content->Button_Checkpoints[index].Get())) return false;
            report_("> checkpoint " + std::to_string(detour_->Checkpoint) + ": " + LabelText(content->Text_Checkpoints[index]));
            detour_->Step = DetourStep::Confirm;
            return true;
        }
        case DetourStep::Confirm: {
            auto* popup = engine_.FindComponent<UITwoButtonMessage>();
            if (!popup || !TapButton(popup->Button_01.Get())) return false;
            report_("> confirm: " + LabelText(popup->Text_01));
            // Remembered so that the next step can tell the new scene from the old one, which may
            // still be there for some frames.
            restartedFrom_ = scene;
            detour_->Step = DetourStep::Restarting;
            return true;
        }
        case DetourStep::Restarting: {
            if (!scene || scene == restartedFrom_ || !scene->OnESCActionStack) return false;
            // Text 8002 names the value at index 2, and so on up to 8005 and index 5.
            report_("== restarted at " + std::to_string(GameData::Data_ID()) + ": " + OneLine(StoryText(8002)) + " " +
                    std::to_string(GameData::GetReliability(2)) + ", " + OneLine(StoryText(8003)) + " " +
                    std::to_string(GameData::GetReliability(3)) + ", " + OneLine(StoryText(8004)) + " " +
                    std::to_string(GameData::GetReliability(4)) + ", " + OneLine(StoryText(8005)) + " " +
                    std::to_string(GameData::GetReliability(5)));
            detour_->Step = DetourStep::Done;
            // No tap was made, so AfterFrame won't count this step; the stall count is restarted
            // by hand.
            Progress();
            return false;
        }
        case DetourStep::Log: {
            ChatLogViewUIController* log = ChatLogViewUIController::Instance.Get();
            if (!log || !log->GetGameObject().ActiveInHierarchy() || !log->Delegate()) return false;
            ReportLog();
            detour_->Step = DetourStep::Done;
            Finish(true, "read the chat log of route " + std::to_string(detour_->Route));
            return false;
        }
    }
    return false;
}

// Finds the route's cell on the map, scrolls it into view and taps it. A missing or locked cell
// ends the run, while a map that is still opening or moving is waited for.
bool Autoplay::TapDetourMap() {
    GameSceneUIController* scene = GameSceneUIController::Instance.Get();
    TimelineViewUIController* map = TimelineViewUIController::Instance.Get();
    // During the switch between views the cell would move away from under the tap.
    if (scene && scene->TweenSequence_OnSwitchUIController.IsActive()) return false;
    if (!map || !map->GetGameObject().ActiveInHierarchy() || !map->ScrollRect) return false;
    // The lobby's window: once it has scaled in, so that the cell stays under the tap.
    if (!scene) {
        const engine::RectTransform* window = engine::RectTransform::Of(map->GetGameObject());
        if (!LobbySceneUIController::Instance || !window || window->LocalScale() != engine::Vector3{1, 1, 1}) return false;
    }
    TimelineViewCell* cell = nullptr;
    for (const auto& made : map->TimelineViewCells) {
        if (made && made->ID == detour_->Route) cell = made.Get();
    }
    if (!cell) {
        Finish(false, "the timeline has no cell for route " + std::to_string(detour_->Route));
        return false;
    }
    if (!cell->IsInteractable()) {
        Finish(false, "route " + std::to_string(detour_->Route) + " is locked on the timeline");
        return false;
    }
    // Brings the cell to the middle of the view, where a drag would leave it.
    engine::ScrollRect& scroll = *map->ScrollRect;
    const engine::Rect view = scroll.ViewBounds();
    const engine::Rect content = scroll.ContentBounds();
    engine::RectTransform* cellRect = cell->rectTransform();
    engine::RectTransform* contentRect = scroll.Content.Get();
    if (!cellRect || !contentRect) return false;
    const engine::Rect world = cellRect->WorldRect();
    const engine::Rect contentWorld = contentRect->WorldRect();
    // Turns the cell's centre into a scroll position from 0 to 1 that puts it mid-view. With
    // content 2000 wide from 0, a view of 500 and a cell at 1000, it is (1000 - 250) / 1500 = 0.5.
    // A cell at 100 would give -0.1 and is held at 0.
    auto axis = [](float cellAt, float contentStart, float contentSize, float viewSize) {
        const float range = contentSize - viewSize;
        // Content no larger than the view can't scroll, and the division below would be by zero or
        // a negative number.
        if (range <= 0) return 0.f;
        return std::clamp((cellAt - contentStart - viewSize / 2) / range, 0.f, 1.f);
    };
    // The view's size is in the scroll area's own units and the cell's position in world units.
    // Content 1000 wide that measures 500 in the world gives 0.5, so a view of 540 counts as 270.
    // Empty content falls back to 1 instead of dividing by zero.
    const float scaleX = content.Width > 0 ? contentWorld.Width / content.Width : 1;
    const float scaleY = content.Height > 0 ? contentWorld.Height / content.Height : 1;
    // Leftover momentum would carry the cell off again between the press and its release.
    scroll.StopMovement();
    scroll.SetNormalizedPosition({axis(world.Center().X, contentWorld.X, contentWorld.Width, view.Width * scaleX),
                                  axis(world.Center().Y, contentWorld.Y, contentWorld.Height, view.Height * scaleY)});
    if (!Tap(cell->GetGameObject())) return false;
    report_("> route " + std::to_string(detour_->Route) + ": " + OneLine(StoryText(detour_->Route)));
    detour_->Step = DetourStep::Content;
    return true;
}

// Reports the open log in the same form as live lines. The log has one of two delegates, for
// current or for older saved chats, whose lines keep the node id in different fields.
void Autoplay::ReportLog() {
    ChatLogViewUIController* log = ChatLogViewUIController::Instance.Get();
    report_("== chat log: " + LabelText(log->Text_Title));
    if (auto* saved = dynamic_cast<ChatLogViewUIController::ScrollerDelegate_ChatData*>(log->Delegate())) {
        for (const GameChatData::Data& line : saved->chatData) {
            if (!line.ISNAMENODE) report_(LineReport(line.ID));
        }
    } else if (auto* legacy = dynamic_cast<ChatLogViewUIController::ScrollerDelegate_OldChatData*>(log->Delegate())) {
        for (const GameChatData::OldData::Data& line : legacy->chatData) {
            if (line.Type != 8 && line.Type != 9 && line.Type != 1) report_(LineReport(line.Index));
        }
    }
}

// Gives the verdict and its reason. Once finished_ is set, AfterFrame returns at once, so callers
// must leave their own step without tapping.
void Autoplay::Finish(bool reached, const std::string& why) {
    finished_ = true;
    reached_ = reached;
    report_("-- " + why);
}

}  // namespace quorvel
