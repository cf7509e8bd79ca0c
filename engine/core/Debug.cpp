/*
 * Funnels messages of all levels through one write step, which appends them to the living captures
 * and then hands them to the sink, if one is set. A single mutex guards the sink, the capture list
 * and the delivery, so messages from several threads are delivered one at a time.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/Object.h"

namespace engine {
namespace {

// The analytics client may log from its own thread, so the facade is locked.
struct State {
    std::mutex Mutex;
    Debug::Sink Output;
    std::vector<Debug::Capture*> Captures;
};

// Built on the first call, so logging from another file's static initialiser finds it ready.
State& GetState() {
    static State state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Log: return "log";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}

void Debug::Log(std::string_view message, const Object* context) { Write(LogLevel::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Debug::EnableStandardError() { SetSink(WriteStandardError); }

void Debug::WriteStandardError(LogLevel level, std::string_view text) {
    std::string line = Str("[", LogLevelName(level), "] ", text, "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Debug::EnableFromEnvironment() {
    const char* value = std::getenv("QUORVEL_LOG");
    // Compares the whole text: "00" or "false" still turns output on, while an unset variable, ""
    // or "0" leaves the current sink alone.
    if (value && *value && std::string_view(value) != "0") EnableStandardError();
}

void Debug::SetSink(Sink sink) {
    std::lock_guard lock(GetState().Mutex);
    GetState().Output = std::move(sink);
}

bool Debug::IsEnabled() {
    std::lock_guard lock(GetState().Mutex);
    return GetState().Output || !GetState().Captures.empty();
}

void Debug::Write(LogLevel level, std::string_view message, const Object* context) {
    State& state = GetState();
    std::lock_guard lock(state.Mutex);
    // Leaves before the text is copied or the context asked for its name.
    if (!state.Output && state.Captures.empty()) return;
    std::string text(message);
    if (context) text = Str(text, " (", context->GetName(), ")");
    for (Capture* capture : state.Captures) capture->messages_.push_back({level, text});
    // Runs with the lock held, so a sink must not log or call SetSink: the mutex is not recursive.
    if (state.Output) state.Output(level, text);
}

Debug::Capture::Capture() {
    std::lock_guard lock(GetState().Mutex);
    GetState().Captures.push_back(this);
}

Debug::Capture::~Capture() {
    std::lock_guard lock(GetState().Mutex);
    auto& captures = GetState().Captures;
    // Removes by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool Debug::Capture::Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }

int Debug::Capture::Count(LogLevel level, std::string_view text) const {
    // A message counts once however often it holds the text; an empty text matches every message
    // of the level.
    return static_cast<int>(std::count_if(messages_.begin(), messages_.end(), [&](const Message& m) {
        return m.Level == level && m.Text.find(text) != std::string::npos;
    }));
}

}  // namespace engine
