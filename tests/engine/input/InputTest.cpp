#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/testing/UiHarness.h"

namespace engine {
namespace {

// Notes each frame in which the back key went down, as scene roots poll it.
class BackWatcher final : public Component {
public:
    std::vector<std::int64_t> Frames;
    void Update() override {
        if (Input::Of(GetEngine()).BackPressed()) Frames.push_back(GetEngine().GetTime().FrameCount);
    }
};

TEST(InputTest, TheBackKeyGoesDownInExactlyOneFrame) {
    UiHarness ui;
    auto& watcher = ui.GetEngine().CreateObject("Root").AddComponent<BackWatcher>();
    ui.Step();
    ui.PressBack();
    ui.Step(3);
    // The phone's back button counts the same; holding a key does not repeat it.
    Input& input = Input::Of(ui.GetEngine());
    input.QueueKey(Key::Back, true);
    ui.Step(3);
    input.QueueKey(Key::Back, false);
    ui.Step();
    EXPECT_EQ(watcher.Frames, (std::vector<std::int64_t>{2, 6}));
}

}  // namespace
}  // namespace engine
