#pragma once
// The content view of one route of the timeline, opened from the route's cell in the
// lobby or the game scene: the route's chapter, a button with the route's title that
// opens its chat log (disabled when the route has none), and one button per checkpoint
// of the route. A checkpoint asks for confirmation in a two-button popup and then
// restarts the story there (CheckpointRestart), behind a LightOrDark fade.
//
// Locked routes are refused: the view does not open for them.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UIController.h"

namespace quorvel {

class TimelineContentViewUIController : public UIController {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_TimelineContent";

    // The live content view; set by Setup.
    static inline engine::Ref<TimelineContentViewUIController> Instance;

    // The route shown.
    std::int32_t ID = 0;
    engine::Ref<engine::Text> Text_Date;
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Button> Button_ShowLog;
    engine::Ref<engine::Text> Text_ShowLog;
    std::vector<engine::Ref<engine::Button>> Button_Checkpoints;
    std::vector<engine::Ref<engine::Text>> Text_Checkpoints;

    // Becomes Instance, wires the buttons, gives every label the global font and the
    // two captions (texts 63 and 65 on the second and fourth label), hides the view.
    void Setup();
    // Opens the view for an unlocked route; nothing while it is open. In the game scene
    // it takes the focus; in the lobby or the game scene its close goes on the back-key
    // stack.
    void ShowContent(std::int32_t id);
    // Opens the route's chat log.
    void OnClick_ShowLog();
    // Asks to restart from the route's checkpoint at index (0-based); in the lobby and
    // the game scene only.
    void OnClick_Checkpoint(int index);
    // Closes the view (giving the game scene its focus back); false when it was not open.
    bool OnClick_Close();
    // The checkpoint ids of the route, or none (logged) when the route table lacks it.
    static std::vector<std::int32_t> CheckpointsOf(std::int32_t route);
};

}  // namespace quorvel
