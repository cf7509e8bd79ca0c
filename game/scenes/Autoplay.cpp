/*
 * Plays the running game by watching its controllers and queueing pointer input. AfterFrame drives
 * it: it releases a pending press, or else looks for new screens and a stopped story and then
 * tries one tap. Conversation lines arrive on another path, through the LineAppended hook that
 * WatchChat installs, and are reported as they come. The references to the screens found serve
 * twice: to tell a new instance from the one already announced, and to choose what to tap. Lines,
 * screens and taps restart the stall clock, and once Finish has run, AfterFrame does nothing more.
 */
#include "game/scenes/Autoplay.h"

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
#include "game/scenes/DeathViewUIController.h"
#include "game/scenes/DreamViewUIController.h"
#include "game/scenes/EndViewUIController.h"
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

namespace quorvel {
namespace {

using NodeType = TagManager::Table::Tag::NodeType;

// Line breaks shown as "\n", so that each report line stays one line.
std::string OneLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // A carriage return is dropped, so "a\r\nb" and "a\nb" give the same result: a, a
        // backslash, n, b.
        if (c == '\n') {
            result += "\\n";
        } else if (c != '\r') {
            result += c;
        }
    }
    return result;
}

// A missing label reads as empty text, which lets Screen leave out the title.
std::string LabelText(const engine::Ref<engine::Text>& label) { return label ? OneLine(label->GetText()) : std::string(); }

// Each tag ends in its own space because OnLine puts the text straight after it; a normal message
// gets neither tag nor space.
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
    // Reached for a value outside the listed kinds, so such a line is still reported, with a
    // visible mark.
    return "[?] ";
}

// Every live component of type T, roots in order, depth first.
template <class T>
std::vector<T*> FindAll(const engine::Engine& engine) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        std::vector<T*> below;
        engine.GetRoot(i).GetComponentsInChildren(below, engine::IncludeInactive::No);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Walks from the object hit up through its parents, since the hit-test may return a child such as
// a button's label. Null, when nothing was hit, gives false.
bool Reaches(engine::GameObject* under, const engine::GameObject& target) {
    for (engine::GameObject* o = under; o; o = o->GetParent()) {
        if (o == &target) return true;
    }
    return false;
}

}  // namespace

// The generator is seeded from the policy, so the same seed draws the same row of random answers.
Autoplay::Autoplay(engine::Engine& engine, AutoplayPolicy policy, std::optional<AutoplayEvent> until,
                   std::function<void(const std::string&)> report)
    : engine_(engine), policy_(policy), until_(until), report_(std::move(report)), random_(policy.Seed) {}

Autoplay::~Autoplay() {
    // The hook captures this object, so it must not outlive it.
    if (ChatViewUIController* chat = chat_.Get()) chat->LineAppended = nullptr;
}

double Autoplay::Now() const { return engine_.GetTime().UnscaledNow; }

void Autoplay::Progress() { lastProgress_ = Now(); }

void Autoplay::AfterFrame() {
    if (finished_) return;
    // Press and release go out on separate calls, so the game runs a frame between them. This call
    // does nothing else, which keeps a new press from starting before the old one is released.
    if (releasePending_) {
        engine::PointerInput up;
        up.Action = engine::PointerAction::Up;
        up.Position = releaseAt_;
        engine::Input::Of(engine_).QueuePointer(up);
        releasePending_ = false;
        return;
    }
    Watch();
    // Watch may just have ended the run, and then nothing more may be tapped.
    if (finished_) return;
    if (TapSomething()) {
        Progress();
        return;
    }
    // The stall is measured from the last line, screen or tap. The limit below is compared with
    // the engine's clock itself, not with the time since this object was made.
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
    // A screen found above may already have finished the run; a stop seen in the same frame must
    // not replace that result.
    if (!finished_) WatchStop();
}

void Autoplay::WatchChat() {
    ChatViewUIController* chat = ChatViewUIController::Instance.Get();
    // Hooks a chat controller when it first appears, for instance after the game scene was loaded
    // again. An answer drawn for the earlier chat but not yet tapped is dropped with it.
    if (chat && chat != chat_.Get()) {
        chat_ = chat;
        answeredChoice_ = 0;
        chat->LineAppended = [this](const GameChatData::Data& line) { OnLine(line); };
    }
}

void Autoplay::WatchStop() {
    ChatViewUIController* chat = chat_.Get();
    if (!chat || !chat->StoryStopped()) return;
    // A death, dream or ending screen opened by the last node is not a stop.
    if (death_ || dream_) return;
    // A stop is a success when it was awaited or when nothing was. With a death, dream or ending
    // awaited, it means that event was not met.
    if (until_ && *until_ != AutoplayEvent::Stop) {
        Finish(false, "the story stopped at node " + std::to_string(GameData::Data_ID()));
    } else {
        Finish(true, chat->StoryHalted() ? "reached stop (bad story data at node " + std::to_string(GameData::Data_ID()) + ")"
                                         : "reached stop");
    }
}

