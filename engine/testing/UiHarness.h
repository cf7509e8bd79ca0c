#pragma once
// Drives an engine the way a player would, on the virtual clock: steps frames, finds
// objects by path, clicks through hit-testing (so a covered or non-interactable button
// does not react), drags, turns the wheel, presses the back key and takes screenshots.
// Pointer positions are screen pixels, Y up (as layout rectangles report them).

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/ui/Forward.h"

namespace engine {

class UiHarness {
public:
    // An engine with a headless screen of width × height pixels.
    explicit UiHarness(int width = 540, int height = 980);
    ~UiHarness();

    // The engine driven, its headless backend and its user-interface service.
    Engine& GetEngine() { return *engine_; }
    HeadlessBackend& Backend() { return *backend_; }
    UISystem& Ui();

    // Runs frames of deltaTime seconds each.
    void Step(int frames = 1, double deltaTime = 1.0 / 60);
    // Runs frames of deltaTime until at least seconds have passed.
    void StepSeconds(double seconds, double deltaTime = 1.0 / 60);

    // The object at a path of names from a root ("Canvas/Panel/Ok"); nullptr when none.
    GameObject* Find(std::string_view path) const;
    // The centre of an object's rectangle on the screen.
    Vector2 CenterOf(const GameObject& object) const;

    // Presses and releases the pointer at the centre of the object at path, one frame
    // each. True when the press was routed to that object (or one below it).
    bool Click(std::string_view path);
    // Presses and releases at a screen point, one frame each.
    void ClickAt(Vector2 screenPoint);
    // Presses at from, moves to to in steps (one frame each) and releases there.
    void Drag(Vector2 from, Vector2 to, int steps = 8);
    // Drags the handle of the slider at path to a normalized value along its track.
    bool DragSlider(std::string_view path, float normalized, int steps = 8);
    // Turns the mouse wheel over a point by steps (positive: away from the user).
    void Wheel(Vector2 screenPoint, float steps);
    // Presses the back key for one frame.
    void PressBack();
    // Renders the current state and writes it as a PNG.
    bool Screenshot(const std::string& path);

private:
    void Pointer(int action, Vector2 screenPoint);

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<HeadlessBackend> backend_;
};

}  // namespace engine
