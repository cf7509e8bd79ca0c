/*
 * Checks the cloud save service at three levels. ServiceTest calls Save and Load in the process
 * with JSON text and compares result codes, answer bodies and, once, the stored record.
 * ServiceProcessTest and the command-line test start the built executable and look at its HTTP
 * answers, deadlines, log and exit status. StoreContract runs the same storage rules against
 * SQLite and PostgreSQL through the GameDataStore interface. Request supplies a valid body that
 * each case then spoils or extends, so a refusal can be put down to the one field changed.
 */
#include "tools/cloud/CloudService.h"

#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/support/CloudServiceProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/cloud/RawConnection.h"
#include "tools/cloud/SqliteStore.h"

#include <sqlite3.h>

namespace quorvel::cloud {
namespace {

// ServiceTest's service is configured with this pair and key id 4, and Request builds its Key and
// KeyID from the same values, so they have to change together. The process tests send the same
// body to the executable, which must accept it too.
constexpr const char* kGame = "bd74dd19-6008-47c9-967f-ddb8d90e42ab";
constexpr const char* kKeyPassword = "BellTower-2026";

using Json = nlohmann::ordered_json;

// A request body as the game sends it, with the fields a case changes.
Json Request(const std::string& uuid = "device-1") {
    Encryption encryption;
    Json json;
    json["GameServiceId"] = kGame;
    json["AppUUID"] = uuid;
    json["Email"] = "";
    json["Password"] = "";
    json["GameData"] = "progress";
    // The Key is the game id encrypted under the shared password. The refusal cases show that both
    // parts count: the right text under another password and another text under the right password
    // each give InvalidGameServiceAuth.
    json["Key"] = encryption.Encrypt(kGame, kKeyPassword);
    json["KeyID"] = 4;
    json["DeviceInfo"] = {{"DeviceModel", "m"}, {"DeviceType", "t"}, {"OSType", "o"}};
    return json;
}

// Parsing throws on a body that is not JSON, so a malformed answer fails the test here.
Json Answer(const ServiceAnswer& answer) { return Json::parse(answer.Body); }

// Members are built in the order declared and destroyed in reverse: the folder exists before the
// database file is opened in it and outlives the store, and the service is built last because it
// takes the store and the hash.
class ServiceTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    SqliteStore store{(folder / "cloud.db").string()};
    DeviceSecretHash secretHash;
    CloudService service{{kGame, kKeyPassword, 4}, store, secretHash};
};

TEST_F(ServiceTest, StoresOneTextPerPlayerAndGivesItBack) {
    // The constructor leaves a failed open to be asked for, so this check separates a broken
    // database from a broken service.
    ASSERT_EQ(store.OpenError(), "");
    Json first = Request("a");
    first["GameData"] = "first";
    Json second = Request("b");
    second["GameData"] = "second";
    EXPECT_EQ(service.Save(first.dump()).Code, ResultCode::SUCCESS);
    EXPECT_EQ(service.Save(second.dump()).Code, ResultCode::SUCCESS);
    // A second save of the same player has to replace the text, not add to it or be refused.
    first["GameData"] = "first again";
    EXPECT_EQ(service.Save(first.dump()).Code, ResultCode::SUCCESS);

    Json load = Request("a");
    // A load request is a save request without GameData; the remaining fields still prove the game
    // and name the player.
    load.erase("GameData");
    ServiceAnswer loaded = service.Load(load.dump());
    EXPECT_EQ(loaded.Code, ResultCode::SUCCESS);
    EXPECT_EQ(Answer(loaded)["GameData"], "first again");
    EXPECT_EQ(Answer(loaded)["ResultCode"], 0);
    load["AppUUID"] = "b";
    EXPECT_EQ(Answer(service.Load(load.dump()))["GameData"], "second");
}

// One way to spoil a valid request: Change edits it in place, Save chooses between the save and
// load calls, and Expected is the code that must come back.
struct Refusal {
    const char* Name;
    std::function<void(Json&)> Change;
    bool Save;
    ResultCode Expected;
};

// Starts each case from a fresh valid body, applies its one change and expects the matching code.
// No save among the cases succeeds, so the player "refusals" has nothing stored whatever the order
// of the cases.
TEST_F(ServiceTest, AnswersEachRefusalWithItsCode) {
    Encryption encryption;
    const Refusal cases[] = {
        {"nothing saved yet", [](Json&) {}, false, ResultCode::EmptyGameData},
        {"empty game data", [](Json& r) { r["GameData"] = ""; }, true, ResultCode::EmptyGameData},
        {"another game", [](Json& r) { r["GameServiceId"] = "00000000-0000-0000-0000-000000000000"; }, true,
         ResultCode::InvalidGameServiceID},
        {"another key id", [](Json& r) { r["KeyID"] = 3; }, true, ResultCode::InvalidGameServiceAuthID},
        {"a key under another password",
         [&](Json& r) { r["Key"] = encryption.Encrypt(kGame, "other"); }, true, ResultCode::InvalidGameServiceAuth},
        {"a key of another text", [&](Json& r) { r["Key"] = encryption.Encrypt("x", kKeyPassword); }, true,
         ResultCode::InvalidGameServiceAuth},
        {"a key that is not Base64", [](Json& r) { r["Key"] = "%%%"; }, true, ResultCode::InvalidGameServiceAuth},
        {"no player", [](Json& r) { r["AppUUID"] = ""; }, true, ResultCode::RequestInvalid},
        {"a missing field", [](Json& r) { r.erase("Key"); }, true, ResultCode::RequestInvalid},
        {"a field of the wrong type", [](Json& r) { r["GameData"] = 5; }, true, ResultCode::RequestInvalid},
        {"an account without its password", [](Json& r) { r["Email"] = "a@b.example"; }, true, ResultCode::InvalidAccount},
        {"an unknown account's load",
         [](Json& r) {
             r["Email"] = "nobody@b.example";
             r["Password"] = "pw";
         },
         false, ResultCode::InvalidAccount},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.Name);
        Json request = Request("refusals");
        // Removed before Change runs, so a case sees the load body just as it would be sent.
        if (!c.Save) request.erase("GameData");
        c.Change(request);
        ServiceAnswer answer = c.Save ? service.Save(request.dump()) : service.Load(request.dump());
        EXPECT_EQ(answer.Code, c.Expected);
        // The code is given twice, as a field of the answer and as ResultCode in its JSON, and the
        // two have to agree.
        EXPECT_EQ(Answer(answer)["ResultCode"], static_cast<int>(c.Expected));
        // "progress" is the GameData that Request puts in; a refusal must not echo it.
        EXPECT_EQ(answer.Body.find("progress"), std::string::npos);
    }
    // Text that does not parse and JSON that is not an object are both answered with a code
    // instead of an exception reaching the caller.
    EXPECT_EQ(service.Save("{not json").Code, ResultCode::RequestInvalid);
    EXPECT_EQ(service.Load("[]").Code, ResultCode::RequestInvalid);
}

