/*
 * Checks NotifyReady against a real datagram socket in a temporary folder. The socket's path
 * travels through the NOTIFY_SOCKET environment variable, which the whole process shares, so
 * ManagerSocket must be alive during the call and clears the variable when it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/TempFolder.h"
#include "tools/cloud/SystemdNotify.h"

namespace quorvel::cloud {
namespace {

// A datagram socket where a service manager would listen, named by NOTIFY_SOCKET while it lives.
class ManagerSocket {
public:
    explicit ManagerSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copying one byte less than the field holds keeps the zeroed last byte as terminator.
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        setenv("NOTIFY_SOCKET", path.c_str(), 1);
    }
    ~ManagerSocket() {
        unsetenv("NOTIFY_SOCKET");
        if (fd_ >= 0) close(fd_);
    }
    bool Bound() const { return bound_; }
    std::string Receive() {
        char buffer[512];
        // Does not block, so a message that was never sent gives an empty string and a failed
        // comparison, not a hanging test.
        ssize_t size = recv(fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
        return size > 0 ? std::string(buffer, static_cast<std::size_t>(size)) : std::string();
    }

private:
    int fd_;
    bool bound_ = false;
};

TEST(SystemdNotifyTest, TheManagerHearsReadinessWithTheStatusOnOneLine) {
    testing_support::TempFolder folder;
    ManagerSocket manager((folder.Path() / "notify").string());
    ASSERT_TRUE(manager.Bound());
    // A newline separates assignments in the message, so the one inside the status has to arrive
    // as a space.
    EXPECT_TRUE(NotifyReady("listening on 127.0.0.1:8470\nsecond line"));
    EXPECT_EQ(manager.Receive(), "READY=1\nSTATUS=listening on 127.0.0.1:8470 second line");
}

TEST(SystemdNotifyTest, WithoutAManagerNothingIsSent) {
    unsetenv("NOTIFY_SOCKET");
    EXPECT_FALSE(NotifyReady("listening"));
}

}  // namespace
}  // namespace quorvel::cloud
