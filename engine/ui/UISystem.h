#pragma once
// The user-interface service of one engine: the screen, the canvases' layout, the draw
// list of a frame and hit-testing. Made on first use; it claims the engine's Input and
// Layout frame hooks (input routing, then canvas sizing); a backend claims Render.
//
// Draw order: root canvases by SortOrder, then root order; inside a canvas depth
// first, parents before children, earlier siblings before later ones. Hit-testing goes
// the other way: the last-drawn raycast target under the pointer wins.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Forward.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenOverlay.h"

namespace engine {

class UISystem {
public:
    // The engine's user-interface service, made (and its hooks installed) on first use.
    static UISystem& Of(Engine& engine);
    // The service of an engine; use Of.
    explicit UISystem(Engine& engine);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The screen laid out on.
    const Screen& GetScreen() const { return screen_; }
    // Changes the screen (a window resize) and re-sizes every root canvas.
    void SetScreen(const Screen& screen);

    // Sizes every root canvas to the screen; runs in the Layout phase of each frame.
    void Layout();
    // Adds the frame's commands, every canvas then every overlay, to the list.
    void BuildDrawList(DrawList& list);
    // The background colour of the first active camera (black without one).
    Color ClearColor() const;
    // The topmost raycast target under a screen point (pixels, Y up), or nullptr.
    Graphic* Raycast(Vector2 screenPoint);

    // Draws (or stops drawing) an overlay over every canvas, in the order added.
    void AddOverlay(const ScreenOverlay* overlay);
    void RemoveOverlay(const ScreenOverlay* overlay);

    // The pointer routing, and the engine served.
    EventSystem& Events() { return *events_; }
    Engine& GetEngine() const { return engine_; }

private:
    struct Layer;
    std::vector<Layer> CollectLayers() const;
    // Walks a layer in draw order, calling visit for every enabled graphic with its
    // context and whether it is drawn (a mask may hide its own graphic).
    void Walk(const Layer& layer, const std::function<void(const Graphic&, DrawContext&, bool)>& visit) const;

    Engine& engine_;
    Screen screen_;
    std::unique_ptr<EventSystem> events_;
    std::vector<const ScreenOverlay*> overlays_;
};

}  // namespace engine
