#pragma once
// Identifiers of saved values: a file name, optionally followed by "?tag=" and a key
// ("Data_Route.txt?tag=30001"). The file part must be a plain name inside the save
// folder: not empty, no path separator, no leading dot (so neither "." nor ".."), no
// "?" or NUL, and none of the names the library keeps for itself (ending in ".bak",
// ".lock", or containing ".tmp-" or ".damaged-").

#include <string>
#include <string_view>

#include "engine/storage/SaveResult.h"

namespace engine {

struct SaveIdentifier {
    std::string File;
    // Empty when the identifier names the whole file.
    std::string Tag;
    bool HasTag = false;

    // Splits and checks an identifier; InvalidIdentifier with the reason otherwise.
    // A "?tag=" with an empty key is refused.
    static SaveResult<SaveIdentifier> Parse(std::string_view identifier);
    // True when the name is acceptable as the file part.
    static bool IsPlainFileName(std::string_view name);
};

}  // namespace engine
