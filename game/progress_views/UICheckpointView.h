#pragma once
// The lobby's checkpoint panel: three quick starts under the title, shown once the game
// has been completed, fixed to checkpoints 1180, 1280 and 1380 on routes 1010, 1011 and
// 1013. Each asks for confirmation and restarts there behind a GreyscaleAverage fade;
// a button whose route is still locked works too, only its icon is hidden.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/core/UIStackView.h"

namespace quorvel {

class CheckpointButton;

class UICheckpointView : public UIStackView {
public:
    struct QuickStart {
        // The routes whose unlocking shows the icon.
        std::vector<std::int32_t> IconRoutes;
        std::int32_t LabelText;
        std::int32_t Checkpoint;
        std::int32_t Route;
    };
    static const std::array<QuickStart, 3>& QuickStarts();

    // The move-in of the three buttons, built by Setup (unset before the game was
    // completed, so that it adds nothing to the lobby's opening).
    engine::Sequence ANIM_MOVEIN;

    // Before the game was completed: hides the buttons. Otherwise sets them up and
    // builds ANIM_MOVEIN (all three rise by 200 in 0.5 s). Returns itself.
    UICheckpointView* Setup();
    // The buttons found below the panel, in hierarchy order.
    const std::vector<engine::Ref<CheckpointButton>>& Buttons() const { return buttons_; }

private:
    void AskToRestart(const QuickStart& start);

    std::vector<engine::Ref<CheckpointButton>> buttons_;
};

}  // namespace quorvel
