#pragma once
// Turns the text of one CSV cell into a field value. Each function returns false and
// an error text (without the cell's location, which the caller knows) when the text
// does not fit the field.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/EnumNames.h"

namespace quorvel::tabletools {

// A decimal 32-bit integer: an optional + or - and digits, nothing else. An empty
// cell is an error: every integer cell must be filled.
bool ParseInt32(std::string_view text, std::int32_t& value, std::string& error);

// A finite decimal number such as 1.5, -2 or 1e-3 that fits a float (rounded to the
// nearest float). Infinities, NaN and hexadecimal forms are refused.
bool ParseFloat(std::string_view text, float& value, std::string& error);

// Integers separated by one or more spaces; an empty cell is the empty list.
bool ParseInt32List(std::string_view text, std::vector<std::int32_t>& values, std::string& error);

// An enumerator name, exactly (case included).
bool ParseEnumeratorName(std::span<const EnumEntry> entries, std::string_view typeName, std::string_view text,
                         std::int32_t& value, std::string& error);

// An enumerator name or a decimal integer, for integer fields an enumeration names.
bool ParseNamedInt32(std::span<const EnumEntry> entries, std::string_view typeName, std::string_view text,
                     std::int32_t& value, std::string& error);

// "A, B, C": the enumerator names in declaration order.
std::string JoinEnumeratorNames(std::span<const EnumEntry> entries);

}  // namespace quorvel::tabletools
