#pragma once
// The game scene's follower tab: every character of the character table, in id order,
// as a scrolled column of cells (the first, the player's, taller). The cells are filled
// again each time the tab is shown, so unlocks and reliability changes since the last
// showing appear.

#include "engine/core/Object.h"
#include "engine/ui/ListView.h"
#include "game/core/UITabViewUIController.h"
#include "game/progress_views/FollowerCellView.h"

namespace quorvel {

class FollowerViewUIController : public UITabViewUIController, public engine::IListViewDelegate {
public:
    static constexpr const char* CellTemplatePath = "Prefabs/FollowerCellView";
    static constexpr float FirstCellSize = 460;
    static constexpr float CellSize = 350;

    // The live tab of the current game scene; empty outside it.
    static inline engine::Ref<FollowerViewUIController> Instance;

    engine::Ref<engine::ListView> Scroller;
    engine::Ref<FollowerCellView> Prefab;

    // Becomes Instance, takes the list on the tab's own object (this tab its delegate)
    // and the cell template (with the global font), then hides itself.
    void Setup() override;
    // Shows the tab and refills the list from its start.
    void OnComponentEnable() override;
    // Disables the list and hides the tab.
    void OnComponentDisable() override;

    // One cell per character.
    int GetNumberOfCells(engine::ListView& list) override;
    // 460 for the first, 350 for every other.
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    // The cell of the character at position dataIndex of the table (character
    // dataIndex + 1 when the ids have no gaps).
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    void OnDestroy() override;

private:
    engine::Ref<FollowerCellView> cellView;
};

}  // namespace quorvel
