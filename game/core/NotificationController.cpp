/*
 * Plays queued notifications on one banner, one after another. Append adds an entry and Show hands
 * the front one to the Notify routine, which fills the banner, slides it in, waits and slides it
 * out; the end of that slide calls Show again, so the queue drains itself. A set currentProcess
 * means the banner is taken, so it must be emptied before Show can start the next entry. Close
 * stops the routine and runs its own slide instead. While the banner rests, LateUpdate keeps it
 * below the registered parts.
 */
#include "game/core/NotificationController.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/NotificationContent.h"
#include "game/state/GameData.h"
#include "game/core/GlobalFont.h"

namespace quorvel {

namespace {

constexpr double kSlide = 0.5;
constexpr double kCloseSlide = 0.3;

// One list for the whole program, built on first use, so parts can register before a controller
// exists. It holds references that can go empty, and readers must check them.
std::vector<engine::Ref<engine::RectTransform>>& KeptClear() {
    static std::vector<engine::Ref<engine::RectTransform>> parts;
    return parts;
}

}  // namespace

// Removing the part first keeps it in the list once, however often it is enabled.
void NotificationController::KeepClear(engine::RectTransform& part) {
    StopKeepingClear(part);
    KeptClear().emplace_back(&part);
}

// Entries whose part is gone are dropped in the same pass, so the list does not grow with dead
// references.
void NotificationController::StopKeepingClear(engine::RectTransform& part) {
    std::erase_if(KeptClear(), [&](const engine::Ref<engine::RectTransform>& kept) { return !kept || kept.Get() == &part; });
}

// Overlap is tested against the banner's place at the top, not where it is now, so the result
// stays steady while the banner moves. With scale 2, a top edge at 1000 and a height of 100, a
// part from 940 to 980 lowers clear to 940 and gives -(1000 - 940) / 2 = -30.
float NotificationController::ShownY() const {
    const engine::RectTransform* banner = RectTransform_Notification.Get();
    if (!banner) return 0;
    const float scale = banner->WorldTransform().Scale.Y;
    if (scale <= 0) return 0;
    // Where the banner lies at the top, in screen units; the lowest edge it must clear.
    const engine::Rect top = banner->WorldRect();
    // Taking off the current offset makes this correct in the middle of a slide too.
    const float topEdge = top.YMax() - banner->AnchoredPosition().Y * scale;
    const float bottomEdge = topEdge - top.Height;
    float clear = topEdge;
    for (const engine::Ref<engine::RectTransform>& kept : KeptClear()) {
        const engine::RectTransform* part = kept.Get();
        if (!part || !part->GetGameObject().ActiveInHierarchy()) continue;
        const engine::Rect area = part->WorldRect();
        // Strict comparisons: a part that merely touches the banner's edge does not push it down.
        const bool across = area.X < top.XMax() && area.XMax() > top.X;
        if (across && area.YMax() > bottomEdge && area.Y < topEdge) clear = std::min(clear, area.Y);
    }
    return -(topEdge - clear) / scale;
}

void NotificationController::LateUpdate() {
    engine::RectTransform* banner = RectTransform_Notification.Get();
    // Only while shown and still: the slides in and out run their own course.
    if (!banner || !banner->GetGameObject().ActiveSelf() || slide_.IsActive() || closing_.IsActive() ||
        currentProcess.IsEmpty()) {
        return;
    }
    const float y = ShownY();
    // The small tolerance avoids setting the position again for rounding differences.
    if (std::abs(banner->AnchoredPosition().Y - y) > 0.01f) banner->SetAnchoredPosition({banner->AnchoredPosition().X, y});
}

void KeepsClearOfBanner::OnEnable() {
    if (engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject())) NotificationController::KeepClear(*rect);
}

void KeepsClearOfBanner::OnDisable() {
    if (engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject())) NotificationController::StopKeepingClear(*rect);
}

void NotificationController::Setup() {
    if (Instance) return;
    Instance = this;
    // A canvas covers the screen only as a root: lift the banner's canvas out of the
    // application root's object, keeping it alive across scene loads like its parent.
    GetGameObject().SetParent(nullptr);
    GetGameObject().SetSurvivesSceneLoad(true);
    RouteGameDataHooks();
    SetupUI();
}

void NotificationController::RouteGameDataHooks() {
    // The hook looks up Instance on each call and captures nothing, so it does nothing once the
    // controller is destroyed.
    GameData::Hooks.ReliabilityAnnounced = [](std::int32_t characterId, std::int32_t change) {
        if (NotificationController* live = Instance.Get()) live->Append(eNotificationType::STATCHANGED, characterId, change);
    };
    GameData::Hooks.AchievementUnlocked = [] {
        if (NotificationController* live = Instance.Get()) live->Append(eNotificationType::ACHIEVEMENTUNLOCKED, 0, 0);
    };
}

void NotificationController::SetupUI() {
    Queue_Notification.clear();
    // A reset also ends what is on screen, so that nothing from before it slides later.
    currentProcess.Stop();
    currentProcess = {};
    slide_.Kill();
    closing_.Kill();
    if (engine::RectTransform* banner = RectTransform_Notification.Get()) {
        // An anchored y equal to the banner's own height is the hidden position that the slides
        // start from and return to.
        banner->SetAnchoredPosition({0, BannerHeight()});
    } else {
        engine::Debug::LogError("The notification banner has no rectangle", this);
    }
    if (engine::Button* close = Button_Close.Get()) {
        // Clearing first keeps a repeated reset from adding a second Close to each click.
        close->OnClick.RemoveAllListeners();
        engine::Ref<NotificationController> self = this;
        close->OnClick.AddListener([self] {
            if (NotificationController* live = self.Get()) live->Close();
        });
    }
    if (engine::Text* text = Text_Content.Get()) text->SetFont(CurrentGlobalFont());
    SetBannerActive(false);
}

