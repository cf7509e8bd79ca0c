#pragma once
// HTTP POST requests driven from the frame loop: the transport (libcurl's multi
// interface on the desktop, HttpClient.cpp; the browser's fetch on the page,
// web/HttpClientFetch.cpp) is polled once a frame by a routine that runs while requests
// are in flight, so every completion callback runs on the main thread, exactly once per
// request. Connect and total time-outs always apply; TLS peers and host names are always
// verified.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Forward.h"

namespace quorvel {

struct HttpRequest {
    std::string Url;
    std::string Body;
    std::vector<std::string> Headers;
    long ConnectTimeoutMs = 5000;
    long TimeoutMs = 20000;
    // Extra certificate authorities in PEM; empty: the system's.
    std::string CaFile;
};

struct HttpAnswer {
    // False when no HTTP answer arrived (connection, transport, time-out).
    bool Answered = false;
    long Status = 0;
    std::string Body;
    // The transport's error text when not answered; it never holds the URL.
    std::string Error;
};

class HttpClient {
public:
    using Done = std::function<void(HttpAnswer)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The engine's client, made on first use.
    static HttpClient& Of(engine::Engine& engine);

    // Starts the request; done runs from a later frame's routines with its answer. On
    // an engine without frames (a tool), call Poll until Idle.
    void Post(engine::Engine* engine, HttpRequest request, Done done);
    // Moves the transfers on and delivers the answers of those that ended.
    void Poll();
    bool Idle() const { return transfers_.empty(); }
    // Ends every transfer in flight; each is delivered as not answered.
    void CancelAll();

private:
    struct Transfer;
    void Deliver(void* easy, bool ok, int code);
    void StartPump(engine::Engine& engine);

    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    bool pumping_ = false;
};

}  // namespace quorvel
