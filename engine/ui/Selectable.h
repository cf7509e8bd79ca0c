#pragma once
// The base of the interactive controls: an interactable flag and a target graphic
// tinted by the control's state (normal, highlighted under the pointer, pressed,
// disabled), cross-fading over FadeDuration seconds.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color Normal{1, 1, 1, 1};
    Color Highlighted{0.961f, 0.961f, 0.961f, 1};
    Color Pressed{0.784f, 0.784f, 0.784f, 1};
    Color Disabled{0.784f, 0.784f, 0.784f, 128.f / 255.f};
    float ColorMultiplier = 1;
    double FadeDuration = 0.1;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    // Whether it reacts; a change cross-fades the tint.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The graphic tinted by the state; the first graphic on the object when unset.
    Ref<Graphic> TargetGraphic;
    ColorBlock Colors;

    // The state shown now.
    SelectionState State() const;
    // Interactable, active and enabled.
    bool IsInteractableNow() const { return interactable_ && IsActiveAndEnabled(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    Selectable() = default;
    // Tints the target graphic for the current state, at once or cross-fading.
    void ApplyState(bool instant);

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
