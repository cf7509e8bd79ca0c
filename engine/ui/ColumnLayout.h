#pragma once
// Two rules that keep a layout made for a phone sensible in a wide window.
//
// WidthLimit keeps a rectangle stretched across its parent at most MaxWidth wide,
// centred: a column of text stays readable instead of running from edge to edge.
//
// FillParentWidth scales a rectangle of a fixed size (a map in a scroll view) up, never
// down, by the same factor on both axes, so that it is at least as wide as its parent.

#include "engine/core/Component.h"

namespace engine {

class WidthLimit final : public Component {
public:
    // Layout units; 0 leaves the rectangle as its anchors make it.
    float MaxWidth = 0;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

class FillParentWidth final : public Component {
public:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace engine
