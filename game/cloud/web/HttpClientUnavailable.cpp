// The HTTP client of a build without a network library (the browser page): every request
// is answered, on a later frame as a real one would be, as not answered, so the cloud
// buttons show their failure popup instead of waiting.

#include "game/cloud/HttpClient.h"

namespace quorvel {

struct HttpClient::Transfer {
    Done OnDone;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::Post(engine::Engine* engine, HttpRequest, Done done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->OnDone = std::move(done);
    void* key = transfer.get();
    transfers_.emplace(key, std::move(transfer));
    if (engine) StartPump(*engine);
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
