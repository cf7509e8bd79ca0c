/*
 * Answers save and load requests for a game, given as JSON text, from a store of player records.
 * Save and Load both begin with Check, which validates the request, proves the game's key and
 * settles which player is meant, or returns a finished refusal. They then read the player's
 * record, compare the device secret bound to it, and only then write or hand out game data.
 * Between reading and writing, another request may change the record, so Save tells the store
 * which secret hash it saw and handles a reported conflict.
 */
#include "tools/cloud/CloudService.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>
#include <optional>

namespace quorvel::cloud {
namespace {

using Json = nlohmann::ordered_json;

// Used both when an account is created and when its password is checked, and not kept in the
// record: changing it makes existing account hashes stop matching.
constexpr int kHashIterations = 60000;

std::vector<std::uint8_t> HashPassword(const std::string& password, const std::vector<std::uint8_t>& salt) {
    std::vector<std::uint8_t> hash(32);
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                      kHashIterations, EVP_sha256(), static_cast<int>(hash.size()), hash.data());
    return hash;
}

// The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both; its
// time does not depend on where they differ.
bool SameHash(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// False for a missing key or a value that is not a string, leaving the target untouched. An empty
// string counts as present, which Check relies on to recognise device players by their empty
// Email.
bool TextField(const Json& document, const char* key, std::string& into) {
    auto it = document.find(key);
    if (it == document.end() || !it->is_string()) return false;
    into = it->get<std::string>();
    return true;
}

std::string Lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

// The outcome of Check. When Refusal is set the other fields are left empty and must not be used.
struct CloudService::Checked {
    std::optional<ServiceAnswer> Refusal;
    std::string Player;
    std::string GameData;
    // A device player's secret (its request's Password); empty for accounts and for
    // games that send none.
    std::string DeviceSecret;
    std::optional<std::int64_t> SaveCounter;
};

// Derives the key from the password in the same way as the constructor does for key_.
std::optional<std::string> UnwrapKeyPassword(const std::string& encryptionKey, const std::string& password) {
    Encryption encryption;
    return encryption.DoDecryptString(encryptionKey, encryption.DoConvertPasswordToKey(password));
}

// The key is derived from the member secrets_, since the parameter has been moved from by then.
// Members are initialised in the order of their declaration, so secrets_ and encryption_ have to
// be declared before key_.
CloudService::CloudService(ServiceSecrets secrets, GameDataStore& store, DeviceSecretHash& secretHash)
    : secrets_(std::move(secrets)),
      key_(encryption_.DoConvertPasswordToKey(secrets_.KeyPassword)),
      store_(store),
      secretHash_(secretHash) {}

// The counter is left out entirely when there is none, so a client can tell that from a counter of
// 0.
std::string CloudService::AnswerBody(ResultCode code, const std::string& description, const std::string& gameData,
                                     std::optional<std::int64_t> saveCounter) {
    Json json;
    json["ResultCode"] = static_cast<std::int32_t>(code);
    json["Description"] = description;
    json["GameData"] = gameData;
    if (saveCounter) json["SaveCounter"] = *saveCounter;
    return json.dump();
}

// Goes from the request's form to the game, the key and finally the player, so the store is not
// touched until the key has matched.
CloudService::Checked CloudService::Check(const std::string& body, bool save) {
    auto refuse = [](ResultCode code, std::string description, std::string note = {}) {
        Checked checked;
        // The note defaults to the description; a separate one carries detail that stays out of
        // the body, as with the store's message below.
        if (note.empty()) note = description;
        checked.Refusal = ServiceAnswer{code, AnswerBody(code, description), std::move(note)};
        return checked;
    };
    // With exceptions turned off, text that cannot be parsed gives a discarded value, which is not
    // an object and is refused by the next line.
    Json document = Json::parse(body, nullptr, false);
    if (!document.is_object()) return refuse(ResultCode::RequestInvalid, "the request is not a JSON object");
    std::string serviceId, uuid, email, password, key, gameData;
    if (!TextField(document, "GameServiceId", serviceId) || !TextField(document, "AppUUID", uuid) ||
        !TextField(document, "Email", email) || !TextField(document, "Password", password) ||
        !TextField(document, "Key", key) || (save && !TextField(document, "GameData", gameData))) {
        return refuse(ResultCode::RequestInvalid, "the request lacks a field or has one of the wrong type");
    }
    auto keyId = document.find("KeyID");
    if (keyId == document.end() || !keyId->is_number_integer()) {
        return refuse(ResultCode::RequestInvalid, "the request lacks KeyID");
    }
    std::optional<std::int64_t> saveCounter;
    if (auto counter = document.find("SaveCounter"); counter != document.end() && !counter->is_null()) {
        // The sign test also catches unsigned values too large for 64 signed bits:
        // 18446744073709551615 converts to -1 and is refused.
        if (!counter->is_number_integer() || counter->get<long long>() < 0) {
            return refuse(ResultCode::RequestInvalid, "SaveCounter must be a whole number of at least 0");
        }
        saveCounter = counter->get<long long>();
    }
    if (serviceId != secrets_.GameServiceId) return refuse(ResultCode::InvalidGameServiceID, "unknown game service id");
    if (keyId->get<long long>() != secrets_.KeyId) return refuse(ResultCode::InvalidGameServiceAuthID, "unknown key id");
    auto decrypted = encryption_.DoDecryptString(key, key_);
    // The key is proven by its content: decrypted with key_, it must give the game's own id.
    if (!decrypted || *decrypted != secrets_.GameServiceId) {
        return refuse(ResultCode::InvalidGameServiceAuth, "the key does not match");
    }
    Checked checked;
    checked.GameData = std::move(gameData);
    checked.SaveCounter = saveCounter;
    // An empty Email means a device player. The prefixes keep the two kinds apart, so a device id
    // that looks like an email cannot reach that account's record.
    if (email.empty()) {
        if (uuid.empty()) return refuse(ResultCode::RequestInvalid, "the request names no player");
        checked.Player = "device:" + uuid;
        checked.DeviceSecret = std::move(password);
        return checked;
    }
    email = Lowered(email);
    if (password.empty()) return refuse(ResultCode::InvalidAccount, "the account needs its password");
    std::optional<AccountRecord> account;
    StoreStatus status = store_.FindAccount(email, account);
    // Only a save creates an account; a load for an unknown email falls through to the refusal
    // below.
    if (status.Ok && !account && save) {
        AccountRecord fresh;
        fresh.Salt.resize(16);
        RAND_bytes(fresh.Salt.data(), static_cast<int>(fresh.Salt.size()));
        fresh.Hash = HashPassword(password, fresh.Salt);
        status = store_.CreateAccount(email, fresh, account);
    }
    if (!status.Ok) return refuse(ResultCode::SERVER_ERROR, "the service's storage failed", status.Message);
    // Runs for a newly created account too, against the record CreateAccount put into account and
    // not against fresh.
    if (!account || !SameHash(HashPassword(password, account->Salt), account->Hash)) {
        return refuse(ResultCode::InvalidAccount, "unknown account or wrong password");
    }
    checked.Player = "account:" + email;
    return checked;
}

namespace {

ServiceAnswer StorageFailed(const StoreStatus& status) {
    return {ResultCode::SERVER_ERROR, CloudService::AnswerBody(ResultCode::SERVER_ERROR, "the service's storage failed"),
            status.Message};
}

ServiceAnswer WrongSecret() {
    return {ResultCode::InvalidAccount,
            CloudService::AnswerBody(ResultCode::InvalidAccount, "this save belongs to another device secret"),
            "wrong device secret"};
}

// Sends the stored counter along, so the client learns which save it is behind.
ServiceAnswer Outdated(std::optional<std::int64_t> stored) {
    return {ResultCode::OutdatedGameData,
            CloudService::AnswerBody(ResultCode::OutdatedGameData, "a newer save is stored", {}, stored),
            "older save counter"};
}

// A save older than the stored one: a lower counter, or the same counter with another
// text (the same save repeated is not).
bool Stale(std::optional<std::int64_t> sent, const std::string& gameData, const PlayerRecord& stored) {
    // Without a counter on both sides there is no order to judge, so the save passes. With 7
    // stored, 6 is stale, 8 is not, and 7 is stale only if its text differs, which lets a client
    // repeat a save whose answer was lost.
    if (!sent || !stored.SaveCounter) return false;
    return *sent < *stored.SaveCounter || (*sent == *stored.SaveCounter && gameData != stored.GameData);
}

}  // namespace

// An empty hash means that no secret is bound yet, so the id alone is enough. Account records
// saved here stay in that state, as their password was already checked in Check.
bool CloudService::MayUse(const Checked& checked, const PlayerRecord& stored) {
    return stored.SecretHash.empty() || secretHash_.Matches(stored.SecretHash, checked.DeviceSecret);
}

ServiceAnswer CloudService::Save(const std::string& body) {
    Checked checked = Check(body, true);
    if (checked.Refusal) return *checked.Refusal;
    if (checked.GameData.empty()) {
        return {ResultCode::EmptyGameData, AnswerBody(ResultCode::EmptyGameData, "no game data to save"), "no game data"};
    }
    std::optional<PlayerRecord> stored;
    if (StoreStatus status = store_.Load(checked.Player, stored); !status.Ok) return StorageFailed(status);
    if (stored && !MayUse(checked, *stored)) return WrongSecret();
    if (stored && Stale(checked.SaveCounter, checked.GameData, *stored)) return Outdated(stored->SaveCounter);

    // The text is moved out of checked here, so later steps must read record.GameData. A hash
    // already bound is carried over unchanged.
    PlayerRecord record{std::move(checked.GameData), stored ? stored->SecretHash : std::string(), checked.SaveCounter};
    if (record.SecretHash.empty() && !checked.DeviceSecret.empty()) {
        // The first save with a secret binds the device id to it (an old save included).
        record.SecretHash = secretHash_.Hash(checked.DeviceSecret);
        // An empty hash must not be stored, because MayUse would take the record as unbound and
        // accept any secret.
        if (record.SecretHash.empty()) return StorageFailed(StoreStatus::Failure("the secret could not be hashed"));
    }
    SaveOutcome outcome = SaveOutcome::Stored;
    // This is the hash as it was read, not the one about to be written: on a first binding it is
    // empty while the record already holds the new hash.
    const std::string expected = stored ? stored->SecretHash : std::string();
    if (StoreStatus status = store_.Save(checked.Player, record, expected, outcome); !status.Ok) return StorageFailed(status);
    if (outcome == SaveOutcome::Conflict) {
        // Another save came between: a newer counter, or the first binding of the id.
        std::optional<PlayerRecord> now;
        // Reads the record again to tell the two causes apart, since the outcome alone does not
        // say which one it was.
        if (StoreStatus status = store_.Load(checked.Player, now); !status.Ok) return StorageFailed(status);
        if (now && Stale(checked.SaveCounter, record.GameData, *now)) return Outdated(now->SaveCounter);
        return WrongSecret();
    }
    // Answers with the counter sent, else the one stored before, else none: a save without a
    // counter over a record at 7 answers 7.
    std::optional<std::int64_t> counter = record.SaveCounter ? record.SaveCounter : stored ? stored->SaveCounter : std::nullopt;
    return {ResultCode::SUCCESS, AnswerBody(ResultCode::SUCCESS, "saved", {}, counter), {}};
}

ServiceAnswer CloudService::Load(const std::string& body) {
    Checked checked = Check(body, false);
    if (checked.Refusal) return *checked.Refusal;
    std::optional<PlayerRecord> found;
    if (StoreStatus status = store_.Load(checked.Player, found); !status.Ok) return StorageFailed(status);
    // Comes before the test for empty data, so a wrong secret is refused even when the record
    // holds no text.
    if (found && !MayUse(checked, *found)) return WrongSecret();
    if (!found || found->GameData.empty()) {
        return {ResultCode::EmptyGameData, AnswerBody(ResultCode::EmptyGameData, "nothing saved yet"), "nothing saved"};
    }
    return {ResultCode::SUCCESS, AnswerBody(ResultCode::SUCCESS, "loaded", found->GameData, found->SaveCounter), {}};
}

}  // namespace quorvel::cloud
