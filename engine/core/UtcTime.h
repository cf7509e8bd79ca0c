#pragma once
// The current time as logs and event files write it.

#include <string>

namespace engine {

// Now in UTC with milliseconds: "2024-06-11T09:30:00.250Z".
std::string UtcNowIso8601();

}  // namespace engine
