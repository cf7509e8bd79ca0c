#pragma once
// The store for deployments with several service instances: PostgreSQL through libpq,
// with a pool of connections. Each statement commits on its own, so the database is
// the only state the instances share.

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "tools/cloud/GameDataStore.h"

struct pg_conn;

namespace quorvel::cloud {

class PostgresStore : public GameDataStore {
public:
    // Opens the pool and creates the tables; check OpenError() afterwards.
    PostgresStore(const std::string& url, int connections);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

    const std::string& OpenError() const { return openError_; }

    StoreStatus Save(const std::string& player, const PlayerRecord& record, const std::string& expectedHash,
                     SaveOutcome& outcome) override;
    StoreStatus Load(const std::string& player, std::optional<PlayerRecord>& found) override;
    StoreStatus CreateAccount(const std::string& email, const AccountRecord& record,
                              std::optional<AccountRecord>& existing) override;
    StoreStatus FindAccount(const std::string& email, std::optional<AccountRecord>& found) override;
    StoreStatus Ping() override;
    std::string Kind() const override { return "postgresql"; }

private:
    // A connection of the pool, held for one call; a broken one is reset on return.
    class Lease;
    pg_conn* Acquire();
    void Release(pg_conn* connection);

    std::string url_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<pg_conn*> all_;
    std::vector<pg_conn*> idle_;
    std::string openError_;
};

}  // namespace quorvel::cloud
