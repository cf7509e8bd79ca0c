#pragma once
// Clips everything below its object to its rectangle (a scroll view's viewport). With
// ShowMaskGraphic off, the graphic on the same object is not drawn but still clips and
// still takes the pointer.

#include "engine/core/Component.h"

namespace engine {

class Mask final : public Component {
public:
    bool ShowMaskGraphic = true;
};

}  // namespace engine
