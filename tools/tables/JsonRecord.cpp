#include "tools/tables/JsonRecord.h"

#include <charconv>
#include <cmath>

namespace quorvel::tabletools {

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The shortest text of the float read back as a double prints as that same text:
    // the double nearest to a text of at most nine digits has no shorter form.
    char text[32];
    auto [end, code] = std::to_chars(text, text + sizeof text, value);
    if (code != std::errc()) return static_cast<double>(value);
    double number = 0;
    std::from_chars(text, end, number);
    return number;
}

std::string JsonLine(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quorvel::tabletools
