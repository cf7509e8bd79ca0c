/*
 * Serves saved values from copies of the files in memory and writes batches of changes back to the
 * folder. Get, Exists and Lost go through Cached, which locks and loads a file only when it has no
 * copy; the writers lock first and use Fresh, which reloads a file that changed on disk. Commit
 * builds one plan per file, then writes a single file directly or several through a journal that
 * ApplyJournal carries out. Locked deals with a leftover journal before its caller reads any file,
 * and Recover rolls back when that journal is damaged.
 */
#include "engine/storage/SaveStore.h"

#include <algorithm>

namespace engine {
namespace {

// Refusals of bad calls and bad bytes are logged here; a missing file or tag is the
// normal case and is left to the caller.
SaveStatus Logged(SaveStatus status) {
    // The status is handed back unchanged, so a caller can log and return in one expression.
    if (!status && status.Code() != SaveErrorCode::MissingFile && status.Code() != SaveErrorCode::MissingTag) {
        Debug::LogError(Str("Save library: ", status.Message()));
    }
    return status;
}

std::string Described(SaveKind kind, std::string_view typeName) {
    return typeName.empty() ? std::string(SaveKindName(kind)) : Str(SaveKindName(kind), " \"", typeName, "\"");
}

}  // namespace

SaveStore::SaveStore(std::string folder) : folder_(std::move(folder)) {}

void SaveStore::SetFolder(std::string folder) {
    folder_.SetPath(std::move(folder));
    // The copies are keyed by file name alone, so those of the old folder would be taken for files
    // of the new one.
    files_.clear();
}

SaveResult<SaveFolder::Lock> SaveStore::Locked(bool forWrite) {
    auto lock = folder_.Acquire();
    if (!lock) return Logged(lock.Status());
    if (folder_.Identify(SaveJournal::FileName)) {
        SaveStatus recovered = Recover();
        // A reader goes on after a failed recovery: once ApplyJournal has started, the commit's
        // contents are pinned in files_ and can be read from there. A writer must stop, since its
        // change would be built on files that are only partly replaced. Recover has logged the
        // cause already.
        if (!recovered && forWrite) {
            return SaveStatus::Failure(recovered.Code(),
                                       Str("an unfinished save cannot be completed: ", recovered.Message()));
        }
    }
    return lock;
}

SaveStatus SaveStore::Recover() {
    auto read = folder_.Read(SaveJournal::FileName);
    if (!read) return Logged(read.Status());
    if (!read.Value()) return {};
    auto journal = SaveJournal::Decode(read.Value()->Bytes);
    if (journal) {
        // Sound bytes may still hold a name such as "../x"; parsing each one keeps ApplyJournal to
        // plain files inside the folder.
        for (const SaveJournalFile& file : journal.Value().Files) {
            auto id = SaveIdentifier::Parse(file.Name);
            if (!id || id.Value().HasTag) {
                // The assignment destroys the journal being iterated, so the loop must be left at
                // once; the message has copied the name before that.
                journal = SaveStatus::Failure(SaveErrorCode::Malformed, Str("it names \"", file.Name, "\""));
                break;
            }
        }
    }
    if (!journal) {
        // A journal is written whole before any file changes, so a bad one was damaged
        // afterwards. Its commit cannot be completed; rather than a mix of new and old
        // files, the folder goes back to what it held before the commit.
        int restored = RollBack(read.Value()->Bytes);
        // Moved only after the rollback: while the journal keeps its name, the next Locked finds
        // it and comes back here.
        auto aside = folder_.MoveAside(SaveJournal::FileName);
        std::string problem = Str("the journal of an unfinished save is damaged (", journal.Status().Message(), "); ",
                                  restored > 0 ? Str(restored, " files it had changed are back to their last good copies")
                                               : std::string("the files it names are as they were"),
                                  aside ? Str("; kept as ", aside.Value()) : std::string());
        Debug::LogError(Str("Save library: ", problem));
        Notify(restored > 0 ? SaveNoticeKind::RestoredFromBackup : SaveNoticeKind::DamagedWithoutCopy,
               SaveJournal::FileName, problem);
        // With the journal out of the way the folder can be used again, even if nothing was
        // restored. If it could not be moved, the failure is returned and writers stay blocked.
        return aside ? SaveStatus{} : Logged(aside.Status());
    }
    Debug::LogWarning(Str("Save library: completing an unfinished save of ", journal.Value().Files.size(), " files"));
    // The interrupted commit may have replaced some files already, so the current contents are
    // compared first.
    return ApplyJournal(journal.Value(), true);
}

int SaveStore::RollBack(std::span<const std::uint8_t> damagedJournal) {
    const std::vector<SalvagedJournalFile> files = SaveJournal::Salvage(damagedJournal);
    // Which files the commit had changed. It changes them in the journal's order, each
    // after the one before: a file known to hold its new bytes (or to be gone) shows that
    // the files before it were changed too, and a file whose new bytes cannot be read
    // after it was changed when it is newer than that file.
    enum class State { Unchanged, Changed, Unknown };
    std::vector<State> states;
    std::vector<std::optional<SaveFolder::FileBytes>> current;
    std::optional<std::size_t> lastChanged;
    for (const SalvagedJournalFile& file : files) {
        auto read = folder_.Read(file.Name);
        current.push_back(read ? std::move(read).Value() : std::nullopt);
        const auto& now = current.back();
        State state = State::Unknown;
        if (file.Removed) state = now ? State::Unchanged : State::Changed;
        // Salvaged bytes settle the question by comparison; with neither bytes nor a removal the
        // state stays Unknown for the second pass.
        if (file.Bytes) state = now && now->Bytes == *file.Bytes ? State::Changed : State::Unchanged;
        // Comes last to override the lines above: a file that cannot be read is left alone, and
        // its failed read must not pass for a completed removal.
        if (!read) state = State::Unchanged;
        if (state == State::Changed) lastChanged = states.size();
        states.push_back(state);
    }
    auto modified = [](const SaveFileIdentity& id) { return std::pair(id.ModifiedSeconds, id.ModifiedNanoseconds); };
    int restored = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const SalvagedJournalFile& file = files[i];
        if (states[i] == State::Unknown) {
            // For example, with A unreadable in the journal, B matching its new bytes and C cut
            // short, lastChanged is 1. A at index 0 counts as changed because it comes before B; C
            // at index 2 counts only if it was modified later than B. With no file known to be
            // changed, unknown ones count as unchanged.
            bool before = lastChanged && i < *lastChanged;
            bool newer = lastChanged && current[i] && current[*lastChanged] &&
                         modified(current[i]->Identity) > modified(current[*lastChanged]->Identity);
            states[i] = before || newer ? State::Changed : State::Unchanged;
        }
        if (states[i] != State::Changed) continue;
        auto backup = folder_.Read(SaveFolder::BackupName(file.Name));
        bool goodBackup = backup && backup.Value() && DecodeSaveFile(backup.Value()->Bytes);
        SaveFolder::WriteOutcome outcome;
        if (goodBackup) {
            // No backup is kept here, because it would put the unfinished commit's bytes in place
            // of the good copy just read.
            outcome = folder_.Replace(file.Name, backup.Value()->Bytes, SaveBackup::None);
        } else if (!file.Removed && backup && !backup.Value()) {
            // No copy from before it: the commit made the file. Its bytes stay as the backup.
            outcome = folder_.Remove(file.Name, SaveBackup::Keep);
        } else {
            Debug::LogError(Str("Save library: ", file.Name, " has no good copy from before the unfinished save"));
            continue;
        }
        // The copy in memory may hold the commit's content, so the next use must load the file
        // again.
        files_.erase(file.Name);
        // A file that fails is logged and the loop goes on, so one failure does not keep the
        // others from being restored.
        if (outcome.Replaced) ++restored;
        if (!outcome.Status) Logged(outcome.Status);
    }
    return restored;
}

