/*
 * Maps each error code to the fixed text that logs show for it.
 */
#include "engine/storage/SaveResult.h"

namespace engine {

std::string_view SaveErrorName(SaveErrorCode code) {
    switch (code) {
        case SaveErrorCode::None: return "None";
        case SaveErrorCode::InvalidIdentifier: return "InvalidIdentifier";
        case SaveErrorCode::MissingFile: return "MissingFile";
        case SaveErrorCode::MissingTag: return "MissingTag";
        case SaveErrorCode::WrongType: return "WrongType";
        case SaveErrorCode::UnregisteredType: return "UnregisteredType";
        case SaveErrorCode::Malformed: return "Malformed";
        case SaveErrorCode::Unsupported: return "Unsupported";
        case SaveErrorCode::Io: return "Io";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn about an
    // unlisted code.
    return "Unknown";
}

}  // namespace engine
