#pragma once
// The engine's start-up splash: a full-screen backdrop with an optional logo, shown over
// everything for Duration seconds of real time once begun (the logo fades in and out).
// It draws itself every frame while it runs.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Picture.h"
#include "engine/ui/ScreenOverlay.h"

namespace engine {

class SplashScreen final : public Component, public ScreenOverlay {
public:
    float Duration = 2;
    Color Background{0.08f, 0.08f, 0.1f, 1};
    // Drawn centred; the picture "Splash/Logo" when none is set.
    std::shared_ptr<const Picture> Logo;
    // The logo's larger side as a fraction of the screen's shorter side, so that it
    // takes the same share of any window; 0 draws it at its size in pixels.
    float LogoSize = 0;

    // Starts showing the splash.
    void Begin();
    // Begun, and its time is over.
    bool IsFinished() const { return begun_ && elapsed_ >= Duration; }
    // Kept for loops that draw the splash each frame; drawing happens in every frame anyway.
    void Draw() const {}

    void Update() override;
    void OnDisable() override;
    void DrawOverlay(DrawList& list, Vector2 screenSize) const override;

private:
    bool begun_ = false;
    float elapsed_ = 0;
};

}  // namespace engine
