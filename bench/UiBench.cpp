// Frame costs of the user-interface layer. A recycling list of N cells with about
// twenty in view is scrolled steadily; a frame's update and layout must cost the same
// for 100, 1,000 and 10,000 cells. Then the software renderer draws a typical chat
// frame (header, bubbles with wrapped text in several scripts) at phone size: whole
// (ChatFrameRender, the baseline), and through the partial renderer the backends use
// (ChatFramePartial) when nothing moved, when one bubble changes colour and when the
// list scrolls every frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ChatFrame.h"
#include "engine/core/Debug.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PartialRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ChatDemo.h"
#include "engine/testing/UiHarness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UISystem.h"

namespace quorvel::bench {
namespace {

using namespace engine;

// Fixed-height rows: the list's own cost, with cells made from one template.
class Rows final : public IListViewDelegate {
public:
    explicit Rows(int count, const ListCell& cell) : count_(count), cell_(cell) {}
    int GetNumberOfCells(ListView&) override { return count_; }
    float GetCellViewSize(ListView&, int) override { return 90; }
    ListCell* GetCellView(ListView& list, int, int) override { return list.GetCellView(cell_); }

private:
    int count_;
    const ListCell& cell_;
};

void ListFrame(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    UiHarness ui(540, 980);
    Engine& engine = ui.GetEngine();
    ChatDemo::RegisterTypes();
    // The demo scene gives the canvas and a masked list 1780 units high: about twenty rows of 90.
    ChatDemo demo;
    if (!demo.Build(engine, {})) {
        state.SkipWithError("demo templates missing");
        return;
    }
    GameObject& holder = engine.CreateObject("Templates");
    holder.SetActive(false);
    GameObject& row = engine.CreateObject("Row", &holder);
    RectTransform::Ensure(row);
    row.AddComponent<Image>();
    const ListCell& cell = row.AddComponent<ListCell>();
    Rows rows(cells, cell);
    ListView& list = *demo.List();
    list.Delegate = &rows;
    list.ReloadData(0);
    float position = 0;
    for (auto _ : state) {
        // Scroll 37 units a frame, wrapping at the end, then run the frame (update, layout).
        position += 37;
        if (position > list.ScrollSize()) position = 0;
        list.SetScrollPosition(position);
        engine.Step(1.0 / 60);
    }
    state.counters["visible"] = static_cast<double>(list.VisibleCells().size());
    state.counters["made"] = list.MadeCellCount();
    list.Delegate = nullptr;
}
BENCHMARK(ListFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ChatListFrame(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    UiHarness ui(540, 980);
    ChatDemo demo;
    if (!demo.Build(ui.GetEngine(), ChatDemo::SampleMessages(cells))) {
        state.SkipWithError("demo templates missing");
        return;
    }
    // Chat bubbles measure their text whenever they are bound; scrolling keeps binding.
    ListView& list = *demo.List();
    float position = list.ScrollSize();
    for (auto _ : state) {
        position -= 37;
        if (position < 0) position = list.ScrollSize();
        list.SetScrollPosition(position);
        ui.GetEngine().Step(1.0 / 60);
    }
    state.counters["visible"] = static_cast<double>(list.VisibleCells().size());
    state.counters["made"] = list.MadeCellCount();
}
BENCHMARK(ChatListFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ReloadAll(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    UiHarness ui(540, 980);
    ChatDemo demo;
    if (!demo.Build(ui.GetEngine(), {})) {
        state.SkipWithError("demo templates missing");
        return;
    }
    GameObject& holder = ui.GetEngine().CreateObject("Templates");
    holder.SetActive(false);
    GameObject& row = ui.GetEngine().CreateObject("Row", &holder);
    RectTransform::Ensure(row);
    const ListCell& cell = row.AddComponent<ListCell>();
    Rows rows(cells, cell);
    ListView& list = *demo.List();
    list.Delegate = &rows;
    for (auto _ : state) list.ReloadData(1);
    list.Delegate = nullptr;
}
BENCHMARK(ReloadAll)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ChatFrameRender(benchmark::State& state) {
    quorvel::bench::ChatFrame chat(static_cast<int>(state.range(0)));
    if (!chat.Ready()) {
        state.SkipWithError("demo templates missing");
        return;
    }
    for (auto _ : state) {
        chat.Draw();
        benchmark::DoNotOptimize(chat.Frame().Data());
    }
    state.counters["commands"] = static_cast<double>(chat.Commands());
}
BENCHMARK(ChatFrameRender)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

enum class Motion { None, OneBubble, Scroll };

void ChatFramePartial(benchmark::State& state) {
    const auto motion = static_cast<Motion>(state.range(0));
    UiHarness ui(1080, 1960);
    ChatDemo demo;
    if (!demo.Build(ui.GetEngine(), ChatDemo::SampleMessages(40))) {
        state.SkipWithError("demo templates missing");
        return;
    }
    ui.Step();
    UISystem& system = ui.Ui();
    ListView& list = *demo.List();
    std::vector<ListCell*> cells = list.VisibleCells();
    Image* bubble = cells.size() > 2 ? cells[cells.size() / 2]->GetGameObject().GetComponentInChildren<Image>() : nullptr;
    if (!bubble) {
        state.SkipWithError("no bubble in view");
        return;
    }
    DrawList draw;
    FrameBuffer frame(1080, 1960);
    PartialRenderer renderer;
    system.BuildDrawList(draw);
    renderer.Render(draw, frame, system.ClearColor());
    float position = list.ScrollSize();
    double redrawn = 0;
    bool flip = false;
    for (auto _ : state) {
        if (motion == Motion::OneBubble) {
            flip = !flip;
            bubble->SetColor(flip ? Color{0.9f, 0.95f, 1, 1} : Color{1, 1, 1, 1});
        } else if (motion == Motion::Scroll) {
            position -= 37;
            if (position < 0) position = list.ScrollSize();
            list.SetScrollPosition(position);
            ui.GetEngine().Step(1.0 / 60);
        }
        draw.Clear();
        system.BuildDrawList(draw);
        for (const PixelRect& r : renderer.Render(draw, frame, system.ClearColor())) redrawn += static_cast<double>(r.Area());
        benchmark::DoNotOptimize(frame.Data());
    }
    // Share of the screen drawn again per frame.
    state.counters["redrawn"] = redrawn / static_cast<double>(state.iterations()) / (1080.0 * 1960.0);
    state.counters["commands"] = static_cast<double>(draw.Size());
}
BENCHMARK(ChatFramePartial)
    ->ArgName("motion")
    ->Arg(static_cast<int>(Motion::None))
    ->Arg(static_cast<int>(Motion::OneBubble))
    ->Arg(static_cast<int>(Motion::Scroll))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench

BENCHMARK_MAIN();
