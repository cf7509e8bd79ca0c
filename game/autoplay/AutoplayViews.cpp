// The autoplay's way into the lobby's and the game scene's collection views (--open
// VIEW) and its restart from the lobby. What each view shows is reported from the
// view's own cells and labels, one line an entry:
//
//   == lobby view: Day 1 / The causeway at low tide     the title piece
//   > panel: History | Achievements | Timeline | Settings
//   > checkpoint panel: 1180 Chapter 1: the causeway, ...   (or "hidden")
//   == achievements: Achievements
//   2001 unlocked: Wrong Number / You answered a stranger.
//   2002 locked: ???
//   == followers: Followers
//   1 Saffa
//   2 Ostrin: Reliability 35
//   5 ???
//   == profile: Mirel
//   reliability 25                                       (or "no reliability")
//   9001: She keeps the clinic open ...                  (a highlighted entry: "9003 [key]: ...")
//   nothing known: Nothing is known yet.                 (a profile with no entry)

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress_views/CheckpointButton.h"
#include "game/progress_views/FollowerViewUIController.h"
#include "game/progress_views/HistoryViewUIController.h"
#include "game/progress_views/ProfileViewUIController.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/progress_views/UICheckpointView.h"
#include "game/autoplay/Autoplay.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/MenuViewUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/scenes/UITitleStackView.h"
#include "game/scenes/UITopPanelView.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"
#include "game/progress_views/UIButtonView.h"
#include "game/widgets/UIElement_Button.h"