// An e-mail with a password names a player separate from the device that sent it, and the password
// of its first save guards both later loads and later saves.
TEST_F(ServiceTest, AnAccountIsItsOwnPlayerAndKeepsItsPassword) {
    Json save = Request("phone");
    save["Email"] = "Mira@Harbour.example";
    save["Password"] = "lantern";
    save["GameData"] = "account copy";
    ASSERT_EQ(service.Save(save.dump()).Code, ResultCode::SUCCESS);

    // Another device with the same account reads it; the e-mail's case does not matter.
    Json load = Request("tablet");
    load.erase("GameData");
    load["Email"] = "mira@harbour.example";
    load["Password"] = "lantern";
    ServiceAnswer loaded = service.Load(load.dump());
    EXPECT_EQ(Answer(loaded)["GameData"], "account copy");
    // The device's own copy stays apart.
    Json device = Request("phone");
    device.erase("GameData");
    // The phone has saved only under the account, so its device player is still empty although the
    // AppUUID is the same.
    EXPECT_EQ(service.Load(device.dump()).Code, ResultCode::EmptyGameData);

    load["Password"] = "lanterns";
    EXPECT_EQ(service.Load(load.dump()).Code, ResultCode::InvalidAccount);
    // A save with the wrong password has to leave the stored text alone; the load with the right
    // password afterwards proves that it did.
    save["Password"] = "guess";
    save["GameData"] = "overwritten";
    EXPECT_EQ(service.Save(save.dump()).Code, ResultCode::InvalidAccount);
    load["Password"] = "lantern";
    EXPECT_EQ(Answer(service.Load(load.dump()))["GameData"], "account copy");
}

// One step of a device player's requests: what it sends and what it must get.
struct DeviceStep {
    const char* Name;
    bool Save;
    const char* Secret;
    // Without a value the SaveCounter field is left out of the request altogether, not sent as
    // null or 0.
    std::optional<std::int64_t> Counter;
    // Loads set this to null; the send lambda reads it only when Save is true.
    const char* GameData;
    ResultCode Expected;
};

