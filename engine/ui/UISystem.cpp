/*
 * Sizes the root canvases, then turns the object tree into draw commands or a pointer hit. Both
 * uses share one route: CollectLayers gathers the canvases that sort on their own and orders them,
 * and Walk visits the graphics of one layer, working out placement and clip on the way down.
 * Because drawing and hit-testing share that traversal, what is hit follows what is drawn. Nothing
 * is cached between calls, so canvases must be sized by Layout before a walk reads them.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct UISystem::Layer {
    GameObject* Root = nullptr;
    int SortOrder = 0;
};

UISystem& UISystem::Of(Engine& engine) {
    if (UISystem* existing = engine.FindService<UISystem>()) return *existing;
    return engine.SetService(std::make_unique<UISystem>(engine));
}

UISystem::UISystem(Engine& engine) : engine_(engine), events_(std::make_unique<EventSystem>(*this)) {
    Input& input = Input::Of(engine);
    // The order matters: the scene tick may change the tree, so canvases are sized after it and
    // before pointer events are hit-tested against them.
    engine.SetFrameHook(FramePhase::Input, [this, &input] {
        input.BeginFrame();
        if (auto* scenes = engine_.FindService<SceneManager>()) scenes->Tick();
        Layout();
        events_->Process(input);
    });
    engine.SetFrameHook(FramePhase::Layout, [this] { Layout(); });
}

UISystem::~UISystem() = default;

void UISystem::SetScreen(const Screen& screen) {
    screen_ = screen;
    Layout();
}

// Looks at scene roots only; a canvas further down gets its rectangle in Walk, from its parent's
// size.
void UISystem::Layout() {
    for (std::size_t i = 0; i < engine_.RootCount(); ++i) {
        GameObject& root = engine_.GetRoot(i);
        if (root.IsDestroyed() || !root.ActiveInHierarchy()) continue;
        if (Canvas* canvas = root.GetComponent<Canvas>()) {
            if (canvas->IsEnabled()) canvas->ApplyScreen();
        }
    }
}

std::vector<UISystem::Layer> UISystem::CollectLayers() const {
    std::vector<Layer> layers;
    // A root without an enabled canvas gives no layer, but its children are still searched. A
    // nested canvas becomes a layer only when it overrides sorting; otherwise it is drawn as part
    // of the layer around it.
    std::function<void(GameObject&, bool)> collect = [&](GameObject& object, bool isRoot) {
        if (object.IsDestroyed() || !object.ActiveSelf()) return;
        if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
            if (isRoot || canvas->OverrideSorting) layers.push_back({&object, canvas->SortOrder});
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) collect(object.GetChild(i), false);
    };
    for (std::size_t i = 0; i < engine_.RootCount(); ++i) collect(engine_.GetRoot(i), true);
    // Stable, so equal orders keep tree order: canvases with orders 0, 5, 0 are drawn first,
    // third, second.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.SortOrder < b.SortOrder; });
    return layers;
}

// Each object's placement is computed from its parent's size and pivot passed down the recursion,
// so a parent must be handled before its children.
void UISystem::Walk(const Layer& layer, const std::function<void(const Graphic&, DrawContext&, bool)>& visit) const {
    const float screenHeight = static_cast<float>(screen_.Height);
    const Rect fullScreen{0, 0, static_cast<float>(screen_.Width), screenHeight};
    std::function<void(GameObject&, const Transform2D&, Vector2, Vector2, const Rect&)> walk =
        [&](GameObject& object, const Transform2D& parentWorld, Vector2 parentSize, Vector2 parentPivot, const Rect& clip) {
            if (object.IsDestroyed() || !object.ActiveSelf()) return;
            if (&object != layer.Root) {
                // Such a canvas has its own entry from CollectLayers; going on here would draw its
                // graphics twice.
                if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsEnabled() && canvas->OverrideSorting)
                    return;
            }
            RectTransform* rect = RectTransform::Of(object);
            // An object without a RectTransform passes its parent's placement on unchanged.
            Transform2D world = parentWorld;
            Vector2 size = parentSize, pivot = parentPivot;
            if (rect) {
                RectPlacement placement = PlaceRect(parentSize, rect->Layout());
                world = parentWorld.Then(ChildTransform(parentSize, parentPivot, placement,
                                                        {rect->LocalScale().X, rect->LocalScale().Y}));
                size = placement.Size;
                pivot = rect->Pivot();
            }
            DrawContext context;
            context.ScreenHeight = screenHeight;
            context.Clip = clip;
            context.World = world;
            context.Local = LocalRect(size, pivot);
            Mask* mask = object.GetComponent<Mask>();
            bool masking = mask && mask->IsEnabled();
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                auto* graphic = dynamic_cast<Graphic*>(&object.GetComponentAt(i));
                if (!graphic || graphic->IsDestroyed() || !graphic->IsEnabled()) continue;
                // A graphic hidden by its mask is still visited, with false, so that Raycast can
                // hit it although BuildDrawList skips it.
                visit(*graphic, context, !(masking && !mask->ShowMaskGraphic));
            }
            // The mask cuts only the children; its own graphic keeps the clip from above.
            // Intersecting means nested masks can only narrow the area.
            Rect childClip = masking ? Rect::Intersect(clip, context.LocalToFrame(context.Local)) : clip;
            for (std::size_t i = 0; i < object.ChildCount(); ++i) walk(object.GetChild(i), world, size, pivot, childClip);
        };
    // A layer's root starts from its parent's placement (the screen for a root canvas).
    GameObject* root = layer.Root;
    Transform2D parentWorld;
    Vector2 parentSize, parentPivot;
    if (RectTransform* rect = RectTransform::Of(*root)) {
        if (RectTransform* parent = rect->ParentRect()) {
            parentWorld = parent->WorldTransform();
            parentSize = parent->Size();
            parentPivot = parent->Pivot();
        }
    }
    // The clip restarts at the full screen, so a nested canvas with its own sorting is not cut by
    // masks on its ancestors.
    walk(*root, parentWorld, parentSize, parentPivot, fullScreen);
}

void UISystem::BuildDrawList(DrawList& list) {
    Layout();
    for (const Layer& layer : CollectLayers()) {
        if (!layer.Root->ActiveInHierarchy()) continue;
        Walk(layer, [&list](const Graphic& graphic, DrawContext& context, bool visible) {
            if (!visible) return;
            context.List = &list;
            graphic.Populate(context);
        });
    }
    // Added after the canvases' commands, which puts overlays on top.
    for (const ScreenOverlay* overlay : overlays_) overlay->DrawOverlay(list, screen_.Size());
}

Color UISystem::ClearColor() const {
    if (Camera* camera = engine_.FindComponent<Camera>()) return camera->BackgroundColor;
    return {0, 0, 0, 1};
}

Graphic* UISystem::Raycast(Vector2 screenPoint) {
    Graphic* hit = nullptr;
    // Clips are in frame coordinates with Y down, while world rectangles have Y up, so both forms
    // of the point are needed. On a screen 1080 high, Y 1000 becomes 80.
    Vector2 framePoint{screenPoint.X, static_cast<float>(screen_.Height) - screenPoint.Y};
    for (const Layer& layer : CollectLayers()) {
        if (!layer.Root->ActiveInHierarchy()) continue;
        Walk(layer, [&](const Graphic& graphic, DrawContext& context, bool) {
            if (!graphic.RaycastTarget || !graphic.IsActiveAndEnabled()) return;
            if (!context.Clip.Contains(framePoint)) return;
            if (!context.World.Apply(context.Local).Contains(screenPoint)) return;
            // Later graphics overwrite earlier ones, so the walk must run to its end for the
            // topmost to win.
            hit = const_cast<Graphic*>(&graphic);
        });
    }
    return hit;
}

void UISystem::AddOverlay(const ScreenOverlay* overlay) {
    // Adding an overlay twice keeps its first position. Only the pointer is stored, so an overlay
    // must be removed before it is destroyed.
    if (std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end()) overlays_.push_back(overlay);
}

void UISystem::RemoveOverlay(const ScreenOverlay* overlay) { std::erase(overlays_, overlay); }

}  // namespace engine
