// Every screen fits every window from a tall phone's (9:21, and narrower still) to a wide
// desktop's: nothing that shows is cut off at the sides. The views are laid out as their
// scenes lay them out, on a canvas that scales as the scenes' canvases do.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/ShellComponents.h"
#include "tests/engine/support/UiFixtures.h"

namespace quorvel {
namespace {

// Window shapes in pixels: narrower than 9:21, 9:21, phones, the reference, desktops.
const std::pair<int, int> kWindows[] = {{320, 1040}, {360, 840}, {468, 1014}, {370, 672}, {1080, 1960}, {1800, 900}, {1960, 1080}};

// The scenes' canvases, whose scaling every view shares.
const char* const kScenes[] = {"Scenes/Loading", "Scenes/Lobby", "Scenes/Game"};

// Whether an object is drawn clipped by a mask above it (scrolled content).
bool UnderMask(const engine::GameObject& object) {
    for (const engine::GameObject* up = object.GetParent(); up; up = up->GetParent()) {
        if (up->GetComponent<engine::Mask>()) return true;
    }
    return false;
}

TEST(WindowShapeTest, EveryViewFitsTheWidthOfEveryWindowShape) {
    RegisterShellComponents();
    // The scenes scale their canvases alike, with the minimum width the views are made for.
    float minimumWidth = -1;
    {
        engine::UiHarness ui(1080, 1960);
        for (const char* scene : kScenes) {
            engine::GameObject* root = engine::Instantiate(ui.GetEngine(), scene, nullptr);
            ASSERT_NE(root, nullptr) << scene;
            const auto* scaler = root->GetComponent<engine::CanvasScaler>();
            ASSERT_NE(scaler, nullptr) << scene;
            if (minimumWidth < 0) minimumWidth = scaler->MinimumWidth();
            EXPECT_EQ(scaler->MinimumWidth(), minimumWidth) << scene;
            EXPECT_EQ(scaler->MatchWidthOrHeight(), 1) << scene;
        }
    }
    ASSERT_GT(minimumWidth, 0) << "a window narrower than the layouts would cut them";
    std::vector<std::string> views;
    const std::filesystem::path folder = std::filesystem::path(engine::Resources::Folder()) / "Prefabs/UIViewController";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") views.push_back("Prefabs/UIViewController/" + entry.path().stem().string());
    }
    std::sort(views.begin(), views.end());
    for (const auto& [width, height] : kWindows) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::UiHarness ui(width, height);
        engine::GameObject& canvas = engine::testing::MakeCanvas(ui.GetEngine());
        canvas.GetComponent<engine::CanvasScaler>()->SetMinimumWidth(minimumWidth);
        for (const std::string& view : views) {
            engine::GameObject* root = engine::Instantiate(ui.GetEngine(), view, &canvas);
            ASSERT_NE(root, nullptr) << view;
            if (engine::RectTransform* rect = engine::RectTransform::Of(*root)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
                rect->SetAnchoredPosition({0, 0});
            }
            ui.Step();
            std::vector<engine::Graphic*> drawn;
            root->GetComponentsInChildren<engine::Graphic>(drawn);
            for (engine::Graphic* graphic : drawn) {
                engine::GameObject& object = graphic->GetGameObject();
                if (graphic->GetColor().A <= 0 || UnderMask(object)) continue;
                if (auto* text = dynamic_cast<engine::Text*>(graphic); text && text->GetText().empty()) continue;
                const engine::Rect area = engine::RectTransform::Of(object)->WorldRect();
                EXPECT_TRUE(area.X >= -1 && area.XMax() <= static_cast<float>(width) + 1)
                    << view << ": " << object.GetName() << " spans " << area.X << " to " << area.XMax() << " of " << width;
            }
            ui.GetEngine().Destroy(*root);
            ui.Step();
        }
    }
}

// In a window wider than the timeline's map, the map grows to fill the width (the tab's
// and the lobby window's alike); in a narrower one it scrolls at its own size.
TEST(WindowShapeTest, TheTimelineMapFillsTheWidthOfAWideWindow) {
    RegisterShellComponents();
    const struct {
        const char* View;
        const char* Scroll;
    } maps[] = {{"Prefabs/UIViewController/UIViewport_Timeline", "Scroll"}, {"Prefabs/UIViewController/UICanvas_Timeline", "Panel/Scroll"}};
    for (const auto& [width, height] : {std::pair{1800, 900}, std::pair{1960, 1080}, std::pair{1080, 1960}}) {
        engine::UiHarness ui(width, height);
        engine::GameObject& canvas = engine::testing::MakeCanvas(ui.GetEngine());
        for (const auto& map : maps) {
            SCOPED_TRACE(std::string(map.View) + " at " + std::to_string(width) + "x" + std::to_string(height));
            engine::GameObject* root = engine::Instantiate(ui.GetEngine(), map.View, &canvas);
            ASSERT_NE(root, nullptr);
            engine::RectTransform& rect = *engine::RectTransform::Of(*root);
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetSizeDelta({0, 0});
            root->SetActive(true);
            ui.Step();
            const engine::Rect view = engine::RectTransform::Of(*root->Find(map.Scroll))->WorldRect();
            engine::RectTransform& content = *engine::RectTransform::Of(*root->Find(std::string(map.Scroll) + "/Content"));
            const engine::Rect drawn = content.WorldRect();
            EXPECT_GE(drawn.Width, view.Width - 0.5f);
            if (content.Size().X * content.WorldTransform().Scale.X / content.LocalScale().X >= view.Width) {
                EXPECT_EQ(content.LocalScale().X, 1) << "a map wider than its view keeps its size";
            }
            ui.GetEngine().Destroy(*root);
            ui.Step();
        }
    }
}

}  // namespace
}  // namespace quorvel