// Plays the steps in order against one player, so each expected code depends on what the earlier
// steps stored; moving or removing a step changes the meaning of those after it.
TEST_F(ServiceTest, ASaveIsBoundToItsDeviceSecretAndNeverRolledBack) {
    auto send = [&](const DeviceStep& step) {
        Json request = Request("bound-device");
        // Email stays empty from Request, so the Password field carries the device's secret
        // instead of an account's password.
        request["Password"] = step.Secret;
        if (step.Counter) request["SaveCounter"] = *step.Counter;
        if (step.Save) {
            request["GameData"] = step.GameData;
            return service.Save(request.dump());
        }
        request.erase("GameData");
        return service.Load(request.dump());
    };
    // The stored counter goes from 3 to 5, after which 3 is refused. Sending 5 again with the text
    // "five" succeeds, as a repeat after a lost answer would need, while 5 with "other five" is
    // refused. The save without a counter replaces the text but leaves 5 in place, so 4 is still
    // too old.
    const DeviceStep steps[] = {
        // An old game without secret or counter saves as it always did.
        {"an old game's save", true, "", std::nullopt, "old", ResultCode::SUCCESS},
        {"an old game's load", false, "", std::nullopt, nullptr, ResultCode::SUCCESS},
        // The first save with a secret binds the old save to it.
        {"the first save with a secret", true, "s3cret", 3, "three", ResultCode::SUCCESS},
        {"a load without the secret", false, "", std::nullopt, nullptr, ResultCode::InvalidAccount},
        {"a load with another secret", false, "guess", std::nullopt, nullptr, ResultCode::InvalidAccount},
        {"a save without the secret", true, "", std::nullopt, "stolen", ResultCode::InvalidAccount},
        {"a save with another secret", true, "guess", 9, "stolen", ResultCode::InvalidAccount},
        {"the owner's newer save", true, "s3cret", 5, "five", ResultCode::SUCCESS},
        {"a replayed older save", true, "s3cret", 3, "three", ResultCode::OutdatedGameData},
        {"the same save again", true, "s3cret", 5, "five", ResultCode::SUCCESS},
        {"another save with the same counter", true, "s3cret", 5, "other five", ResultCode::OutdatedGameData},
        {"a save without a counter keeps the stored one", true, "s3cret", std::nullopt, "no counter", ResultCode::SUCCESS},
        {"an older one still refused", true, "s3cret", 4, "four", ResultCode::OutdatedGameData},
    };
    for (const DeviceStep& step : steps) {
        SCOPED_TRACE(step.Name);
        ServiceAnswer answer = send(step);
        EXPECT_EQ(answer.Code, step.Expected);
        // Checked for successes as well as refusals: no answer may repeat the secret.
        EXPECT_EQ(answer.Body.find("s3cret"), std::string::npos);
        if (step.Expected != ResultCode::SUCCESS) {
            // A refused request gets an empty GameData, so neither the stored text nor the one
            // sent comes back.
            EXPECT_EQ(Answer(answer)["GameData"], "");
        }
    }
    ServiceAnswer loaded = send({"the owner's load", false, "s3cret", std::nullopt, nullptr, ResultCode::SUCCESS});
    // Text and counter come from different saves: the text from the last accepted one, the 5 from
    // the last accepted one that had a counter.
    EXPECT_EQ(Answer(loaded)["GameData"], "no counter");
    EXPECT_EQ(Answer(loaded)["SaveCounter"], 5);

    // Only a slow hash of the secret is stored.
    std::optional<PlayerRecord> stored;
    // Reads the record past the service; device players are stored under "device:" followed by
    // their AppUUID.
    ASSERT_TRUE(store.Load("device:bound-device", stored).Ok);
    ASSERT_TRUE(stored);
    // The prefix is that of Argon2's encoded form, which names the variant ahead of the
    // parameters, salt and hash.
    EXPECT_TRUE(stored->SecretHash.starts_with("$argon2id$")) << stored->SecretHash;
    EXPECT_EQ(stored->SecretHash.find("s3cret"), std::string::npos);
}

// A counter has to be a whole number of at least 0; a negative, a string and a fraction each make
// the request invalid, and none is rounded or ignored.
TEST_F(ServiceTest, RefusesAMistypedCounter) {
    for (const Json& counter : {Json(-1), Json("5"), Json(1.5)}) {
        Json request = Request("counter");
        request["SaveCounter"] = counter;
        EXPECT_EQ(service.Save(request.dump()).Code, ResultCode::RequestInvalid) << counter;
    }
}

