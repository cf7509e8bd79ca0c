#pragma once
// The layout of the timeline map, read from the text asset "Data/TimelineUIInfo":
//
//   { "cellData": [ { "position": { "x": 240, "y": 1000 }, "cellType": 0, "id": 1000 }, ... ] }
//
// One entry per cell, in drawing order; a member an entry lacks reads as 0. Bad data is
// logged and read soundly: a member of the wrong type or range reads as 0, an entry
// that is not an object is skipped, and a document that is not JSON is no layout.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace quorvel {

struct TimelineLayout {
    struct Data {
        // Anchored position of the cell in the map's scroll content, in reference units.
        engine::Vector2 position;
        // The kind of cell as authored; the map does not read it.
        std::uint8_t cellType = 0;
        // The route id of the cell.
        std::int32_t id = 0;

        Data() = default;
        Data(engine::Vector2 POSITION, std::uint8_t CELLTYPE, std::int32_t ID) : position(POSITION), cellType(CELLTYPE), id(ID) {}
        bool operator==(const Data&) const = default;
    };

    std::vector<Data> cellData;

    TimelineLayout() = default;
    explicit TimelineLayout(std::vector<Data> content) : cellData(std::move(content)) {}

    // The layout in a JSON text; nothing (logged, naming where) when the text is not a
    // JSON object.
    static std::optional<TimelineLayout> FromJson(std::string_view text, std::string_view where);
    // The JSON text of the layout, as FromJson reads it.
    std::string ToJson() const;
};

}  // namespace quorvel
