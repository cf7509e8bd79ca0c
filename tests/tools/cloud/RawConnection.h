#pragma once
// A plain TCP connection for tests of the service's connection handling: opened from a
// chosen loopback source address (127.0.0.0/8 is all this machine's, so each address
// is another client to the service), written to a byte at a time if need be, and
// asked whether the service has closed it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace quorvel::cloud::testing {

class RawConnection {
public:
    // A closed connection.
    RawConnection() = default;
    // Connects to 127.0.0.1:port from source (any port); Open() tells whether it did.
    RawConnection(int port, const char* source = "127.0.0.1") {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return;
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, source, &local.sin_addr);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
            Close();
        }
    }
    ~RawConnection() { Close(); }
    RawConnection(RawConnection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    RawConnection& operator=(RawConnection&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Open() const { return fd_ >= 0; }
    // Writes the bytes; false when the connection is gone.
    bool Send(const std::string& bytes) {
        return Open() && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Reads what arrives within the time; false when the service closed the connection
    // (or reset it) before the time was up.
    bool Receive(std::chrono::milliseconds within, std::string* into = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (Open()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return true;
            pollfd waiting{fd_, POLLIN, 0};
            if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t read = recv(fd_, buffer, sizeof buffer, 0);
            if (read <= 0) return Close(), false;
            if (into) into->append(buffer, static_cast<std::size_t>(read));
        }
        return false;
    }
    // False once the service has closed the connection (what it sent is dropped).
    bool Alive() {
        if (!Open()) return false;
        pollfd waiting{fd_, POLLIN, 0};
        while (poll(&waiting, 1, 0) > 0) {
            char buffer[4096];
            if (recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT) <= 0) return Close(), false;
        }
        return true;
    }
    // Whether the service closes the connection within the time.
    bool ClosedWithin(std::chrono::milliseconds within) { return !Receive(within); }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Raises the process's open-file limit as far as the system lets it, for tests that
// hold many connections.
inline void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace quorvel::cloud::testing