// Covers two openings: first a file whose table lacks the secret and counter columns, then the
// same file after SqliteStore has already opened it and written to it.
TEST(ServiceStore, ASavedTextSurvivesReopeningTheFileAndOneWithoutTheNewColumnsOpens) {
    testing_support::TempFolder folder;
    const std::string path = (folder / "cloud.db").string();
    {
        // A file as the service made it before saves were bound.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE game_data (player TEXT PRIMARY KEY, game_data TEXT NOT NULL, updated_at INTEGER NOT NULL);"
                               "INSERT INTO game_data VALUES ('device:old', 'from before', 0);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closed before SqliteStore opens the same path, so the two connections never overlap.
        sqlite3_close(db);
    }
    // Starts as the opposite of what is expected, so the check passes only if Save really sets it.
    SaveOutcome outcome = SaveOutcome::Conflict;
    {
        // This store lives only in the inner block. Its destruction comes before the second
        // opening, so "kept" has to be read from the file and not from the first object.
        SqliteStore store(path);
        ASSERT_EQ(store.OpenError(), "");
        ASSERT_TRUE(store.Save("device:x", {"kept", "", 1}, "", outcome).Ok);
        EXPECT_EQ(outcome, SaveOutcome::Stored);
    }
    SqliteStore store(path);
    ASSERT_EQ(store.OpenError(), "");
    std::optional<PlayerRecord> found;
    ASSERT_TRUE(store.Load("device:x", found).Ok);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GameData, "kept");
    ASSERT_TRUE(store.Load("device:old", found).Ok);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GameData, "from before");
    // The row from before the change reads as unbound and without a counter, the state in which a
    // first save with a secret may bind it.
    EXPECT_EQ(found->SecretHash, "");
    EXPECT_FALSE(found->SaveCounter);
}

// The executable: its command line, its HTTP limits and its shutdown.
class ServiceProcessTest : public ::testing::Test {
protected:
    // Declared before process and therefore destroyed after it, so the database and log folder is
    // still there while the process is being torn down.
    testing_support::TempFolder folder;
    testing_support::CloudServiceProcess process;
    std::string log = (folder / "service.log").string();

    // A missing or unreadable log gives an empty string. Checks that something is absent from the
    // log therefore need a check beside them that something is present.
    std::string ReadLog() {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ServiceProcessTest, ServesHealthLimitsBodiesLogsNoSecretsAndStopsOnSigterm) {
    ASSERT_TRUE(process.Start(QUORVEL_TEST_CLOUD_SERVICE,
                              {"--database", (folder / "c.db").string(), "--max-body", "4096"}, log));
    httplib::Client client("127.0.0.1", process.Port());
    auto health = client.Get("/health");
    // The client's result is false when no HTTP answer arrived at all; testing it first keeps the
    // accesses below from touching an empty result.
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(Json::parse(health->body)["status"], "ok");

    Json request = Request();
    request["Email"] = "mira@harbour.example";
    request["Password"] = "secret-password";
    request["GameData"] = "secret-progress";
    auto saved = client.Post("/v1/userGameData/save/", request.dump(), "application/json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(Json::parse(saved->body)["ResultCode"], 0);

    // The 8192 characters alone exceed the --max-body of 4096. The refusal is an HTTP status,
    // unlike the service's own refusals, which carry a ResultCode.
    request["GameData"] = std::string(8192, 'x');
    auto large = client.Post("/v1/userGameData/save/", request.dump(), "application/json");
    ASSERT_TRUE(large);
    EXPECT_EQ(large->status, 413);
    auto unknown = client.Post("/v1/other/", "{}", "application/json");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);

    // Stopping comes before reading the log because the "stopped" event is written during
    // shutdown; the return value is the exit status.
    EXPECT_EQ(process.Stop(), 0);
    const std::string text = ReadLog();
    EXPECT_NE(text.find("\"event\":\"stopped\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"result\":\"SUCCESS\""), std::string::npos) << text;
    // The encrypted Key is a credential as sent, so it has to stay out of the log just like the
    // password it was made with.
    const std::string key = request["Key"].get<std::string>();
    for (const std::string& secret : {std::string("secret-password"), std::string("secret-progress"),
                                      std::string(kKeyPassword), std::string("harbourly"), key}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    }
}

// Eight clients share one address that may have a single request in flight, so requests that
// overlap are refused, while the eight worker threads leave room for them to overlap.
TEST_F(ServiceProcessTest, RefusesAClientWithTooManyRequestsInFlight) {
    ASSERT_TRUE(process.Start(QUORVEL_TEST_CLOUD_SERVICE,
                              {"--database", (folder / "c.db").string(), "--max-per-client", "1", "--threads", "8"}, log));
    Json request = Request();
    // A body of about 200 kB keeps each request busy longer, which makes overlaps likely among the
    // 40 requests.
    request["GameData"] = std::string(200000, 'y');
    std::atomic<int> overflow{0};
    std::atomic<int> succeeded{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < 8; ++i) {
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", process.Port());
            for (int j = 0; j < 5; ++j) {
                auto answer = client.Post("/v1/userGameData/save/", request.dump(), "application/json");
                // A request without an HTTP answer counts neither way; the test needs at least one
                // refusal and one success, not a total.
                if (!answer) continue;
                int code = Json::parse(answer->body)["ResultCode"];
                if (code == 7) ++overflow;
                if (code == 0) ++succeeded;
            }
        });
    }
    for (auto& t : clients) t.join();
    // Both sides matter: the limit has to refuse something, yet must not shut the client out
    // entirely.
    EXPECT_GT(overflow.load(), 0);
    EXPECT_GT(succeeded.load(), 0);
}