SaveStatus SaveStore::ApplyJournal(const SaveJournal& journal, bool checkCurrent) {
    // All the new contents go into memory, pinned, before the first file is touched. If a write
    // fails halfway, readers still see the whole commit rather than a mix, because Fresh returns a
    // pinned copy without looking at the disk.
    for (const SaveJournalFile& file : journal.Files) {
        CachedFile& cached = files_[file.Name];
        cached = CachedFile{};
        cached.Pinned = true;
        cached.Exists = file.Bytes.has_value();
        if (file.Bytes) cached.Entries = DecodeSaveFile(*file.Bytes).Value();
    }
    for (const SaveJournalFile& file : journal.Files) {
        CachedFile& cached = files_[file.Name];
        if (checkCurrent) {
            auto current = folder_.Read(file.Name);
            if (!current) return Logged(current.Status());
            // A file that already holds its new bytes, or is already gone, is skipped. Replacing
            // it again would keep the new bytes as its backup and lose the version from before the
            // commit, which RollBack relies on.
            bool same = file.Bytes ? current.Value() && current.Value()->Bytes == *file.Bytes : !current.Value();
            if (same) {
                if (current.Value()) cached.Identity = current.Value()->Identity;
                continue;
            }
        }
        auto outcome = file.Bytes ? folder_.Replace(file.Name, *file.Bytes, SaveBackup::Keep)
                                  : folder_.Remove(file.Name, SaveBackup::Keep);
        // Recorded even when the status is a failure, since the new content is in place and only
        // its flush may be lacking.
        if (outcome.Replaced) cached.Identity = outcome.Identity;
        // Stopping here leaves the journal on disk and the copies pinned, so the next Locked tries
        // again from the journal.
        if (!outcome.Status) return Logged(outcome.Status);
    }
    auto removed = folder_.Remove(SaveJournal::FileName, SaveBackup::None);
    // While the journal is still there the commit counts as unfinished, so the pins stay too.
    if (!removed.Replaced) return Logged(removed.Status);
    // Every file holds its new content; a journal whose removal did not reach the disk
    // only repeats it.
    for (const SaveJournalFile& file : journal.Files) files_[file.Name].Pinned = false;
    return {};
}

