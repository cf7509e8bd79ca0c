// The cloud service under 200 clients on loopback, as one table: requests per second
// and the 50th and 99th percentiles of a request's time, for SQLite, one instance on
// PostgreSQL and three instances behind HAProxy (tools/cloud/deploy/haproxy.cfg), each
// with clients that open a fresh connection for every request and with clients that
// keep theirs open. Each client saves and loads its own 2 KiB text in turn, as a
// player does, carrying a device secret and a save counter. The PostgreSQL rows need
// a cluster: run under tests/tools/cloud/with-postgres.sh.
//
//   tests/tools/cloud/with-postgres.sh build/bench/bench/quorvel_bench_cloud_traffic [SECONDS]
//
// QUORVEL_BENCH_CLOUD_SERVICE names another quorvel-cloud executable to measure (an
// older build, to compare).

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "bench/ScratchFolder.h"
#include "tests/support/CloudServiceProcess.h"
#include "tests/tools/cloud/HaproxyDeployment.h"
#include "tests/tools/cloud/LoadClients.h"
#include "tests/tools/cloud/RawConnection.h"

namespace quorvel::bench {
namespace {

using namespace cloud::testing;
// Run starts one setup after another and passes its port to Measure twice, first with fresh
// connections and then with kept-open ones. Measure lets the client threads alternate saves and
// loads until a deadline, gathers their request times and reduces them to one Row. The rows are
// collected and printed as a table at the end, while progress and problems go to stderr, so stdout
// can be redirected on its own. Measurements must not overlap, since the round number that keeps
// player names apart is a plain static.
constexpr int kClients = 200;

// One line of the printed table. P50 and P99 are in milliseconds; Failed counts requests that got
// no answer or an answer with a code other than 0.
struct Row {
    std::string Setup;
    bool KeptOpen;
    double PerSecond = 0;
    double P50 = 0;
    double P99 = 0;
    long Failed = 0;
};

Row Measure(const std::string& setup, int port, bool keptOpen, double seconds) {
    std::mutex mutex;
    std::vector<double> all;
    std::atomic<long> failed{0};
    // Threads look at the deadline only before a save and load pair, so the last pairs run past
    // it. The rate therefore divides by the time measured after the joins: a 10 s run that ends at
    // 10.2 s is divided by 10.2.
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    const auto started = Clock::now();
    std::vector<std::thread> clients;
    static int round = 0;
    // Raised before the threads start, which only read it. Several measurements share a database
    // while the save counter restarts at 1, so each needs new players: client 17 is bench-1-17 in
    // the first round and bench-2-17 in the second.
    ++round;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            // Each thread collects its own times and takes the lock once at the end, so clients do
            // not wait for each other between requests.
            std::vector<double> mine;
            const std::string name = "bench-" + std::to_string(round) + "-" + std::to_string(c);
            const std::string secret = "bench-secret-" + std::to_string(c);
            auto kept = KeptAliveClient(port, 30);
            for (int n = 1; Clock::now() < deadline; ++n) {
                // The save comes first, so a new player has a text before its first load. Both
                // requests of a pair belong to the same n, which is the save's counter and also
                // shapes its text.
                for (bool save : {true, false}) {
                    std::unique_ptr<httplib::Client> fresh;
                    httplib::Client* client = kept.get();
                    // A fresh client lives for a single request and is destroyed at the end of
                    // this loop body, taking its connection with it. The kept client exists in
                    // this mode too but sends nothing.
                    if (!keptOpen) {
                        fresh = KeptAliveClient(port, 30);
                        fresh->set_keep_alive(false);
                        client = fresh.get();
                    }
                    const std::string body = save ? PlayerBody(name, PlayerText(c, n), secret, n)
                                                  : PlayerBody(name, std::nullopt, secret);
                    PlayerAnswer answer = PostRequest(*client, save ? "/v1/userGameData/save/" : "/v1/userGameData/load/", body);
                    // A failed request still adds its time below, so it counts in the rate and the
                    // percentiles; read those together with the Failed column.
                    if (!answer.Arrived || answer.Code != 0) ++failed;
                    mine.push_back(answer.Ms);
                }
            }
            std::lock_guard lock(mutex);
            all.insert(all.end(), mine.begin(), mine.end());
        });
    }
    for (auto& t : clients) t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
    std::sort(all.begin(), all.end());
    // Picks from the sorted times by rank, without interpolation. With 200 times, 0.5 gives index
    // 100 and 0.99 gives index 198. The minimum keeps the index inside the list, and an empty list
    // gives 0.
    auto at = [&all](double share) {
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<std::size_t>(share * static_cast<double>(all.size())))];
    };
    return {setup, keptOpen, static_cast<double>(all.size()) / elapsed, at(0.5), at(0.99), failed.load()};
}