// A save request's bytes as a client sends them, with the body's length declared.
std::string SaveRequestBytes(const std::string& body, std::size_t declared = 0) {
    // With declared left at 0 the true length is sent. A larger value promises bytes that do not
    // follow: the six bytes of {"Game with a declared 100 leave the server waiting for 94 more.
    return "POST /v1/userGameData/save/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           "Content-Length: " +
           std::to_string(declared ? declared : body.size()) + "\r\n\r\n" + body;
}

// A client that holds a connection by sending too little or too slowly. Either string may be
// empty; with both empty it only connects.
struct SlowClient {
    const char* Name;
    // What it sends at once, then a byte of what follows every 100 ms.
    std::string First;
    std::string Dribble;
};

// All three deadlines are half a second and a connection must be closed within three. The
// dribbling cases send a byte every 100 ms, so a limit on the gap between bytes would never fire;
// only a deadline for the whole headers or body closes them.
TEST_F(ServiceProcessTest, DeadlinesCloseSlowAndIdleConnectionsAndOneAddressHoldsFew) {
    ASSERT_TRUE(process.Start(QUORVEL_TEST_CLOUD_SERVICE,
                              {"--database", (folder / "c.db").string(), "--header-timeout", "0.5", "--body-timeout", "0.5",
                               "--idle-timeout", "0.5", "--max-connections-per-client", "3"},
                              log));
    const std::string health = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const SlowClient cases[] = {
        {"silent", "", ""},
        {"headers a byte at a time", "", SaveRequestBytes(Request().dump())},
        {"a body that stalls", SaveRequestBytes("{\"Game", 100), ""},
        {"a body a byte at a time", SaveRequestBytes("", 100), std::string(100, ' ')},
        {"kept alive, then idle", health, ""},
    };
    for (const SlowClient& c : cases) {
        SCOPED_TRACE(c.Name);
        testing::RawConnection connection(process.Port(), "127.0.0.2");
        ASSERT_TRUE(connection.Open());
        ASSERT_TRUE(connection.Send(c.First));
        const auto started = std::chrono::steady_clock::now();
        bool closed = false;
        std::string answer;
        for (std::size_t i = 0; !closed && std::chrono::steady_clock::now() - started < std::chrono::seconds(3); ++i) {
            // The result is ignored because the server may already have closed; the Receive that
            // follows is what detects it.
            if (i < c.Dribble.size()) connection.Send(c.Dribble.substr(i, 1));
            closed = !connection.Receive(std::chrono::milliseconds(100), &answer);
        }
        EXPECT_TRUE(closed);
        // The kept-alive case must have been answered before it was closed, or it would pass
        // without ever becoming idle.
        if (c.First == health) {
            EXPECT_NE(answer.find("\"status\":\"ok\""), std::string::npos) << answer;
        }
    }

    // Three connections of one address stay; a fourth is closed as it arrives, while
    // another address is served.
    std::vector<testing::RawConnection> crowd;
    for (int i = 0; i < 3; ++i) crowd.emplace_back(process.Port(), "127.0.0.3");
    testing::RawConnection fourth(process.Port(), "127.0.0.3");
    EXPECT_TRUE(fourth.ClosedWithin(std::chrono::milliseconds(1000)));
    // Three checks of 50 ms take 150 ms. They have to stay short, because the silent members
    // themselves fall under the half-second deadlines.
    for (auto& member : crowd) EXPECT_FALSE(member.ClosedWithin(std::chrono::milliseconds(50)));
    ASSERT_TRUE(crowd[0].Send(health));
    std::string answer;
    crowd[0].Receive(std::chrono::milliseconds(300), &answer);
    EXPECT_NE(answer.find("200 OK"), std::string::npos) << answer;
    httplib::Client other("127.0.0.1", process.Port());
    auto served = other.Get("/health");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
}

