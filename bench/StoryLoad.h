#pragma once
// The first load of a large story through the game's own loader and in the loading
// scene's order, shared by the desktop's fresh process (StoryLoadRun.cpp) and the
// browser's bench page (bench/web/BenchPage.cpp): a TableLoad component on an engine
// whose file source works as the headless game's does (each request completes within
// the call) reads the content tables of FOLDER/out, the story table among them, and once
// it is idle the text table. Milliseconds run from before the first file is opened to
// when the text table is in the registry, frames stepped as fast as they go while the
// loader lingers in between.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataSource.h"
#include "game/tables/Table.h"
#include "game/tables/TableLoad.h"

namespace quorvel::bench {

struct StoryLoadResult {
    double Milliseconds = 0;
    // The story's and the texts' records; 0 when the tables did not load.
    std::size_t Records = 0;
};

// Loads the story once; the registry keeps it, as in the game.
inline StoryLoadResult LoadStory(const std::string& folder) {
    engine::Engine engine;
    engine.SetDataSource(std::make_unique<engine::FileDataSource>(engine::FileDataSource::Mode::Immediate));
    TableLoad& loader = engine.CreateObject("SuperManager").AddComponent<TableLoad>();
    TableLoad::_data_path = folder + "/out/";

    const auto start = std::chrono::steady_clock::now();
    loader.DoTableLoad();
    while (!loader.isWorkingDone()) engine.Step(1.0 / 60);
    // The source completes each request at once: the routine reads the file within
    // the call, then lingers.
    loader.DoTableLoad("Multilingual_Eng");
    const auto end = std::chrono::steady_clock::now();

    StoryLoadResult result;
    result.Milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    if (!Table::ChatData.Empty() && !Table::Multilingual_Eng.Empty()) {
        result.Records = Table::ChatData.Count() + Table::Multilingual_Eng.Count();
    }
    return result;
}

}  // namespace quorvel::bench
