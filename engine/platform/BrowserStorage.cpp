/*
 * Mount and Sync start a file system sync in JavaScript, whose callback comes back through one of
 * the two exported C functions at the end. Those log a failure and call the stored function with
 * the result. One State shared by the whole program links both halves, and an error's text waits
 * on the Module object until LastError copies it.
 */
#include "engine/platform/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Debug.h"

EM_JS(void, quorvel_storage_mount, (const char* folder), {
    var path = UTF8ToString(folder);
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        Module['quorvelStorageError'] = String(error);
        _quorvel_storage_mounted(0);
        return;
    }
    FS.syncfs(true, function(error) {
        Module['quorvelStorageError'] = error ? String(error) : "";
        _quorvel_storage_mounted(error ? 0 : 1);
    });
});

EM_JS(void, quorvel_storage_write, (), {
    FS.syncfs(false, function(error) {
        Module['quorvelStorageError'] = error ? String((error && (error.name || error.message)) || error) : "";
        _quorvel_storage_written(error ? 0 : 1);
    });
});

// The last failure's text, allocated with malloc.
EM_JS(char*, quorvel_storage_error, (), {
    return stringToNewUTF8(Module['quorvelStorageError'] || "");
});

namespace engine {
namespace {

struct State {
    std::function<void(bool)> Ready;
    BrowserStorage::Listener Listener;
    bool Writing = false;
    bool Again = false;
};

State& Storage() {
    static State state;
    return state;
}

std::string LastError() {
    char* text = quorvel_storage_error();
    std::string error = text ? text : "";
    std::free(text);
    return error;
}

}  // namespace

void BrowserStorage::Mount(const std::string& folder, std::function<void(bool ok)> ready) {
    // Stored before the mount starts, because a mount that throws reports back within the call
    // below.
    Storage().Ready = std::move(ready);
    quorvel_storage_mount(folder.c_str());
}

void BrowserStorage::Sync() {
    State& state = Storage();
    if (state.Writing) {
        state.Again = true;
        return;
    }
    state.Writing = true;
    quorvel_storage_write();
}

bool BrowserStorage::Busy() { return Storage().Writing || Storage().Again; }

void BrowserStorage::SetListener(Listener listener) { Storage().Listener = std::move(listener); }

}  // namespace engine

extern "C" {

EMSCRIPTEN_KEEPALIVE void quorvel_storage_mounted(int ok) {
    auto& state = engine::Storage();
    if (!ok) engine::Debug::LogError(engine::Str("The browser's storage cannot be read: ", engine::LastError()));
    // Moved out first, so ready runs once and may itself call Mount without replacing the function
    // being run.
    if (auto ready = std::move(state.Ready)) ready(ok != 0);
}

EMSCRIPTEN_KEEPALIVE void quorvel_storage_written(int ok) {
    auto& state = engine::Storage();
    // Cleared before the listener runs, while Again stays set until after it, so Busy still tells
    // the listener of a write that is due. A Sync made by the listener starts at once; the one
    // below then only sets Again once more.
    state.Writing = false;
    const std::string error = ok ? std::string() : engine::LastError();
    if (!ok) engine::Debug::LogWarning(engine::Str("The browser's storage cannot be written: ", error));
    if (state.Listener) state.Listener(ok != 0, error);
    if (state.Again) {
        state.Again = false;
        engine::BrowserStorage::Sync();
    }
}

}
