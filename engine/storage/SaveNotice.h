#pragma once
// What the save library tells the program about its files beyond each call's result,
// so that a player who suffers a failure can be told: a write that failed or succeeded,
// a damaged file replaced by its last good copy or lost, a file written by a newer
// format that this build leaves alone, a value that does not read as its type.

#include <functional>
#include <string>

namespace engine {

enum class SaveNoticeKind {
    // A write was refused or failed; the file is as it was.
    WriteFailed,
    // A write reached the disk (after failures, the trouble is over).
    WriteSucceeded,
    // A damaged file was replaced by its last good copy, the version before it.
    RestoredFromBackup,
    // A damaged file had no good copy: it reads as absent.
    DamagedWithoutCopy,
    // A file of a newer format: left in place, neither read nor overwritten.
    NewerFormat,
    // A tag of a sound file holds a value of another type, or one that does not read as
    // its type: the caller gets an error and goes on without it.
    UnreadableValue,
};

struct SaveNotice {
    SaveNoticeKind Kind = SaveNoticeKind::WriteFailed;
    // The file's name in its folder.
    std::string File;
    // What happened, for the log.
    std::string Message;
};

using SaveNoticeListener = std::function<void(const SaveNotice&)>;

}  // namespace engine
