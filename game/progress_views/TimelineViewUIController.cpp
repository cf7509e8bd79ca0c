/*
 * Builds the map from a layout asset and runs it both as a tab and as a pop-up window. Setup must
 * come first: it registers the view, makes the picture and the cells, and leaves the view hidden.
 * Save changes only raise NeedUpdate through the hooks, and the next enabling does the
 * recolouring. ShowWindow and CloseWindow share one tween and the closing_ flag, which tells a
 * window that is shrinking from one that is open.
 */
#include "game/progress_views/TimelineViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/RootUIController.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/progress_views/TimelineViewCell.h"
#include "game/core/StoryScreenCommon.h"
#include "game/state/GameData.h"
#include "game/story/StoryText.h"

namespace quorvel {
namespace {

constexpr double kWindowSeconds = 0.3;
constexpr std::int32_t kTitleText = 5;

// Finds the map at the time of the call, so the hooks hold no pointer to a view and do nothing
// when there is none.
void MarkForRecolouring() {
    if (TimelineViewUIController* map = TimelineViewUIController::Instance.Get()) map->NeedUpdate = true;
}

}  // namespace

bool TimelineViewUIController::IsEndCell(std::int32_t id) {
    // 1001 and 1069 are ordinary; 1000 (r = 0), 1070 (r = 70) and -1010 (r = -10) are end cells.
    const std::int32_t r = quorvel::TimelineViewCell::Episode(id);
    return r < 1 || r > 69;
}

void TimelineViewUIController::Setup() {
    Instance = this;
    GameData::Hooks.CurrentRouteChanged = [] { MarkForRecolouring(); };
    // An unlock marks the map only while a content view exists; a change of the current route
    // marks it regardless.
    GameData::Hooks.RouteUnlocked = [] {
        if (TimelineContentViewUIController::Instance) MarkForRecolouring();
    };
    if (engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition({0, 0});
    engine::RectTransform* content = ScrollRect ? ScrollRect->Content.Get() : nullptr;
    if (content) {
        content->SetSizeDelta(InitialRectSize);
        // The mask is looked for on the viewport, or on the scroll rect's own object when no
        // viewport is set.
        engine::GameObject& viewport = ScrollRect->Viewport ? ScrollRect->Viewport->GetGameObject() : ScrollRect->GetGameObject();
        if (engine::Mask* mask = viewport.GetComponent<engine::Mask>()) mask->SetEnabled(true);
    } else {
        engine::Debug::LogError("TimelineViewUIController: the template has no scroll rect with a content", this);
    }
    if (Text_Title) {
        ApplyGlobalFont(Text_Title.Get());
        Text_Title->SetText(StoryText(kTitleText));
    }
    if (Button_Close) Button_Close->OnClick.AddListener([this] { CloseWindow(); });
    // The picture shares the cells' parent, so both scroll together.
    if (content) {
        if (!engine::Instantiate(GetEngine(), MapTemplatePath, &content->GetGameObject())) {
            engine::Debug::LogError("TimelineViewUIController: no map picture", this);
        }
    }
    MakeCells();
    if (ScrollRect) ScrollRect->SetNormalizedPosition({0, 0.5f});
    GetGameObject().SetActive(false);
}

void TimelineViewUIController::MakeCells() {
    TimelineViewCells.clear();
    engine::RectTransform* content = ScrollRect ? ScrollRect->Content.Get() : nullptr;
    std::string text;
    if (!GameData::LoadDataFromResources(LayoutPath, text)) {
        engine::Debug::LogError(
            engine::Str("TimelineViewUIController: the layout ", LayoutPath, " cannot be read; the map has no cells"));
        return;
    }
    std::optional<SaveFormat> layout = SaveFormat::FromJson(text, LayoutPath);
    // A missing content was already reported by Setup, so nothing is logged for it here.
    if (!layout || !content) return;
    for (const SaveFormat::Data& entry : layout->cellData) {
        // Inside this class the plain name TimelineViewCell is the path string, which is why the
        // cell type is written with its namespace.
        const std::string& path = IsEndCell(entry.id) ? TimelineViewEndCell : TimelineViewCell;
        engine::GameObject* made = engine::Instantiate(GetEngine(), path, &content->GetGameObject());
        auto* cell = made ? made->GetComponent<quorvel::TimelineViewCell>() : nullptr;
        if (!cell) {
            engine::Debug::LogError(engine::Str("TimelineViewUIController: no cell from \"", path, "\" for route ", entry.id), this);
            // An object without the cell component is removed so that no dead cell stays on the
            // map; the remaining entries are still made.
            if (made) GetEngine().Destroy(*made);
            continue;
        }
        TimelineViewCells.emplace_back(cell);
        cell->Setup(entry.position, entry.id);
    }
}

void TimelineViewUIController::OnComponentDisable() { GetGameObject().SetActive(false); }

void TimelineViewUIController::OnComponentEnable() {
    GetGameObject().SetActive(true);
    // Several route changes between two enablings cost a single pass over the cells.
    if (NeedUpdate) {
        for (const auto& cell : TimelineViewCells) {
            if (cell) cell->Refresh();
        }
    }
    NeedUpdate = false;
}

// closing_ is reset only in the close tween's OnComplete, so reopening during a close relies on
// Complete running that callback before Kill drops the tween.
void TimelineViewUIController::FinishWindowTween() {
    windowTween_.Complete();
    windowTween_.Kill();
    windowTween_ = {};
}

void TimelineViewUIController::ShowWindow() {
    // A closing window is still active, so the flag is tested too: a call halfway through the
    // close finishes it and opens the window again.
    if (GetGameObject().ActiveSelf() && !closing_) return;
    FinishWindowTween();
    engine::RectTransform* rect = RectTransform();
    if (!rect) return;
    if (engine::SceneManager::Of(GetEngine()).ActiveSceneIndex() == kStoryLobbyScene) {
        if (RootUIController* root = ActiveSceneRoot(GetEngine()); root && root->OnESCActionStack) {
            engine::Ref<TimelineViewUIController> self(this);
            // The stacked action may outlive the view, so it holds a Ref and returns false when
            // the view is gone or the window is not open.
            root->OnESCActionStack->push([self] { return self && self->CloseWindow(); });
        }
    }
    engine::Ref<TimelineViewUIController> self(this);
    windowTween_ = engine::TweenScale(*rect, {1, 1, 1}, kWindowSeconds)
                       .From({0, 0, 0})
                       .SetEase(engine::Ease::OutExpo)
                       .SetTarget(this)
                       .OnStart([self] {
                           if (self) self->GetGameObject().SetActive(true);
                       });
}

bool TimelineViewUIController::CloseWindow() {
    if (!GetGameObject().ActiveSelf() || closing_) return false;
    FinishWindowTween();
    engine::RectTransform* rect = RectTransform();
    // With nothing to scale, the window hides at once and closing_ stays false.
    if (!rect) {
        GetGameObject().SetActive(false);
        return true;
    }
    // Set for the whole 0.3 s, so a second press of the button or the back key returns false and
    // does not restart the tween.
    closing_ = true;
    engine::Ref<TimelineViewUIController> self(this);
    windowTween_ = engine::TweenScale(*rect, {0, 0, 0}, kWindowSeconds)
                       .From({1, 1, 1})
                       .SetEase(engine::Ease::InExpo)
                       .SetTarget(this)
                       .OnComplete([self] {
                           if (!self) return;
                           self->closing_ = false;
                           self->GetGameObject().SetActive(false);
                       });
    return true;
}

}  // namespace quorvel
