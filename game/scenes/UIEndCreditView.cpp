/*
 * Builds the credits roll when the view wakes and reports its end. Each credit record picks a cell
 * template, which is cloned under the roll, placed below the previous line and filled by its key.
 * The finished height is set on the roll, and the animation's end event later runs the callback
 * supplied from outside.
 */
#include "game/scenes/UIEndCreditView.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Clone.h"
#include "game/scenes/CreditViewUIController.h"
#include "game/tables/Table.h"

namespace quorvel {

void UIEndCreditView::Awake() {
    engine::RectTransform* roll = RectTransform_Roll.Get();
    if (!roll) {
        engine::Debug::LogError("UIEndCreditView: the template has no roll", this);
        return;
    }
    std::vector<engine::Ref<CreditCell>> templates = CreditViewUIController::LoadCellTemplates(GetEngine());
    const auto count = static_cast<std::int32_t>(Table::Credit.Count());
    float top = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        // Looks up by key, so the records are expected to be numbered from 0 without gaps.
        const Credit* found = Table::Credit.Find(i);
        if (!found) {
            engine::Debug::LogError(engine::Str("UIEndCreditView: no credit line ", i), this);
            continue;
        }
        const Credit& line = *found;
        if (line.Type_Node < 0 || static_cast<std::size_t>(line.Type_Node) >= templates.size() ||
            !templates[static_cast<std::size_t>(line.Type_Node)]) {
            engine::Debug::LogError(engine::Str("UIEndCreditView: line ", i, " names cell template ", line.Type_Node),
                                    this);
            continue;
        }
        const CreditCell& source = *templates[static_cast<std::size_t>(line.Type_Node)];
        engine::GameObject* copy = engine::CloneTree(source.GetGameObject(), &roll->GetGameObject());
        if (!copy) continue;
        copy->SetActive(true);
        if (engine::RectTransform* rect = engine::RectTransform::Of(*copy)) {
            // Anchored along the roll's top edge with a width delta of 0, the line spans the full
            // width. The pivot at its top makes -top the line's upper edge: the third line made
            // sits at -240.
            rect->SetAnchors({0, 1}, {1, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetSizeDelta({0, LineHeight});
            rect->SetAnchoredPosition({0, -top});
        }
        if (CreditCell* cell = copy->GetComponent<CreditCell>()) cell->SetData(i);
        // Reached only for a line that was made, so a skipped record leaves no gap.
        top += LineHeight;
    }
    // Three lines made give a height of 360; the width delta stays as the template has it.
    roll->SetSizeDelta({roll->SizeDelta().X, top});
}

void UIEndCreditView::OnAnimationEnd() {
    if (EnableContinueButton) {
        EnableContinueButton();
    } else {
        engine::Debug::LogWarning("UIEndCreditView: the roll ended with nobody to tell", this);
    }
}

}  // namespace quorvel
