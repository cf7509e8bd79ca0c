// Font descriptors: the input is a descriptor's JSON, read for no locale and for each
// regional one the game uses, with the system's fonts in place so that the faces it
// names open.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/text/Font.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quorvel::fuzzing::AsText(data, size));
    for (const char* locale : {"", "ja", "ko", "zh-Hans", "zh-Hant", "th"}) {
        auto font = engine::Font::FromDescriptor("Fonts/Fuzz", text, locale);
        if (font && font->Faces().empty()) quorvel::fuzzing::Broken("a font without faces");
    }
    return 0;
}
