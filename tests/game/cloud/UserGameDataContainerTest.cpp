/*
 * Drives the cloud client against servers on loopback and checks the result code it reports and
 * the JSON it sends. Transfers advance while the test steps the engine, so a test starts a
 * request, steps until its callback has run, and then looks at the answer or at what the server
 * recorded. The fixture holds the engine and resets the global platform data around each test.
 * Other tests cover requests refused before any transfer, a client destroyed in flight, and
 * certificate checks.
 */
#include "game/cloud/UserGameDataContainer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/core/AppPlatform.h"
#include "tests/game/cloud/CloudTestServers.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

using testing::RawServer;
using testing::ScriptedServer;
using testing::StepUntil;

class ContainerTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Grows with every SaveTo in a test; the size before and after a call tells a new answer from
    // earlier ones.
    std::vector<ResponseData> answers;

    void SetUp() override {
        // The platform record is global, so it is reset before and after each test to keep values
        // from leaking. The identifier set here is what a request carries as AppUUID when the
        // client has no identity.
        AppPlatform::Current() = AppPlatform{};
        AppPlatform::Current().Device.UniqueIdentifier = "device-1";
        AppPlatform::Current().Device.Model = "Test Model";
    }
    void TearDown() override { AppPlatform::Current() = AppPlatform{}; }

    // Short limits keep the failing cases quick; the stall test measures its duration against the
    // 1500 ms set here.
    ApiConfig Config(const std::string& url) {
        ApiConfig config = ApiConfig::BuildDefaults();
        config.URL = url;
        config.ConnectTimeoutMs = 2000;
        config.TimeoutMs = 1500;
        return config;
    }
    // Saves through a new client and waits for its one answer.
    ResponseData SaveTo(const ApiConfig& config, const std::string& data = "payload") {
        UserGameDataContainer client(config, HttpClient::Of(engine), &engine);
        // Taken before Save, because a refused request calls back from inside Save itself.
        const std::size_t before = answers.size();
        client.Save(data, [this](const ResponseData& answer) { answers.push_back(answer); });
        EXPECT_TRUE(StepUntil(engine, [&] { return answers.size() > before; }));
        // No second callback follows.
        engine.Step(1.0 / 60);
        EXPECT_EQ(answers.size(), before + 1);
        // The expectations above do not stop the function, so after a time-out the list may still
        // be empty, and back() on it would be undefined.
        return answers.empty() ? ResponseData{} : answers.back();
    }
};

struct StatusCase {
    const char* Name;
    int Status;
    const char* Body;
    ResultCode Expected;
};

// The HTTP status outranks the body: a 500 is an HTTP_ERROR even though its JSON says ResultCode
// 0. A 204 or 302 without a usable body is a RESPONSE_ERROR, as is JSON with a field of the wrong
// type. A number without a name, such as 42, reaches the caller unchanged.
TEST_F(ContainerTest, TurnsEveryKindOfAnswerIntoOneResultCode) {
    const StatusCase cases[] = {
        {"not found", 404, "", ResultCode::HTTP_ERROR},
        {"server error", 500, R"({"ResultCode":0})", ResultCode::HTTP_ERROR},
        {"no content", 204, "", ResultCode::RESPONSE_ERROR},
        {"redirect", 302, "", ResultCode::RESPONSE_ERROR},
        {"broken body", 200, R"({"ResultCode":0,)", ResultCode::RESPONSE_ERROR},
        {"not an object", 200, "[0]", ResultCode::RESPONSE_ERROR},
        {"code of the wrong type", 200, R"({"ResultCode":"0"})", ResultCode::RESPONSE_ERROR},
        {"game data of the wrong type", 200, R"({"ResultCode":0,"GameData":5})", ResultCode::RESPONSE_ERROR},
        {"the service's refusal", 200, R"({"ResultCode":1,"Description":"empty"})", ResultCode::EmptyGameData},
        {"a code without a name", 200, R"({"ResultCode":42})", static_cast<ResultCode>(42)},
        {"success", 200, R"({"ResultCode":0,"Description":"saved","GameData":null})", ResultCode::SUCCESS},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has its own server, destroyed at the end of the pass, so the captured
        // reference to the case stays valid for as long as the handler can run.
        ScriptedServer server([&c](const httplib::Request&, httplib::Response& response) {
            response.status = c.Status;
            if (c.Status == 302) response.set_header("Location", "/elsewhere");
            if (*c.Body) response.set_content(c.Body, "application/json");
        });
        EXPECT_EQ(SaveTo(Config(server.Url())).ResultCode, c.Expected);
    }
}

