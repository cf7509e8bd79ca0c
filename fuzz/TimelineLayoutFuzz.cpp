// The timeline map's layout file: the input is the text asset "Data/TimelineUIInfo".
// What it reads as must write out as a layout that reads back the same.

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "game/progress_views/TimelineLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto layout = quorvel::TimelineLayout::FromJson(quorvel::fuzzing::AsText(data, size), "fuzz input");
    if (!layout) return 0;
    auto again = quorvel::TimelineLayout::FromJson(layout->ToJson(), "written layout");
    if (!again || again->cellData != layout->cellData) {
        quorvel::fuzzing::Broken("a layout that does not read back");
    }
    return 0;
}
