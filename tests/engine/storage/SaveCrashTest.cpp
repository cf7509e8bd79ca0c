// Crash safety across processes: a writer killed at random moments always leaves every
// file whole with its old or its new content, and two writers saving into one file at
// once lose nothing of each other's.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/SaveWriterValues.h"
#include "tests/engine/storage/StorageTestSupport.h"

extern char** environ;

namespace engine {
namespace {

using storage_testing::TempFolder;

// A running writer process whose standard output the test reads.
class Writer {
public:
    explicit Writer(const std::vector<std::string>& args) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::vector<std::string> all = {QUORVEL_SAVE_WRITER};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, QUORVEL_SAVE_WRITER, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Writer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool Started() const { return pid_ > 0 && out_ >= 0; }

    // Reads one acknowledged round; false at the end of the output.
    bool ReadRound() {
        for (;;) {
            auto newline = buffer_.find('\n');
            if (newline != std::string::npos) {
                last_ = std::stoi(buffer_.substr(0, newline));
                buffer_.erase(0, newline + 1);
                return true;
            }
            char chunk[256];
            ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    // The last round the writer reported, or 0.
    int LastRound() const { return last_; }

    // Kills the writer and reads what it reported before dying; true when SIGKILL ended it.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        while (ReadRound()) {
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // Waits for the writer to end; its exit code, or -1 when a signal ended it.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    int last_ = 0;
};

// The rounds found in the three files, -1 where a file is missing or not a round's.
struct Found {
    int List = 0;
    int Records = 0;
    int Copy = 0;
};

Found ReadRounds(const TempFolder& folder) {
    SaveStore store(folder.String());
    Found found;
    auto list = store.Load<std::vector<std::int32_t>>("List.txt?tag=n");
    found.List = list ? save_writer::RoundOfList(list.Value()) : (store.Exists("List.txt") ? -1 : 0);
    auto records = store.Load<std::vector<storage_testing::Point>>("Records.txt?tag=n");
    found.Records = records ? save_writer::RoundOfRecords(records.Value()) : (store.Exists("Records.txt") ? -1 : 0);
    auto copy = store.Load<std::vector<std::int32_t>>("Copy.txt?tag=n");
    found.Copy = copy ? save_writer::RoundOfList(copy.Value()) : (store.Exists("Copy.txt") ? -1 : 0);
    return found;
}

// Kills a writer of the mode at random moments, checking the files after each kill:
// every round the writer reported is on disk, and at most the one after it began.
// Between kills the next writer starts again with the round it finds unfinished.
void KillAtRandomMoments(const char* mode, bool allOrNothing) {
    save_writer::RegisterRecord();
    TempFolder folder;
    std::mt19937 random(20240611);
    int acknowledged = 0;
    constexpr int kKills = 220;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        Writer writer({mode, folder.String()});
        ASSERT_TRUE(writer.Started());
        // Let it finish a few rounds (or none), then kill it at a random point of the next.
        int rounds = static_cast<int>(random() % 4);
        for (int i = 0; i < rounds; ++i) ASSERT_TRUE(writer.ReadRound()) << "the writer stopped on its own";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 1500));
        ASSERT_TRUE(writer.Kill()) << "the writer stopped on its own";
        if (writer.LastRound() > 0) acknowledged = writer.LastRound();

        Debug::Capture log;
        Found found = ReadRounds(folder);
        ASSERT_FALSE(log.Contains(LogLevel::Error, "")) << log.Messages().back().Text;
        // Every round the writer reported is on disk; at most the one after it began.
        ASSERT_GE(found.Copy, acknowledged);
        ASSERT_LE(found.List, acknowledged + 1);
        if (allOrNothing) {
            // One commit per round: the three files always hold the same round.
            ASSERT_EQ(found.Records, found.List);
            ASSERT_EQ(found.Copy, found.List);
        } else {
            // Within a round the files are written in order: list, records, copy.
            ASSERT_GE(found.Records, found.List - 1);
            ASSERT_LE(found.Records, found.List);
            ASSERT_GE(found.Copy, found.List - 1);
            ASSERT_LE(found.Copy, found.Records);
        }
        acknowledged = found.Copy;
    }
    EXPECT_GT(acknowledged, kKills / 2) << "the writer should get through rounds between kills";
    EXPECT_TRUE(folder.FilesContaining(".damaged-").empty());
    EXPECT_TRUE(folder.FilesContaining(".tmp-").empty()) << "readers remove what killed writers left";
    EXPECT_TRUE(folder.FilesContaining(".journal").empty()) << "readers complete what killed writers began";
}

TEST(SaveCrashTest, AWriterKilledAtAnyMomentLeavesOldOrNewFiles) { KillAtRandomMoments("loop", false); }

TEST(SaveCrashTest, AWriterKilledInACommitLeavesAllFilesOldOrAllNew) { KillAtRandomMoments("commit", true); }

TEST(SaveCrashTest, TwoProcessesSavingIntoOneFileKeepEachOthersTags) {
    TempFolder folder;
    constexpr int kRounds = 150;
    Writer first({"count", folder.String(), "first", std::to_string(kRounds)});
    Writer second({"count", folder.String(), "second", std::to_string(kRounds)});
    ASSERT_TRUE(first.Started() && second.Started());
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);

    Debug::Capture log;
    SaveStore store(folder.String());
    EXPECT_EQ(store.Load<std::int32_t>("Shared.txt?tag=first").Value(), kRounds);
    EXPECT_EQ(store.Load<std::int32_t>("Shared.txt?tag=second").Value(), kRounds);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    EXPECT_TRUE(folder.FilesContaining(".tmp-").empty());
}

}  // namespace
}  // namespace engine