TEST_F(ContainerTest, NoAnswerIsANetworkErrorAndAStallEndsAtTheTimeOut) {
    // Here the connection succeeds and the request is read, but the socket closes without a byte
    // of answer.
    RawServer closing(RawServer::Mode::Close);
    EXPECT_EQ(SaveTo(Config(closing.Url())).ResultCode, ResultCode::NETWORK_ERROR);

    // Nothing listens on the port of a server that is gone.
    std::string gone;
    {
        RawServer closed(RawServer::Mode::Close);
        gone = closed.Url();
    }
    EXPECT_EQ(SaveTo(Config(gone)).ResultCode, ResultCode::NETWORK_ERROR);

    RawServer stalling(RawServer::Mode::Stall);
    const auto started = std::chrono::steady_clock::now();
    ResponseData stalled = SaveTo(Config(stalling.Url()));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(stalled.ResultCode, ResultCode::NETWORK_ERROR);
    EXPECT_FALSE(stalled.Description.empty());
    // The lower bound sits just under the 1500 ms time-out, so a failure for some quicker reason
    // does not pass. The upper one leaves room for a slow machine yet stays far below StepUntil's
    // 30 seconds.
    EXPECT_GE(seconds, 1.4);
    EXPECT_LT(seconds, 6);
}

TEST_F(ContainerTest, SendsTheRequestRecordAsJsonWithAKeyTheServiceCanCheck) {
    ScriptedServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ResultCode":0})", "application/json");
    });
    ApiConfig config = Config(server.Url());
    ASSERT_EQ(SaveTo(config, "the game").ResultCode, ResultCode::SUCCESS);
    ASSERT_EQ(SaveTo(config, "the game").ResultCode, ResultCode::SUCCESS);
    UserGameDataContainer loader(config, HttpClient::Of(engine), &engine);
    bool loaded = false;
    loader.Load([&](const ResponseData&) { loaded = true; });
    ASSERT_TRUE(StepUntil(engine, [&] { return loaded; }));

    const auto bodies = server.Bodies();
    ASSERT_EQ(bodies.size(), 3u);
    // Two separate clients with the same settings and data send identical bytes, so nothing in the
    // record, its key included, may depend on time or chance.
    EXPECT_EQ(bodies[0], bodies[1]);
    EXPECT_EQ(server.Paths(), (std::vector<std::string>{"/v1/userGameData/save/", "/v1/userGameData/save/",
                                                        "/v1/userGameData/load/"}));
    for (const std::string& type : server.ContentTypes()) EXPECT_EQ(type, "application/json");

    // The ordered type keeps the members as they were sent, so the list below pins their order as
    // well as their names; plain json would sort them.
    auto save = nlohmann::ordered_json::parse(bodies[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : save.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"GameServiceId", "AppUUID", "Email", "Password", "GameData", "Key", "KeyID",
                                              "DeviceInfo", "SaveCounter"}));
    EXPECT_EQ(save["AppUUID"], "device-1");
    EXPECT_EQ(save["Email"], "");
    EXPECT_EQ(save["Password"], "");
    EXPECT_EQ(save["GameData"], "the game");
    EXPECT_EQ(save["KeyID"], 4);
    EXPECT_EQ(save["SaveCounter"], 1);
    EXPECT_EQ(save["DeviceInfo"]["DeviceModel"], "Test Model");
    const std::string key = save["Key"];
    // 64 Base64 characters are 48 bytes, or three cipher blocks.
    EXPECT_EQ(key.size(), 64u);
    Encryption encryption;
    // The key is checked in two steps: PASSWORD opens ENCRYPTION_KEY, and the text inside is the
    // password under which the service ID was encrypted.
    auto keyPassword = encryption.Decrypt(config.ENCRYPTION_KEY, config.PASSWORD);
    ASSERT_TRUE(keyPassword);
    EXPECT_EQ(encryption.Decrypt(key, *keyPassword), config.GAME_SERVICE_ID);

    auto load = nlohmann::ordered_json::parse(bodies[2]);
    // A load leaves the member out altogether instead of sending it empty.
    EXPECT_FALSE(load.contains("GameData"));
    EXPECT_EQ(load["Key"], key);
}

