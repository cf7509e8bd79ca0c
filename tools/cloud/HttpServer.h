#pragma once
// The service's HTTP/1.1 server: one event loop owns every connection, and requests
// are answered on a fixed pool of handler threads, so a client that is slow, idle or
// hostile holds a few bytes of state and never a thread. Every connection lives under
// a deadline: its request headers must arrive within HeaderTimeout, the body within
// BodyTimeout after them, and an idle kept-alive connection is closed after
// IdleTimeout. One client address may hold at most MaxConnectionsPerAddress
// connections; more are closed as they are accepted.
//
// Stopping (SIGTERM, SIGINT or Stop) closes the listener and every connection that has
// no request in flight at once, lets the requests in flight finish within the grace
// period, then closes the rest; Run returns 0.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvel::cloud {

struct HttpServerSettings {
    std::string Listen = "127.0.0.1";
    int Port = 8470;
    // Connections the system queues before they are accepted.
    int Backlog = 4096;
    // Handler threads: the requests answered at once.
    int Threads = 16;
    std::chrono::milliseconds HeaderTimeout{10000};
    std::chrono::milliseconds BodyTimeout{30000};
    std::chrono::milliseconds IdleTimeout{30000};
    // Time to write an answer.
    std::chrono::milliseconds WriteTimeout{30000};
    // Time the requests in flight get once the server stops.
    std::chrono::milliseconds Grace{10000};
    // Connections one address may hold; 0 for no limit.
    int MaxConnectionsPerAddress = 256;
    std::size_t MaxBodyBytes = 8u << 20;
    // TLS with this certificate chain and private key (PEM) when both are set.
    std::string CertFile;
    std::string KeyFile;
    // The web origins ("https://play.example.org") whose pages may call the service from
    // a browser: their preflights (OPTIONS) are answered and their requests carry the
    // CORS headers. A request from any other origin (its Origin header) is refused with
    // 403; requests without an Origin (the game's own client) are not affected.
    std::vector<std::string> AllowedOrigins;
};

struct HttpRequestData {
    std::string Method;
    // The path and query, as sent.
    std::string Target;
    std::string Body;
    // The peer's address.
    std::string Client;
};

struct HttpReply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
};

class HttpServer {
public:
    // Answers one request; runs on a handler thread, several at once.
    using Handler = std::function<HttpReply(const HttpRequestData&)>;
    // Runs once, on the event loop, when the server listens and is ready for requests.
    using ReadyCallback = std::function<void(int port)>;

    HttpServer(HttpServerSettings settings, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and listens (port 0 picks a free one); false with why in error.
    bool Listen(std::string& error);
    // The port listened on, after Listen.
    int Port() const;
    // Serves until a stop and its grace period are over; the exit status (0).
    int Run(const ReadyCallback& onReady);
    // Starts stopping from any thread, as SIGTERM does.
    void Stop();

    // The event loop's state, defined where it is used.
    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace quorvel::cloud
