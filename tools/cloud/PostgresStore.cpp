#include "tools/cloud/PostgresStore.h"

#include <libpq-fe.h>

#include <memory>

#include "tools/cloud/ServiceLog.h"

namespace quorvel::cloud {
namespace {

struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

StoreStatus Failed(PGconn* connection, const char* what) {
    std::string message = PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return StoreStatus::Failure(std::string("postgresql: ") + what + ": " + message);
}

bool Succeeded(const Result& result) {
    const ExecStatusType status = PQresultStatus(result.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Runs a statement with text and binary parameters (formats: 0 text, 1 binary).
Result Run(PGconn* connection, const char* sql, const std::vector<const char*>& values, const std::vector<int>& lengths,
           const std::vector<int>& formats, int resultFormat = 0) {
    return Result(PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, values.data(), lengths.data(),
                               formats.data(), resultFormat));
}

std::vector<std::uint8_t> BinaryAt(const PGresult* result, int column) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(PQgetvalue(result, 0, column));
    return std::vector<std::uint8_t>(data, data + PQgetlength(result, 0, column));
}

// Tables made before saves were bound to their owner gain the two columns.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS game_data (player TEXT PRIMARY KEY, game_data TEXT NOT NULL, "
    "updated_at TIMESTAMPTZ NOT NULL DEFAULT now());"
    "ALTER TABLE game_data ADD COLUMN IF NOT EXISTS secret_hash TEXT, ADD COLUMN IF NOT EXISTS save_counter BIGINT;"
    "CREATE TABLE IF NOT EXISTS accounts (email TEXT PRIMARY KEY, salt BYTEA NOT NULL, hash BYTEA NOT NULL);";

// The server's notices (a table that exists already, a warning) as log lines, not
// libpq's plain text on standard error.
void LogNotice(void*, const PGresult* result) {
    auto field = [result](int code) {
        const char* value = PQresultErrorField(result, code);
        return std::string(value ? value : "");
    };
    const std::string severity = field(PG_DIAG_SEVERITY_NONLOCALIZED);
    const bool warning = severity == "WARNING";
    LogLine(warning ? "warning" : "info", "database notice",
            {{"severity", severity}, {"sqlstate", field(PG_DIAG_SQLSTATE)}, {"message", field(PG_DIAG_MESSAGE_PRIMARY)}});
}

PGconn* Connect(const std::string& url) {
    PGconn* connection = PQconnectdb(url.c_str());
    if (connection) PQsetNoticeReceiver(connection, LogNotice, nullptr);
    return connection;
}

}  // namespace

class PostgresStore::Lease {
public:
    explicit Lease(PostgresStore& store) : store_(store), connection_(store.Acquire()) {}
    ~Lease() { store_.Release(connection_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PGconn* Get() const { return connection_; }

    // Runs a statement; when it failed because the connection broke (the server
    // restarted, a fail-over, an idle connection cut), the connection is reopened and
    // the statement run once more. Every statement of the store is safe to repeat: an
    // upsert of the whole record, an insert that ignores a duplicate, or a read.
    template <class Statement>
    Result Run(const Statement& statement) {
        Result result = statement(connection_);
        if (Succeeded(result) || PQstatus(connection_) == CONNECTION_OK) return result;
        PQreset(connection_);
        if (PQstatus(connection_) != CONNECTION_OK) return result;
        LogLine("warning", "database reconnected", {{"message", "a broken connection was reopened; retrying once"}});
        return statement(connection_);
    }

private:
    PostgresStore& store_;
    PGconn* connection_;
};

PostgresStore::PostgresStore(const std::string& url, int connections) : url_(url) {
    for (int i = 0; i < std::max(1, connections); ++i) {
        PGconn* connection = Connect(url);
        if (PQstatus(connection) != CONNECTION_OK) {
            openError_ = Failed(connection, "cannot connect").Message;
            PQfinish(connection);
            return;
        }
        all_.push_back(connection);
        idle_.push_back(connection);
    }
    // Several instances may start at once; the schema statements are idempotent, and
    // an advisory lock keeps them from racing on the catalogue.
    PGconn* first = all_.front();
    Result locked(PQexec(first, "SELECT pg_advisory_lock(74700001)"));
    Result schema(PQexec(first, kSchema));
    if (!Succeeded(schema)) openError_ = Failed(first, "cannot create the tables").Message;
    Result unlocked(PQexec(first, "SELECT pg_advisory_unlock(74700001)"));
}

PostgresStore::~PostgresStore() {
    for (PGconn* connection : all_) PQfinish(connection);
}

PGconn* PostgresStore::Acquire() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return !idle_.empty(); });
    PGconn* connection = idle_.back();
    idle_.pop_back();
    return connection;
}

