// The HTTP client of a build without a network library (the browser page): every request
// is answered, on a later frame as a real one would be, as not answered, so the cloud
// buttons show their failure popup instead of waiting.

#include "game/cloud/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace quorvel {

struct HttpClient::Transfer {
    Done OnDone;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Of(engine::Engine& engine) {
    if (HttpClient* client = engine.FindService<HttpClient>()) return *client;
    return engine.SetService(std::make_unique<HttpClient>());
}

void HttpClient::Post(engine::Engine* engine, HttpRequest, Done done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->OnDone = std::move(done);
    void* key = transfer.get();
    transfers_.emplace(key, std::move(transfer));
    if (engine) StartPump(*engine);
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
    engine.Routines().Start(nullptr, pump(*this));
}

void HttpClient::Poll() {
    while (!transfers_.empty()) Deliver(transfers_.begin()->first, false, 0);
}

void HttpClient::Deliver(void* key, bool, int) {
    auto it = transfers_.find(key);
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    HttpAnswer answer;
    answer.Error = "this build has no network connection";
    if (transfer->OnDone) transfer->OnDone(std::move(answer));
}

void HttpClient::CancelAll() { Poll(); }

}  // namespace quorvel
