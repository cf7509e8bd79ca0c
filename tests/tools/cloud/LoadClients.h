#pragma once
// Players for the load tests: request bodies as the game sends them (a device secret
// and a save counter when given), texts long enough that a torn write would show,
// and timed requests over kept-alive connections.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <unistd.h>

#include "game/cloud/Encryption.h"

namespace quorvel::cloud::testing {

using Clock = std::chrono::steady_clock;
constexpr const char* kLoadGame = "bd74dd19-6008-47c9-967f-ddb8d90e42ab";

// A player's request: a save when gameData is given, else a load.
inline std::string PlayerBody(const std::string& player, const std::optional<std::string>& gameData,
                              const std::string& secret = {}, std::optional<std::int64_t> counter = std::nullopt) {
    static const std::string key = Encryption().Encrypt(kLoadGame, "BellTower-2026");
    nlohmann::ordered_json json;
    json["GameServiceId"] = kLoadGame;
    json["AppUUID"] = player + "-" + std::to_string(::getpid());
    json["Email"] = "";
    json["Password"] = secret;
    if (gameData) json["GameData"] = *gameData;
    json["Key"] = key;
    json["KeyID"] = 4;
    json["DeviceInfo"] = {{"DeviceModel", "load"}, {"DeviceType", "load"}, {"OSType", "load"}};
    if (counter) json["SaveCounter"] = *counter;
    return json.dump();
}

// A player's text for a save number: long enough that a torn write would show.
inline std::string PlayerText(int player, int save) {
    std::string text = "player " + std::to_string(player) + " save " + std::to_string(save) + " ";
    while (text.size() < 2048) text += static_cast<char>('a' + (save + player + static_cast<int>(text.size())) % 26);
    return text;
}

struct PlayerAnswer {
    bool Arrived = false;
    int Code = -999;
    std::string GameData;
    // From sending to the answer.
    double Ms = 0;
};

inline PlayerAnswer PostRequest(httplib::Client& client, const char* endpoint, const std::string& body) {
    const auto started = Clock::now();
    auto response = client.Post(endpoint, body, "application/json");
    PlayerAnswer answer;
    answer.Ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (!response || response->status != 200) return answer;
    auto json = nlohmann::json::parse(response->body, nullptr, false);
    if (!json.is_object()) return answer;
    answer.Arrived = true;
    answer.Code = json.value("ResultCode", -999);
    answer.GameData = json.value("GameData", "");
    return answer;
}

inline std::unique_ptr<httplib::Client> KeptAliveClient(int port, int readSeconds = 20) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_connection_timeout(5, 0);
    client->set_read_timeout(readSeconds, 0);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    return client;
}

// The test's length: QUORVEL_LOAD_SECONDS, else the given default.
inline double LoadSeconds(double otherwise) {
    const char* seconds = std::getenv("QUORVEL_LOAD_SECONDS");
    return seconds ? std::atof(seconds) : otherwise;
}

}  // namespace quorvel::cloud::testing
