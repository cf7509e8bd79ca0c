// The cloud service under real traffic on loopback, bounded in clients and time; each
// case stops by itself. QUORVEL_LOAD_SECONDS sets the length of each (default 60).
//   - Starvation: 1,000 slow connections (a byte every two seconds, reconnecting when
//     closed) and 64 idle kept-alive connections held open while 200 players save and
//     load once a second: no player's request fails, their 99th percentile stays under
//     100 ms, and /health answers every second (measured from a second after every
//     player has bound its save to its secret).
//   - The deployment of docs/cloud.md: three instances behind HAProxy on one
//     PostgreSQL, 200 players while one instance is killed with SIGKILL and started
//     again: every acknowledged save is there byte for byte, and only requests in
//     flight at the kill fail.
//   - A PostgreSQL restart in the middle of the load: no request fails after the
//     restart has completed.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/CloudServiceProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/cloud/HaproxyDeployment.h"
#include "tests/tools/cloud/LoadClients.h"
#include "tests/tools/cloud/RawConnection.h"

namespace quorvel::cloud {
namespace {

using namespace testing;
constexpr int kPlayers = 200;
constexpr const char* kSave = "/v1/userGameData/save/";
constexpr const char* kLoad = "/v1/userGameData/load/";

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

std::string SecretOf(int player) { return "secret-of-player-" + std::to_string(player); }

// A save request's first bytes, which the slow clients send one at a time.
std::string SaveRequestBytesForLoad() {
    const std::string body = PlayerBody("slow", PlayerText(0, 0));
    return "POST /v1/userGameData/save/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// One request a player made: when it started and ended, and whether it was answered.
struct Exchange {
    Clock::time_point Started;
    bool Ok;
};

// Whether the run has a PostgreSQL cluster; fails or skips the test without one.
#define REQUIRE_POSTGRES()                                                                   \
    do {                                                                                     \
        if (!testing_support::PostgresUrl()) {                                               \
            if (testing_support::PostgresRequired()) FAIL() << "no PostgreSQL cluster";      \
            GTEST_SKIP() << "PostgreSQL runs under tests/tools/cloud/with-postgres.sh";      \
        }                                                                                    \
    } while (false)

TEST(CloudTraffic, SlowAndIdleConnectionsStarveNoPlayer) {
    RaiseOpenFileLimit();
    testing_support::TempFolder folder;
    testing_support::CloudServiceProcess service;
    ASSERT_TRUE(service.Start(QUORVEL_TEST_CLOUD_SERVICE,
                              {"--database", (folder / "load.db").string(), "--max-per-client", "0"},
                              (folder / "service.log").string()));
    const int port = service.Port();
    const double length = LoadSeconds(60);
    // The measured time starts a second after every player has bound its save to its
    // secret (one slow hash each).
    std::atomic<int> bound{0};
    std::atomic<bool> done{false};
    Clock::time_point measured, deadline;
    std::mutex startMutex;
    std::condition_variable started;
    bool measuring = false;

    // 1,000 slow clients from four addresses (250 each, under the per-address cap).
    std::atomic<long> slowOpened{0};
    std::thread slow([&] {
        const std::string request = SaveRequestBytesForLoad();
        const char* sources[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
        std::vector<RawConnection> connections;
        std::vector<std::size_t> sent(1000, 0);
        for (int i = 0; i < 1000; ++i) {
            connections.emplace_back(port, sources[i % 4]);
            ++slowOpened;
        }
        while (!done) {
            for (std::size_t i = 0; i < connections.size() && !done; ++i) {
                if (!connections[i].Alive()) {
                    connections[i] = RawConnection(port, sources[i % 4]);
                    sent[i] = 0;
                    ++slowOpened;
                }
                connections[i].Send(request.substr(sent[i]++ % request.size(), 1));
            }
            for (int tick = 0; tick < 20 && !done; ++tick) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // 64 kept-alive connections that asked once and then say nothing.
    std::thread idle([&] {
        std::vector<RawConnection> connections(64);
        while (!done) {
            for (auto& connection : connections) {
                if (connection.Alive()) continue;
                connection = RawConnection(port, "127.0.0.6");
                connection.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    // /health every second, on a fresh connection each time.
    std::atomic<int> healthAsked{0}, healthAnswered{0};
    auto awaitMeasuring = [&] {
        std::unique_lock lock(startMutex);
        started.wait(lock, [&] { return measuring; });
    };
    std::thread health([&] {
        awaitMeasuring();
        while (Clock::now() < deadline) {
            const auto next = Clock::now() + std::chrono::seconds(1);
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(1, 0);
            client.set_read_timeout(1, 0);
            ++healthAsked;
            auto answer = client.Get("/health");
            if (answer && answer->status == 200) ++healthAnswered;
            std::this_thread::sleep_until(next);
        }
    });

    // 200 players, each saving and loading once a second.
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<long> failed{0}, wrong{0};
    {
        std::vector<std::thread> players;
        for (int p = 0; p < kPlayers; ++p) {
            players.emplace_back([&, p] {
                std::vector<double> mine;
                auto client = KeptAliveClient(port, 5);
                const std::string name = "starve-" + std::to_string(p);
                if (PostRequest(*client, kSave, PlayerBody(name, PlayerText(p, 0), SecretOf(p), 0)).Code != 0) ++failed;
                if (++bound == kPlayers) {
                    std::lock_guard lock(startMutex);
                    measured = Clock::now() + std::chrono::seconds(1);
                    deadline = measured + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(length));
                    measuring = true;
                    started.notify_all();
                }
                awaitMeasuring();
                std::this_thread::sleep_until(measured + std::chrono::milliseconds(5 * p));
                for (int n = 1; Clock::now() < deadline; ++n) {
                    const auto next = Clock::now() + std::chrono::seconds(1);
                    PlayerAnswer saved = PostRequest(*client, kSave, PlayerBody(name, PlayerText(p, n), SecretOf(p), n));
                    PlayerAnswer loaded = PostRequest(*client, kLoad, PlayerBody(name, std::nullopt, SecretOf(p)));
                    mine.push_back(saved.Ms);
                    mine.push_back(loaded.Ms);
                    if (!saved.Arrived || saved.Code != 0 || !loaded.Arrived || loaded.Code != 0) ++failed;
                    if (loaded.Arrived && saved.Code == 0 && loaded.GameData != PlayerText(p, n)) ++wrong;
                    std::this_thread::sleep_until(next);
                }
                std::lock_guard lock(mutex);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        }
        for (auto& t : players) t.join();
    }
    health.join();
    done = true;
    slow.join();
    idle.join();

    const double p50 = Percentile(latencies, 0.50), p99 = Percentile(latencies, 0.99);
    std::printf("%zu player requests in %.0f s: p50 %.1f ms, p99 %.1f ms, %ld failed; %ld slow connections opened; "
                "/health %d of %d\n",
                latencies.size(), length, p50, p99, failed.load(), slowOpened.load(), healthAnswered.load(), healthAsked.load());
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_LT(p99, 100);
    EXPECT_EQ(healthAnswered.load(), healthAsked.load());
    EXPECT_GE(slowOpened.load(), 1000);
    EXPECT_EQ(service.Stop(), 0);
}

TEST(CloudTraffic, ThreeInstancesBehindHaproxyLoseNoAcknowledgedSaveWhenOneIsKilled) {
    REQUIRE_POSTGRES();
    RaiseOpenFileLimit();
    testing_support::TempFolder folder;
    const std::vector<std::string> instanceArguments = {"--database", testing_support::PostgresUrl(), "--connections", "8",
                                                        "--max-per-client", "0"};
    HaproxyDeployment deployment(QUORVEL_TEST_CLOUD_SERVICE, QUORVEL_TEST_HAPROXY_CONFIG, folder.Path().string(),
                                 instanceArguments);
    std::string problem;
    ASSERT_TRUE(deployment.Start(problem)) << problem;
    const int port = deployment.Port();
    testing_support::CloudServiceProcess* instances = deployment.Instances();
    const int* ports = deployment.InstancePorts();

    const double length = LoadSeconds(60);
    const auto begun = Clock::now();
    const auto deadline = begun + std::chrono::duration<double>(length);
    std::vector<int> acknowledged(kPlayers, 0), attempted(kPlayers, 0);
    std::mutex mutex;
    std::vector<Exchange> exchanges;
    Clock::time_point killedAt;
    {
        std::vector<std::thread> players;
        for (int p = 0; p < kPlayers; ++p) {
            players.emplace_back([&, p] {
                std::vector<Exchange> mine;
                auto client = KeptAliveClient(port, 10);
                const std::string name = "proxied-" + std::to_string(p);
                for (int n = 1; Clock::now() < deadline; ++n) {
                    const auto started = Clock::now();
                    attempted[p] = n;
                    PlayerAnswer saved = PostRequest(*client, kSave, PlayerBody(name, PlayerText(p, n), SecretOf(p), n));
                    mine.push_back({started, saved.Arrived && saved.Code == 0});
                    if (mine.back().Ok) acknowledged[p] = n;
                    // A short pause between a player's saves keeps the database from being the whole test.
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                std::lock_guard lock(mutex);
                exchanges.insert(exchanges.end(), mine.begin(), mine.end());
            });
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(length / 3));
        killedAt = Clock::now();
        EXPECT_EQ(instances[1].Kill(), 128 + SIGKILL);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        EXPECT_TRUE(instances[1].Start(QUORVEL_TEST_CLOUD_SERVICE, instanceArguments, deployment.InstanceLog(1),
                                       ports[1]));
        for (auto& t : players) t.join();
    }

    long failed = 0, failedAfterKill = 0;
    for (const Exchange& exchange : exchanges) {
        if (exchange.Ok) continue;
        ++failed;
        // A request sent after the kill must have found a live instance.
        if (exchange.Started > killedAt + std::chrono::milliseconds(20)) ++failedAfterKill;
    }
    std::printf("%zu saves through HAProxy in %.0f s by %d players, %ld failed (all in flight at the kill: %s)\n",
                exchanges.size(), length, kPlayers, failed, failedAfterKill == 0 ? "yes" : "no");
    EXPECT_EQ(failedAfterKill, 0);
    EXPECT_LE(failed, kPlayers);
    EXPECT_GT(exchanges.size(), static_cast<std::size_t>(kPlayers) * 10);

    // Every acknowledged save is there byte for byte (or the one in flight after it,
    // which the database may have committed before its answer was lost).
    auto client = KeptAliveClient(port, 10);
    int lost = 0;
    for (int p = 0; p < kPlayers; ++p) {
        PlayerAnswer loaded = PostRequest(*client, kLoad, PlayerBody("proxied-" + std::to_string(p), std::nullopt, SecretOf(p)));
        const bool last = acknowledged[p] > 0 && loaded.GameData == PlayerText(p, acknowledged[p]);
        const bool inFlight = attempted[p] > acknowledged[p] && loaded.GameData == PlayerText(p, attempted[p]);
        if (!loaded.Arrived || (!last && !inFlight)) ++lost;
    }
    EXPECT_EQ(lost, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(instances[i].Stop(), 0);
}

TEST(CloudTraffic, APostgresRestartFailsNoRequestAfterItCompletes) {
    REQUIRE_POSTGRES();
    const char* control = std::getenv("QUORVEL_TEST_POSTGRES_CTL");
    ASSERT_TRUE(control) << "with-postgres.sh names the cluster's pg_ctl in QUORVEL_TEST_POSTGRES_CTL";
    testing_support::TempFolder folder;
    testing_support::CloudServiceProcess service;
    const std::string log = (folder / "service.log").string();
    ASSERT_TRUE(service.Start(QUORVEL_TEST_CLOUD_SERVICE,
                              {"--database", testing_support::PostgresUrl(), "--connections", "8", "--max-per-client", "0"},
                              log));
    const int port = service.Port();
    const double length = std::max(10.0, LoadSeconds(60) / 3);
    const auto deadline = Clock::now() + std::chrono::duration<double>(length);
    std::atomic<bool> restarted{false};
    std::atomic<long> beforeFailed{0}, afterFailed{0}, afterOk{0};
    {
        std::vector<std::thread> players;
        for (int p = 0; p < kPlayers; ++p) {
            players.emplace_back([&, p] {
                auto client = KeptAliveClient(port, 10);
                const std::string name = "restart-" + std::to_string(p);
                for (int n = 1; Clock::now() < deadline; ++n) {
                    const bool after = restarted;
                    PlayerAnswer saved = PostRequest(*client, kSave, PlayerBody(name, PlayerText(p, n), SecretOf(p), n));
                    const bool ok = saved.Arrived && saved.Code == 0;
                    if (after) {
                        ++(ok ? afterOk : afterFailed);
                    } else if (!ok) {
                        ++beforeFailed;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(length / 3));
        const std::string command = std::string(control) + " -m fast -w -t 60 restart >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        restarted = true;
        for (auto& t : players) t.join();
    }
    std::printf("PostgreSQL restarted under %d players: %ld requests failed during the restart, %ld after it of %ld\n", kPlayers,
                beforeFailed.load(), afterFailed.load(), afterFailed.load() + afterOk.load());
    EXPECT_EQ(afterFailed.load(), 0);
    EXPECT_GT(afterOk.load(), kPlayers);
    EXPECT_EQ(service.Stop(), 0);
    // The reopened connections were logged as JSON like every other line.
    std::ifstream in(log);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_TRUE(nlohmann::json::parse(line, nullptr, false).is_object()) << line;
    }
    EXPECT_GT(lines, 0);
}

}  // namespace
}  // namespace quorvel::cloud
