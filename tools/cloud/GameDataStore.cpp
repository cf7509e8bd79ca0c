/*
 * Picks the database backend from the prefix of the database string, constructs it, and hands it
 * over only if its OpenError is empty; otherwise the store is destroyed and its message is
 * returned through error.
 */
#include "tools/cloud/GameDataStore.h"

#include "tools/cloud/PostgresStore.h"
#include "tools/cloud/SqliteStore.h"

namespace quorvel::cloud {

std::unique_ptr<GameDataStore> OpenGameDataStore(const std::string& database, int connections, std::string& error) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://")) {
        auto store = std::make_unique<PostgresStore>(database, connections);
        if (!store->OpenError().empty()) {
            error = store->OpenError();
            return nullptr;
        }
        return store;
    }
    // The prefix "sqlite:" has 7 characters, so "sqlite:/data/a.db" opens "/data/a.db"; a string
    // without a known prefix is used whole as the path.
    const std::string path = database.starts_with("sqlite:") ? database.substr(7) : database;
    auto store = std::make_unique<SqliteStore>(path);
    if (!store->OpenError().empty()) {
        error = store->OpenError();
        return nullptr;
    }
    return store;
}

}  // namespace quorvel::cloud