// Returns 1 only when the SQLite service does not start. Trouble with PostgreSQL or HAProxy just
// leaves rows out, and the table is still printed.
int Run(double seconds) {
    // Done before any sockets are opened, as the 200 clients of a measurement hold their
    // connections at the same time.
    RaiseOpenFileLimit();
    const char* other = std::getenv("QUORVEL_BENCH_CLOUD_SERVICE");
    const std::string service = other ? other : QUORVEL_CLOUD_SERVICE;
    ScratchFolder folder("cloudtraffic");
    const std::vector<std::string> common = {"--max-per-client", "0", "--connections", "16"};
    std::vector<Row> rows;
    // Adds two rows for a setup that is already running on the given port.
    auto both = [&](const std::string& setup, int port) {
        for (bool keptOpen : {false, true}) {
            std::fprintf(stderr, "%s, %s connections: %.0f s\n", setup.c_str(), keptOpen ? "kept-open" : "fresh", seconds);
            rows.push_back(Measure(setup, port, keptOpen, seconds));
        }
    };
    {
        // The block ends this process object's life before PostgreSQL is measured, so the two do
        // not compete for the machine.
        testing_support::CloudServiceProcess sqlite;
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), {"--database", (folder.Path / "bench.db").string()});
        if (!sqlite.Start(service, arguments, (folder.Path / "sqlite.log").string())) {
            std::fprintf(stderr, "quorvel-cloud did not start\n");
            return 1;
        }
        both("SQLite, one instance", sqlite.Port());
    }
    if (const char* url = testing_support::PostgresUrl()) {
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), {"--database", url});
        {
            // Gone before the deployment below starts its own instances on the same database.
            testing_support::CloudServiceProcess postgres;
            if (postgres.Start(service, arguments, (folder.Path / "postgresql.log").string())) {
                both("PostgreSQL, one instance", postgres.Port());
            }
        }
        // Gets the same arguments as the single instance, so the two setups differ in the number
        // of instances and the proxy, not in their options.
        HaproxyDeployment deployment(service, QUORVEL_HAPROXY_CONFIG, folder.Path.string(), arguments);
        std::string problem;
        if (deployment.Start(problem)) {
            both("PostgreSQL, three instances behind HAProxy", deployment.Port());
        } else {
            std::fprintf(stderr, "%s\n", problem.c_str());
        }
    } else {
        std::fprintf(stderr, "no PostgreSQL cluster: run under tests/tools/cloud/with-postgres.sh for its rows\n");
    }
    std::printf("| Setup (%d clients, %.0f s each) | Connections | Requests/s | p50 | p99 | Failed |\n", kClients, seconds);
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        std::printf("| %s | %s | %.0f | %.1f ms | %.1f ms | %ld |\n", row.Setup.c_str(), row.KeptOpen ? "kept open" : "fresh",
                    row.PerSecond, row.P50, row.P99, row.Failed);
    }
    return 0;
}

}  // namespace
}  // namespace quorvel::bench

// The argument is the seconds for each row, 10 by default, so the full six rows take about a
// minute plus the starts. Text that is not a number reads as 0, which ends the clients before
// their first request.
int main(int argc, char** argv) { return quorvel::bench::Run(argc > 1 ? std::atof(argv[1]) : 10); }
