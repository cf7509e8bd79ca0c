#pragma once
// Where the service keeps one game-data text per player and the accounts' password
// hashes. Every write is one durable transaction: a reader sees the old text or the
// new one, never a mix, also after a crash. Implementations are safe to call from
// several threads at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::cloud {

// A store's answer: Ok, or a failure with a message fit for the log (no stored data).
struct StoreStatus {
    bool Ok = true;
    std::string Message;
    static StoreStatus Failure(std::string message) { return {false, std::move(message)}; }
};

// One player's stored save.
struct PlayerRecord {
    std::string GameData;
    // The Argon2id hash (libsodium's text form) of the device secret the save is bound
    // to; empty when it is bound to none.
    std::string SecretHash;
    // The highest save counter a save carried; nothing when none carried one.
    std::optional<std::int64_t> SaveCounter;
};

// What a conditional save did.
enum class SaveOutcome {
    Stored,
    // The stored row no longer had the expected secret hash, or a higher counter.
    Conflict,
};

struct AccountRecord {
    std::vector<std::uint8_t> Salt;
    std::vector<std::uint8_t> Hash;
};

class GameDataStore {
public:
    virtual ~GameDataStore() = default;

    // Replaces the player's record in one statement, but only while the stored one (if
    // any) still has the secret hash expected (empty: none) and a lower counter than
    // the record's, or the same counter with the same text (a record without a counter
    // keeps the stored one). Repeating a save that was stored stores it again.
    virtual StoreStatus Save(const std::string& player, const PlayerRecord& record, const std::string& expectedHash,
                             SaveOutcome& outcome) = 0;
    // The player's record; nothing in found when there is none.
    virtual StoreStatus Load(const std::string& player, std::optional<PlayerRecord>& found) = 0;
    // Adds the account unless one of that e-mail exists; existing holds the stored one.
    virtual StoreStatus CreateAccount(const std::string& email, const AccountRecord& record,
                                      std::optional<AccountRecord>& existing) = 0;
    // The stored account of the e-mail, if any.
    virtual StoreStatus FindAccount(const std::string& email, std::optional<AccountRecord>& found) = 0;
    // Whether the database answers.
    virtual StoreStatus Ping() = 0;
    // "sqlite" or "postgresql".
    virtual std::string Kind() const = 0;
};

// The store a --database value names: "postgresql://…" or "postgres://…" for
// PostgreSQL, "sqlite:PATH" or a plain path for SQLite. Nothing, with why in error,
// when it cannot be opened.
std::unique_ptr<GameDataStore> OpenGameDataStore(const std::string& database, int connections, std::string& error);

}  // namespace quorvel::cloud
