/*
 * Runs a character profile that slides in over the game scene and out again, and feeds its list of
 * information entries. Setup has to come first: it finds the list, loads the cell template and
 * leaves the object inactive. ShowContent fills the parts from the character table and GameData
 * and starts the slide in; CloseContent starts the slide out and clears the state only when that
 * slide completes. Both directions share slide_, so each kills the running one before building its
 * own. The game object's active flag doubles as the open flag, and List_ID and List_Height back
 * the delegate methods.
 */
#include "game/progress_views/ProfileViewUIController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/progress_views/ListedPicture.h"
#include "game/core/StoryScreenCommon.h"
#include "game/state/GameData.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

constexpr double kSlideSeconds = 0.3;

}  // namespace

bool ProfileViewUIController::HasReliability(std::int32_t ID) { return ID != 1 && ID != 6 && ID != 7; }

engine::RectTransform* ProfileViewUIController::RectTransform() const { return engine::RectTransform::Of(GetGameObject()); }

// CloseContent turns the button off as its slide starts and ShowContent turns it on again when its
// slide lands, so the button cannot restart a slide out that is under way.
void ProfileViewUIController::SetExitInteractable(bool interactable) {
    if (StackView_TitleBar && StackView_TitleBar->Button_Exit) StackView_TitleBar->Button_Exit->SetInteractable(interactable);
}

void ProfileViewUIController::Setup() {
    Instance = this;
    if (StackView_TitleBar && StackView_TitleBar->Button_Exit) {
        StackView_TitleBar->Button_Exit->OnClick.AddListener([this] { CloseContent(); });
    } else {
        engine::Debug::LogError("ProfileViewUIController: no title bar with an exit button", this);
    }
    if (StackView_TitleBar) ApplyGlobalFont(StackView_TitleBar->Text_Title.Get());
    if (StackView_Likability) ApplyGlobalFont(StackView_Likability->Text_Likability.Get());
    CellPrefab = LoadCellTemplate<InformationCellView>(GetEngine(), CellTemplatePath);
    if (CellPrefab) {
        // The font goes on the template itself, because the list's cells are copied from it.
        ApplyGlobalFont(CellPrefab->Text_InformationText.Get());
    } else {
        engine::Debug::LogError("ProfileViewUIController: no information cell template", this);
    }
    scroller_ = GetGameObject().GetComponentInChildren<engine::ListView>(engine::IncludeInactive::Yes);
    if (scroller_) {
        // The list stays disabled until ShowContent has ids for it.
        scroller_->SetEnabled(false);
        scroller_->Delegate = this;
    } else {
        engine::Debug::LogError("ProfileViewUIController: the view has no list", this);
    }
    GetGameObject().SetActive(false);
}

void ProfileViewUIController::ShowContent(std::int32_t ID) {
    // The object stays active until the slide out completes, so a call during those 0.3 s is
    // ignored as well.
    if (GetGameObject().ActiveSelf()) return;
    SetGameSceneFocus(false);
    GetGameObject().SetActive(true);
    shownID_ = ID;
    const Characters& character = Table::Characters[ID];
    if (StackView_TitleBar) StackView_TitleBar->Setup(StoryText(character.Name));
    if (Image_WallImage) Image_WallImage->SetSprite(ListedPicture(character.Background));
    if (Image_Thumbnail) Image_Thumbnail->SetSprite(ListedPicture(character.Thumbnail));
    if (StackView_Likability) {
        // A reliability of 40 sets the bar to 40.0 and the label to "40"; characters 1, 6 and 7
        // take the Setup without a value.
        if (HasReliability(ID)) {
            const std::int32_t r = GameData::GetReliability(ID);
            StackView_Likability->Setup(static_cast<float>(r), std::to_string(r));
        } else {
            StackView_Likability->Setup();
        }
    }
    List_ID = GameData::GetCharacterData_Informations(ID).value_or(std::vector<std::int32_t>{});
    // Heights are keyed by list position, not by information id, so those of the character shown
    // before would be wrong here.
    List_Height.clear();
    if (scroller_) {
        scroller_->SetEnabled(true);
        // The first pass lets every cell measure itself, the second lays them out.
        scroller_->ReloadData(0);
        scroller_->ReloadData(0);
    }
    engine::RectTransform* rect = RectTransform();
    slide_.Kill();
    if (rect) {
        // The callbacks hold a Ref and test it, since the view may be destroyed before they run.
        engine::Ref<ProfileViewUIController> self = this;
        // From just above the screen down to its resting place.
        const float above = rect->WorldRect().Height;
        slide_ = GetEngine().Tweens().CreateSequence();
        slide_.SetTarget(this).SetEase(engine::Ease::OutExpo);
        slide_.Append(engine::TweenWorldY(*rect, 0, kSlideSeconds).From(above));
        slide_.OnComplete([self] {
            if (self) self->SetExitInteractable(true);
        });
    }
    if (GameSceneRoot* scene = GameSceneRoot::Instance.Get(); scene && scene->OnESCActionStack) {
        engine::Ref<ProfileViewUIController> self = this;
        scene->OnESCActionStack->push([self] { return self && self->CloseContent(); });
    }
}

