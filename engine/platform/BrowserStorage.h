#pragma once
// The browser's persistent storage (IndexedDB) under a folder of the in-memory file
// system. Mount reads what the storage holds into the folder; Sync writes the folder's
// changes back in one storage transaction, which the browser applies whole or not at
// all, so a page closed during a write keeps the storage as the previous write left it.
// The program calls Sync after each commit of the save library (SaveFolder::ChangeCount
// moves), never in the middle of one, so the storage always holds a committed state.

#include <functional>
#include <string>

namespace engine {

class BrowserStorage {
public:
    BrowserStorage() = delete;

    // Mounts the storage at folder and reads it; ready runs once that is done, with false
    // when the browser has no storage to give (the folder then lives in memory only).
    static void Mount(const std::string& folder, std::function<void(bool ok)> ready);
    // Writes the folder's changes to the storage. A call while a write runs makes one
    // more write after it, which carries every change made meanwhile.
    static void Sync();
    // Whether a write runs or waits; also while the listener hears of a write that has
    // another one due after it (the changes made meanwhile are not stored yet).
    static bool Busy();
    // Hears of the end of each write: ok, or the browser's reason (a full quota).
    using Listener = std::function<void(bool ok, const std::string& error)>;
    static void SetListener(Listener listener);
};

}  // namespace engine
