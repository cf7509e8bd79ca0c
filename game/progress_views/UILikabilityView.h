#pragma once
// A reliability bar with its label: the profile's and every follower cell's.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/UIStackView.h"

namespace quorvel {

class UILikabilityView : public UIStackView {
public:
    // Expected to range over 0 to 100.
    engine::Ref<engine::Slider> Slider_Likability;
    engine::Ref<engine::Text> Text_Likability;

    // Hides the bar (a character without reliability).
    void Setup();
    // Shows the bar at value with the label value_str.
    void Setup(float value, const std::string& value_str);
};

}  // namespace quorvel
