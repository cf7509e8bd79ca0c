#pragma once
// The timeline map: the story's routes as cells (TimelineViewCell) on a map picture
// larger than the screen, scrolled and dragged in a scroll rect. The cells' positions
// come from the layout asset "Data/TimelineUIInfo" (TimelineLayout.h): an entry whose
// id ends in 001 to 069 gets an ordinary cell, any other (x000, x070 and up, negative
// ids) an end cell. A layout that is missing or not JSON is logged and leaves the map
// without cells.
//
// The same view serves twice: the game scene's timeline tab, recoloured on the next
// enabling after the current route changed or a route was unlocked (NeedUpdate, set
// through GameData::Hooks), and the lobby's window, opened with ShowWindow and closed
// by its close button or the back key.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UITabViewUIController.h"
#include "game/progress_views/TimelineLayout.h"

namespace quorvel {

class TimelineViewCell;

class TimelineViewUIController : public UITabViewUIController {
public:
    using SaveFormat = TimelineLayout;
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_Timeline";
    static constexpr const char* LayoutPath = "Data/TimelineUIInfo";
    static constexpr const char* MapTemplatePath = "Prefabs/Compassmap";

    // The live map view; set by Setup.
    static inline engine::Ref<TimelineViewUIController> Instance;

    engine::Ref<engine::ScrollRect> ScrollRect;
    // The window's title and close button; the tab has neither.
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Button> Button_Close;
    // The size of the scroll content, which the layout's positions are given in.
    engine::Vector2 InitialRectSize{2400, 2000};
    // Resource paths of the ordinary and the end cell templates.
    std::string TimelineViewCell;
    std::string TimelineViewEndCell;
    // Every cell made, in layout order.
    std::vector<engine::Ref<quorvel::TimelineViewCell>> TimelineViewCells;
    // The next OnComponentEnable recolours every cell.
    bool NeedUpdate = false;

    // Whether an id gets the end cell template.
    static bool IsEndCell(std::int32_t id);

    // Becomes Instance (and the target of GameData's route hooks), sizes the content,
    // makes the map picture and the cells, scrolls to the left edge at mid height and
    // hides the view.
    void Setup() override;
    void OnComponentDisable() override;
    // Shows the view; recolours the cells when NeedUpdate is set, and clears it.
    void OnComponentEnable() override;
    // Opens the window: scale from 0 to 1 over 0.3 s (OutExpo); in the lobby its close
    // is pushed on the back-key stack. Nothing while it is open.
    void ShowWindow();
    // Closes the window: scale to 0 over 0.3 s (InExpo), then hidden. False when it was
    // not open (or is already closing).
    bool CloseWindow();

private:
    void MakeCells();
    // Completes and drops the window's running open or close.
    void FinishWindowTween();

    engine::Tween windowTween_;
    bool closing_ = false;
};

}  // namespace quorvel
