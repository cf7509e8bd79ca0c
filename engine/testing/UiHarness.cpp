/*
 * Plays the user's part against an engine: input is queued as pointer or key events, then frames
 * are stepped so that the engine acts on it. Points come in with Y up and are flipped when queued.
 * Clicks and drags all go through Pointer, which only queues; its callers do the stepping.
 */
#include "engine/testing/UiHarness.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"

namespace engine {

UiHarness::UiHarness(int width, int height)
    : engine_(std::make_unique<Engine>()), backend_(std::make_unique<HeadlessBackend>(*engine_, width, height)) {}

UiHarness::~UiHarness() {
    // The backend was built on a reference to the engine, so it must go first.
    backend_.reset();
    engine_.reset();
}

UISystem& UiHarness::Ui() { return UISystem::Of(*engine_); }

void UiHarness::Step(int frames, double deltaTime) {
    for (int i = 0; i < frames; ++i) engine_->Step(deltaTime);
}

void UiHarness::StepSeconds(double seconds, double deltaTime) {
    // The small subtraction absorbs rounding: half a second at 1/60 is 30 frames, even if the
    // division yields 30.0000000001.
    int frames = static_cast<int>(std::ceil(seconds / deltaTime - 1e-9));
    Step(frames, deltaTime);
}

GameObject* UiHarness::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (std::size_t i = 0; i < engine_->RootCount(); ++i) {
        GameObject& root = engine_->GetRoot(i);
        // Several roots may share a name; when one lacks the rest of the path, the search goes on
        // with the next.
        if (root.IsDestroyed() || root.GetName() != first) continue;
        if (slash == std::string_view::npos) return &root;
        if (GameObject* found = root.Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Vector2 UiHarness::CenterOf(const GameObject& object) const {
    RectTransform* rect = RectTransform::Of(object);
    return rect ? rect->WorldRect().Center() : Vector2{};
}

void UiHarness::Pointer(int action, Vector2 screenPoint) {
    PointerInput event;
    event.Action = static_cast<PointerAction>(action);
    // On a screen 980 high, Y 900 is queued as 80.
    event.Position = {screenPoint.X, static_cast<float>(Ui().GetScreen().Height) - screenPoint.Y};
    Input::Of(*engine_).QueuePointer(event);
}

void UiHarness::ClickAt(Vector2 screenPoint) {
    Pointer(static_cast<int>(PointerAction::Down), screenPoint);
    Step();
    Pointer(static_cast<int>(PointerAction::Up), screenPoint);
    Step();
}

bool UiHarness::Click(std::string_view path) {
    GameObject* target = Find(path);
    if (!target) return false;
    Vector2 at = CenterOf(*target);
    // Asked before the click, which may itself move, cover or destroy objects. Walking up the
    // parents lets a label inside a button count as the button.
    GameObject* under = Ui().Events().ObjectUnder(at);
    bool reaches = false;
    for (GameObject* o = under; o; o = o->GetParent()) {
        if (o == target) reaches = true;
    }
    ClickAt(at);
    return reaches;
}

void UiHarness::Drag(Vector2 from, Vector2 to, int steps) {
    Pointer(static_cast<int>(PointerAction::Down), from);
    Step();
    // At least one move is sent, and the last one has t = 1, so it lands on the end point before
    // the release.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Pointer(static_cast<int>(PointerAction::Move), Lerp(from, to, t));
        Step();
    }
    Pointer(static_cast<int>(PointerAction::Up), to);
    Step();
}

bool UiHarness::DragSlider(std::string_view path, float normalized, int steps) {
    GameObject* object = Find(path);
    Slider* slider = object ? object->GetComponent<Slider>() : nullptr;
    if (!slider) return false;
    // The handle travels along its parent's rectangle; a slider without a handle is its own track.
    RectTransform* track = slider->HandleRect ? slider->HandleRect->ParentRect() : RectTransform::Of(*object);
    if (!track) return false;
    Rect area = track->WorldRect();
    float y = area.Center().Y;
    Vector2 from = slider->HandleRect ? slider->HandleRect->WorldRect().Center() : Vector2{area.X + area.Width * slider->NormalizedValue(), y};
    // On a track starting at X 100 and 400 wide, 0.25 gives X 200. The value is not clamped.
    Vector2 to{area.X + area.Width * normalized, from.Y};
    Drag(from, to, steps);
    return true;
}

void UiHarness::Wheel(Vector2 screenPoint, float steps) {
    PointerInput event;
    event.Action = PointerAction::Wheel;
    event.Position = {screenPoint.X, static_cast<float>(Ui().GetScreen().Height) - screenPoint.Y};
    event.Scroll = {0, steps};
    Input::Of(*engine_).QueuePointer(event);
    Step();
}

void UiHarness::PressBack() {
    // Press and release are both queued ahead of the same frame.
    Input::Of(*engine_).QueueKey(Key::Escape, true);
    Input::Of(*engine_).QueueKey(Key::Escape, false);
    Step();
}

bool UiHarness::Screenshot(const std::string& path) { return backend_->Screenshot(path); }

}  // namespace engine