TEST_F(ContainerTest, RequestsCarryTheCloudIdentityAndAnAccountKeepsItsPassword) {
    ScriptedServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ResultCode":0,"SaveCounter":9})", "application/json");
    });
    UserGameDataContainer client(Config(server.Url()), HttpClient::Of(engine), &engine);
    // The three values come back in the save below as AppUUID, Password and the counter, which
    // goes out one higher: 7 is sent as 8.
    client.SetIdentity({"0123456789abcdef0123456789abcdef", "00112233445566778899aabbccddeeff", 7});
    std::optional<ResponseData> answer;
    client.Save("x", [&](const ResponseData& a) { answer = a; });
    ASSERT_TRUE(StepUntil(engine, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer->SaveCounter, 9);
    // From here on the account's password takes the place of the identity's in the request, even
    // though the identity was set first.
    client.SetAccount("mira@harbour.example", "lantern");
    answer.reset();
    client.Load([&](const ResponseData& a) { answer = a; });
    ASSERT_TRUE(StepUntil(engine, [&] { return answer.has_value(); }));

    const auto bodies = server.Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    auto save = nlohmann::json::parse(bodies[0]);
    EXPECT_EQ(save["AppUUID"], "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(save["Password"], "00112233445566778899aabbccddeeff");
    EXPECT_EQ(save["SaveCounter"], 8);
    auto load = nlohmann::json::parse(bodies[1]);
    EXPECT_EQ(load["Password"], "lantern");
    EXPECT_FALSE(load.contains("SaveCounter"));
}

struct UrlCase {
    const char* Url;
    bool AllowInsecure;
    bool Allowed;
};

TEST(ApiConfigUrl, PlainHttpGoesOnlyToLoopbackUnlessAllowed) {
    const UrlCase cases[] = {
        {"https://cloud.example", false, true},
        {"HTTPS://cloud.example:8443/base", false, true},
        {"http://127.0.0.1:8470", false, true},
        {"http://127.8.9.10", false, true},
        {"http://localhost:8470", false, true},
        {"http://[::1]:8470", false, true},
        {"http://user@127.0.0.1:1", false, true},
        {"http://cloud.example", false, false},
        {"http://192.168.1.20:8470", false, false},
        {"http://127.0.0.1.cloud.example", false, false},
        {"http://127.0.0.1@cloud.example", false, false},
        {"http://1270.0.0.1", false, false},
        {"http://cloud.example", true, true},
        {"ftp://127.0.0.1", true, false},
        {"cloud.example", true, false},
    };
    for (const UrlCase& c : cases) {
        ApiConfig config;
        config.URL = c.Url;
        config.AllowInsecureHttp = c.AllowInsecure;
        EXPECT_EQ(config.AllowsUrl(), c.Allowed) << c.Url << (c.AllowInsecure ? " (allowed)" : "");
    }
}

TEST_F(ContainerTest, PlainHttpToAnotherMachineSendsNothing) {
    // The answer comes before any transfer starts: nothing reaches the transport.
    ApiConfig config = Config("http://192.0.2.7:8470");
    UserGameDataContainer client(config, HttpClient::Of(engine), &engine);
    std::vector<ResultCode> codes;
    client.Save("x", [&](const ResponseData& answer) { codes.push_back(answer.ResultCode); });
    client.Load([&](const ResponseData& answer) { codes.push_back(answer.ResultCode); });
    // No engine step has run yet, so both callbacks must have come from inside Save and Load.
    EXPECT_EQ(codes, (std::vector<ResultCode>{ResultCode::INSECURE_CONNECTION, ResultCode::INSECURE_CONNECTION}));
    EXPECT_TRUE(HttpClient::Of(engine).Idle());
    // Allowed by the settings, the request goes out (and finds nobody there).
    config.AllowInsecureHttp = true;
    // Nobody is expected to answer at this address, so the connection attempt may run to its
    // limit; 300 ms keeps that wait short.
    config.ConnectTimeoutMs = 300;
    EXPECT_EQ(SaveTo(config).ResultCode, ResultCode::NETWORK_ERROR);
}

TEST_F(ContainerTest, UnusableKeySettingsSendNothing) {
    ScriptedServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"ResultCode":0})", "application/json");
    });
    ApiConfig config = Config(server.Url());
    // With another PASSWORD the ENCRYPTION_KEY no longer opens, so no request key can be made and
    // the client answers INTERNAL_ERROR without contacting the server.
    config.PASSWORD = "wrongword";
    UserGameDataContainer client(config, HttpClient::Of(engine), &engine);
    std::vector<ResultCode> codes;
    client.Save("x", [&](const ResponseData& answer) { codes.push_back(answer.ResultCode); });
    engine.Step(1.0 / 60);
    EXPECT_EQ(codes, std::vector<ResultCode>{ResultCode::INTERNAL_ERROR});
    EXPECT_TRUE(server.Bodies().empty());
}

