#pragma once
// The command line of quorvel-cloud.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::cloud {

struct ServiceOptions {
    std::string Listen = "127.0.0.1";
    int Port = 8470;
    // "postgresql://…" or a SQLite file ("sqlite:PATH" or PATH).
    std::string Database = "quorvel-cloud.db";
    // Database connections of this instance (PostgreSQL).
    int Connections = 8;
    // Handler threads: requests answered at once (connections are not bound to them).
    int Threads = 16;
    // Connections the system queues before they are accepted.
    int Backlog = 4096;
    // Seconds for a request's headers, then its body; an idle kept-alive connection's
    // life; the requests in flight after SIGTERM.
    double HeaderTimeout = 10;
    double BodyTimeout = 30;
    double IdleTimeout = 30;
    double Grace = 10;
    // Connections one client address may hold; 0 for no limit.
    int MaxConnectionsPerClient = 256;
    // A cloud.json-style file with GameServiceId, EncryptionKey and Password; empty: the build's values.
    std::string Settings;
    // TLS: both or neither.
    std::string CertFile;
    std::string KeyFile;
    std::size_t MaxBodyBytes = 8u << 20;
    // Requests one client address may have in flight; 0 for no limit.
    int MaxPerClient = 32;
    // Web origins whose pages may call the service (--allow-origin, repeatable).
    std::vector<std::string> AllowedOrigins;
    bool Help = false;
    bool Version = false;

    // The options, or nothing with why in error.
    static std::optional<ServiceOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::string Usage();
};

}  // namespace quorvel::cloud
