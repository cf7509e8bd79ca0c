// The parts of the HTTP client that every build shares, whatever carries its requests:
// the engine's client, and the routine that moves its transfers on once a frame.

#include "game/cloud/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace quorvel {

HttpClient& HttpClient::Of(engine::Engine& engine) {
    if (HttpClient* client = engine.FindService<HttpClient>()) return *client;
    return engine.SetService(std::make_unique<HttpClient>());
}

void HttpClient::StartPump(engine::Engine& engine) {
    if (pumping_) return;
    pumping_ = true;
    auto pump = [](HttpClient& client) -> engine::Routine {
        while (!client.Idle()) {
            co_await engine::WaitForFrame{};
            client.Poll();
        }
        client.pumping_ = false;
    };
    // Owned by no object, so that a scene change does not drop an answer.
    engine.Routines().Start(nullptr, pump(*this));
}

}  // namespace quorvel