TEST_F(ContainerTest, AClientDroppedInFlightAnswersLostOnceAndNothingLater) {
    RawServer stalling(RawServer::Mode::Stall);
    std::vector<ResultCode> codes;
    {
        // The inner block destroys the client while the stalled request is still open. The list of
        // codes lives outside it, because the callback runs during that destruction.
        UserGameDataContainer client(Config(stalling.Url()), HttpClient::Of(engine), &engine);
        client.Load([&](const ResponseData& answer) { codes.push_back(answer.ResultCode); });
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(codes, std::vector<ResultCode>{ResultCode::INTERNAL_ERROR});
    // Steps past the 1500 ms time-out, so that the abandoned transfer can end and a late second
    // callback would be counted.
    StepUntil(engine, [&] { return HttpClient::Of(engine).Idle(); }, 5);
    EXPECT_EQ(codes.size(), 1u);
}

// A certificate for 127.0.0.1 that no authority signed, made with the command-line tool.
struct SelfSigned {
    // Members are initialised in the order they are declared: the paths need the folder, and the
    // command that sets Made needs both paths. The folder must also outlive the server's use of
    // the files.
    testing_support::TempFolder folder;
    std::string Cert = (folder / "cert.pem").string();
    std::string Key = (folder / "key.pem").string();
    // True when openssl exits with 0. The address is given as a subjectAltName because clients
    // match an IP address there, and -nodes leaves the key without a passphrase, so the server can
    // load it unattended.
    bool Made = std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                             "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                             Key + " -out " + Cert + " 2>/dev/null")
                                .c_str()) == 0;
};

TEST_F(ContainerTest, VerifiesTheServiceCertificate) {
    SelfSigned tls;
    ASSERT_TRUE(tls.Made);
    ScriptedServer server(
        [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"ResultCode":0})", "application/json");
        },
        tls.Cert, tls.Key);
    ApiConfig config = Config(server.Url("https"));
    // The same server is asked twice and only CaFile changes: an unknown signer ends as a
    // NETWORK_ERROR, and naming the certificate as its own authority lets the save through.
    EXPECT_EQ(SaveTo(config).ResultCode, ResultCode::NETWORK_ERROR);
    config.CaFile = tls.Cert;
    EXPECT_EQ(SaveTo(config).ResultCode, ResultCode::SUCCESS);
}

}  // namespace
}  // namespace quorvel
