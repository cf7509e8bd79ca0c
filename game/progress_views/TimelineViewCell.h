#pragma once
// One route on the timeline map: a button labelled with the route's chapter and episode
// ("1-1" for route x010, "1-10" for x019) when the route is unlocked, "???" when it is
// not, or an icon (an unlocked route whose id is a multiple of 1000, a locked one whose
// last three digits are 80 or more). The current route's cell takes the CurrentRoute
// colour, other unlocked cells the Unlocked colour; locked cells cannot be pressed.
// A press opens the route's content view (ShowUI, bound in the cell's template).

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
class RectTransform;
}

namespace quorvel {

class TimelineViewCell : public engine::Button {
public:
    std::int32_t ID = 0;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Graphic> childIcon;
    engine::Color Unlocked{1, 1, 1, 1};
    engine::Color CurrentRoute{1, 1, 1, 1};

    // The last three digits of a route id, with the id's sign (truncating remainder).
    static std::int32_t Episode(std::int32_t id) { return id % 1000; }
    // The label of an unlocked route with Episode r > 0: "{r / 10}-{r % 10 + 1}".
    static std::string Label(std::int32_t id);

    engine::RectTransform* rectTransform() const;
    // Places the cell, stores the route and fixes its interactability, label and icon
    // for the life of the view; then Refresh.
    void Setup(engine::Vector2 position, std::int32_t id);
    // Recolours the cell from its template's colours for the current route.
    void Refresh();
    // Opens the route's content view (TimelineContentViewUIController::ShowContent).
    void ShowUI();

private:
    engine::ColorBlock templateColors_;
    bool colorsKept_ = false;
};

}  // namespace quorvel
