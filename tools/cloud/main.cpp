// quorvel-cloud: the cloud-save service the game's cloud buttons talk to.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <pthread.h>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "tools/cloud/CloudService.h"
#include "tools/cloud/ServiceLog.h"
#include "tools/cloud/ServiceOptions.h"
#include "tools/cloud/SystemdNotify.h"

#ifndef QUORVEL_CLOUD_GAME_SERVICE_ID
#define QUORVEL_CLOUD_GAME_SERVICE_ID ""
#endif
#ifndef QUORVEL_CLOUD_ENCRYPTION_KEY
#define QUORVEL_CLOUD_ENCRYPTION_KEY ""
#endif
#ifndef QUORVEL_CLOUD_PASSWORD
#define QUORVEL_CLOUD_PASSWORD ""
#endif
#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "0"
#endif

namespace quorvel::cloud {
namespace {

struct Settings {
    std::string GameServiceId = QUORVEL_CLOUD_GAME_SERVICE_ID;
    std::string EncryptionKey = QUORVEL_CLOUD_ENCRYPTION_KEY;
    std::string Password = QUORVEL_CLOUD_PASSWORD;
};

// The build's values with the file's over them; false (with why) when the file is unusable.
bool ReadSettings(const std::string& path, Settings& settings, std::string& error) {
    if (path.empty()) return true;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return error = "cannot read " + path, false;
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) return error = path + " is not a JSON object", false;
    for (auto [key, into] : {std::pair{"GameServiceId", &settings.GameServiceId},
                             std::pair{"EncryptionKey", &settings.EncryptionKey}, std::pair{"Password", &settings.Password}}) {
        auto it = document.find(key);
        if (it == document.end()) continue;
        if (!it->is_string()) return error = path + ": " + key + " must be a text", false;
        *into = it->get<std::string>();
    }
    return true;
}

// Counts the requests each client address has in flight.
class ClientLimiter {
public:
    explicit ClientLimiter(int limit) : limit_(limit) {}
    bool Enter(const std::string& address) {
        std::lock_guard lock(mutex_);
        int& count = inFlight_[address];
        if (limit_ > 0 && count >= limit_) return false;
        ++count;
        return true;
    }
    void Leave(const std::string& address) {
        std::lock_guard lock(mutex_);
        if (--inFlight_[address] <= 0) inFlight_.erase(address);
    }

private:
    int limit_;
    std::mutex mutex_;
    std::map<std::string, int> inFlight_;
};

int Run(const ServiceOptions& options) {
    Settings settings;
    std::string error;
    if (!ReadSettings(options.Settings, settings, error)) {
        LogLine("error", "settings", {{"message", error}});
        return 2;
    }
    auto keyPassword = UnwrapKeyPassword(settings.EncryptionKey, settings.Password);
    if (!keyPassword || settings.GameServiceId.empty()) {
        LogLine("error", "settings", {{"message", "EncryptionKey does not unwrap under Password, or GameServiceId is empty"}});
        return 2;
    }
    auto store = OpenGameDataStore(options.Database, options.Connections, error);
    if (!store) {
        LogLine("error", "database", {{"message", error}});
        return 3;
    }
    CloudService service({settings.GameServiceId, *keyPassword, 4}, *store);
    ClientLimiter limiter(options.MaxPerClient);

    std::unique_ptr<httplib::Server> server;
    if (!options.CertFile.empty()) {
        auto tls = std::make_unique<httplib::SSLServer>(options.CertFile.c_str(), options.KeyFile.c_str());
        if (!tls->is_valid()) {
            LogLine("error", "tls", {{"message", "the certificate or key cannot be used"}});
            return 2;
        }
        server = std::move(tls);
    } else {
        server = std::make_unique<httplib::Server>();
    }
    const int threads = options.Threads;
    server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server->set_payload_max_length(options.MaxBodyBytes);
    // Answers go out at once instead of waiting on the client's delayed acknowledgement.
    server->set_tcp_nodelay(true);
    server->set_read_timeout(10, 0);
    server->set_write_timeout(10, 0);

    auto endpoint = [&](const char* name, bool save) {
        return [&, name, save](const httplib::Request& request, httplib::Response& response) {
            const auto started = std::chrono::steady_clock::now();
            ServiceAnswer answer;
            if (!limiter.Enter(request.remote_addr)) {
                answer.Code = ResultCode::ConnectionOverflow;
                answer.Body = CloudService::AnswerBody(answer.Code, "too many requests from this client at once");
            } else {
                answer = save ? service.Save(request.body) : service.Load(request.body);
                limiter.Leave(request.remote_addr);
            }
            response.set_content(answer.Body, "application/json");
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            LogFields fields{{"endpoint", name},
                             {"client", request.remote_addr},
                             {"result", ResultCodeText(answer.Code)},
                             {"request_bytes", request.body.size()},
                             {"ms", static_cast<double>(static_cast<long long>(ms * 100)) / 100}};
            if (!answer.LogNote.empty() && answer.Code != ResultCode::SUCCESS) fields["note"] = answer.LogNote;
            LogLine(answer.Code == ResultCode::SERVER_ERROR ? "error" : "info", "request", fields);
        };
    };
    for (const char* path : {"/v1/userGameData/save/", "/v1/userGameData/save"}) server->Post(path, endpoint("save", true));
    for (const char* path : {"/v1/userGameData/load/", "/v1/userGameData/load"}) server->Post(path, endpoint("load", false));
    server->Get("/health", [&](const httplib::Request&, httplib::Response& response) {
        StoreStatus status = store->Ping();
        nlohmann::json body{{"status", status.Ok ? "ok" : "unavailable"}, {"database", store->Kind()}};
        response.status = status.Ok ? 200 : 503;
        response.set_content(body.dump(), "application/json");
    });
    server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            nlohmann::json body{{"status", response.status}};
            response.set_content(body.dump(), "application/json");
        }
    });

    int port = options.Port;
    if (port == 0) {
        port = server->bind_to_any_port(options.Listen.c_str());
    } else if (!server->bind_to_port(options.Listen.c_str(), port)) {
        port = -1;
    }
    if (port < 0) {
        LogLine("error", "listen", {{"message", "cannot listen on " + options.Listen + ":" + std::to_string(options.Port)}});
        return 4;
    }
    std::thread stopper([&server] {
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGINT);
        int received = 0;
        sigwait(&signals, &received);
        LogLine("info", "stopping", {{"signal", received == SIGTERM ? "SIGTERM" : "SIGINT"}});
        server->stop();
    });
    LogLine("info", "listening", {{"address", options.Listen}, {"port", port}, {"database", store->Kind()},
                                  {"tls", !options.CertFile.empty()}});
    std::printf("listening on %s:%d\n", options.Listen.c_str(), port);
    std::fflush(stdout);
    NotifyReady("listening on " + options.Listen + ":" + std::to_string(port));
    const bool served = server->listen_after_bind();
    if (!served) {
        // Ended without a signal: let the stopper thread go.
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    LogLine("info", "stopped");
    return served ? 0 : 4;
}

}  // namespace
}  // namespace quorvel::cloud

int main(int argc, char** argv) {
    // The signals are taken by one thread with sigwait; every thread made later inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::string error;
    auto options = quorvel::cloud::ServiceOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "quorvel-cloud: %s\n%s", error.c_str(), quorvel::cloud::ServiceOptions::Usage().c_str());
        return 2;
    }
    if (options->Help) {
        std::fputs(quorvel::cloud::ServiceOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->Version) {
        std::printf("quorvel-cloud %s\n", QUORVEL_VERSION);
        return 0;
    }
    return quorvel::cloud::Run(*options);
}
