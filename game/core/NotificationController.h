#pragma once
// The banner that slides down from the top of the screen to announce a reliability
// change, a death, an ending or an unlocked achievement. Notifications are queued and
// shown one at a time: each slides in over 0.5 s, stays until its display time (3 s,
// 10 s for a death or an ending, counted from the start of the slide) is over and
// slides away over 0.5 s; the close button dismisses it early in 0.3 s. It lives on its
// own root canvas, made by the application root, and survives scene loads.
//
// A window's title and close button are never hidden: parts marked KeepsClearOfBanner
// (while they are shown) push the banner down below them, at once when a window opens
// under a banner already shown.

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/eNotificationType.h"

namespace engine {
class RectTransform;
class Image;
class Text;
class Button;
}  // namespace engine

namespace quorvel {

class NotificationController final : public engine::Component {
public:
    // The template the application root creates the banner from.
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_Notification";

    // The one live controller; empty until Setup, and once it is destroyed.
    static inline engine::Ref<NotificationController> Instance;

    // Waiting notifications: [type], or [0, character id, change] for a reliability change.
    std::deque<std::vector<std::int32_t>> Queue_Notification;
    // The banner: anchored y 0 shows it, its own height hides it above the top edge.
    engine::Ref<engine::RectTransform> RectTransform_Notification;
    engine::Ref<engine::Image> Image_Thumbnail;
    // Rich text with colour tags.
    engine::Ref<engine::Text> Text_Content;
    engine::Ref<engine::Button> Button_Close;
    // The notification routine now on screen; empty when none is.
    engine::RoutineHandle currentProcess;

    // Makes this the live controller and resets it, unless a live one exists already
    // (then nothing happens). Its object becomes a root that survives scene loads (a
    // canvas covers the screen only as a root), wherever it was created. Also routes
    // the progress store's reliability and achievement announcements to Append.
    void Setup();
    // Resets the controller: drops the queue and whatever is on screen, hides the
    // banner, wires the close button to Close and gives the text the global font.
    void SetupUI();
    // Queues a notification and shows it as soon as the banner is free. A reliability
    // change (STATCHANGED) with a zero character id or change is dropped.
    void Append(eNotificationType type, std::int32_t id, std::int32_t value);
    // Starts the next queued notification unless one is on screen.
    void Show();
    // Dismisses the banner on screen: slides it away over 0.3 s, then shows the next.
    // Nothing when no banner is shown.
    void Close();
    // Seeds the choice among a death's or an ending's alternative texts.
    void SeedRandom(std::uint32_t seed) { random_.seed(seed); }

    // The progress store's announcements, routed to the live controller (if any).
    static void RouteGameDataHooks();

    // The parts the banner keeps clear of while they are shown (see KeepsClearOfBanner).
    static void KeepClear(engine::RectTransform& part);
    static void StopKeepingClear(engine::RectTransform& part);
    // The banner's anchored y while shown: 0 at the top of the screen, lower by as much
    // as it takes to clear every shown part it would cover there.
    float ShownY() const;

    // Follows a window opened or closed under the banner while it is shown.
    void LateUpdate() override;

private:
    // Shows one notification (param as queued) and slides it away afterwards.
    engine::Routine Notify(std::vector<std::int32_t> param);
    // Fills the picture and text for param; returns the display time in seconds.
    double Fill(const std::vector<std::int32_t>& param);
    float BannerHeight() const;
    void SetBannerActive(bool active);
    void SetCloseInteractable(bool interactable);

    // The slide in or out of the notification on screen, and Close's slide.
    engine::Tween slide_;
    engine::Tween closing_;
    std::mt19937 random_{std::random_device{}()};
};

// Marks a window's part (its title, its close button) that a notification banner must
// not cover: while the part is shown the banner shows below it.
class KeepsClearOfBanner final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// Makes NotificationController and KeepsClearOfBanner known to templates (safe to repeat).
void RegisterNotificationComponents();

}  // namespace quorvel
