#pragma once
// Servers on loopback for the cloud client's tests: an HTTP server whose answers each
// test scripts, and raw sockets that close every connection at once or accept and
// never answer.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace quorvel::testing {

// An HTTP (or HTTPS) server on a free loopback port, answering with Handler.
class ScriptedServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit ScriptedServer(Handler handler, const std::string& cert = {}, const std::string& key = {}) {
        if (cert.empty()) {
            server_ = std::make_unique<httplib::Server>();
        } else {
            server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        }
        auto serve = [this, handler](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(mutex_);
                bodies_.push_back(request.body);
                contentTypes_.push_back(request.get_header_value("Content-Type"));
                paths_.push_back(request.path);
            }
            handler(request, response);
        };
        server_->Post(R"(/.*)", serve);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop before the loop runs would be lost.
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ScriptedServer() {
        server_->stop();
        thread_.join();
    }
    std::string Url(const std::string& scheme = "http") const { return scheme + "://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> Bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    std::vector<std::string> ContentTypes() {
        std::lock_guard lock(mutex_);
        return contentTypes_;
    }
    std::vector<std::string> Paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::vector<std::string> contentTypes_;
    std::vector<std::string> paths_;
};

// A loopback socket that either closes each connection after reading the request, or
// holds it open without a byte of answer.
class RawServer {
public:
    enum class Mode { Close, Stall };
    explicit RawServer(Mode mode) : mode_(mode) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t size = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            while (!stopping_) {
                int connection = accept(listener_, nullptr, nullptr);
                if (connection < 0) return;
                if (stopping_) {
                    close(connection);
                    return;
                }
                if (mode_ == Mode::Close) {
                    char buffer[4096];
                    (void)read(connection, buffer, sizeof buffer);
                    close(connection);
                } else {
                    held_.push_back(connection);
                }
            }
        });
    }
    ~RawServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
        for (int connection : held_) close(connection);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<int> held_;
};

// Steps the engine's frames (1/60 s each, real time passing) until done() or the
// real-time limit; whether done() held.
inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, double limitSeconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.Step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace quorvel::testing