// Opens 103 connections in four different states, signals the process and measures how long it
// takes to exit. Incomplete headers and idle connections must not prolong the stop, while a
// request whose body is under way may use the two seconds of grace.
TEST_F(ServiceProcessTest, SigtermFinishesTheRequestsInFlightWithinTheGracePeriodAndExitsZero) {
    // Each raw connection takes a file descriptor here, so the limit is raised before the hundred
    // slow ones are opened.
    testing::RaiseOpenFileLimit();
    ASSERT_TRUE(process.Start(QUORVEL_TEST_CLOUD_SERVICE, {"--database", (folder / "c.db").string(), "--grace", "2",
                                                           "--max-connections-per-client", "0"},
                              log));
    // Slow clients in the middle of their headers, an idle kept-alive connection, a
    // request whose body never ends, and one whose body ends during the grace period.
    std::vector<testing::RawConnection> slow;
    for (int i = 0; i < 100; ++i) {
        slow.emplace_back(process.Port());
        slow.back().Send("POST /v1/userGameData/sa");
    }
    testing::RawConnection idle(process.Port());
    idle.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // Reading the answer makes this connection idle and kept alive; otherwise its request might
    // still be in flight at the signal.
    idle.Receive(std::chrono::milliseconds(300));
    const std::string body = Request("in-flight").dump();
    testing::RawConnection endless(process.Port());
    // The full length is declared but only ten bytes are sent, and the rest never follows.
    endless.Send(SaveRequestBytes(body.substr(0, 10), body.size()));
    testing::RawConnection finishing(process.Port());
    finishing.Send(SaveRequestBytes(body.substr(0, 10), body.size()));
    // Gives the service time to read what was sent, so the requests are under way when the signal
    // arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto signalled = std::chrono::steady_clock::now();
    // A second thread is needed because Stop blocks until the process has ended. The rest of the
    // body goes out after half a second, well inside the two seconds of grace.
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        finishing.Send(body.substr(10));
    });
    EXPECT_EQ(process.Stop(), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();
    // Joined before finishing is used again below, so the two threads never touch the connection
    // at once.
    late.join();
    // Two seconds of grace and one of allowance for a busy machine.
    EXPECT_LT(seconds, 2 + 1);
    EXPECT_GT(seconds, 1.5);  // the endless request held it to the end of the grace period
    std::string answer;
    // The process has already exited, but the answer it sent stays readable in this side's socket
    // buffer.
    finishing.Receive(std::chrono::milliseconds(200), &answer);
    EXPECT_NE(answer.find("\"ResultCode\":0"), std::string::npos) << answer;
    EXPECT_NE(ReadLog().find("\"event\":\"stopped\""), std::string::npos);
}

TEST_F(ServiceProcessTest, ServesHttpsWithItsCertificate) {
    const std::string cert = (folder / "cert.pem").string();
    const std::string key = (folder / "key.pem").string();
    // Needs the openssl command on the path. The subjectAltName holds the IP address because the
    // client connects by address and checks it against the certificate.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert + " 2>/dev/null")
                              .c_str()),
              0);
    ASSERT_TRUE(process.Start(QUORVEL_TEST_CLOUD_SERVICE,
                              {"--database", (folder / "c.db").string(), "--cert", cert, "--key", key}, log));
    httplib::SSLClient client("127.0.0.1", process.Port());
    // The certificate is self-signed and so serves as its own authority; with verification on, the
    // client would reject it without this.
    client.set_ca_cert_path(cert.c_str());
    client.enable_server_certificate_verification(true);
    Json request = Request("tls");
    auto saved = client.Post("/v1/userGameData/save/", request.dump(), "application/json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(Json::parse(saved->body)["ResultCode"], 0);
    auto health = client.Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    // Plain HTTP on the TLS port gets no answer.
    httplib::Client plain("127.0.0.1", process.Port());
    // Limits the wait if the TLS side neither answers nor closes.
    plain.set_read_timeout(2, 0);
    EXPECT_FALSE(plain.Get("/health"));
    EXPECT_EQ(process.Stop(), 0);
}

// One run of the executable: its arguments, the exit status it must give and a piece of text that
// must be in its output, on stdout or stderr.
struct CommandLine {
    std::vector<std::string> Arguments;
    int Exit;
    const char* Says;
};

