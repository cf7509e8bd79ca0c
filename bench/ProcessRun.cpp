// Runs one command as a fresh process and measures it whole: the times of the marks it
// prints, counted from just before the process was made, and its peak resident memory.
//   quorvel_bench_process COMMAND [ARGS...]
// A mark is a line of the command's standard output holding "mark":"NAME" and
// "monotonic_ns":N, N read from the monotonic clock (CLOCK_MONOTONIC: the game's
// steady clock, Node.js's process.hrtime). Other lines are passed on to standard error.
// Prints one JSON line: {"marks":{"NAME":MS,...},"peak_rss_kb":KB,"exit":CODE}.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text of a JSON field's value after "key": in line (a number or a quoted string).
std::string FieldOf(const std::string& line, const std::string& key) {
    const std::string quoted = "\"" + key + "\":";
    const std::size_t at = line.find(quoted);
    if (at == std::string::npos) return {};
    std::size_t from = at + quoted.size();
    if (from < line.size() && line[from] == '"') {
        const std::size_t end = line.find('"', from + 1);
        return end == std::string::npos ? std::string() : line.substr(from + 1, end - from - 1);
    }
    std::size_t end = from;
    while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) != 0)) ++end;
    return line.substr(from, end - from);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: quorvel_bench_process COMMAND [ARGS...]\n";
        return 2;
    }
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        return 1;
    }
    const long long start =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    close(out[1]);
    std::vector<std::pair<std::string, double>> marks;
    std::FILE* stream = fdopen(out[0], "r");
    std::string line;
    for (int c = 0; stream && (c = std::fgetc(stream)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        const std::string name = FieldOf(line, "mark");
        const std::string at = FieldOf(line, "monotonic_ns");
        if (!name.empty() && !at.empty()) {
            marks.emplace_back(name, static_cast<double>(std::atoll(at.c_str()) - start) / 1e6);
        } else {
            std::cerr << line << "\n";
        }
        line.clear();
    }
    if (stream) std::fclose(stream);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("{\"marks\":{");
    for (std::size_t i = 0; i < marks.size(); ++i) {
        std::printf("%s\"%s\":%.3f", i ? "," : "", marks[i].first.c_str(), marks[i].second);
    }
    std::printf("},\"peak_rss_kb\":%ld,\"exit\":%d}\n", usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
