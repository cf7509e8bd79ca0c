#pragma once
// The tag vocabulary in table form, one row per line of the authoring sheet. It has
// no dictionary and no load operation: registering it stores nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tables/BReader.h"
#include "game/tables/FieldReader.h"

namespace quorvel {

struct Tag : BReader {
    static constexpr std::string_view TypeName = "Tag";

    std::int32_t Num = 0;
    // Each text is an enumerator name of the enumeration of the same name.
    std::string Type;
    std::string NodeType;
    std::string Parameter;
    std::string Command;
    std::string NodePos;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Type", Type);
        v("NodeType", NodeType);
        v("Parameter", Parameter);
        v("Command", Command);
        v("NodePos", NodePos);
    }

    bool Read(BinaryReader* br) {
        if (!BReader::Read(br)) return false;
        FieldReader reader(*br);
        Fields(reader);
        return !br->Failed();
    }
    std::int32_t NUM() const { return Num; }
};

}  // namespace quorvel
