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
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

StoreStatus SqliteStore::Save(const std::string& player, const std::string& gameData) {
    std::lock_guard lock(mutex_);
    Statement statement(db_,
                        "INSERT INTO game_data (player, game_data, updated_at) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT(player) DO UPDATE SET game_data = excluded.game_data, updated_at = excluded.updated_at");
    if (!statement.handle) return Failed(db_, "prepare save");
    statement.Text(1, player);
    statement.Text(2, gameData);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    sqlite3_bind_int64(statement.handle, 3, now.count());
    if (sqlite3_step(statement.handle) != SQLITE_DONE) return Failed(db_, "save");
    return {};
}

StoreStatus SqliteStore::Load(const std::string& player, std::optional<std::string>& found) {
    std::lock_guard lock(mutex_);
    found.reset();
    Statement statement(db_, "SELECT game_data FROM game_data WHERE player = ?1");
    if (!statement.handle) return Failed(db_, "prepare load");
    statement.Text(1, player);
    const int step = sqlite3_step(statement.handle);
    if (step == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
        found = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement.handle, 0)));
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
