// The browser's bench page: the desktop benchmarks' own paths, compiled for the page and
// run in it (scripts/bench-web.sh builds it beside the game's page, with a generated
// story's tables packaged at /story/out). The page parameter "run" picks one:
//   run=load     the first load of the story (bench/StoryLoad.h)
//   run=chat     chat lines a second through the chat view on the long story, for
//                FRAMES frames ("frames", 16000 by default; bench/ChatStory.h)
//   run=frame    a whole frame of the demo chat at 1080 × 1960, drawn COUNT times
//                ("count", 60 by default; bench/ChatFrame.h)
// and prints one JSON line on the console, "quorvel-bench {...}", which it also keeps in
// window.quorvelBench.

#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/ChatFrame.h"
#include "bench/ChatStory.h"
#include "bench/StoryLoad.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

// Which run the page parameter "run" asks for: 1 load, 2 chat, 3 frame, 0 none.
EM_JS(int, quorvel_bench_run, (), {
    return ['load', 'chat', 'frame'].indexOf(new URLSearchParams(location.search).get('run')) + 1;
});
// The whole number a page parameter holds, or otherwise.
EM_JS(int, quorvel_bench_number, (const char* name, int otherwise), {
    var value = parseInt(new URLSearchParams(location.search).get(UTF8ToString(name)), 10);
    return isNaN(value) || value <= 0 ? otherwise : value;
});
EM_JS(void, quorvel_bench_report, (const char* json), {
    var text = UTF8ToString(json);
    window['quorvelBench'] = JSON.parse(text);
    console.log('quorvel-bench ' + text);
});

namespace {

using Clock = std::chrono::steady_clock;

void Report(const std::string& json) { quorvel_bench_report(json.c_str()); }

std::string Failure(const std::string& what) { return "{\"error\":\"" + what + "\"}"; }

std::string Load() {
    const quorvel::bench::StoryLoadResult loaded = quorvel::bench::LoadStory("/story");
    if (loaded.Records == 0) return Failure("the tables in /story/out did not load");
    char json[128];
    std::snprintf(json, sizeof json, "{\"load_ms\":%.3f,\"records\":%zu}", loaded.Milliseconds, loaded.Records);
    return json;
}

std::string Chat(int frames) {
    using namespace quorvel::bench;
    engine::Debug::Capture log;
    RegisterStory();
    RegisterLongStory();
    std::string json;
    {
        StoryLinesRun run;
        if (!run.Ready()) return Failure("the chat tab template is missing");
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) run.Frame();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (run.Chat().StoryStopped()) return Failure("the story stopped");
        char text[128];
        std::snprintf(text, sizeof text, "{\"lines\":%lld,\"seconds\":%.4f,\"lines_per_s\":%.1f}",
                      static_cast<long long>(run.Lines()), seconds, static_cast<double>(run.Lines()) / seconds);
        json = text;
    }
    if (log.Count(engine::LogLevel::Error, "") > 0) json = Failure("an error was logged");
    ClearStory();
    return json;
}

std::string Frame(int count) {
    quorvel::bench::ChatFrame chat(1080);
    if (!chat.Ready()) return Failure("the demo templates are missing");
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) chat.Draw();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / count;
    char json[96];
    std::snprintf(json, sizeof json, "{\"frame_ms\":%.3f,\"commands\":%zu}", ms, chat.Commands());
    return json;
}

}  // namespace

int main() {
    engine::Resources::SetFolder("/assets");
    switch (quorvel_bench_run()) {
    case 1: Report(Load()); break;
    case 2: Report(Chat(quorvel_bench_number("frames", 16000))); break;
    case 3: Report(Frame(quorvel_bench_number("count", 60))); break;
    default: Report(Failure("run takes load, chat or frame"));
    }
    return 0;
}
