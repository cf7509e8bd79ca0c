#pragma once
// The client of the cloud-save service: Save stores one text of game data for the
// player, Load fetches it back. Each request is a JSON POST; each answer a JSON record
// with a result code. Failures of the exchange become negative codes, so the callback
// runs exactly once per request, on the main thread:
//   no HTTP answer (refused, broken, timed out)        NETWORK_ERROR
//   HTTP 400 or above                                  HTTP_ERROR
//   any other status than 200, or a 200 whose body is
//   not an answer record                               RESPONSE_ERROR
//   the client dropped before its answer               INTERNAL_ERROR
//   plain HTTP to another machine, not allowed          INSECURE_CONNECTION (nothing sent)
// The service's own codes are passed on unchanged. Requests name the device by its
// cloud identity's id and carry its secret in Password (an account's password when
// one is set); saves carry the next save counter. The secrets and the request key
// travel only in the request body; nothing of the request is logged.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Forward.h"
#include "game/cloud/ApiConfig.h"
#include "game/cloud/ApiRecords.h"
#include "game/cloud/CloudIdentity.h"
#include "game/cloud/Encryption.h"
#include "game/cloud/HttpClient.h"

namespace quorvel {

class UserGameDataContainer {
public:
    static constexpr long RESPONSE_RESULT_OK = 200;
    using OnResponse = std::function<void(const ResponseData&)>;

    // A client of the service the settings name, sending through http (engine: the
    // frame loop that delivers its answers; nullptr: the caller polls http).
    UserGameDataContainer(ApiConfig config, HttpClient& http, engine::Engine* engine);
    // A request still in flight is answered INTERNAL_ERROR.
    ~UserGameDataContainer();
    UserGameDataContainer(const UserGameDataContainer&) = delete;
    UserGameDataContainer& operator=(const UserGameDataContainer&) = delete;

    // The account that later requests carry.
    void SetAccount(std::string myEmail, std::string myPassword);
    // The device identity later requests carry (CloudIdentity::Current() at creation).
    void SetIdentity(CloudIdentity identity) { _identity = std::move(identity); }
    // The save counter the next save sends.
    std::int64_t NextSaveCounter() const { return _identity.SaveCounter + 1; }
    // Stores the game data; the callback receives the answer.
    void Save(std::string myGameData, OnResponse myOnCallBackSave);
    // Fetches the game data; on success the answer's GameData holds it.
    void Load(OnResponse myOnCallBackLoad);

    // The request key: the game service id under the SHA-256 of the key password that
    // ENCRYPTION_KEY wraps; nothing when ENCRYPTION_KEY does not unwrap under PASSWORD.
    std::optional<std::string> RequestKey() const;
    // The bodies the two requests would carry (what Save and Load send).
    // The fields every request carries; false when the request key cannot be made.
    bool FillRequest(RequestLoadData& request) const;
    std::optional<std::string> SaveBody(const std::string& myGameData) const;
    std::optional<std::string> LoadBody() const;
    const std::string& SaveUrl() const { return _saveUrl; }
    const std::string& LoadUrl() const { return _loadUrl; }
    bool Busy() const { return static_cast<bool>(_pending); }
    // Keeps owner alive until the next request's answer has been delivered (the
    // request holds it, not this client, so an owner may own its client).
    void HoldUntilAnswered(std::shared_ptr<void> owner) { _owner = std::move(owner); }
    // Forgets the request in flight without answering it (its owner is going away).
    void Abandon() { _pending.reset(); }

private:
    struct Pending;
    void Send(const std::string& url, std::string body, OnResponse callback);
    static ResponseData Interpret(const HttpAnswer& answer);

    ApiConfig _config;
    Encryption _encryption;
    HttpClient& _http;
    engine::Engine* _engine;
    std::string _email;
    std::string _password;
    CloudIdentity _identity;
    std::string _saveUrl;
    std::string _loadUrl;
    // The request in flight; its answer is dropped once this is gone.
    std::shared_ptr<Pending> _pending;
    std::shared_ptr<void> _owner;
};

}  // namespace quorvel