bool ProfileViewUIController::CloseContent() {
    if (!GetGameObject().ActiveSelf()) return false;
    engine::RectTransform* rect = RectTransform();
    slide_.Kill();
    engine::Ref<ProfileViewUIController> self = this;
    slide_ = GetEngine().Tweens().CreateSequence();
    slide_.SetTarget(this).SetEase(engine::Ease::OutExpo);
    // Snapping to (0, 0) gives the slide out a fixed start, even when it interrupts a slide in
    // halfway.
    slide_.OnStart([self] {
        if (!self) return;
        self->SetExitInteractable(false);
        SetGameSceneFocus(true);
        if (engine::RectTransform* r = self->RectTransform()) r->SetAnchoredPosition({0, 0});
    });
    if (rect) {
        slide_.Append(engine::TweenAnchoredY(*rect, -rect->Size().Y, kSlideSeconds));
    } else {
        // Without a rectangle there is nothing to move, but the wait keeps the sequence as long,
        // so the clean-up below still comes after 0.3 s.
        slide_.AppendInterval(kSlideSeconds);
    }
    slide_.OnComplete([self] {
        if (!self) return;
        self->GetGameObject().SetActive(false);
        if (self->scroller_) self->scroller_->SetEnabled(false);
        self->List_ID.clear();
        self->List_Height.clear();
        self->shownID_ = 0;
    });
    return true;
}

int ProfileViewUIController::GetNumberOfCells(engine::ListView&) {
    return List_ID.empty() ? 1 : static_cast<int>(List_ID.size());
}

float ProfileViewUIController::GetCellViewSize(engine::ListView&, int dataIndex) {
    // try_emplace inserts 100 only when the position has no entry, so a height stored by
    // GetCellView survives.
    auto [at, added] = List_Height.try_emplace(dataIndex, UnmeasuredHeight);
    return at->second;
}

engine::ListCell* ProfileViewUIController::GetCellView(engine::ListView& list, int dataIndex, int) {
    if (!CellPrefab) return nullptr;
    auto* cell = static_cast<InformationCellView*>(list.GetCellView(*CellPrefab));
    if (!cell) return nullptr;
    // SetData replaces this with the measured height; an index outside the list leaves the cell
    // unfilled and stores 100.
    float height = UnmeasuredHeight;
    if (List_ID.empty()) {
        cell->SetData(height);
    } else if (dataIndex >= 0 && static_cast<std::size_t>(dataIndex) < List_ID.size()) {
        cell->SetData(List_ID[static_cast<std::size_t>(dataIndex)], height);
    }
    List_Height[dataIndex] = height;
    return cell;
}

void ProfileViewUIController::OnDestroy() {
    slide_.Kill();
    // Delegate and Instance are cleared only if they still point here, so a view that has taken
    // over keeps them.
    if (scroller_ && scroller_->Delegate == this) scroller_->Delegate = nullptr;
    if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace quorvel
