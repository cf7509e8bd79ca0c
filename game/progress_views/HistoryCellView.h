#pragma once
// The lines of the history window's two-column grid: a line holds two entries, each a
// history entry or an achievement. A locked entry shows "???", no picture, and cannot
// be opened; an unlocked one shows its title and thumbnail and opens its picture in the
// picture viewer.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/Text.h"
#include "game/core/UIController.h"
#include "game/progress_views/ContentType.h"
#include "game/tables/Achievements.h"
#include "game/tables/History.h"

namespace quorvel {

class HistoryRowCellView : public UIController {
public:
    engine::Ref<engine::Image> Image_Thumbnail;
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Button> Button_ShowContent;

    // Shows the entry, or hides the row when there is none. Unlocked: title = text Num,
    // the thumbnail of SourceList[Image_Code] stretched to its frame, pressable.
    // Locked: "???", no thumbnail, not pressable.
    void SetData(const History* record);
    // As above; an achievement's thumbnail keeps its picture's aspect ratio.
    void SetData(const Achievements* record);
    // Opens the entry held in the picture viewer (the press action of Button_ShowContent).
    void ShowOverlay();

    const std::optional<History>& HistoryShown() const { return Data_History; }
    const std::optional<Achievements>& AchievementShown() const { return Data_Achievement; }

private:
    // Shows or hides the row; true when there is an entry to fill it with.
    bool ShowRow(bool has);
    void Fill(bool unlocked, std::int32_t title, std::int32_t picture, bool keepAspect);

    std::optional<History> Data_History;
    std::optional<Achievements> Data_Achievement;
};

class HistoryCellView : public engine::ListCell {
public:
    // The entries of the line, left to right.
    std::vector<engine::Ref<HistoryRowCellView>> RowCellView;

    // Fills row i with the record at position startIndex + i of the chosen table (in
    // file order), or none past its end. Nothing for NONE.
    void SetData(ContentType currentShowingContent, int startIndex);
};

}  // namespace quorvel
