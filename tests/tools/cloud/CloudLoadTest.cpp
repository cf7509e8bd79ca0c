// Load on the cloud service over loopback, bounded in clients and time: 200 players
// saving and loading at once against each backend; every load must give the player's
// last acknowledged save. Then the service is killed with SIGKILL in the middle of
// saves and started again: each player's text must be the last acknowledged one or
// the one in flight at the kill, never anything else. QUORVEL_LOAD_SECONDS sets the
// length of the first phase (default 60).

#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/CloudServiceProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/cloud/LoadClients.h"

namespace quorvel::cloud {
namespace {

using namespace testing;
constexpr int kPlayers = 200;

std::string Body(int player, const std::optional<std::string>& gameData) {
    return PlayerBody("load-" + std::to_string(player), gameData);
}
std::string Text(int player, int save) { return PlayerText(player, save); }
using Answer = PlayerAnswer;
Answer Post(httplib::Client& client, const char* endpoint, const std::string& body) {
    return PostRequest(client, endpoint, body);
}
std::unique_ptr<httplib::Client> ClientFor(int port) { return KeptAliveClient(port); }

class CloudLoad : public ::testing::TestWithParam<std::string> {
protected:
    testing_support::TempFolder folder;
    testing_support::CloudServiceProcess service;
    std::string database;
    std::string log = (folder / "service.log").string();

    void SetUp() override {
        database = (folder / "load.db").string();
        if (GetParam() == "postgresql") {
            if (!testing_support::PostgresUrl()) {
                if (testing_support::PostgresRequired()) FAIL() << "no PostgreSQL cluster for this run";
                GTEST_SKIP() << "PostgreSQL runs under tests/tools/cloud/with-postgres.sh";
            }
            database = testing_support::PostgresUrl();
        }
    }
    bool StartService(int port = 0) {
        return service.Start(QUORVEL_TEST_CLOUD_SERVICE,
                             {"--database", database, "--threads", "64", "--connections", "16", "--max-per-client", "0"},
                             log, port);
    }
};

TEST_P(CloudLoad, EveryLoadGivesTheLastAcknowledgedSaveAndAKillTearsNothing) {
    const double length = LoadSeconds(60);
    ASSERT_TRUE(StartService());
    const int port = service.Port();

    std::vector<int> acknowledged(kPlayers, -1);
    // Refused: answered with a failure code; unanswered: no HTTP answer in time.
    std::atomic<long> saves{0}, loads{0}, wrong{0}, refused{0}, unanswered{0};
    const auto deadline = Clock::now() + std::chrono::duration<double>(length);
    {
        std::vector<std::thread> players;
        for (int p = 0; p < kPlayers; ++p) {
            players.emplace_back([&, p] {
                auto client = ClientFor(port);
                for (int n = 0; Clock::now() < deadline; ++n) {
                    Answer saved = Post(*client, "/v1/userGameData/save/", Body(p, Text(p, n)));
                    if (saved.Arrived && saved.Code == 0) {
                        acknowledged[p] = n;
                        ++saves;
                    } else {
                        ++(saved.Arrived ? refused : unanswered);
                    }
                    Answer loaded = Post(*client, "/v1/userGameData/load/", Body(p, std::nullopt));
                    if (!loaded.Arrived) {
                        ++unanswered;
                        continue;
                    }
                    if (loaded.Code != 0 && acknowledged[p] >= 0) ++refused;
                    ++loads;
                    if (acknowledged[p] >= 0 && loaded.GameData != Text(p, acknowledged[p])) ++wrong;
                }
            });
        }
        for (auto& t : players) t.join();
    }
    std::printf("%s: %ld saves and %ld loads in %.0f s by %d players (%.0f saves/s), %ld refused, %ld unanswered\n",
                GetParam().c_str(), saves.load(), loads.load(), length, kPlayers, saves.load() / length, refused.load(),
                unanswered.load());
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(refused.load(), 0);
    // A request that found no free worker within the client's time-outs on a loaded
    // machine; rare, and never a wrong answer.
    EXPECT_LE(unanswered.load(), (saves.load() + loads.load()) / 1000);
    EXPECT_GT(saves.load(), kPlayers);

    // Saves in flight when the service dies.
    std::vector<int> inFlight(kPlayers, -1);
    std::atomic<bool> killed{false};
    {
        std::vector<std::thread> players;
        for (int p = 0; p < kPlayers; ++p) {
            players.emplace_back([&, p] {
                auto client = ClientFor(port);
                for (int n = acknowledged[p] + 1; !killed; ++n) {
                    inFlight[p] = n;
                    Answer saved = Post(*client, "/v1/userGameData/save/", Body(p, Text(p, n)));
                    if (!saved.Arrived) return;
                    if (saved.Code == 0) acknowledged[p] = n;
                }
                inFlight[p] = -1;
            });
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_EQ(service.Kill(), 128 + SIGKILL);
        killed = true;
        for (auto& t : players) t.join();
    }
    ASSERT_TRUE(StartService(port));
    auto client = ClientFor(port);
    int torn = 0;
    for (int p = 0; p < kPlayers; ++p) {
        Answer loaded = Post(*client, "/v1/userGameData/load/", Body(p, std::nullopt));
        ASSERT_TRUE(loaded.Arrived) << p;
        const bool old = acknowledged[p] >= 0 && loaded.GameData == Text(p, acknowledged[p]);
        const bool fresh = inFlight[p] >= 0 && loaded.GameData == Text(p, inFlight[p]);
        if (!old && !fresh) ++torn;
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(service.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudLoad, ::testing::Values("sqlite", "postgresql"),
                         [](const ::testing::TestParamInfo<std::string>& backend) { return backend.param; });

}  // namespace
}  // namespace quorvel::cloud
