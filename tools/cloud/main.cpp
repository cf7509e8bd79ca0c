// quorvel-cloud: the cloud-save service the game's cloud buttons talk to.

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "tools/cloud/CloudService.h"
#include "tools/cloud/HttpServer.h"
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

// Each member starts with its build macro's value; ReadSettings replaces just the members whose
// keys the settings file holds.
struct Settings {
    std::string GameServiceId = QUORVEL_CLOUD_GAME_SERVICE_ID;
    std::string EncryptionKey = QUORVEL_CLOUD_ENCRYPTION_KEY;
    std::string Password = QUORVEL_CLOUD_PASSWORD;
};

// The build's values with the file's over them; false (with why) when the file is unusable.
bool ReadSettings(const std::string& path, Settings& settings, std::string& error) {
    // Without a settings file the build's values stand, and that is no error.
    if (path.empty()) return true;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A failed open shows here. An empty file passes this test and is refused below, since empty
    // text does not parse to an object.
    if (!in) return error = "cannot read " + path, false;
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object, so the next line reports it.
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) return error = path + " is not a JSON object", false;
    // Values are stored as the loop goes, so after a false return settings may hold a mix of file
    // and build values and must not be used. Other keys in the file are ignored.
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
    // A limit of 0 or less means no limit; the requests are still counted.
    explicit ClientLimiter(int limit) : limit_(limit) {}
    // A true result must be paired with one Leave for the same address; a refusal is not counted
    // and must not be. With a limit of 2, a third request at once is refused and the count stays
    // 2.
    bool Enter(const std::string& address) {
        std::lock_guard lock(mutex_);
        int& count = inFlight_[address];
        // The lookup above creates a zero entry for a new address, but a refusal needs a count of
        // at least limit_, so it leaves no empty entry behind.
        if (limit_ > 0 && count >= limit_) return false;
        ++count;
        return true;
    }
    void Leave(const std::string& address) {
        std::lock_guard lock(mutex_);
        // Dropping the entry at zero keeps the map as small as the set of addresses with requests
        // in flight.
        if (--inFlight_[address] <= 0) inFlight_.erase(address);
    }

private:
    int limit_;
    std::mutex mutex_;
    std::map<std::string, int> inFlight_;
};

// The service listens and answers: the one place that tells the world it is ready.
void ServiceReady(const ServiceOptions& options, GameDataStore& store, int port) {
    LogLine("info", "listening", {{"address", options.Listen}, {"port", port}, {"database", store.Kind()},
                                  {"tls", !options.CertFile.empty()}});
    std::printf("listening on %s:%d\n", options.Listen.c_str(), port);
    // Output to a pipe or file is buffered, so without the flush a process waiting for this line
    // might not see it.
    std::fflush(stdout);
    NotifyReady("listening on " + options.Listen + ":" + std::to_string(port));
}

