#pragma once
// Structured log lines of the service: one JSON object a line on standard error, with
// the time, the level, the event and its fields. Callers pass only what may be logged:
// never game data, keys or passwords.

#include <initializer_list>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace quorvel::cloud {

using LogFields = nlohmann::ordered_json;

// Writes {"time": …, "level": level, "event": event, …fields} as one line.
void LogLine(const char* level, const char* event, const LogFields& fields = LogFields::object());

}  // namespace quorvel::cloud