namespace quorvel {
namespace {

// The label's text on one line, colour tags left out.
std::string Shown(const engine::Text* label) {
    // A missing label reads as empty text, so the callers can pass the raw pointer without a check
    // of their own.
    if (!label) return "";
    std::string result;
    bool inTag = false;
    const std::string& text = label->GetText();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only these two tags are cut; a '<' that starts anything else stays in the text. Near the
        // end of the string compare() sees a shorter piece, which simply does not match.
        // "<color=#ff0000>Hi</color> <3" becomes "Hi <3".
        if (c == '<' && (text.compare(i, 7, "<color=") == 0 || text.compare(i, 8, "</color>") == 0)) inTag = true;
        if (inTag) {
            // The closing '>' still belongs to the tag: the flag drops here, but the continue
            // below skips the character. A tag that is never closed swallows the rest of the text.
            if (c == '>') inTag = false;
            continue;
        }
        // A line break is written as a backslash and an n, so that one entry stays one report
        // line; carriage returns are dropped.
        if (c == '\n') {
            result += "\\n";
        } else if (c != '\r') {
            result += c;
        }
    }
    return result;
}

// Tells whether a window can be read: it exists, is active with all its parents and its local
// scale is exactly 1. A null view gives false. While it is false, TapOpen returns and asks again
// on its next call.
bool Settled(const engine::Component* view) {
    const engine::RectTransform* rect = view ? engine::RectTransform::Of(view->GetGameObject()) : nullptr;
    return rect && view->GetGameObject().ActiveInHierarchy() && rect->LocalScale() == engine::Vector3{1, 1, 1};
}

// Reports the title piece, the button panel and the checkpoint panel, in that order. The pieces
// are looked up even when inactive, and one that is not found still gets its line, so the report
// has three lines in every case.
void ReportLobby(LobbySceneUIController& lobby, const std::function<void(const std::string&)>& report) {
    auto* title = lobby.GetGameObject().GetComponentInChildren<UITitleStackView>(engine::IncludeInactive::Yes);
    report("== lobby view: " + (title ? Shown(title->Text_Title.Get()) + " / " + Shown(title->Text_Subtitle.Get()) : ""));
    std::string line = "> panel:";
    if (auto* panel = lobby.GetGameObject().GetComponentInChildren<UIButtonView>(engine::IncludeInactive::Yes)) {
        bool first = true;
        for (const auto& button : panel->Buttons()) {
            // An empty slot prints "?" rather than being left out, so the place of a label in the
            // line stays the button's index, which the taps in TapOpen and TapDetourInLobby go by.
            line += std::string(first ? " " : " | ") + (button ? Shown(button->Text.Get()) : "?");
            first = false;
        }
    }
    report(line);
    line = "> checkpoint panel:";
    bool any = false;
    if (auto* panel = lobby.GetGameObject().GetComponentInChildren<UICheckpointView>(engine::IncludeInactive::Yes)) {
        // Button i belongs to quick start i; the loop ends with the shorter of the two lists, so
        // that neither is read past its end.
        for (std::size_t i = 0; i < panel->Buttons().size() && i < UICheckpointView::QuickStarts().size(); ++i) {
            const CheckpointButton* button = panel->Buttons()[i].Get();
            // A button hidden by itself or through a parent is not on offer. When none is left,
            // the line ends in "hidden".
            if (!button || !button->GetGameObject().ActiveInHierarchy()) continue;
            line += std::string(any ? ", " : " ") + std::to_string(UICheckpointView::QuickStarts()[i].Checkpoint) + " " +
                    Shown(button->Text.Get());
            any = true;
        }
    }
    report(any ? line : line + " hidden");
}

// Serves both the history and the achievements, which share this window; CurrentShowing picks the
// heading. The list is scrolled through from the top, so it is left at its last line.
void ReportHistory(HistoryViewUIController& window, const std::function<void(const std::string&)>& report) {
    report(std::string("== ") + (window.CurrentShowing == ContentType::HISTORY ? "history: " : "achievements: ") +
           Shown(window.Text_TopPannelText.Get()));
    engine::ListView* list = window.Scroller();
    if (!list) return;
    for (int line = 0; line < list->NumberOfCells(); ++line) {
        // The cell is asked for only after the list has jumped to its line, since VisibleCell is
        // about what is in view. The same order is kept in the other lists.
        list->JumpToDataIndex(line);
        auto* cell = dynamic_cast<HistoryCellView*>(list->VisibleCell(line));
        if (!cell) continue;
        // One line of the list holds several entries side by side, so each active row of the cell
        // gives a report line of its own.
        for (const auto& row : cell->RowCellView) {
            if (!row || !row->GetGameObject().ActiveSelf()) continue;
            std::int32_t id = 0;
            std::int32_t description = 0;
            // A row shows either a history entry or an achievement. If it holds neither, the id is
            // reported as 0.
            if (row->HistoryShown()) {
                id = row->HistoryShown()->Num;
                description = row->HistoryShown()->RelatedDataID;
            } else if (row->AchievementShown()) {
                id = row->AchievementShown()->Num;
                description = row->AchievementShown()->RelatedDataID;
            }
            // Locked or unlocked is read from the row's button, as a player would find it, and not
            // from the saved progress. A row without a button counts as locked, and its
            // description is then not given away.
            const bool unlocked = row->Button_ShowContent && row->Button_ShowContent->IsInteractable();
            std::string text = std::to_string(id) + (unlocked ? " unlocked: " : " locked: ") + Shown(row->Text_Title.Get());
            // What the picture viewer shows with the picture.
            if (unlocked) text += " / " + StoryText(description);
            report(text);
        }
    }
}

// Reports one line for each follower, numbered from 1 by its place in the list. TapOpen goes the
// other way, from a character id to the place id - 1, so both rest on the list being in id order.
void ReportFollowers(FollowerViewUIController& tab, const std::function<void(const std::string&)>& report) {
    // The title bar shows the tab's name (text 6).
    report("== followers: " + StoryText(6));
    engine::ListView* list = tab.Scroller.Get();
    if (!list) return;
    for (int i = 0; i < list->NumberOfCells(); ++i) {
        list->JumpToDataIndex(i);
        auto* cell = dynamic_cast<FollowerCellView*>(list->VisibleCell(i));
        if (!cell) continue;
        std::string text = std::to_string(i + 1) + " " + Shown(cell->Text_Name.Get());
        const UILikabilityView* bar = cell->StackView_Likability.Get();
        // The value is added only when the bar itself is switched on; otherwise the line ends
        // after the name, as in "1 Saffa". The cast cuts off the fraction, so 35.8 prints as 35.
        if (bar && bar->GetGameObject().ActiveSelf() && bar->Slider_Likability) {
            text += ": " + Shown(bar->Text_Likability.Get()) + " " +
                    std::to_string(static_cast<int>(bar->Slider_Likability->Value()));
        }
        report(text);
    }
}

// Reports the name, the reliability and then the list of known facts. The caller must have made
// sure that the profile is open and filled, as nothing is waited for here.
void ReportProfile(ProfileViewUIController& profile, const std::function<void(const std::string&)>& report) {
    report("== profile: " + (profile.StackView_TitleBar ? Shown(profile.StackView_TitleBar->Text_Title.Get()) : ""));
    const UILikabilityView* bar = profile.StackView_Likability.Get();
    if (bar && bar->GetGameObject().ActiveSelf()) {
        report("reliability " + Shown(bar->Text_Likability.Get()));
    } else {
        report("no reliability");
    }
    engine::ListView* list = profile.Scroller();
    if (!list) return;
    const std::vector<std::int32_t>& ids = profile.ListedIDs();
    for (int i = 0; i < list->NumberOfCells(); ++i) {
        list->JumpToDataIndex(i);
        auto* cell = dynamic_cast<InformationCellView*>(list->VisibleCell(i));
        if (!cell) continue;
        const std::string text = Shown(cell->Text_InformationText.Get());
        // Without ids the list's cells hold only the notice that nothing is known, so their text
        // is reported without a number.
        if (ids.empty()) {
            report("nothing known: " + text);
            continue;
        }
        const std::int32_t id = ids[static_cast<std::size_t>(i)];
        const Informations* record = Table::Informations.Find(id);
        // The mark comes from the table record, not from how the cell looks. An id that the table
        // does not have is reported as a plain entry.
        report(std::to_string(id) + (record && record->Type != 0 ? " [key]: " : ": ") + text);
    }
}

}  // namespace

