#pragma once
// The camera that canvases render with; its background colour fills the frame before
// anything is drawn.

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera final : public Component {
public:
    Color BackgroundColor{0, 0, 0, 1};
};

}  // namespace engine
