/*
 * Turns a route id and the save's unlock state into the look of one map button. Setup decides once
 * whether the cell shows a label or an icon and whether it can be pressed, while Refresh may run
 * repeatedly to follow the current route. Both depend on the template's colours kept at the first
 * Setup, and ShowUI hands the stored ID to the content view.
 */
#include "game/progress_views/TimelineViewCell.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/state/GameData.h"
#include "game/story/StoryText.h"

namespace quorvel {

std::string TimelineViewCell::Label(std::int32_t id) {
    // Route 1023 has r = 23, so the label is "2-4".
    const std::int32_t r = Episode(id);
    return std::to_string(r / 10) + "-" + std::to_string(r % 10 + 1);
}

engine::RectTransform* TimelineViewCell::rectTransform() const { return engine::RectTransform::Of(GetGameObject()); }

void TimelineViewCell::Setup(engine::Vector2 position, std::int32_t id) {
    // Kept at the first Setup only, because Refresh overwrites Colors and a later Setup would take
    // a tinted set for the template's.
    if (!colorsKept_) {
        templateColors_ = Colors;
        colorsKept_ = true;
    }
    if (engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition(position);
    ID = id;
    const bool unlocked = GameData::GetRoute(id);
    const std::int32_t r = Episode(id);
    SetInteractable(unlocked);
    const bool showIcon = unlocked ? r <= 0 : r >= 80;
    if (text) {
        text->GetGameObject().SetActive(!showIcon);
        ApplyGlobalFont(text.Get());
        if (!showIcon) text->SetText(unlocked ? Label(id) : "???");
    }
    if (childIcon) childIcon->GetGameObject().SetActive(showIcon);
    if (!text || !childIcon) engine::Debug::LogWarning("TimelineViewCell: the template lacks its label or icon", this);
    Refresh();
}

void TimelineViewCell::Refresh() {
    // Starting from the template drops the tint of a route that is no longer current.
    engine::ColorBlock colors = colorsKept_ ? templateColors_ : Colors;
    // Being current wins over being unlocked, and the tint goes to the colour the cell's present
    // state displays.
    if (ID == GameData::Data_RouteID()) {
        (IsInteractable() ? colors.Normal : colors.Disabled) = CurrentRoute;
    } else if (GameData::GetRoute(ID)) {
        colors.Normal = Unlocked;
    }
    Colors = colors;
    ApplyState(true);
}

void TimelineViewCell::ShowUI() {
    if (TimelineContentViewUIController* content = TimelineContentViewUIController::Instance.Get()) {
        content->ShowContent(ID);
    } else {
        engine::Debug::LogWarning("TimelineViewCell: no route content view to open", this);
    }
}

}  // namespace quorvel
