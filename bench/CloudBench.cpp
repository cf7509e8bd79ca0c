// Throughput of the cloud service and the client's cost of a large payload, on
// loopback. Saves per second with 1, 16 and 64 clients saving at once (2 KiB texts,
// each client on its own connection) against SQLite and, when the run has a cluster
// (tests/tools/cloud/with-postgres.sh), PostgreSQL; "vs_1_client" is the rate over the
// one-client rate of the same run. The client's request time for a 1 MiB payload is a
// save of a 1 MiB game-data text through UserGameDataContainer, polled from frames.

#include <benchmark/benchmark.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "bench/ScratchFolder.h"
#include "engine/core/Engine.h"
#include "game/cloud/Encryption.h"
#include "game/cloud/UserGameDataContainer.h"
#include "game/core/AppPlatform.h"
#include "tests/support/CloudServiceProcess.h"

namespace quorvel::bench {
namespace {

// Two measurements share services that Service starts on demand and keeps for later benchmarks.
// BM_ServiceSaves hands a backend and a client count to SavesPerSecond, whose threads post bodies
// from SaveBody, and turns the returned rate into the iteration's time and the counters.
// BM_ClientSave1MiB instead drives the game's own client from engine frames against the SQLite
// service. The one-client run has to come before the larger ones, because its rate is kept as
// their base.
constexpr const char* kGame = "bd74dd19-6008-47c9-967f-ddb8d90e42ab";
constexpr int kSavesPerClient = 50;

// One service a backend, started on first use and stopped when the run ends.
testing_support::CloudServiceProcess& Service(const std::string& backend) {
    // Function statics are destroyed in reverse order, so the service processes go before the
    // folder that holds their database and logs. The map has no lock: call this from the
    // benchmark's thread, as SavesPerSecond does before it starts its clients.
    static ScratchFolder folder("cloudbench");
    static std::map<std::string, std::unique_ptr<testing_support::CloudServiceProcess>> services;
    auto& service = services[backend];
    // The entry stays even when the start fails, so a backend is tried once per run and callers
    // have to check Running().
    if (!service) {
        service = std::make_unique<testing_support::CloudServiceProcess>();
        // The PostgreSQL URL may be null and a string cannot be made from that, so BM_ServiceSaves
        // checks it before asking for this backend.
        const std::string database =
            backend == "postgresql" ? testing_support::PostgresUrl() : (folder.Path / "bench.db").string();
        service->Start(QUORVEL_CLOUD_SERVICE, {"--database", database, "--threads", "96", "--max-per-client", "0",
                                               "--connections", "32"},
                       (folder.Path / (backend + ".log")).string());
    }
    return *service;
}

std::string SaveBody(int player, const std::string& text) {
    // Encrypted once and reused by every body. Client threads may arrive here together; the
    // language lets one initialise the static while the others wait.
    static const std::string key = Encryption().Encrypt(kGame, "BellTower-2026");
    nlohmann::ordered_json json;
    json["GameServiceId"] = kGame;
    // The player number gives each client an identity of its own, so parallel clients do not save
    // under the same AppUUID.
    json["AppUUID"] = "bench-" + std::to_string(player);
    json["Email"] = "";
    json["Password"] = "";
    json["GameData"] = text;
    json["Key"] = key;
    json["KeyID"] = 4;
    json["DeviceInfo"] = {{"DeviceModel", "b"}, {"DeviceType", "b"}, {"OSType", "b"}};
    return json.dump();
}

// Gives the successful saves per second of wall time. The clock also covers starting the threads,
// building the bodies and opening the connections. With 16 clients 800 saves are sent; if 780
// succeed in 2 s the result is 390.
double SavesPerSecond(const std::string& backend, int clients) {
    testing_support::CloudServiceProcess& service = Service(backend);
    std::atomic<int> done{0};
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", service.Port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            // Built once per thread, outside the request loop. The letter repeats after 26
            // clients, so clients 0 and 26 send the same text under different identities.
            const std::string body = SaveBody(c, std::string(2048, static_cast<char>('a' + c % 26)));
            for (int i = 0; i < kSavesPerClient; ++i) {
                auto answer = client.Post("/v1/userGameData/save/", body, "application/json");
                if (answer && answer->status == 200) ++done;
            }
        });
    }
    // The threads use the counter and the service by reference, so they must end before this
    // function returns, and before the clock is read.
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return done.load() / seconds;
}

void BM_ServiceSaves(benchmark::State& state, const std::string& backend) {
    if (backend == "postgresql" && !testing_support::PostgresUrl()) {
        state.SkipWithError("no PostgreSQL cluster (run under tests/tools/cloud/with-postgres.sh)");
        return;
    }
    if (!Service(backend).Running()) {
        state.SkipWithError("quorvel-cloud did not start");
        return;
    }
    // Outlives one call, so the rate of the Arg(1) run is still there for the runs with 16 and 64
    // clients.
    static std::map<std::string, double> single;
    const int clients = static_cast<int>(state.range(0));
    double rate = 0;
    for (auto _ : state) {
        rate = SavesPerSecond(backend, clients);
        // The benchmark uses manual time, so the duration is worked back from the rate: 16 × 50
        // saves at 400 per second give 2 s. Failed saves lower the rate and so lengthen this time.
        state.SetIterationTime(clients * kSavesPerClient / rate);
    }
    if (clients == 1) single[backend] = rate;
    // Each iteration overwrites the rate, so the counters show the last of the three.
    state.counters["saves_per_s"] = rate;
    // When a filter leaves out the one-client run there is no base, and the counter is omitted.
    if (single.contains(backend)) state.counters["vs_1_client"] = rate / single[backend];
}
BENCHMARK_CAPTURE(BM_ServiceSaves, sqlite, std::string("sqlite"))->Arg(1)->Arg(16)->Arg(64)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_ServiceSaves, postgresql, std::string("postgresql"))->Arg(1)->Arg(16)->Arg(64)->UseManualTime()->Iterations(3);

void BM_ClientSave1MiB(benchmark::State& state) {
    testing_support::CloudServiceProcess& service = Service("sqlite");
    if (!service.Running()) {
        state.SkipWithError("quorvel-cloud did not start");
        return;
    }
    AppPlatform::Current().Device.UniqueIdentifier = "bench-client";
    engine::Engine engine;
    ApiConfig config = ApiConfig::BuildDefaults();
    config.URL = service.Url();
    // 1,048,576 characters, made before the loop so that building them is not timed.
    const std::string payload(1 << 20, 'p');
    for (auto _ : state) {
        UserGameDataContainer client(config, HttpClient::Of(engine), &engine);
        // The callback writes to this local by reference; stepping the engine until the HTTP
        // client is idle keeps it alive for the answer. It stays false for any result other than
        // SUCCESS.
        bool answered = false;
        client.Save(payload, [&](const ResponseData& answer) { answered = answer.ResultCode == ResultCode::SUCCESS; });
        while (!HttpClient::Of(engine).Idle()) engine.Step(1.0 / 60);
        if (!answered) state.SkipWithError("the save failed");
    }
    // Counts the game-data text alone, without the JSON around it: 20 iterations make 20,971,520
    // bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (1 << 20));
}
BENCHMARK(BM_ClientSave1MiB)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace quorvel::bench
BENCHMARK_MAIN();