// A page from an origin it was told may call the service from a browser; a page of any
// other origin is refused, and the game's own requests (no Origin) are as before.
TEST_F(ServiceProcessTest, AnswersThePreflightsOfItsOriginsAndRefusesOthers) {
    const std::string page = "http://127.0.0.1:8080";
    ASSERT_TRUE(process.Start(QUORVEL_TEST_CLOUD_SERVICE,
                              {"--database", (folder / "c.db").string(), "--allow-origin", page,
                               "--allow-origin", "https://play.example.org"},
                              log));
    httplib::Client client("127.0.0.1", process.Port());
    struct Case {
        const char* Method;
        const char* Path;
        std::string Origin;
        int Status;
        bool Cors;
    };
    // Port 9090 differs from the allowed page only in its port and is still refused, so the whole
    // origin is compared. On the unknown path an allowed origin gets 404 with the header, while
    // another origin gets 403, so the origin decides before the path does.
    const Case cases[] = {
        {"OPTIONS", "/v1/userGameData/save/", page, 204, true},
        {"OPTIONS", "/v1/userGameData/save/", "https://play.example.org", 204, true},
        {"OPTIONS", "/v1/userGameData/save/", "http://127.0.0.1:9090", 403, false},
        {"POST", "/v1/other/", page, 404, true},
        {"POST", "/v1/other/", "https://elsewhere.example", 403, false},
        {"GET", "/health", "", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Method) + " " + c.Path + " from " + c.Origin);
        httplib::Headers headers;
        if (!c.Origin.empty()) headers.emplace("Origin", c.Origin);
        // A browser's preflight is an OPTIONS request that names the method it intends to use;
        // this header makes the request one.
        if (std::string(c.Method) == "OPTIONS") headers.emplace("Access-Control-Request-Method", "POST");
        httplib::Result answer = std::string(c.Method) == "OPTIONS" ? client.Options(c.Path, headers)
                                 : std::string(c.Method) == "POST"  ? client.Post(c.Path, headers, "{}", "application/json")
                                                                    : client.Get(c.Path, headers);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.Status);
        // The allowed origin comes back itself, not a wildcard. A missing header reads as an empty
        // string, which is what the refused and originless cases expect.
        EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), c.Cors ? c.Origin : "");
        if (c.Cors && c.Status == 204) {
            EXPECT_NE(answer->get_header_value("Access-Control-Allow-Methods").find("POST"), std::string::npos);
            EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Headers"), "Content-Type");
        }
    }
    EXPECT_EQ(process.Stop(), 0);
}

// The exit status tells the kinds of failure apart: 0 for help and version, 2 for bad options or
// an unusable certificate, 3 for a database that cannot be reached.
TEST(ServiceCommandLine, AnswersHelpVersionAndBadOptions) {
    // Each case has to end by itself: a command line that really started the service would keep
    // the pipe open and the read below waiting. The connect_timeout in the PostgreSQL address
    // limits that case's wait for the same reason.
    const CommandLine cases[] = {
        {{"--help"}, 0, "--database"},
        {{"--version"}, 0, "quorvel-cloud "},
        {{"--port", "70000"}, 2, "--port takes"},
        {{"--cert", "c.pem"}, 2, "go together"},
        {{"--port", "0", "--database", ":memory:", "--cert", "/nonexistent.pem", "--key", "/nonexistent.pem"}, 2,
         "\"event\":\"tls\""},
        {{"--grace", "-1"}, 2, "--grace takes seconds"},
        {{"--backlog", "5"}, 2, "--backlog takes 1024"},
        {{"--bogus", "1"}, 2, "unknown option"},
        {{"--allow-origin", "*"}, 2, "--allow-origin takes an origin"},
        {{"--allow-origin", "https://play.example.org/game"}, 2, "--allow-origin takes an origin"},
        {{"--database", "postgresql://127.0.0.1:1/none?connect_timeout=2"}, 3, "\"event\":\"database\""},
    };
    for (const CommandLine& c : cases) {
        std::string command = QUORVEL_TEST_CLOUD_SERVICE;
        // Single quotes keep the shell from expanding the * and ? in the arguments; an argument
        // holding a single quote would break the command.
        for (const auto& a : c.Arguments) command += " '" + a + "'";
        command += " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string out;
        char buffer[512];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        // pclose returns a wait status, not the exit code, so the code has to be extracted from
        // it.
        const int status = pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(status), c.Exit) << command;
        EXPECT_NE(out.find(c.Says), std::string::npos) << command << ": " << out;
    }
}

}  // namespace
}  // namespace quorvel::cloud

namespace quorvel::cloud {
namespace {

// Both stores keep the same promises; PostgreSQL when the run has a cluster.
class StoreContract : public ::testing::TestWithParam<std::string> {
protected:
    testing_support::TempFolder folder;
    std::unique_ptr<GameDataStore> store;
    // The PostgreSQL database outlives a run and may hold rows of earlier ones, so the process id
    // keeps this run's keys apart from them.
    std::string prefix = "contract-" + std::to_string(::getpid()) + "-";

