/*
 * Runs the collections window and acts as the delegate of its list. ShowWindow picks the table in
 * CurrentShowing before reloading, because the cell count and every line are read from it. Opening
 * and closing share the one tween scale_, and each kills the running tween before starting its
 * own. The work that must wait for the end of the animation, such as registering the back-key
 * handler or hiding the object, sits in the tween's completion.
 */
#include "game/progress_views/HistoryViewUIController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/RootUIController.h"
#include "game/progress_views/ListedPicture.h"
#include "game/core/SceneRoots.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

constexpr double kScaleSeconds = 0.3;
constexpr std::int32_t kHistoryTitle = 11;
constexpr std::int32_t kAchievementTitle = 12;

}  // namespace

void HistoryViewUIController::Setup() {
    Instance = this;
    // Inactive children are searched too, so a list switched off in the template is still found.
    scroller_ = GetGameObject().GetComponentInChildren<engine::ListView>(engine::IncludeInactive::Yes);
    HistoryCellView_Prefab = LoadCellTemplate<HistoryCellView>(GetEngine(), CellTemplatePath);
    if (scroller_) {
        scroller_->Delegate = this;
        // Stays disabled until ShowWindow has chosen a table.
        scroller_->SetEnabled(false);
    } else {
        engine::Debug::LogError("HistoryViewUIController: the window has no list", this);
    }
    if (!HistoryCellView_Prefab) engine::Debug::LogError("HistoryViewUIController: no line template", this);
    ApplyGlobalFont(Text_TopPannelText.Get());
    if (HistoryCellView_Prefab) {
        // The first two rows are the template's columns; every copy takes their font.
        for (std::size_t i = 0; i < HistoryCellView_Prefab->RowCellView.size() && i < 2; ++i) {
            if (HistoryRowCellView* row = HistoryCellView_Prefab->RowCellView[i].Get()) ApplyGlobalFont(row->Text_Title.Get());
        }
    }
    if (Button_Close) Button_Close->OnClick.AddListener([this] { CloseWindow(); });
    GetGameObject().SetActive(false);
}

void HistoryViewUIController::ShowWindow(const engine::Component* sender) {
    GetGameObject().SetActive(true);
    // The match is case-sensitive, and a null sender opens the achievements.
    const bool history = sender && sender->GetGameObject().GetName().find("History") != std::string::npos;
    CurrentShowing = history ? ContentType::HISTORY : ContentType::ACHIEVEMENT;
    if (Text_TopPannelText) Text_TopPannelText->SetText(StoryText(history ? kHistoryTitle : kAchievementTitle));
    if (scroller_) {
        scroller_->SetEnabled(true);
        scroller_->ReloadData(0);
    }
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return;
    // A closing tween left running would hide the window again just after it was reopened.
    scale_.Kill();
    engine::Ref<HistoryViewUIController> self = this;
    // Starts from zero scale every time, even when the window was still shrinking.
    scale_ = engine::TweenScale(*rect, {1, 1, 1}, kScaleSeconds).From({0, 0, 0}).SetEase(engine::Ease::OutExpo).OnComplete([self] {
        if (!self) return;
        if (self->scroller_) self->scroller_->Scroll().SetVerticalNormalizedPosition(1);
        // Pushed only once the window is fully open; closing it earlier kills this tween and
        // nothing is pushed. The handler returns false if the window is gone or already hidden.
        if (LobbySceneRoot* lobby = LobbySceneRoot::Instance.Get(); lobby && lobby->OnESCActionStack) {
            lobby->OnESCActionStack->push([self] { return self && self->CloseWindow(); });
        }
    });
}

bool HistoryViewUIController::CloseWindow() {
    // The object stays active until the closing tween ends, so a second call in that time restarts
    // the closing from the current scale and returns true.
    if (!GetGameObject().ActiveSelf()) return false;
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    scale_.Kill();
    engine::Ref<HistoryViewUIController> self = this;
    auto hide = [self] {
        if (!self) return;
        if (self->scroller_) self->scroller_->SetEnabled(false);
        self->GetGameObject().SetActive(false);
    };
    // With no rect to scale, the window is hidden at once.
    if (!rect) {
        hide();
        return true;
    }
    scale_ = engine::TweenScale(*rect, {0, 0, 0}, kScaleSeconds).SetEase(engine::Ease::InExpo).OnComplete(hide);
    return true;
}

int HistoryViewUIController::GetNumberOfCells(engine::ListView&) {
    const std::size_t n = CurrentShowing == ContentType::HISTORY ? Table::History.Count() : Table::Achievements.Count();
    // Rounds up so that an odd last record gets its own line: 5 records give 3 lines, 4 give 2 and
    // 0 give none.
    return static_cast<int>((n + 1) / 2);
}

float HistoryViewUIController::GetCellViewSize(engine::ListView&, int) { return LineHeight; }

engine::ListCell* HistoryViewUIController::GetCellView(engine::ListView& list, int dataIndex, int) {
    if (!HistoryCellView_Prefab) return nullptr;
    auto* line = static_cast<HistoryCellView*>(list.GetCellView(*HistoryCellView_Prefab));
    if (line) line->SetData(CurrentShowing, 2 * dataIndex);
    return line;
}

void HistoryViewUIController::OnDestroy() {
    // Stops the animation so that it does not go on scaling a destroyed window.
    scale_.Kill();
    if (scroller_ && scroller_->Delegate == this) scroller_->Delegate = nullptr;
    if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace quorvel