SaveResult<SaveStore::CachedFile*> SaveStore::Cached(const std::string& file) {
    // A copy in memory is returned without a lock or a look at the disk, so a change made by
    // another process shows only after Fresh has reloaded the file. The pointer leads into files_
    // and must not be used once the entry is erased or the folder changed.
    if (auto it = files_.find(file); it != files_.end()) return &it->second;
    auto lock = Locked(false);
    if (!lock) return lock.Status();
    return Fresh(file);
}

SaveResult<SaveStore::CachedFile*> SaveStore::Fresh(const std::string& file) {
    auto it = files_.find(file);
    // Absence is cached as well: a missing file has no identity in memory and none on disk, and
    // the two compare equal. If another process creates the file, they differ and it is loaded.
    if (it != files_.end() && (it->second.Pinned || it->second.Identity == folder_.Identify(file))) return &it->second;
    auto loaded = LoadSaveFile(folder_, file);
    if (!loaded) return Logged(loaded.Status());
    CachedFile& cached = files_[file];
    cached = CachedFile{};
    // Only the loaded part is assigned; the reset before it clears what the copy holds beyond
    // that, such as an old pin.
    static_cast<LoadedSaveFile&>(cached) = std::move(loaded).Value();
    // The listener hears of a problem when the file is loaded, not each time the copy is used.
    switch (cached.Condition) {
        case SaveFileCondition::Sound: break;
        case SaveFileCondition::RestoredFromBackup: Notify(SaveNoticeKind::RestoredFromBackup, file, cached.Problem); break;
        case SaveFileCondition::Lost: Notify(SaveNoticeKind::DamagedWithoutCopy, file, cached.Problem); break;
        case SaveFileCondition::Newer: Notify(SaveNoticeKind::NewerFormat, file, cached.Problem); break;
    }
    return &cached;
}

SaveStatus SaveStore::WritePlanned(const Planned& plan) {
    // Bytes given for the whole file are written as they are; otherwise the entries are encoded.
    auto outcome = plan.Exists ? folder_.Replace(plan.File, plan.Bytes ? *plan.Bytes : EncodeSaveFile(plan.Entries),
                                                 SaveBackup::Keep)
                               : folder_.Remove(plan.File, SaveBackup::Keep);
    // The copy in memory follows what is on disk, not the status: a failed flush after the rename
    // still means new content, while an earlier failure leaves both the file and the copy as they
    // were.
    if (outcome.Replaced) {
        CachedFile& cached = files_[plan.File];
        cached = CachedFile{};
        cached.Exists = plan.Exists;
        cached.Entries = plan.Entries;
        cached.Identity = outcome.Identity;
    }
    return Logged(outcome.Status);
}