// Other types queue only their number and ignore id and value. Show runs even when a change was
// dropped; it then just starts an entry already waiting, if the banner is free.
void NotificationController::Append(eNotificationType type, std::int32_t id, std::int32_t value) {
    if (type != eNotificationType::STATCHANGED) {
        Queue_Notification.push_back({static_cast<std::int32_t>(type)});
    } else if (id != 0 && value != 0) {
        Queue_Notification.push_back({0, id, value});
    }
    Show();
}

void NotificationController::Show() {
    // Close empties currentProcess before its slide ends, so a notification added during those 0.3
    // s starts at once and takes over the banner.
    if (Queue_Notification.empty() || !currentProcess.IsEmpty()) return;
    // The button stays off until the slide in begins, when Notify turns it on.
    SetCloseInteractable(false);
    std::vector<std::int32_t> param = std::move(Queue_Notification.front());
    Queue_Notification.pop_front();
    engine::RoutineHandle started = StartRoutine(Notify(std::move(param)));
    // A notification that could not be shown (no banner) ends at once.
    if (started.IsRunning()) currentProcess = std::move(started);
}

engine::Routine NotificationController::Notify(std::vector<std::int32_t> param) {
    // A banner still sliding away after Close belongs to this notification now.
    closing_.Kill();
    // Filling comes before the banner is activated, so it does not appear with the previous
    // notification's content.
    const double displayTime = Fill(param);
    engine::RectTransform* banner = RectTransform_Notification.Get();
    if (!banner) {
        engine::Debug::LogError("The notification banner has no rectangle", this);
        co_return;
    }
    const float height = BannerHeight();
    SetBannerActive(true);
    engine::Ref<NotificationController> self = this;
    // From puts the banner back at its hidden position, even if a closing slide was cut off
    // halfway. The target is computed once here; LateUpdate corrects it after the slide if a
    // window opened meanwhile.
    slide_ = engine::TweenAnchoredY(*banner, ShownY(), kSlide).From(height).OnStart([self] {
        if (NotificationController* live = self.Get()) live->SetCloseInteractable(true);
    });
    // The wait starts together with the slide: of 3 s, 0.5 s are spent sliding in and 2.5 s at
    // rest, and the slide out then adds 0.5 s.
    co_await engine::WaitForSeconds{displayTime};
    SetCloseInteractable(false);
    // The banner may have been destroyed during the wait, so the pointer taken before it is not
    // used again.
    if (!RectTransform_Notification) {
        currentProcess = {};
        co_return;
    }
    slide_ = engine::TweenAnchoredY(*RectTransform_Notification, height, kSlide).OnComplete([self] {
        NotificationController* live = self.Get();
        if (!live) return;
        live->SetBannerActive(false);
        // This must precede Show, which returns at once while currentProcess is set.
        live->currentProcess = {};
        live->Show();
    });
}

void NotificationController::Close() {
    engine::RectTransform* banner = RectTransform_Notification.Get();
    // Nothing on screen, or already sliding away.
    if (!banner || !banner->GetGameObject().ActiveSelf() || closing_.IsActive()) return;
    // Without this the routine would wake after its display time and start another slide out.
    currentProcess.Stop();
    currentProcess = {};
    // The slide in (or out) would otherwise fight the closing slide.
    slide_.Kill();
    SetCloseInteractable(false);
    engine::Ref<NotificationController> self = this;
    closing_ = engine::TweenAnchoredY(*banner, BannerHeight(), kCloseSlide).OnComplete([self] {
        NotificationController* live = self.Get();
        if (!live) return;
        live->SetBannerActive(false);
        live->Show();
    });
}

// For an unknown type the picture and text stay as they were, but the banner is still shown for
// the default display time.
double NotificationController::Fill(const std::vector<std::int32_t>& param) {
    NotificationContent content = BuildNotificationContent(param, random_);
    if (!content.Filled) return content.DisplayTime;
    if (engine::Image* thumbnail = Image_Thumbnail.Get()) thumbnail->SetSprite(content.Thumbnail);
    if (engine::Text* text = Text_Content.Get()) text->SetText(std::move(content.Text));
    return content.DisplayTime;
}

float NotificationController::BannerHeight() const {
    const engine::RectTransform* banner = RectTransform_Notification.Get();
    return banner ? banner->Size().Y : 0.f;
}

void NotificationController::SetBannerActive(bool active) {
    if (engine::RectTransform* banner = RectTransform_Notification.Get()) banner->GetGameObject().SetActive(active);
}

void NotificationController::SetCloseInteractable(bool interactable) {
    if (engine::Button* close = Button_Close.Get()) close->SetInteractable(interactable);
}

// The strings are the names by which templates refer to the fields and to Close, so renaming a
// member must leave them unchanged.
void RegisterNotificationComponents() {
    engine::ComponentRegistry::Global()
        .Register<NotificationController>("NotificationController")
        .Field("RectTransform_Notification", &NotificationController::RectTransform_Notification)
        .Field("Image_Thumbnail", &NotificationController::Image_Thumbnail)
        .Field("Text_Content", &NotificationController::Text_Content)
        .Field("Button_Close", &NotificationController::Button_Close)
        .Method("Close", &NotificationController::Close);
    engine::ComponentRegistry::Global().Register<KeepsClearOfBanner>("KeepsClearOfBanner");
}

}  // namespace quorvel
