/*
 * Fills the two-column lines of the collections grid. HistoryCellView turns a line's start index
 * into one record per row, and each row keeps a copy of its record, shows it according to its
 * unlock state and passes that copy to the picture viewer when pressed. A row holds a history
 * entry or an achievement, never both, which is how ShowOverlay knows what to open.
 */
#include "game/progress_views/HistoryCellView.h"

#include "engine/core/GameObject.h"
#include "game/progress_views/ContentViewerUIController.h"
#include "game/progress_views/ListedPicture.h"
#include "game/state/GameData.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

// Bounds-checked lookup by position rather than by id. In a table of 5 records, position 4 gives
// the last one and position 5 gives nullptr, which hides the second row of the last line.
template <class Record>
const Record* At(const TableDictionary<Record>& table, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= table.Count()) return nullptr;
    return &table.At(static_cast<std::size_t>(position));
}

}  // namespace

bool HistoryRowCellView::ShowRow(bool has) {
    GetGameObject().SetActive(has);
    if (!has) {
        // A hidden row drops its record, so ShowOverlay has nothing stale to open.
        Data_History.reset();
        Data_Achievement.reset();
    }
    return has;
}

void HistoryRowCellView::Fill(bool unlocked, std::int32_t title, std::int32_t picture, bool keepAspect) {
    if (Text_Title) Text_Title->SetText(unlocked ? StoryText(title) : "???");
    if (Image_Thumbnail) {
        Image_Thumbnail->GetGameObject().SetActive(unlocked);
        Image_Thumbnail->PreserveAspect = keepAspect;
        // The sprite is looked up only for an unlocked entry; a locked one clears what the row
        // showed before.
        Image_Thumbnail->SetSprite(unlocked ? ListedPicture(picture) : nullptr);
    }
    if (Button_ShowContent) {
        Button_ShowContent->SetInteractable(unlocked);
        // The copies of the template share no listeners, so each row binds its own.
        Button_ShowContent->OnClick.RemoveAllListeners();
        // The listener holds a Ref and tests it when pressed, so it does not call into a row that
        // is gone.
        engine::Ref<HistoryRowCellView> self = this;
        Button_ShowContent->OnClick.AddListener([self] {
            if (self) self->ShowOverlay();
        });
    }
}

void HistoryRowCellView::SetData(const History* record) {
    if (!ShowRow(record != nullptr)) return;
    Data_History = *record;
    // The other kind is reset because ShowOverlay tests the history entry first and would open an
    // old one.
    Data_Achievement.reset();
    Fill(GameData::GetHistory(record->Num), record->Num, record->Image_Code, false);
}

void HistoryRowCellView::SetData(const Achievements* record) {
    if (!ShowRow(record != nullptr)) return;
    Data_Achievement = *record;
    Data_History.reset();
    Fill(GameData::GetAchievement(record->Num), record->Num, record->Image_Code, true);
}

void HistoryRowCellView::ShowOverlay() {
    ContentViewerUIController* viewer = ContentViewerUIController::Instance.Get();
    if (!viewer) return;
    if (Data_History) {
        viewer->ShowImage(*Data_History);
    } else if (Data_Achievement) {
        viewer->ShowImage(*Data_Achievement);
    }
}

void HistoryCellView::SetData(ContentType currentShowingContent, int startIndex) {
    if (currentShowingContent == ContentType::NONE) return;
    for (std::size_t i = 0; i < RowCellView.size(); ++i) {
        HistoryRowCellView* row = RowCellView[i].Get();
        if (!row) continue;
        const int position = startIndex + static_cast<int>(i);
        if (currentShowingContent == ContentType::HISTORY) {
            row->SetData(At(Table::History, position));
        } else {
            row->SetData(At(Table::Achievements, position));
        }
    }
}

}  // namespace quorvel