SaveStatus SaveStore::Commit(const SaveBatch& batch) {
    struct Target {
        SaveIdentifier Id;
        const SaveBatch::Change* Change;
    };
    std::vector<Target> targets;
    // The whole batch is checked before the lock is taken, so one bad change refuses all of them
    // with nothing touched.
    for (const SaveBatch::Change& change : batch.changes_) {
        if (change.Unregistered) return Unregistered(change.Identifier);
        if (!change.Refusal.empty()) {
            return Logged(SaveStatus::Failure(SaveErrorCode::Malformed, change.Refusal));
        }
        auto id = SaveIdentifier::Parse(change.Identifier);
        if (!id) return Logged(id.Status());
        if (change.Entry && !id.Value().HasTag) {
            return Logged(SaveStatus::Failure(SaveErrorCode::InvalidIdentifier,
                                              Str("\"", change.Identifier, "\" names no tag to save")));
        }
        // The target points into the batch, which outlives this call.
        targets.push_back({std::move(id).Value(), &change});
    }
    if (targets.empty()) return {};

    auto failed = [this](const std::string& file, SaveStatus status) {
        Notify(SaveNoticeKind::WriteFailed, file, status.Message());
        return status;
    };
    auto lock = Locked(true);
    if (!lock) return failed(targets.front().Id.File, lock.Status());

    // Every file the batch touches, as it will be, in the order the batch names them.
    std::vector<Planned> plans;
    // Changes to the same file build on each other in batch order. Saving "A?tag=1", deleting "A"
    // and then saving "A?tag=2" leaves one plan, in which A exists with tag 2 alone.
    for (const Target& target : targets) {
        auto plan = std::find_if(plans.begin(), plans.end(), [&](const Planned& p) { return p.File == target.Id.File; });
        if (plan == plans.end()) {
            // Fresh rather than Cached, so tags that another process has saved since the last load
            // are kept and not overwritten.
            auto cached = Fresh(target.Id.File);
            if (!cached) return failed(target.Id.File, cached.Status());
            if (cached.Value()->Condition == SaveFileCondition::Newer) {
                return failed(target.Id.File,
                              Logged(SaveStatus::Failure(SaveErrorCode::Unsupported,
                                                         Str("refused to overwrite ", target.Id.File,
                                                             ", which a newer format wrote"))));
            }
            // The entries are copied, so a commit that fails before writing leaves the copy in
            // memory as it was.
            plans.push_back({target.Id.File, cached.Value()->Exists, cached.Value()->Entries, std::nullopt});
            // Adding to the vector may move its elements, so the iterator is taken again.
            plan = plans.end() - 1;
        }
        if (target.Change->WholeFile) {
            // Empty bytes stand for a file that is to be absent.
            plan->Exists = !target.Change->WholeFileBytes.empty();
            plan->Entries = *target.Change->WholeFile;
            if (plan->Exists) plan->Bytes = target.Change->WholeFileBytes;
            continue;
        }
        // A change to a tag makes earlier whole-file bytes out of date; without them the file is
        // encoded from its entries.
        plan->Bytes.reset();
        if (!target.Id.HasTag) {
            plan->Exists = false;
            plan->Entries.clear();
        } else if (target.Change->Entry) {
            plan->Exists = true;
            plan->Entries.insert_or_assign(target.Id.Tag, *target.Change->Entry);
        } else if (plan->Exists) {
            // Removing the last tag leaves a file with no entries, not a missing file; in a file
            // that does not exist there is nothing to remove.
            plan->Entries.erase(target.Id.Tag);
        }
    }
    // A plan that changes nothing is dropped, so it costs no write and does not push the previous
    // version out of the backup. Deleting a tag that is not there ends here, as a success without
    // a notice. Fresh has put each planned file in files_, so the lookup finds it.
    std::erase_if(plans, [this](const Planned& plan) {
        const CachedFile& cached = files_.at(plan.File);
        return plan.Exists == cached.Exists && plan.Entries == cached.Entries;
    });
    if (plans.empty()) return {};

    SaveStatus status;
    // One file is replaced by a single rename and needs no journal.
    if (plans.size() == 1) {
        status = WritePlanned(plans.front());
    } else {
        SaveJournal journal;
        for (const Planned& plan : plans) {
            std::optional<std::vector<std::uint8_t>> bytes;
            if (plan.Exists) bytes = plan.Bytes ? *plan.Bytes : EncodeSaveFile(plan.Entries);
            journal.Files.push_back({plan.File, std::move(bytes)});
        }
        auto written = folder_.Replace(SaveJournal::FileName, journal.Encode(), SaveBackup::None);
        // The question is whether the journal is in place, not whether its flush succeeded: from
        // then on the next Locked would apply it, so the commit must be carried through.
        status = written.Replaced ? ApplyJournal(journal, false) : Logged(written.Status);
        // A commit that is otherwise complete still reports that the journal did not reach the
        // disk for certain.
        if (status && !written.Status) status = Logged(written.Status);
    }
    // Each file gets the result of the whole batch, so after a failure even a file already
    // replaced is reported as failed.
    for (const Planned& plan : plans) {
        Notify(status ? SaveNoticeKind::WriteSucceeded : SaveNoticeKind::WriteFailed, plan.File, status.Message());
    }
    return status;
}

