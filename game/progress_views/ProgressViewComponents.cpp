/*
 * Enters the component types of the picture viewer, timeline, chat log, checkpoint, history,
 * profile and follower views in the engine's global component registry. Each registration pairs a
 * type with a name, then chains its base type, its fields as member pointers and, for a few types,
 * a method. RegisterProgressViewComponents is the way in: it registers the timeline side and
 * passes the same registry to RegisterCollectionComponents for the rest. The compiler checks the
 * member pointers but not the strings beside them, so a renamed member needs its string looked at
 * by hand.
 */
#include "game/progress_views/ProgressViewComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/progress_views/ChatLogViewUIController.h"
#include "game/progress_views/CheckpointButton.h"
#include "game/progress_views/ContentViewerUIController.h"
#include "game/progress_views/FollowerViewUIController.h"
#include "game/progress_views/HistoryViewUIController.h"
#include "game/progress_views/ProfileViewUIController.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/progress_views/TimelineViewCell.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/progress_views/UIButtonView.h"
#include "game/progress_views/UICheckpointView.h"

namespace quorvel {
namespace {

// The lobby's collections, the profiles and the follower tab.
void RegisterCollectionComponents(engine::ComponentRegistry& r) {
    // The string repeats the member's exact spelling here and in the registrations below,
    // including case.
    r.Register<HistoryRowCellView>("HistoryRowCellView")
        .Field("Image_Thumbnail", &HistoryRowCellView::Image_Thumbnail)
        .Field("Text_Title", &HistoryRowCellView::Text_Title)
        .Field("Button_ShowContent", &HistoryRowCellView::Button_ShowContent)
        .Method("ShowOverlay", &HistoryRowCellView::ShowOverlay);
    // Base names the parent type explicitly, since a member pointer list says nothing of
    // inheritance.
    r.Register<HistoryCellView>("HistoryCellView").Base<engine::ListCell>().Field("RowCellView", &HistoryCellView::RowCellView);
    r.Register<HistoryViewUIController>("HistoryViewUIController")
        .Field("Text_TopPannelText", &HistoryViewUIController::Text_TopPannelText)
        .Field("Button_Close", &HistoryViewUIController::Button_Close);
    // ProfileViewUIController reaches this through StackView_Likability: it sets the font on
    // Text_Likability and passes the value and its text to Setup.
    r.Register<UILikabilityView>("UILikabilityView")
        .Field("Slider_Likability", &UILikabilityView::Slider_Likability)
        .Field("Text_Likability", &UILikabilityView::Text_Likability);
    // The profile view closes through this Button_Exit; when it is absent,
    // ProfileViewUIController::Setup logs an error and adds no listener.
    r.Register<UITitleBarView>("UITitleBarView")
        .Field("Button_Exit", &UITitleBarView::Button_Exit)
        .Field("Text_Title", &UITitleBarView::Text_Title);
    // The profile's list cell. ProfileViewUIController::GetCellView casts what the list returns to
    // this type, so it has to remain a ListCell.
    r.Register<InformationCellView>("InformationCellView")
        .Base<engine::ListCell>()
        .Field("RectTransform_Cell", &InformationCellView::RectTransform_Cell)
        .Field("Image_Node", &InformationCellView::Image_Node)
        .Field("Image_QuestIcon", &InformationCellView::Image_QuestIcon)
        .Field("Text_InformationText", &InformationCellView::Text_InformationText)
        .Field("NodeSprite", &InformationCellView::NodeSprite);
    // Only the four public references are registered. The list and the cell template are private
    // and found by Setup, the one among the children and the other at CellTemplatePath, while the
    // ids and heights are filled by ShowContent and the delegate methods.
    r.Register<ProfileViewUIController>("ProfileViewUIController")
        .Field("StackView_TitleBar", &ProfileViewUIController::StackView_TitleBar)
        .Field("Image_WallImage", &ProfileViewUIController::Image_WallImage)
        .Field("Image_Thumbnail", &ProfileViewUIController::Image_Thumbnail)
        .Field("StackView_Likability", &ProfileViewUIController::StackView_Likability);
    r.Register<FollowerCellView>("FollowerCellView")
        .Base<engine::ListCell>()
        .Field("StackView_Likability", &FollowerCellView::StackView_Likability)
        .Field("Image_Thumbnail", &FollowerCellView::Image_Thumbnail)
        .Field("Text_Name", &FollowerCellView::Text_Name)
        .Field("Image_Guideline", &FollowerCellView::Image_Guideline)
        .Field("Text_Follower", &FollowerCellView::Text_Follower)
        .Field("Button_ShowContent", &FollowerCellView::Button_ShowContent);
    // Adds no fields of its own, only the link to its base.
    r.Register<FollowerViewUIController>("FollowerViewUIController").Base<UITabViewUIController>();
}

}  // namespace

// The registry is global and no engine is passed in, so the registrations belong to no single
// engine or scene.
void RegisterProgressViewComponents() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Global();
    r.Register<UIButtonView>("UIButtonView");
    r.Register<ContentViewerUIController>("ContentViewerUIController")
        .Field("Image_Background", &ContentViewerUIController::Image_Background)
        .Field("Image_Content", &ContentViewerUIController::Image_Content)
        .Field("Button_Close_OutBound", &ContentViewerUIController::Button_Close_OutBound)
        .Field("Button_Close", &ContentViewerUIController::Button_Close)
        .Field("Button_SwitchContent", &ContentViewerUIController::Button_SwitchContent)
        .Field("Text_Content", &ContentViewerUIController::Text_Content);
    // The field "TimelineViewCell" is a member of this controller; the type of the same name is
    // registered separately below, so changing one of the two strings must not change the other.
    r.Register<TimelineViewUIController>("TimelineViewUIController")
        .Base<UITabViewUIController>()
        .Field("ScrollRect", &TimelineViewUIController::ScrollRect)
        .Field("Text_Title", &TimelineViewUIController::Text_Title)
        .Field("Button_Close", &TimelineViewUIController::Button_Close)
        .Field("InitialRectSize", &TimelineViewUIController::InitialRectSize)
        .Field("TimelineViewCell", &TimelineViewUIController::TimelineViewCell)
        .Field("TimelineViewEndCell", &TimelineViewUIController::TimelineViewEndCell);
    // The fields "text" and "childIcon" start in lower case, as the members do, unlike the other
    // fields here.
    r.Register<TimelineViewCell>("TimelineViewCell")
        .Base<engine::Button>()
        .Field("text", &TimelineViewCell::text)
        .Field("childIcon", &TimelineViewCell::childIcon)
        .Field("Unlocked", &TimelineViewCell::Unlocked)
        .Field("CurrentRoute", &TimelineViewCell::CurrentRoute)
        .Method("ShowUI", &TimelineViewCell::ShowUI);
    // Button_Checkpoints and Text_Checkpoints are vectors paired by index: entry 2 of one belongs
    // with entry 2 of the other, and Setup logs an error when their sizes differ. ID is left out
    // because ShowContent sets it each time the view opens.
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
    // "Text" is a member of CheckpointButton, not the engine's Text type.
    r.Register<CheckpointButton>("CheckpointButton")
        .Base<engine::Button>()
        .Field("Icon", &CheckpointButton::Icon)
        .Field("Text", &CheckpointButton::Text);
    // Goes last and uses the same registry, so this one call covers both groups.
    RegisterCollectionComponents(r);
}

}  // namespace quorvel
