#pragma once
// A data source for tests: files live in memory, and each request completes a chosen
// number of frames after it was sent (0: at once, inside Get).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/DataSource.h"

namespace testing_support {

class FakeDataSource final : public engine::DataSource {
public:
    explicit FakeDataSource(engine::Engine& engine) : engine_(engine) {}

    std::map<std::string, std::vector<std::uint8_t>> Files;
    int LatencyFrames = 0;
    // Locations in the order they were asked for.
    std::vector<std::string> Requested;

    std::shared_ptr<engine::DataRequest> Get(const std::string& location) override {
        Requested.push_back(location);
        auto request = std::make_shared<engine::DataRequest>(location);
        pending_.push_back({request, engine_.GetTime().FrameCount + LatencyFrames});
        Pump();
        return request;
    }

    // Completes the requests that are due; call once a frame (the engine's input hook).
    void Pump() {
        auto now = engine_.GetTime().FrameCount;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->DueFrame > now) {
                ++it;
                continue;
            }
            auto file = Files.find(it->Request->Location());
            if (file == Files.end()) {
                it->Request->Complete({}, "No such file or directory");
            } else {
                it->Request->Complete(file->second, "");
            }
            it = pending_.erase(it);
        }
    }

private:
    struct Pending {
        std::shared_ptr<engine::DataRequest> Request;
        std::int64_t DueFrame;
    };
    engine::Engine& engine_;
    std::vector<Pending> pending_;
};

// Installs a fake source on an engine and pumps it at the start of every frame.
inline FakeDataSource& InstallFakeDataSource(engine::Engine& engine) {
    auto source = std::make_unique<FakeDataSource>(engine);
    FakeDataSource& result = *source;
    engine.SetDataSource(std::move(source));
    engine.SetFrameHook(engine::FramePhase::Input, [&result] { result.Pump(); });
    return result;
}

}  // namespace testing_support