void SaveStore::Notify(SaveNoticeKind kind, std::string file, std::string message) const {
    // The listener runs inside the call that caused the notice, often with the folder's lock still
    // held.
    if (listener_) listener_(SaveNotice{kind, std::move(file), std::move(message)});
}

SaveResult<const SaveEntry*> SaveStore::Get(std::string_view identifier) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) return Logged(id.Status());
    if (!id.Value().HasTag) {
        return Logged(SaveStatus::Failure(SaveErrorCode::InvalidIdentifier, Str("\"", identifier, "\" names no tag to load")));
    }
    auto cached = Cached(id.Value().File);
    if (!cached) return cached.Status();
    const CachedFile& file = *cached.Value();
    // Returned without a log line, since Fresh gave the notice when it loaded the file.
    if (file.Condition == SaveFileCondition::Newer) {
        return SaveStatus::Failure(SaveErrorCode::Unsupported, Str("\"", identifier, "\" is in a file of a newer format"));
    }
    if (!file.Exists) return SaveStatus::Failure(SaveErrorCode::MissingFile, Str("no file for \"", identifier, "\""));
    auto it = file.Entries.find(id.Value().Tag);
    if (it == file.Entries.end()) return SaveStatus::Failure(SaveErrorCode::MissingTag, Str("no tag \"", identifier, "\""));
    // The entry belongs to the copy in memory: a later commit or reload of its file replaces it,
    // so the caller must not hold on to the pointer.
    return &it->second;
}

bool SaveStore::Exists(std::string_view identifier) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) {
        Logged(id.Status());
        return false;
    }
    auto cached = Cached(id.Value().File);
    // A file that cannot be loaded, or that a newer format wrote, counts as absent here even
    // though it may be on disk.
    if (!cached || !cached.Value()->Exists || cached.Value()->Condition == SaveFileCondition::Newer) return false;
    return !id.Value().HasTag || cached.Value()->Entries.contains(id.Value().Tag);
}

SaveStatus SaveStore::Delete(std::string_view identifier) {
    SaveBatch batch;
    batch.Delete(identifier);
    return Commit(batch);
}

bool SaveStore::Lost(std::string_view file) {
    auto cached = Cached(std::string(file));
    // False also when the file could not be loaded at all.
    return cached && cached.Value()->Condition == SaveFileCondition::Lost;
}

