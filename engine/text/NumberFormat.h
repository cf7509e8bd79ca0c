#pragma once
// Whole numbers written as the readers of a locale write them (digit grouping, the
// grouping mark), by ICU's number formats.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The number in the locale's form ("12,345" in "en", "12.345" in "de"); the plain
// digits when the locale has no number format.
std::string FormatNumber(std::int64_t value, std::string_view locale);

}  // namespace engine
