/*
 * Checks a URL, then starts xdg-open on it without waiting for the result. True means that the
 * opener started, not that a page was shown.
 */
#include "app/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

extern char** environ;

namespace quorvel {

bool IsOpenableUrl(const std::string& url) {
    // Requiring a scheme at position 0 also means that the argument can never begin with a dash.
    bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!scheme) return false;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool OpenUrlWithDesktop(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::Debug::LogWarning("OpenURL: refused \"" + url + "\"");
        return false;
    }
    std::vector<char> program(std::begin("xdg-open"), std::end("xdg-open"));
    std::vector<char> argument(url.begin(), url.end());
    argument.push_back('\0');
    // The argument vector takes mutable char pointers, hence the copies; its end is marked by
    // nullptr.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::Debug::LogWarning(std::string("OpenURL: cannot start xdg-open: ") + std::strerror(error));
        return false;
    }
    // Waiting collects the child's exit status, without which it would remain a zombie process.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace quorvel