SaveResult<std::vector<std::uint8_t>> SaveStore::LoadRaw(std::string_view identifier) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) return Logged(id.Status());
    auto lock = Locked(false);
    if (!lock) return lock.Status();
    auto cached = Fresh(id.Value().File);
    if (!cached) return cached.Status();
    if (cached.Value()->Condition == SaveFileCondition::Newer) {
        return SaveStatus::Failure(SaveErrorCode::Unsupported, Str(id.Value().File, " was written by a newer format"));
    }
    if (cached.Value()->Condition == SaveFileCondition::Lost) {
        // Not the raw form of an absent file: what it held is unknown.
        return SaveStatus::Failure(SaveErrorCode::Malformed, Str(id.Value().File, " is damaged: ", cached.Value()->Problem));
    }
    if (!cached.Value()->Exists) {
        return SaveStatus::Failure(SaveErrorCode::MissingFile, Str("no file for \"", identifier, "\""));
    }
    // The bytes on disk, unless the copy in memory came from a backup that could not
    // be written back or an unfinished save that is still to be completed.
    if (cached.Value()->Identity && !cached.Value()->Pinned) {
        auto read = folder_.Read(id.Value().File);
        // The identity must match the checked copy, so the raw bytes returned are those the
        // entries were read from.
        if (read && read.Value() && read.Value()->Identity == *cached.Value()->Identity) {
            return std::move(read.Value()->Bytes);
        }
    }
    // Encoded from memory, so the bytes may differ from those on disk while the entries are the
    // same.
    return EncodeSaveFile(cached.Value()->Entries);
}

SaveStatus SaveStore::SaveRaw(std::string_view identifier, std::span<const std::uint8_t> bytes) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) return Logged(id.Status());
    const std::string& name = id.Value().File;
    // Empty bytes ask for the file's removal; others must decode before the lock is taken, so
    // unreadable data is not stored.
    if (!bytes.empty()) {
        auto decoded = DecodeSaveFile(bytes);
        if (!decoded) {
            return Logged(SaveStatus::Failure(decoded.Status().Code(), Str("refused the raw bytes for \"", name,
                                                                           "\": ", decoded.Status().Message())));
        }
    }
    auto lock = Locked(true);
    if (!lock) {
        Notify(SaveNoticeKind::WriteFailed, name, lock.Status().Message());
        return lock.Status();
    }
    // The file now on disk becomes the backup only once it has passed the checks.
    auto current = Fresh(name);
    if (!current) return current.Status();
    // Read before the erase below, which destroys the copy that current points to.
    bool exists = current.Value()->Exists;
    // Dropped whatever the write's outcome, so the next use loads what is then on disk.
    files_.erase(name);
    if (bytes.empty() && !exists) return {};
    SaveStatus status = Logged(bytes.empty() ? folder_.Remove(name, SaveBackup::Keep).Status
                                             : folder_.Replace(name, bytes, SaveBackup::Keep).Status);
    Notify(status ? SaveNoticeKind::WriteSucceeded : SaveNoticeKind::WriteFailed, name, status.Message());
    return status;
}

SaveStatus SaveStore::Unregistered(std::string_view identifier) const {
    // Stops a debug build with the text as its message; where asserts are compiled out, the call
    // logs and returns a failure.
    assert(false && "register the record type with SaveTypes::Register before saving or loading it");
    return Logged(SaveStatus::Failure(SaveErrorCode::UnregisteredType,
                                      Str("\"", identifier, "\" uses a record type that was never registered")));
}

SaveStatus SaveStore::WrongType(std::string_view identifier, const SaveEntry& entry, SaveKind kind,
                                std::string_view typeName) const {
    return Unreadable(identifier, SaveStatus::Failure(SaveErrorCode::WrongType,
                                                      Str("\"", identifier, "\" holds a ", Described(entry.Kind, entry.TypeName),
                                                          ", not a ", Described(kind, typeName))));
}

SaveStatus SaveStore::Malformed(std::string_view identifier) const {
    return Unreadable(identifier, SaveStatus::Failure(SaveErrorCode::Malformed,
                                                      Str("the value at \"", identifier, "\" does not read as its type")));
}

SaveStatus SaveStore::Unreadable(std::string_view identifier, SaveStatus status) const {
    auto id = SaveIdentifier::Parse(identifier);
    // An identifier that does not parse has no file part, so the notice carries it whole.
    Notify(SaveNoticeKind::UnreadableValue, id ? id.Value().File : std::string(identifier), status.Message());
    return Logged(std::move(status));
}

}  // namespace engine
