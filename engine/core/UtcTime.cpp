/*
 * Joins strftime's whole seconds with a millisecond part worked out separately, since strftime has
 * no field for fractions.
 */
#include "engine/core/UtcTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

std::string UtcNowIso8601() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder drops the whole seconds: 5007 ms leaves 7, which the zero padding writes as
    // .007Z.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

}  // namespace engine