    void SetUp() override {
        std::string database = (folder / "c.db").string();
        if (GetParam() == "postgresql") {
            if (!testing_support::PostgresUrl()) {
                // A missing cluster fails the test only where the run demands one and otherwise
                // skips it; in both cases the test body does not run.
                if (testing_support::PostgresRequired()) FAIL() << "no PostgreSQL cluster for this run";
                GTEST_SKIP() << "PostgreSQL runs under tests/tools/cloud/with-postgres.sh";
            }
            database = testing_support::PostgresUrl();
        }
        std::string error;
        store = OpenGameDataStore(database, 2, error);
        ASSERT_TRUE(store) << error;
    }
};

TEST_P(StoreContract, SavesReplacesLoadsAndKeepsTheFirstAccount) {
    std::optional<PlayerRecord> found;
    ASSERT_TRUE(store->Load(prefix + "p", found).Ok);
    // An unknown player is not a store failure: Load reports Ok and leaves the record empty.
    EXPECT_FALSE(found);
    // One MiB, to show that a long text comes back whole.
    const std::string large(1 << 20, 'z');
    SaveOutcome outcome = SaveOutcome::Conflict;
    ASSERT_TRUE(store->Save(prefix + "p", {"one", "", std::nullopt}, "", outcome).Ok);
    EXPECT_EQ(outcome, SaveOutcome::Stored);
    ASSERT_TRUE(store->Save(prefix + "p", {large, "", std::nullopt}, "", outcome).Ok);
    EXPECT_EQ(outcome, SaveOutcome::Stored);
    ASSERT_TRUE(store->Load(prefix + "p", found).Ok);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GameData, large);

    // The zero bytes inside the salt and the hash show that both are kept as binary data; treated
    // as C strings, {1, 2, 0, 3} would end after two bytes.
    AccountRecord first{{1, 2, 0, 3}, {9, 0, 8}};
    AccountRecord second{{4}, {5}};
    std::optional<AccountRecord> stored;
    ASSERT_TRUE(store->CreateAccount(prefix + "a@b", first, stored).Ok);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Salt, first.Salt);
    // Creating an account that exists changes nothing and hands back the stored record, so two
    // devices racing to create it end up checking against the same hash.
    ASSERT_TRUE(store->CreateAccount(prefix + "a@b", second, stored).Ok);
    EXPECT_EQ(stored->Hash, first.Hash);
    EXPECT_TRUE(store->Ping().Ok);
}

// A save with its precondition: Expected is the secret hash the stored record must have at that
// moment, with an empty string for unbound.
struct ConditionalSave {
    const char* Name;
    PlayerRecord Record;
    const char* Expected;
    SaveOutcome Outcome;
};

TEST_P(StoreContract, ASaveReplacesOnlyTheExpectedBindingAndNoHigherCounter) {
    SaveOutcome outcome = SaveOutcome::Conflict;
    ASSERT_TRUE(store->Save(prefix + "c", {"bound", "$hash-a", 10}, "", outcome).Ok);
    ASSERT_EQ(outcome, SaveOutcome::Stored);
    // Starting from "bound" with counter 10, the first four cases must conflict and leave the
    // record as it is; otherwise the repeat of counter 10 with "bound" could not succeed after
    // them. The save without a counter then replaces the text, and 12 is above 10, so the last one
    // is stored.
    const ConditionalSave cases[] = {
        {"expecting no binding", {"x", "$hash-b", 11}, "", SaveOutcome::Conflict},
        {"expecting another binding", {"x", "$hash-b", 11}, "$hash-b", SaveOutcome::Conflict},
        {"a lower counter", {"x", "$hash-a", 9}, "$hash-a", SaveOutcome::Conflict},
        {"the same counter with another text", {"x", "$hash-a", 10}, "$hash-a", SaveOutcome::Conflict},
        {"the same counter and text", {"bound", "$hash-a", 10}, "$hash-a", SaveOutcome::Stored},
        {"no counter", {"none", "$hash-a", std::nullopt}, "$hash-a", SaveOutcome::Stored},
        {"a higher counter", {"higher", "$hash-a", 12}, "$hash-a", SaveOutcome::Stored},
    };
    for (const ConditionalSave& c : cases) {
        SCOPED_TRACE(c.Name);
        // Ok stays true on a conflict: it speaks of the store working, while outcome tells whether
        // the record was replaced.
        ASSERT_TRUE(store->Save(prefix + "c", c.Record, c.Expected, outcome).Ok);
        EXPECT_EQ(outcome, c.Outcome);
    }
    std::optional<PlayerRecord> found;
    ASSERT_TRUE(store->Load(prefix + "c", found).Ok);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->GameData, "higher");
    EXPECT_EQ(found->SecretHash, "$hash-a");
    EXPECT_EQ(found->SaveCounter, 12);
}

// Both names are always instantiated; whether the PostgreSQL one runs is decided in SetUp at run
// time.
INSTANTIATE_TEST_SUITE_P(Backends, StoreContract, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace quorvel::cloud
