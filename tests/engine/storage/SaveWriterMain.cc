// A child process for the crash-safety tests (named .cc so that the test glob leaves
// it out). Two modes:
//
//   quorvel_save_writer loop <folder>
//       Saves forever: in round n it saves List.txt?tag=n, then Records.txt?tag=n, then
//       copies List.txt to Copy.txt with a raw load and save, and prints "n" on its own
//       line once all three are on disk. It starts with the round after the last one
//       whose copy is on disk, so an interrupted round is written again from its start.
//       Each value is a function of n alone, so a reader can tell a whole value from a
//       mixed one.
//   quorvel_save_writer commit <folder>
//       The same rounds, each committed as one batch over the three files (the copy
//       saved as Copy.txt?tag=n).
//   quorvel_save_writer count <folder> <tag> <rounds>
//       Saves Shared.txt?tag=<tag> = 1, 2, ... rounds, then exits 0.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/SaveWriterValues.h"

namespace {

int Fail(const engine::SaveStatus& status) {
    std::fprintf(stderr, "quorvel_save_writer: %s\n", status.Message().c_str());
    return 1;
}

int Loop(const std::string& folder, bool batched) {
    engine::SaveStore store(folder);
    auto found = store.Load<std::vector<std::int32_t>>("Copy.txt?tag=n");
    std::int32_t round = found ? save_writer::RoundOfList(found.Value()) : 0;
    for (;;) {
        ++round;
        if (batched) {
            engine::SaveBatch batch;
            batch.Save("List.txt?tag=n", save_writer::ListFor(round));
            batch.Save("Records.txt?tag=n", save_writer::RecordsFor(round));
            batch.Save("Copy.txt?tag=n", save_writer::ListFor(round));
            if (auto s = store.Commit(batch); !s) return Fail(s);
        } else {
            if (auto s = store.Save("List.txt?tag=n", save_writer::ListFor(round)); !s) return Fail(s);
            if (auto s = store.Save("Records.txt?tag=n", save_writer::RecordsFor(round)); !s) return Fail(s);
            auto raw = store.LoadRaw("List.txt");
            if (!raw) return Fail(raw.Status());
            if (auto s = store.SaveRaw("Copy.txt", raw.Value()); !s) return Fail(s);
        }
        std::string line = std::to_string(round) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
    }
}

int Count(const std::string& folder, const std::string& tag, int rounds) {
    engine::SaveStore store(folder);
    for (std::int32_t i = 1; i <= rounds; ++i) {
        if (auto s = store.Save("Shared.txt?tag=" + tag, i); !s) return Fail(s);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    save_writer::RegisterRecord();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "loop") return Loop(args[1], false);
    if (args.size() == 2 && args[0] == "commit") return Loop(args[1], true);
    if (args.size() == 4 && args[0] == "count") return Count(args[1], args[2], std::atoi(args[3].c_str()));
    std::fprintf(stderr, "usage: quorvel_save_writer loop|commit <folder> | count <folder> <tag> <rounds>\n");
    return 2;
}
