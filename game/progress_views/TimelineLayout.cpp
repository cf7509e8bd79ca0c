/*
 * Converts the timeline map's layout between JSON text and a list of cells. FromJson parses
 * without exceptions and reads each entry through Number, which checks type and range before a
 * value is narrowed; ToJson writes the same members back. A text that is not an object gives no
 * layout, while a missing or malformed "cellData" gives an empty one, so callers can tell the two
 * apart.
 */
#include "game/progress_views/TimelineLayout.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::Str;
using nlohmann::json;

// A member of an object: absent reads as nothing, silently; present but not a number
// in range is logged and reads as nothing too.
std::optional<double> Number(const json& object, const char* key, double low, double high, std::string_view where) {
    auto it = object.find(key);
    // An explicit null counts as absent and is not logged.
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < low || it->get<double>() > high) {
        Debug::LogWarning(Str("Timeline layout ", where, ": \"", key, "\" is ", it->dump(), ", not a number in range; read as 0"));
        return std::nullopt;
    }
    return it->get<double>();
}

// 3.0 passes and 3.5 does not, so a whole number written with a decimal point is accepted.
bool Whole(double value) { return value == std::floor(value); }

}  // namespace

std::optional<TimelineLayout> TimelineLayout::FromJson(std::string_view text, std::string_view where) {
    // The false turns exceptions off; a syntax error yields a discarded value, tested next.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Debug::LogError(Str("Timeline layout ", where, " is not a JSON object; the map has no cells"));
        return std::nullopt;
    }
    TimelineLayout layout;
    auto cells = document.find("cellData");
    if (cells == document.end()) {
        Debug::LogWarning(Str("Timeline layout ", where, " has no \"cellData\"; the map has no cells"));
        return layout;
    }
    if (!cells->is_array()) {
        Debug::LogError(Str("Timeline layout ", where, ": \"cellData\" is not a list; the map has no cells"));
        return layout;
    }
    // Bounds the coordinates so that the cast to float cannot overflow: 1e39 is logged and read as
    // 0.
    constexpr double kFloat = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < cells->size(); ++i) {
        const json& entry = (*cells)[i];
        const std::string at = Str(where, " cellData[", i, "]");
        if (!entry.is_object()) {
            Debug::LogWarning(Str("Timeline layout ", at, " is not an object; skipped"));
            continue;
        }
        Data data;
        if (auto position = entry.find("position"); position != entry.end() && !position->is_null()) {
            if (position->is_object()) {
                data.position.X = static_cast<float>(Number(*position, "x", -kFloat, kFloat, at).value_or(0));
                data.position.Y = static_cast<float>(Number(*position, "y", -kFloat, kFloat, at).value_or(0));
            } else {
                Debug::LogWarning(Str("Timeline layout ", at, ": \"position\" is not an object; read as (0, 0)"));
            }
        }
        // The range is checked before the casts below, which would otherwise be undefined for
        // values that do not fit. A cellType of 256 or 2.5 is logged and becomes 0.
        auto whole = [&](const char* key, double low, double high) -> double {
            std::optional<double> value = Number(entry, key, low, high, at);
            if (value && !Whole(*value)) {
                Debug::LogWarning(Str("Timeline layout ", at, ": \"", key, "\" is not a whole number; read as 0"));
                return 0;
            }
            return value.value_or(0);
        };
        data.cellType = static_cast<std::uint8_t>(whole("cellType", 0, 255));
        data.id = static_cast<std::int32_t>(whole("id", std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
        // Skipped entries leave no gap, so an index in a log message can be higher than the cell's
        // index in cellData.
        layout.cellData.push_back(data);
    }
    return layout;
}

std::string TimelineLayout::ToJson() const {
    json cells = json::array();
    for (const Data& data : cellData) {
        // Nested pairs that start with a string become JSON objects, so each cell is written as an
        // object and not as a list.
        cells.push_back({{"position", {{"x", data.position.X}, {"y", data.position.Y}}},
                         {"cellType", data.cellType},
                         {"id", data.id}});
    }
    return json{{"cellData", cells}}.dump();
}

}  // namespace quorvel
