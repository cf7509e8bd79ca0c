/*
 * Names the save kinds for messages and tells whether a raw byte is one of them.
 */
#include "engine/storage/SaveCodec.h"

namespace engine {

std::string_view SaveKindName(SaveKind kind) {
    switch (kind) {
        case SaveKind::Int32: return "32-bit integer";
        case SaveKind::Bool: return "boolean";
        case SaveKind::Float: return "float";
        case SaveKind::Text: return "text";
        case SaveKind::Int32List: return "list of 32-bit integers";
        case SaveKind::RecordList: return "list of records";
        case SaveKind::RecordMap: return "map of records";
    }
    return "unknown";
}

bool IsSaveKind(std::uint8_t value) {
    // Relies on the kinds being numbered without gaps: 1 to 7 pass, 0 and 8 do not.
    return value >= static_cast<std::uint8_t>(SaveKind::Int32) && value <= static_cast<std::uint8_t>(SaveKind::RecordMap);
}

}  // namespace engine
