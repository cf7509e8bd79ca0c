// The cloud settings file: the input is "cloud.json" in a scratch configuration folder,
// read as the game reads it at start. Whatever it holds, the result is the build's
// settings or a full set of texts and time-outs in range.

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "game/cloud/ApiConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorvel::fuzzing::ScratchFolder folder("cloud-settings");
    folder.Clear();
    folder.Write(std::string(quorvel::ApiConfig::FileName), quorvel::fuzzing::AsText(data, size));
    quorvel::ApiConfig config = quorvel::ApiConfig::Load(folder.String());
    if (config.ConnectTimeoutMs <= 0 || config.TimeoutMs <= 0) quorvel::fuzzing::Broken("a time-out out of range");
    return 0;
}