// The request starts out as Waiting, and TapOpen does nothing until the step has moved on. A
// second call replaces the first view and starts over.
void Autoplay::SetOpenView(AutoplayView view) { open_ = OpenDetour{view, OpenStep::Waiting}; }

LobbySceneUIController* Autoplay::SettledLobby() const {
    LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get();
    if (!lobby || !lobby->OnESCActionStack) return nullptr;
    auto* panel = lobby->GetGameObject().GetComponentInChildren<UIButtonView>();
    const engine::RectTransform* rect = panel ? engine::RectTransform::Of(panel->GetGameObject()) : nullptr;
    // The panel rests at 0 once the opening sequence has moved it in.
    if (!rect || rect->AnchoredPosition().Y != 0) return nullptr;
    return lobby;
}

// A restart first looks for its checkpoint among the quick starts and goes straight to the
// confirmation. A checkpoint not offered there, or a chat log to read, goes through the timeline
// window instead. The step moves on only after a tap that landed, so a failed one can be tried
// again.
bool Autoplay::TapDetourInLobby() {
    LobbySceneUIController* lobby = SettledLobby();
    if (!lobby) return false;
    if (detour_->Restart) {
        if (auto* panel = lobby->GetGameObject().GetComponentInChildren<UICheckpointView>()) {
            const auto& starts = UICheckpointView::QuickStarts();
            for (std::size_t i = 0; i < starts.size() && i < panel->Buttons().size(); ++i) {
                CheckpointButton* button = panel->Buttons()[i].Get();
                if (starts[i].Checkpoint != detour_->Checkpoint || !button || !button->GetGameObject().ActiveInHierarchy()) continue;
                // The right button is there but cannot be pressed yet: wait for it rather than
                // fall through to the timeline.
                if (!TapButton(button)) return false;
                report_("> lobby checkpoint " + std::to_string(detour_->Checkpoint) + ": " + Shown(button->Text.Get()));
                detour_->Step = DetourStep::Confirm;
                return true;
            }
        }
    }
    auto* panel = lobby->GetGameObject().GetComponentInChildren<UIButtonView>();
    // The timeline is the third button of the panel, hence index 2 and the check for at least
    // three.
    if (!panel || panel->Buttons().size() < 3 || !TapButton(panel->Buttons()[2].Get())) return false;
    report_("> timeline");
    detour_->Step = DetourStep::Map;
    return true;
}