void Autoplay::OnLine(const GameChatData::Data& line) {
    Progress();
    // Name lines count as progress but are not reported, because the speaker already stands in the
    // report of the message itself.
    if (line.ISNAMENODE) return;
    const ChatData* node = Table::ChatData.Find(line.ID);
    if (!node) return;
    const char* side = node->NodePosition == TagManager::Table::Tag::NodePos::Right ? "right" : "left";
    const std::string speaker = node->Name != 0 ? OneLine(StoryText(node->Name)) : "-";
    report_(std::to_string(line.ID) + " " + side + " " + speaker + ": " + std::string(KindTag(node->NodeType)) +
            OneLine(StoryText(line.ID)));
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

void Autoplay::WatchScreens() {
    // Comparing instances reports a lobby once while it stays, and again when a new controller has
    // taken its place.
    if (LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get(); lobby && lobby != lobby_.Get()) {
        lobby_ = lobby;
        auto* title = lobby->GetGameObject().GetComponentInChildren<UITitleStackView>(engine::IncludeInactive::Yes);
        Screen("lobby", title ? LabelText(title->Text_Title) : std::string());
    }
    if (PrologueViewUIController* prologue = PrologueViewUIController::Instance.Get(); prologue && prologue != prologue_.Get()) {
        prologue_ = prologue;
        Screen("prologue", LabelText(prologue->Text_Title) + " / " + LabelText(prologue->Text_Subtitle));
    }
    for (DeathViewUIController* death : FindAll<DeathViewUIController>(engine_)) {
        // ShownID is 0 until the screen's Setup has run, so a screen without its record is left
        // for a later frame.
        if (death == death_.Get() || death->ShownID == 0) continue;
        death_ = death;
        Screen("death", LabelText(death->Text_Title));
        // With no event awaited this comparison is false, so a death then ends the run only when
        // it repeats.
        if (until_ == AutoplayEvent::Death) {
            Finish(true, "reached death");
        } else if (SeenBefore(AutoplayEvent::Death, death->ShownID)) {
            Finish(false, "the story loops: the same death again");
        }
        // One new story screen is handled per call, and the checks further down wait for the next
        // one.
        return;
    }
    for (DreamViewUIController* dream : FindAll<DreamViewUIController>(engine_)) {
        if (dream == dream_.Get() || dream->ShownID == 0) continue;
        dream_ = dream;
        // Endings turn up in the same search as dreams, and the cast tells them apart.
        const bool ending = dynamic_cast<EndViewUIController*>(dream) != nullptr;
        Screen(ending ? "ending" : "dream", LabelText(dream->Text_Title));
        const AutoplayEvent event = ending ? AutoplayEvent::Ending : AutoplayEvent::Dream;
        // An ending also finishes a run that awaits nothing, while a dream finishes one only when
        // asked for.
        if (until_ == event || (ending && !until_)) {
            Finish(true, ending ? "reached ending" : "reached dream");
        } else if (SeenBefore(event, dream->ShownID)) {
            Finish(false, std::string("the story loops: the same ") + (ending ? "ending" : "dream") + " again");
        }
        return;
    }
    if (UIThreeButtonMessage* review = engine_.FindComponent<UIThreeButtonMessage>(); review && review != review_.Get()) {
        review_ = review;
        Screen("review request", "not now");
    }
}

// Looks the screen up and then records it, so the first meeting gives false and the next one with
// the same three values gives true. Death 7 at node 120 and again at node 340 are two different
// keys; death 7 at node 120 twice is a repeat.
bool Autoplay::SeenBefore(AutoplayEvent event, std::int32_t id) {
    const ScreenKey key{event, GameData::Data_ID(), id};
    const bool again = std::find(screens_.begin(), screens_.end(), key) != screens_.end();
    screens_.push_back(key);
    // With random answers the next round may take another path, and so may a list.
    return again && policy_.Answers != AutoplayPolicy::Kind::Random && policy_.Answers != AutoplayPolicy::Kind::Listed;
}

bool Autoplay::Tap(engine::GameObject& target) {
    engine::RectTransform* rect = engine::RectTransform::Of(target);
    if (!rect) return false;
    const engine::Vector2 at = rect->WorldRect().Center();
    engine::UISystem& ui = engine::UISystem::Of(engine_);
    // The hit-test must land on the target or something inside it. If another object covers the
    // centre, nothing is queued and the caller can try again on a later frame.
    if (!Reaches(ui.Events().ObjectUnder(at), target)) return false;
    engine::PointerInput down;
    down.Action = engine::PointerAction::Down;
    // The hit-test position and the pointer count Y from opposite edges, so it is flipped here: on
    // a screen 1920 high, a centre at Y 300 is pressed at 1620.
    down.Position = {at.X, static_cast<float>(ui.GetScreen().Height) - at.Y};
    engine::Input::Of(engine_).QueuePointer(down);
    releasePending_ = true;
    // The release uses the stored press position, so it stays in place even if the target moves or
    // disappears in between.
    releaseAt_ = down.Position;
    return true;
}

// A null or switched-off button gives false before any hit-test is made.
bool Autoplay::TapButton(engine::Button* button) {
    return button && button->IsInteractableNow() && Tap(button->GetGameObject());
}

int Autoplay::NextAnswer() {
    switch (policy_.Answers) {
        case AutoplayPolicy::Kind::First: return 1;
        case AutoplayPolicy::Kind::Second: return 2;
        case AutoplayPolicy::Kind::Random: return static_cast<int>(random_() % 2) + 1;
        case AutoplayPolicy::Kind::Listed:
            // A list is used up in order: with {2, 1} the calls give 2, 1 and then 0. TapChoice
            // takes 0 as the end of the list, so 0 cannot serve as an answer.
            return nextListed_ < policy_.Sequence.size() ? policy_.Sequence[nextListed_++] : 0;
    }
    return 1;
}

bool Autoplay::TapChoice() {
    ChatViewUIController* chat = chat_.Get();
    const std::int32_t id = GameData::Data_ID();
    // The newest chat line must be the current node; until the choice has been appended there is
    // no cell to tap.
    if (!chat || chat->chatData.empty() || chat->chatData.back().ID != id) return false;
    const ChatData* node = Table::ChatData.Find(id);
    if (!node || node->NodeType != NodeType::Selection) return false;
    std::vector<SelectChatCellView*> cells;
    chat->GetGameObject().GetComponentsInChildren(cells, engine::IncludeInactive::No);
    for (SelectChatCellView* cell : cells) {
        // Cells of other choices may still be in the list, so the cell is matched by node.
        if (cell->ID != id) continue;
        // The answer is drawn once per choice shown, so a tap that did not reach its
        // button is tried again with the same answer.
        if (answeredChoice_ == 0) answeredChoice_ = NextAnswer();
        if (answeredChoice_ == 0) {
            Finish(false, "the answers ran out at choice " + std::to_string(id));
            return false;
        }
        // Any answer other than 1 goes to the second button.
        const bool first = answeredChoice_ == 1;
        if (!TapButton(first ? cell->Button_Adopt01.Get() : cell->Button_Adopt02.Get())) {
            return false;
        }
        report_("> answer " + std::to_string(answeredChoice_) + ": " + LabelText(first ? cell->Text_Content01 : cell->Text_Content02));
        // Cleared only after a successful tap, so the next choice draws a new answer.
        answeredChoice_ = 0;
        return true;
    }
    return false;
}

bool Autoplay::TapSomething() {
    // While the review request is up nothing else is tried, whether or not its button could be
    // tapped.
    if (UIThreeButtonMessage* review = review_.Get()) return TapButton(review->Button_03.Get());
    // The loading, lobby and prologue checks fall through when their button cannot be tapped,
    // since their controllers may still exist while a later screen is in use. Death and dream
    // screens return at once, so no choice is tapped behind them.
    if (auto* loading = engine_.FindComponent<LoadingSceneUIController>()) {
        if (TapButton(loading->UIElement_Button.Get())) return true;
    }
    if (LobbySceneUIController* lobby = lobby_.Get()) {
        auto* title = lobby->GetGameObject().GetComponentInChildren<UITitleStackView>();
        if (title && TapButton(title->Button_Start.Get())) return true;
    }
    if (PrologueViewUIController* prologue = prologue_.Get()) {
        if (TapButton(prologue->Button_Continue.Get())) return true;
    }
    if (DeathViewUIController* death = death_.Get()) return TapButton(death->Button_Continue.Get());
    // A dream screen is tapped on its own object, and not before its OnClick has been set.
    if (DreamViewUIController* dream = dream_.Get()) return dream->OnClick && Tap(dream->GetGameObject());
    return TapChoice();
}

void Autoplay::Finish(bool reached, const std::string& why) {
    // Both flags are set before the report goes out, so a callback that asks Finished or Reached
    // sees the final state.
    finished_ = true;
    reached_ = reached;
    report_("-- " + why);
}

}  // namespace quorvel
