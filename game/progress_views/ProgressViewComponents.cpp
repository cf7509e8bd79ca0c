#include "game/progress_views/ProgressViewComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/progress_views/ChatLogViewUIController.h"
#include "game/progress_views/CheckpointButton.h"
#include "game/progress_views/ContentViewerUIController.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/progress_views/TimelineViewCell.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/progress_views/UICheckpointView.h"

namespace quorvel {

void RegisterProgressViewComponents() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Global();
    r.Register<ContentViewerUIController>("ContentViewerUIController")
        .Field("Image_Background", &ContentViewerUIController::Image_Background)
        .Field("Image_Content", &ContentViewerUIController::Image_Content)
        .Field("Button_Close_OutBound", &ContentViewerUIController::Button_Close_OutBound)
        .Field("Button_Close", &ContentViewerUIController::Button_Close)
        .Field("Button_SwitchContent", &ContentViewerUIController::Button_SwitchContent)
        .Field("Text_Content", &ContentViewerUIController::Text_Content);;
    r.Register<TimelineViewUIController>("TimelineViewUIController")
        .Base<UITabViewUIController>()
        .Field("ScrollRect", &TimelineViewUIController::ScrollRect)
        .Field("Text_Title", &TimelineViewUIController::Text_Title)
        .Field("Button_Close", &TimelineViewUIController::Button_Close)
        .Field("InitialRectSize", &TimelineViewUIController::InitialRectSize)
        .Field("TimelineViewCell", &TimelineViewUIController::TimelineViewCell)
        .Field("TimelineViewEndCell", &TimelineViewUIController::TimelineViewEndCell);
    r.Register<TimelineViewCell>("TimelineViewCell")
        .Base<engine::Button>()
        .Field("text", &TimelineViewCell::text)
        .Field("childIcon", &TimelineViewCell::childIcon)
        .Field("Unlocked", &TimelineViewCell::Unlocked)
        .Field("CurrentRoute", &TimelineViewCell::CurrentRoute)
        .Method("ShowUI", &TimelineViewCell::ShowUI);
    r.Register<TimelineContentViewUIController>("TimelineContentViewUIController")
        .Field("Text_Date", &TimelineContentViewUIController::Text_Date)
        .Field("Button_Close", &TimelineContentViewUIController::Button_Close)
        .Field("Button_ShowLog", &TimelineContentViewUIController::Button_ShowLog)
        .Field("Text_ShowLog", &TimelineContentViewUIController::Text_ShowLog)
        .Field("Button_Checkpoints", &TimelineContentViewUIController::Button_Checkpoints)
        .Field("Text_Checkpoints", &TimelineContentViewUIController::Text_Checkpoints)
        .Method("OnClick_ShowLog", &TimelineContentViewUIController::OnClick_ShowLog);
    r.Register<ChatLogViewUIController>("ChatLogViewUIController")
        .Field("Scroller", &ChatLogViewUIController::Scroller)
        .Field("Text_Title", &ChatLogViewUIController::Text_Title)
        .Field("Button_Close", &ChatLogViewUIController::Button_Close);
    r.Register<UICheckpointView>("UICheckpointView");
    r.Register<CheckpointButton>("CheckpointButton")
        .Base<engine::Button>()
        .Field("Icon", &CheckpointButton::Icon)
        .Field("Text", &CheckpointButton::Text);
}

}  // namespace quorvel