// Makes at most one tap a call and picks it from the step and from what is on screen. True means
// that a tap was queued. False means wait, or that the view has just been reported and the run
// finished.
bool Autoplay::TapOpen(bool& blocked) {
    blocked = false;
    if (!open_ || open_->Step == OpenStep::Waiting || open_->Step == OpenStep::Done) return false;
    const AutoplayView& target = open_->Target;
    LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get();
    GameSceneUIController* scene = GameSceneUIController::Instance.Get();
    if (target.InLobby()) {
        if (lobby) {
            // The start button would leave the lobby.
            blocked = true;
            // SettledLobby gives nullptr while the panel is still moving in. blocked is already
            // set by then, so the start button is not tapped during that wait either.
            lobby = SettledLobby();
            if (!lobby) return false;
            if (open_->Step == OpenStep::Going) {
                // The lobby is itself the view asked for, so there is nothing to open and it is
                // reported without a tap.
                if (target.View == AutoplayView::Kind::Lobby) {
                    ReportLobby(*lobby, report_);
                    open_->Step = OpenStep::Done;
                    Finish(true, "opened the lobby");
                    return false;
                }
                auto* panel = lobby->GetGameObject().GetComponentInChildren<UIButtonView>();
                const std::size_t index = target.View == AutoplayView::Kind::History ? 0 : 1;
                if (!panel || panel->Buttons().size() <= index || !TapButton(panel->Buttons()[index].Get())) return false;
                report_("> " + Shown(panel->Buttons()[index]->Text.Get()));
                open_->Step = OpenStep::Opening;
                return true;
            }
            HistoryViewUIController* window = HistoryViewUIController::Instance.Get();
            if (!window || !Settled(window)) return false;
            ReportHistory(*window, report_);
            // Done is set along with Finish, so a further call returns at the top and does not
            // report the view twice.
            open_->Step = OpenStep::Done;
            Finish(true, std::string("opened the ") + (target.View == AutoplayView::Kind::History ? "history" : "achievements"));
            return false;
        }
        // From the game scene, through the menu's quit.
        if (!scene || !scene->OnESCActionStack || scene->IsHeldForSceneChange()) return false;
        MenuViewUIController* menu = MenuViewUIController::Instance.Get();
        // With the menu open, only its quit button may be tapped. The step stays at Going through
        // the whole way out, so the lobby branch above takes over once the lobby is there.
        if (menu && menu->GetGameObject().ActiveSelf()) {
            blocked = true;
            if (!TapButton(menu->Button_Quit.Get())) return false;
            report_("> menu: " + Shown(menu->Text_Quit.Get()));
            return true;
        }
        auto* top = scene->GetGameObject().GetComponentInChildren<UITopPanelView>();
        // blocked is still false here: if something covers the menu button, the run may tap that
        // away first.
        if (!top || !TapButton(top->Button_OpenMenu.Get())) return false;
        report_("> menu");
        return true;
    }
    // The game scene's views: the start button leads there from the lobby.
    if (lobby || !scene || !scene->OnESCActionStack) return false;
    if (open_->Step == OpenStep::Going) {
        auto* tabs = scene->GetGameObject().GetComponentInChildren<UITabBarView>();
        // As with the menu button, a failed tap leaves blocked false, so a screen lying over the
        // tab bar can still be tapped through.
        if (!tabs || !TapButton(tabs->Button_ShowFollowerView.Get())) return false;
        report_("> followers");
        open_->Step = OpenStep::Opening;
        return true;
    }
    // From here on the tab has been chosen, and any other tap could lead away from it before it is
    // read.
    blocked = true;
    FollowerViewUIController* tab = FollowerViewUIController::Instance.Get();
    if (open_->Step == OpenStep::Opening) {
        // The tab may be active while the switch to it is still running, so its list is left alone
        // until that sequence has ended.
        if (!tab || !tab->GetGameObject().ActiveInHierarchy() || scene->TweenSequence_OnSwitchUIController.IsActive()) return false;
        if (target.View == AutoplayView::Kind::Followers) {
            ReportFollowers(*tab, report_);
            open_->Step = OpenStep::Done;
            Finish(true, "opened the followers");
            return false;
        }
        engine::ListView* list = tab->Scroller.Get();
        // Character ids start at 1 and list places at 0: profile:2 looks at index 1. Parse refuses
        // ids below 1, so the index is not negative.
        const int index = target.Character - 1;
        if (!list || index >= list->NumberOfCells()) {
            open_->Step = OpenStep::Done;
            // Waiting would not bring the character into the list, so the run ends here as not
            // reached.
            Finish(false, "the followers list has no character " + std::to_string(target.Character));
            return false;
        }
        list->JumpToDataIndex(index);
        auto* cell = dynamic_cast<FollowerCellView*>(list->VisibleCell(index));
        if (!cell) return false;
        if (Shown(cell->Text_Name.Get()) == "???") {
            open_->Step = OpenStep::Done;
            Finish(false, "character " + std::to_string(target.Character) + " is not met yet");
            return false;
        }
        if (!TapButton(cell->Button_ShowContent.Get())) return false;
        report_("> profile " + std::to_string(target.Character) + ": " + Shown(cell->Text_Name.Get()));
        open_->Step = OpenStep::Profile;
        return true;
    }
    ProfileViewUIController* profile = ProfileViewUIController::Instance.Get();
    // The profile is read only once its exit button can be pressed; until then the call returns
    // and blocked keeps other taps away.
    if (!profile || !profile->GetGameObject().ActiveSelf() || !profile->StackView_TitleBar ||
        !profile->StackView_TitleBar->Button_Exit || !profile->StackView_TitleBar->Button_Exit->IsInteractable()) {
        return false;
    }
    ReportProfile(*profile, report_);
    open_->Step = OpenStep::Done;
    Finish(true, "opened the profile of character " + std::to_string(target.Character));
    return false;
}

}  // namespace quorvel
