#include "tools/cloud/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>

namespace quorvel::cloud {
namespace {

struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void Text(int index, const std::string& value) {
        sqlite3_bind_text(handle, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    void Blob(int index, const std::vector<std::uint8_t>& value) {
        sqlite3_bind_blob(handle, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
};

std::vector<std::uint8_t> BlobAt(sqlite3_stmt* statement, int column) {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    return std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(statement, column));
}

StoreStatus Failed(sqlite3* db, const char* what) {
    return StoreStatus::Failure(std::string("sqlite: ") + what + ": " + sqlite3_errmsg(db));
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        openError_ = std::string("cannot open ") + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        return;
    }
    sqlite3_busy_timeout(db_, 10000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS game_data (player TEXT PRIMARY KEY, game_data TEXT NOT NULL, updated_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS accounts (email TEXT PRIMARY KEY, salt BLOB NOT NULL, hash BLOB NOT NULL);";
    char* message = nullptr;
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        openError_ = std::string("cannot prepare ") + path + ": " + (message ? message : "unknown error");
    }
    sqlite3_free(message);
    // Files made before saves were bound to their owner gain the two columns.
    for (const char* column : {"secret_hash TEXT", "save_counter INTEGER"}) {
        if (!openError_.empty()) break;
        message = nullptr;
        const std::string alter = std::string("ALTER TABLE game_data ADD COLUMN ") + column;
        if (sqlite3_exec(db_, alter.c_str(), nullptr, nullptr, &message) != SQLITE_OK &&
            std::string(message ? message : "").find("duplicate column") == std::string::npos) {
            openError_ = std::string("cannot prepare ") + path + ": " + (message ? message : "unknown error");
        }
        sqlite3_free(message);
    }
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

StoreStatus SqliteStore::Save(const std::string& player, const PlayerRecord& record, const std::string& expectedHash,
                              SaveOutcome& outcome) {
    std::lock_guard lock(mutex_);
    Statement statement(db_,
                        "INSERT INTO game_data (player, game_data, updated_at, secret_hash, save_counter) "
                        "VALUES (?1, ?2, ?3, ?4, ?5) "
                        "ON CONFLICT(player) DO UPDATE SET game_data = excluded.game_data, updated_at = excluded.updated_at, "
                        "secret_hash = excluded.secret_hash, "
                        "save_counter = coalesce(excluded.save_counter, game_data.save_counter) "
                        "WHERE game_data.secret_hash IS ?6 AND (excluded.save_counter IS NULL OR "
                        "game_data.save_counter IS NULL OR game_data.save_counter < excluded.save_counter OR "
                        "(game_data.save_counter = excluded.save_counter AND game_data.game_data = excluded.game_data))");
    if (!statement.handle) return Failed(db_, "prepare save");
    statement.Text(1, player);
    statement.Text(2, record.GameData);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    sqlite3_bind_int64(statement.handle, 3, now.count());
    if (!record.SecretHash.empty()) statement.Text(4, record.SecretHash);
    if (record.SaveCounter) sqlite3_bind_int64(statement.handle, 5, *record.SaveCounter);
    if (!expectedHash.empty()) statement.Text(6, expectedHash);
    if (sqlite3_step(statement.handle) != SQLITE_DONE) return Failed(db_, "save");
    outcome = sqlite3_changes(db_) > 0 ? SaveOutcome::Stored : SaveOutcome::Conflict;
    return {};
}

StoreStatus SqliteStore::Load(const std::string& player, std::optional<PlayerRecord>& found) {
    std::lock_guard lock(mutex_);
    found.reset();
    Statement statement(db_, "SELECT game_data, secret_hash, save_counter FROM game_data WHERE player = ?1");
    if (!statement.handle) return Failed(db_, "prepare load");
    statement.Text(1, player);
    const int step = sqlite3_step(statement.handle);
    if (step == SQLITE_ROW) {
        auto text = [&](int column) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, column));
            return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement.handle, column)));
        };
        PlayerRecord record{text(0), text(1), std::nullopt};
        if (sqlite3_column_type(statement.handle, 2) != SQLITE_NULL) record.SaveCounter = sqlite3_column_int64(statement.handle, 2);
        found = std::move(record);
        return {};
    }
    if (step != SQLITE_DONE) return Failed(db_, "load");
    return {};
}

StoreStatus SqliteStore::CreateAccount(const std::string& email, const AccountRecord& record,
                                       std::optional<AccountRecord>& existing) {
    std::lock_guard lock(mutex_);
    Statement statement(db_, "INSERT INTO accounts (email, salt, hash) VALUES (?1, ?2, ?3) ON CONFLICT(email) DO NOTHING");
    if (!statement.handle) return Failed(db_, "prepare account");
    statement.Text(1, email);
    statement.Blob(2, record.Salt);
    statement.Blob(3, record.Hash);
    if (sqlite3_step(statement.handle) != SQLITE_DONE) return Failed(db_, "add account");
    return FindLocked(email, existing);
}

StoreStatus SqliteStore::FindAccount(const std::string& email, std::optional<AccountRecord>& found) {
    std::lock_guard lock(mutex_);
    return FindLocked(email, found);
}

StoreStatus SqliteStore::FindLocked(const std::string& email, std::optional<AccountRecord>& found) {
    found.reset();
    Statement statement(db_, "SELECT salt, hash FROM accounts WHERE email = ?1");
    if (!statement.handle) return Failed(db_, "prepare account lookup");
    statement.Text(1, email);
    const int step = sqlite3_step(statement.handle);
    if (step == SQLITE_ROW) {
        found = AccountRecord{BlobAt(statement.handle, 0), BlobAt(statement.handle, 1)};
        return {};
    }
    if (step != SQLITE_DONE) return Failed(db_, "account lookup");
    return {};
}

StoreStatus SqliteStore::Ping() {
    std::lock_guard lock(mutex_);
    if (!openError_.empty()) return StoreStatus::Failure(openError_);
    Statement statement(db_, "SELECT 1");
    if (!statement.handle || sqlite3_step(statement.handle) != SQLITE_ROW) return Failed(db_, "ping");
    return {};
}

}  // namespace quorvel::cloud
