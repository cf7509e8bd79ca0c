// The journal of an unfinished save: the input (after a mode byte, see SaveFileInput) is
// the ".journal" a process left in a save folder beside two sound files. Decoding it,
// salvaging a damaged one, and the next store's recovery (completing the commit or
// putting back the files' last good copies) must hold up whatever it names or holds;
// afterwards the folder has no journal and every file it holds reads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/SaveJournal.h"
#include "engine/storage/SaveStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

const quorvel::fuzzing::ScratchFolder& Folder() {
    static quorvel::fuzzing::ScratchFolder folder("save-journal");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes = quorvel::fuzzing::SaveFileInput(data, size);
    (void)engine::SaveJournal::Decode(bytes);
    (void)engine::SaveJournal::Salvage(bytes);

    Folder().Clear();
    {
        engine::SaveStore before(Folder().String());
        before.SetFlushToDisk(false);
        (void)before.Save("A.txt?tag=x", 1);
        (void)before.Save("A.txt?tag=x", 2);
        (void)before.Save("B.txt?tag=y", std::string("b"));
    }
    Folder().Write(engine::SaveJournal::FileName, quorvel::fuzzing::AsText(bytes.data(), bytes.size()));
    engine::SaveStore store(Folder().String());
    store.SetFlushToDisk(false);
    (void)store.Load<std::int32_t>("A.txt?tag=x");
    (void)store.Load<std::string>("B.txt?tag=y");
    if (store.Save("C.txt?tag=z", 3) && std::filesystem::exists(Folder().Path() / engine::SaveJournal::FileName)) {
        quorvel::fuzzing::Broken("a write succeeded with the journal still in place");
    }
    return 0;
}
