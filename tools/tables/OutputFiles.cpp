/*
 * Brings the data folder up to date in two phases: differing files are first written under
 * temporary names, then renamed into place. The pending list links the phases and tells the
 * cleanup which temporary files to delete.
 */
#include "tools/tables/OutputFiles.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/DataSource.h"

namespace quorvel::tabletools {

using engine::Str;
namespace fs = std::filesystem;

namespace {

bool SameBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> existing;
    std::string error;
    // A missing or unreadable target counts as different, so it gets written.
    return engine::FileDataSource::ReadWholeFile(path.string(), existing, error) && existing == bytes;
}

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = Str("cannot create ", path.string());
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The call stands before "&& ok" so that it runs even after an earlier failure; in the same
    // way fclose below always releases the file.
    ok = std::fflush(file) == 0 && ok;
    // Forces the bytes to disk before the caller renames the file over its target.
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) error = Str("cannot write ", path.string());
    return ok;
}

struct PendingFile {
    fs::path Temporary;
    fs::path Target;
};

void RemoveAll(const std::vector<PendingFile>& pending) {
    // The error code keeps remove from throwing; its result is ignored.
    std::error_code code;
    for (const PendingFile& file : pending) fs::remove(file.Temporary, code);
}

}  // namespace

WriteSummary WriteOutputs(const fs::path& folder, const std::vector<OutputFile>& files) {
    WriteSummary summary;
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        summary.Error = Str("cannot create the folder ", folder.string(), ": ", code.message());
        return summary;
    }
    std::vector<PendingFile> pending;
    for (const OutputFile& file : files) {
        fs::path target = folder / file.Name;
        if (SameBytes(target, file.Bytes)) {
            ++summary.Unchanged;
            continue;
        }
        // The temporary file shares the target's folder so that the rename stays within one file
        // system, and the process id keeps concurrent runs apart.
        PendingFile next{folder / Str(".", file.Name, ".", ::getpid(), ".tmp"), target};
        // Listed before writing, so a partly written file is cleaned up too.
        pending.push_back(next);
        if (!WriteFile(next.Temporary, file.Bytes, summary.Error)) {
            RemoveAll(pending);
            summary.Unchanged = 0;
            return summary;
        }
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        fs::rename(pending[i].Temporary, pending[i].Target, code);
        if (code) {
            summary.Error = Str("cannot replace ", pending[i].Target.string(), ": ", code.message());
            // Targets before i are already replaced and stay so, counted in Written; only the
            // temporary files from i on are left to remove.
            RemoveAll(std::vector<PendingFile>(pending.begin() + static_cast<std::ptrdiff_t>(i), pending.end()));
            return summary;
        }
        ++summary.Written;
    }
    return summary;
}

}  // namespace quorvel::tabletools