void PostgresStore::Release(PGconn* connection) {
    // A connection the server dropped (a restart, a fail-over) is re-opened for the next call.
    if (PQstatus(connection) != CONNECTION_OK) PQreset(connection);
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(connection);
    }
    freed_.notify_one();
}

StoreStatus PostgresStore::Save(const std::string& player, const PlayerRecord& record, const std::string& expectedHash,
                                SaveOutcome& outcome) {
    Lease lease(*this);
    const std::string counter = record.SaveCounter ? std::to_string(*record.SaveCounter) : std::string();
    const char* hash = record.SecretHash.empty() ? nullptr : record.SecretHash.c_str();
    const char* expected = expectedHash.empty() ? nullptr : expectedHash.c_str();
    Result result = lease.Run([&](PGconn* connection) {
        return Run(connection,
                   "INSERT INTO game_data (player, game_data, updated_at, secret_hash, save_counter) "
                   "VALUES ($1, $2, now(), $3, $4::bigint) "
                   "ON CONFLICT (player) DO UPDATE SET game_data = EXCLUDED.game_data, updated_at = now(), "
                   "secret_hash = EXCLUDED.secret_hash, "
                   "save_counter = COALESCE(EXCLUDED.save_counter, game_data.save_counter) "
                   "WHERE game_data.secret_hash IS NOT DISTINCT FROM $5::text AND (EXCLUDED.save_counter IS NULL OR "
                   "game_data.save_counter IS NULL OR game_data.save_counter < EXCLUDED.save_counter OR "
                   "(game_data.save_counter = EXCLUDED.save_counter AND game_data.game_data = EXCLUDED.game_data))",
                   {player.c_str(), record.GameData.c_str(), hash, record.SaveCounter ? counter.c_str() : nullptr, expected},
                   {static_cast<int>(player.size()), static_cast<int>(record.GameData.size()), 0, 0, 0}, {0, 0, 0, 0, 0});
    });
    if (!Succeeded(result)) return Failed(lease.Get(), "save");
    outcome = std::string(PQcmdTuples(result.get())) == "0" ? SaveOutcome::Conflict : SaveOutcome::Stored;
    return {};
}

StoreStatus PostgresStore::Load(const std::string& player, std::optional<PlayerRecord>& found) {
    found.reset();
    Lease lease(*this);
    Result result = lease.Run([&](PGconn* connection) {
        return Run(connection, "SELECT game_data, secret_hash, save_counter FROM game_data WHERE player = $1",
                   {player.c_str()}, {static_cast<int>(player.size())}, {0});
    });
    if (!Succeeded(result)) return Failed(lease.Get(), "load");
    if (PQntuples(result.get()) > 0) {
        auto text = [&](int column) {
            return std::string(PQgetvalue(result.get(), 0, column),
                               static_cast<std::size_t>(PQgetlength(result.get(), 0, column)));
        };
        PlayerRecord record{text(0), text(1), std::nullopt};
        if (!PQgetisnull(result.get(), 0, 2)) record.SaveCounter = std::stoll(text(2));
        found = std::move(record);
    }
    return {};
}

StoreStatus PostgresStore::CreateAccount(const std::string& email, const AccountRecord& record,
                                         std::optional<AccountRecord>& existing) {
    {
        Lease lease(*this);
        Result result = lease.Run([&](PGconn* connection) {
            return Run(connection, "INSERT INTO accounts (email, salt, hash) VALUES ($1, $2, $3) ON CONFLICT (email) DO NOTHING",
                       {email.c_str(), reinterpret_cast<const char*>(record.Salt.data()),
                        reinterpret_cast<const char*>(record.Hash.data())},
                       {static_cast<int>(email.size()), static_cast<int>(record.Salt.size()),
                        static_cast<int>(record.Hash.size())},
                       {0, 1, 1});
        });
        if (!Succeeded(result)) return Failed(lease.Get(), "add account");
    }
    return FindAccount(email, existing);
}

StoreStatus PostgresStore::FindAccount(const std::string& email, std::optional<AccountRecord>& found) {
    found.reset();
    Lease lease(*this);
    Result result = lease.Run([&](PGconn* connection) {
        return Run(connection, "SELECT salt, hash FROM accounts WHERE email = $1", {email.c_str()},
                   {static_cast<int>(email.size())}, {0}, 1);
    });
    if (!Succeeded(result)) return Failed(lease.Get(), "account lookup");
    if (PQntuples(result.get()) > 0) found = AccountRecord{BinaryAt(result.get(), 0), BinaryAt(result.get(), 1)};
    return {};
}

StoreStatus PostgresStore::Ping() {
    if (!openError_.empty()) return StoreStatus::Failure(openError_);
    Lease lease(*this);
    Result result = lease.Run([](PGconn* connection) { return Result(PQexec(connection, "SELECT 1")); });
    if (!Succeeded(result)) return Failed(lease.Get(), "ping");
    return {};
}

}  // namespace quorvel::cloud