// Returns the exit code of the process: 2 for unusable settings or a certificate problem, 3 for
// the database, 4 when listening fails, else the result of the server's own Run. Listening comes
// last, so no port is opened before the settings and the store have proved usable.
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
    DeviceSecretHash secretHash;
    CloudService service({settings.GameServiceId, *keyPassword, 4}, *store, secretHash);
    ClientLimiter limiter(options.MaxPerClient);

    // Options give seconds with a fraction: 2.5 becomes 2500 ms. Anything below a millisecond is
    // cut off, so 0.0004 becomes 0.
    auto seconds = [](double value) {
        return std::chrono::milliseconds(static_cast<long long>(value * 1000));
    };
    HttpServerSettings http;
    http.Listen = options.Listen;
    http.Port = options.Port;
    http.Backlog = options.Backlog;
    http.Threads = options.Threads;
    http.HeaderTimeout = seconds(options.HeaderTimeout);
    http.BodyTimeout = seconds(options.BodyTimeout);
    http.IdleTimeout = seconds(options.IdleTimeout);
    // Sending a reply has no option of its own; the body timeout bounds it too.
    http.WriteTimeout = seconds(options.BodyTimeout);
    http.Grace = seconds(options.Grace);
    http.MaxConnectionsPerAddress = options.MaxConnectionsPerClient;
    http.MaxBodyBytes = options.MaxBodyBytes;
    http.CertFile = options.CertFile;
    http.KeyFile = options.KeyFile;
    http.AllowedOrigins = options.AllowedOrigins;

    // Captures the store, service and limiter by reference. They are declared before the server,
    // so they are destroyed after it and outlive its use of this function.
    auto respond = [&](const HttpRequestData& request) -> HttpReply {
        // Without a '?' find gives npos and substr keeps the whole target. "/health/?x=1" becomes
        // "/health/" here and "/health" on the next line, whose size test leaves a bare "/" alone.
        std::string path = request.Target.substr(0, request.Target.find('?'));
        if (path.size() > 1 && path.back() == '/') path.pop_back();
        if (request.Method == "GET" && path == "/health") {
            // Health checks return before the limiter and the request log, so frequent probes
            // neither use up a client's share nor fill the log.
            StoreStatus status = store->Ping();
            nlohmann::json body{{"status", status.Ok ? "ok" : "unavailable"}, {"database", store->Kind()}};
            return {status.Ok ? 200 : 503, body.dump()};
        }
        const bool save = path == "/v1/userGameData/save";
        if (request.Method != "POST" || (!save && path != "/v1/userGameData/load")) return {404, R"({"status":404})"};
        const auto started = std::chrono::steady_clock::now();
        ServiceAnswer answer;
        // A refused request skips the service and Leave, but still gets an answer body and a log
        // line like the others.
        if (!limiter.Enter(request.Client)) {
            answer.Code = ResultCode::ConnectionOverflow;
            answer.Body = CloudService::AnswerBody(answer.Code, "too many requests from this client at once");
        } else {
            answer = save ? service.Save(request.Body) : service.Load(request.Body);
            limiter.Leave(request.Client);
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        LogFields fields{{"endpoint", save ? "save" : "load"},
                         {"client", request.Client},
                         {"result", ResultCodeText(answer.Code)},
                         {"request_bytes", request.Body.size()},
                         {"ms", static_cast<double>(static_cast<long long>(ms * 100)) / 100}};
        if (!answer.LogNote.empty() && answer.Code != ResultCode::SUCCESS) fields["note"] = answer.LogNote;
        LogLine(answer.Code == ResultCode::SERVER_ERROR ? "error" : "info", "request", fields);
        // The HTTP status is 200 for refused and failed requests as well; the client has to read
        // the result from the body.
        return {200, std::move(answer.Body)};
    };

    HttpServer server(http, respond);
    if (!server.Listen(error)) {
        // The kind of failure is told from the message text: one that mentions a certificate exits
        // with 2, like bad settings, and another with 4. Rewording the server's errors can change
        // the exit code.
        const bool tls = error.find("certificate") != std::string::npos;
        LogLine("error", tls ? "tls" : "listen", {{"message", error}});
        return tls ? 2 : 4;
    }
    const int status = server.Run([&](int port) { ServiceReady(options, *store, port); });
    LogLine("info", "stopped");
    return status;
}

}  // namespace
}  // namespace quorvel::cloud

int main(int argc, char** argv) {
    // By default, writing to a connection the peer has closed raises SIGPIPE and ends the process;
    // ignored, the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Every connection is a descriptor: take as many as the system allows.
    rlimit files{};
    // Raises the soft limit to the hard one, which needs no privilege. If either call fails, the
    // service goes on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    std::string error;
    auto options = quorvel::cloud::ServiceOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "quorvel-cloud: %s\n%s", error.c_str(), quorvel::cloud::ServiceOptions::Usage().c_str());
        return 2;
    }
    // Help and version are answered before Run, so they work without settings or a database.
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
