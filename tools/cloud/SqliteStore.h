#pragma once
// The default store: one SQLite file in write-ahead-log mode with full synchronous
// commits, so an acknowledged save survives a kill or a power loss.

#include <mutex>
#include <string>

#include "tools/cloud/GameDataStore.h"

struct sqlite3;

namespace quorvel::cloud {

class SqliteStore : public GameDataStore {
public:
    // Opens (creating) the file; check Open() afterwards.
    explicit SqliteStore(const std::string& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Empty when the file is open and its tables ready; else why not.
    const std::string& OpenError() const { return openError_; }

    StoreStatus Save(const std::string& player, const PlayerRecord& record, const std::string& expectedHash,
                     SaveOutcome& outcome) override;
    StoreStatus Load(const std::string& player, std::optional<PlayerRecord>& found) override;
    StoreStatus CreateAccount(const std::string& email, const AccountRecord& record,
                              std::optional<AccountRecord>& existing) override;
    StoreStatus FindAccount(const std::string& email, std::optional<AccountRecord>& found) override;
    StoreStatus Ping() override;
    std::string Kind() const override { return "sqlite"; }

private:
    StoreStatus FindLocked(const std::string& email, std::optional<AccountRecord>& found);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::string openError_;
};

}  // namespace quorvel::cloud
