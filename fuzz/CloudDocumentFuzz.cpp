// The readers of what the cloud exchange brings in: the input is taken as the
// service's answer body, as a downloaded payload document (restored into a scratch save
// folder when it parses), and as a request body the service checks and stores.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/cloud/ApiRecords.h"
#include "game/cloud/UserGameData.h"
#include "tools/cloud/CloudService.h"
#include "tools/cloud/SqliteStore.h"

namespace {

const quorvel::fuzzing::ScratchFolder& Folder() {
    static quorvel::fuzzing::ScratchFolder folder("cloud");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)quorvel::ResponseData::FromJson(text);

    Folder().Clear();
    auto parsed = quorvel::UserGameData::FromJson(text);
    if (parsed.Data) {
        engine::SaveStore store(Folder().String());
        (void)parsed.Data->Restore(store);
    }

    static quorvel::cloud::SqliteStore database(":memory:");
    // The cheapest hash libsodium allows: inputs that carry a secret stay fast.
    static quorvel::cloud::DeviceSecretHash secretHash(1, 8192);
    static quorvel::cloud::CloudService service({"bd74dd19-6008-47c9-967f-ddb8d90e42ab", "BellTower-2026", 4}, database,
                                                secretHash);
    (void)service.Save(text);
    (void)service.Load(text);
    return 0;
}
