/*
 * Runs a timed splash as a screen overlay. Begin registers it and resets the clock, Update
 * advances the clock and unregisters it once the time is up, and DrawOverlay derives the logo's
 * opacity from the same clock.
 */
#include "engine/ui/SplashScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/scene/Assets.h"
#include "engine/ui/UISystem.h"

namespace engine {

void SplashScreen::Begin() {
    // The picture is located before it is loaded; with none found, Logo stays unset and just the
    // backdrop is drawn.
    if (!Logo && Resources::Locate("Splash/Logo", {".png"})) Logo = LoadPicture("Splash/Logo");
    begun_ = true;
    elapsed_ = 0;
    UISystem::Of(GetEngine()).AddOverlay(this);
}

void SplashScreen::Update() {
    if (!begun_ || IsFinished()) return;
    GetEngine().WantFrame();
    elapsed_ += static_cast<float>(GetEngine().GetTime().UnscaledDeltaTime);
    // Checking again after adding the time removes the overlay in the very update that ends it;
    // later updates return early.
    if (IsFinished()) UISystem::Of(GetEngine()).RemoveOverlay(this);
}

void SplashScreen::OnDisable() { UISystem::Of(GetEngine()).RemoveOverlay(this); }

void SplashScreen::DrawOverlay(DrawList& list, Vector2 screenSize) const {
    if (!begun_ || IsFinished()) return;
    Rect screen{0, 0, screenSize.X, screenSize.Y};
    DrawCommand backdrop;
    backdrop.Kind = DrawKind::Solid;
    backdrop.Destination = backdrop.Clip = screen;
    backdrop.Tint = Background;
    list.Add(backdrop);
    if (!Logo || Logo->IsEmpty()) return;
    // A fifth of the time fading in, a fifth fading out.
    float t = Duration > 0 ? elapsed_ / Duration : 1;
    // With a Duration of 2, the logo is at half opacity after 0.2 s and full from 0.4 to 1.6 s.
    float alpha = std::clamp(std::min(t, 1 - t) * 5, 0.f, 1.f);
    DrawCommand logo;
    logo.Kind = DrawKind::Picture;
    logo.Texture = Logo;
    logo.Source = {0, 0, static_cast<float>(Logo->Width), static_cast<float>(Logo->Height)};
    float scale = 1;
    if (LogoSize > 0) {
        // A LogoSize of 0.5 on a 1920 by 1080 screen scales a 400 by 200 logo by 1.35, to 540 by
        // 270.
        scale = LogoSize * std::min(screenSize.X, screenSize.Y) / std::max(logo.Source.Width, logo.Source.Height);
    }
    const float width = logo.Source.Width * scale, height = logo.Source.Height * scale;
    logo.Destination = {(screenSize.X - width) / 2, (screenSize.Y - height) / 2, width, height};
    logo.Clip = screen;
    logo.Tint = {1, 1, 1, alpha};
    list.Add(logo);
}

}  // namespace engine
