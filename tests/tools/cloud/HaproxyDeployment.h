/*
 * Starts three service processes and then HAProxy, using a copy of its configuration rewritten to
 * point at them. Ports flow one way: each instance reports its own, FreePort supplies the proxy's,
 * and both are written into the copied text before the proxy is forked. Port and InstancePorts
 * return 0 until Start has filled them. The destructor ends the proxy before the instances, which
 * are members and so are destroyed after its body.
 */
#pragma once
// The deployment of docs/cloud.md on loopback: three quorvel-cloud instances and
// HAProxy in front of them, configured by tools/cloud/deploy/haproxy.cfg with the
// instances' addresses and the proxy's port replaced. Everything it started is
// stopped when it ends.

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/CloudServiceProcess.h"

namespace quorvel::cloud::testing {

// A free loopback port, for a program that cannot pick its own.
inline int FreePort() {
    // The port in the zeroed address stays 0, which makes the kernel pick an unused one at bind;
    // getsockname then reads back which.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    // Closed so that the program can bind the port itself; nothing reserves it from here on.
    close(fd);
    return ntohs(address.sin_port);
}

class HaproxyDeployment {
public:
    HaproxyDeployment(std::string service, std::string config, std::string folder, std::vector<std::string> arguments)
        : service_(std::move(service)), config_(std::move(config)), folder_(std::move(folder)), arguments_(std::move(arguments)) {}
    ~HaproxyDeployment() {
        // Without this guard the initial -1 would reach kill, which takes -1 as every process it
        // may signal.
        if (proxy_ > 0) {
            kill(proxy_, SIGTERM);
            int status = 0;
            // Waits for the exit, so no zombie remains and the proxy no longer writes to the
            // folder once this returns.
            waitpid(proxy_, &status, 0);
        }
    }
    // A copy would signal and wait for the same process a second time.
    HaproxyDeployment(const HaproxyDeployment&) = delete;
    HaproxyDeployment& operator=(const HaproxyDeployment&) = delete;

    // Starts the instances and the proxy and waits until the proxy answers /health
    // with every instance up; false with why in problem.
    bool Start(std::string& problem) {
        for (int i = 0; i < 3; ++i) {
            if (!instances_[i].Start(service_, arguments_, InstanceLog(i))) return problem = "an instance did not start", false;
            ports_[i] = instances_[i].Port();
        }
        port_ = FreePort();
        std::ifstream in(config_);
        std::stringstream text;
        text << in.rdbuf();
        std::string config = text.str();
        auto replace = [&config](const std::string& from, const std::string& to) {
            for (auto at = config.find(from); at != std::string::npos; at = config.find(from, at + to.size())) {
                config.replace(at, from.size(), to);
            }
        };
        replace("*:8470", "127.0.0.1:" + std::to_string(port_));
        for (int i = 0; i < 3; ++i) {
            // The configuration counts from 1, so instance 0 takes the place of
            // cloud-1.internal:8470.
            replace("cloud-" + std::to_string(i + 1) + ".internal:8470", "127.0.0.1:" + std::to_string(ports_[i]));
        }
        const std::string file = folder_ + "/haproxy.cfg";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // HAProxy reads it.
        std::ofstream(file) << config;
        const std::string log = folder_ + "/haproxy.log";
        const char* program = "/usr/sbin/haproxy";
        // Checked before the fork, so a missing program is reported at once and not after the
        // whole wait below.
        if (access(program, X_OK) != 0) return problem = "no /usr/sbin/haproxy (install haproxy)", false;
        proxy_ = fork();
        if (proxy_ == 0) {
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (out >= 0) {
                dup2(out, STDOUT_FILENO);
                dup2(out, STDERR_FILENO);
            }
            // With -db HAProxy stays in the foreground, so the forked pid is the one the
            // destructor must signal.
            execl(program, program, "-f", file.c_str(), "-db", static_cast<char*>(nullptr));
            // Reached only when execl failed; _exit skips the exit handlers and stream buffers
            // inherited from the test process.
            _exit(127);
        }
        // A hundred tries with 100 ms before each give the proxy at least ten seconds.
        for (int i = 0; i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            httplib::Client client("127.0.0.1", port_);
            auto answer = client.Get("/health");
            if (answer && answer->status == 200) {
                // Every instance's first check has passed by now.
                std::this_thread::sleep_for(std::chrono::seconds(1));
                return true;
            }
        }
        std::ifstream said(log);
        std::stringstream message;
        message << "HAProxy does not answer: " << said.rdbuf();
        problem = message.str();
        return false;
    }

    int Port() const { return port_; }
    testing_support::CloudServiceProcess* Instances() { return instances_; }
    const int* InstancePorts() const { return ports_; }
    std::string InstanceLog(int i) const { return folder_ + "/instance-" + std::to_string(i) + ".log"; }

private:
    std::string service_;
    std::string config_;
    std::string folder_;
    std::vector<std::string> arguments_;
    testing_support::CloudServiceProcess instances_[3];
    int ports_[3] = {0, 0, 0};
    int port_ = 0;
    pid_t proxy_ = -1;
};

}  // namespace quorvel::cloud::testing
