#pragma once
// A frame of the demo chat (40 sample messages) drawn whole, as a window draws it when
// everything changed: the draw list built and rendered by the software renderer into a
// frame of the screen's size. Shared by the desktop benchmark (UiBench.cpp) and the
// browser's bench page (bench/web/BenchPage.cpp).

#include <cstddef>

#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ChatDemo.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/UISystem.h"

namespace quorvel::bench {

class ChatFrame {
public:
    // A screen width pixels wide in the game's portrait shape (1080 × 1960).
    explicit ChatFrame(int width) : ui_(width, width * 1960 / 1080), frame_(width, width * 1960 / 1080) {
        ready_ = demo_.Build(ui_.GetEngine(), engine::ChatDemo::SampleMessages(40));
        if (!ready_) return;
        ui_.Step();
        // Glyph runs are rasterised once and cached, as in a running game.
        Draw();
    }

    // Whether the demo's templates were there.
    bool Ready() const { return ready_; }
    void Draw() {
        engine::UISystem& system = ui_.Ui();
        list_.Clear();
        system.BuildDrawList(list_);
        renderer_.Render(list_, frame_, system.ClearColor());
    }
    const engine::FrameBuffer& Frame() const { return frame_; }
    std::size_t Commands() const { return list_.Size(); }

private:
    engine::UiHarness ui_;
    engine::ChatDemo demo_;
    engine::DrawList list_;
    engine::FrameBuffer frame_;
    engine::SoftwareRenderer renderer_;
    bool ready_ = false;
};

}  // namespace quorvel::bench
