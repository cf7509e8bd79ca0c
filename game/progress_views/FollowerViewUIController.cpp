/*
 * Feeds the follower list as its delegate: the list asks for the number of cells, their heights
 * and then each cell, which is taken from Prefab and filled from the character table. Setup has to
 * come first, since it connects the delegate and loads the template that the reload in
 * OnComponentEnable depends on.
 */
#include "game/progress_views/FollowerViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/progress_views/ListedPicture.h"
#include "game/tables/Table.h"

namespace quorvel {

void FollowerViewUIController::Setup() {
    UITabViewUIController::Setup();
    Instance = this;
    Scroller = GetGameObject().GetComponent<engine::ListView>();
    if (Scroller) {
        Scroller->Delegate = this;
    } else {
        engine::Debug::LogError("FollowerViewUIController: the tab has no list on its object", this);
    }
    Prefab = LoadCellTemplate<FollowerCellView>(GetEngine(), CellTemplatePath);
    if (Prefab) {
        // The font goes on the template before the list copies it.
        Prefab->Setup();
    } else {
        engine::Debug::LogError("FollowerViewUIController: no follower cell template", this);
    }
    // This tab's own hiding, whatever a derived tab adds to it.
    FollowerViewUIController::OnComponentDisable();
}

void FollowerViewUIController::OnComponentEnable() {
    GetGameObject().SetActive(true);
    // The object is activated and the list enabled before the reload, so the list is live when it
    // asks for its cells.
    if (Scroller) {
        Scroller->SetEnabled(true);
        Scroller->ReloadData(0);
    }
}

void FollowerViewUIController::OnComponentDisable() {
    if (Scroller) Scroller->SetEnabled(false);
    GetGameObject().SetActive(false);
}

int FollowerViewUIController::GetNumberOfCells(engine::ListView&) { return static_cast<int>(Table::Characters.Count()); }

float FollowerViewUIController::GetCellViewSize(engine::ListView&, int dataIndex) {
    return dataIndex == 0 ? FirstCellSize : CellSize;
}

engine::ListCell* FollowerViewUIController::GetCellView(engine::ListView& list, int dataIndex, int) {
    // Without a template the list gets no cell, though the count still covers every character.
    if (!Prefab) return nullptr;
    auto* cell = static_cast<FollowerCellView*>(list.GetCellView(*Prefab));
    if (!cell) return nullptr;
    cellView = cell;
    // The character at that place of the table: the same as dataIndex + 1 while the ids
    // run from 1 without gaps, and still the right one where they do not.
    const std::size_t position = static_cast<std::size_t>(dataIndex);
    // With ids 1, 2 and 4, dataIndex 2 gives character 4, where dataIndex + 1 would give 3. An
    // index outside the table falls back to dataIndex + 1.
    cell->SetData(position < Table::Characters.Count() ? Table::Characters.At(position).Num : dataIndex + 1);
    return cell;
}

void FollowerViewUIController::OnDestroy() {
    // Only this tab's own links are cleared, so a successor that has already taken the list or
    // Instance keeps them.
    if (Scroller && Scroller->Delegate == this) Scroller->Delegate = nullptr;
    if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace quorvel
