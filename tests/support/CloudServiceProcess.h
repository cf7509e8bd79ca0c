#pragma once
// A quorvel-cloud process for tests: started on a free loopback port with the database
// given, its log lines kept in a file, stopped with SIGTERM (or killed) at the end.
// The PostgreSQL database of a run comes from QUORVEL_TEST_POSTGRES_URL, which the
// with-postgres script sets after starting a throwaway cluster.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class CloudServiceProcess {
public:
    CloudServiceProcess() = default;
    ~CloudServiceProcess() { Stop(); }
    CloudServiceProcess(const CloudServiceProcess&) = delete;
    CloudServiceProcess& operator=(const CloudServiceProcess&) = delete;

    // Starts the executable with the arguments and --port 0 (or the port given), and
    // waits for its "listening on" line; false when it ended or stayed silent for 20 s.
    bool Start(const std::string& executable, std::vector<std::string> arguments, const std::string& logFile,
               int port = 0) {
        arguments.insert(arguments.begin(), {"--listen", "127.0.0.1", "--port", std::to_string(port)});
        int out[2];
        if (pipe(out) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (log >= 0) dup2(log, STDERR_FILENO);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(executable.c_str())};
            for (auto& a : arguments) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(executable.c_str(), argv.data());
            _exit(127);
        }
        close(out[1]);
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        fcntl(out[0], F_SETFL, O_NONBLOCK);
        while (std::chrono::steady_clock::now() < deadline) {
            char c;
            ssize_t n = read(out[0], &c, 1);
            if (n == 1) {
                if (c == '\n') break;
                line += c;
                continue;
            }
            if (n == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        close(out[0]);
        const auto colon = line.rfind(':');
        if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) {
            Stop();
            return false;
        }
        port_ = std::atoi(line.c_str() + colon + 1);
        return true;
    }

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    bool Running() const { return pid_ > 0; }

    // SIGTERM and wait; the exit status (-1 when it was not running or did not end in 20 s).
    int Stop() { return End(SIGTERM); }
    // SIGKILL and wait.
    int Kill() { return End(SIGKILL); }

private:
    int End(int signal) {
        if (pid_ <= 0) return -1;
        kill(pid_, signal);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                pid_ = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t pid_ = -1;
    int port_ = 0;
};

// The backends a test runs against: SQLite always; PostgreSQL when the run has a
// cluster (QUORVEL_TEST_POSTGRES_URL).
inline const char* PostgresUrl() { return std::getenv("QUORVEL_TEST_POSTGRES_URL"); }
// Whether the run must have PostgreSQL (the with-postgres script sets it): without a
// cluster its tests then fail instead of being skipped.
inline bool PostgresRequired() {
    const char* value = std::getenv("QUORVEL_TEST_REQUIRE_POSTGRES");
    return value && std::string(value) == "1";
}

}  // namespace testing_support
