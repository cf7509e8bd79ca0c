/*
 * Fills record fields from a parsed JSON object. A record's Fields calls the reader once per
 * field, and the field's C++ type picks the overload. Each overload looks the key up, checks type
 * and range, and assigns only a value that passed, so the default the record was built with
 * survives otherwise. The reader keeps a reference to the object, so the document must outlive it.
 */
#include "game/state/LegacyJson.h"

#include <cmath>
#include <limits>

namespace quorvel {
namespace {

// The integer when the element is one within [low, high].
std::optional<std::int64_t> IntegerIn(const nlohmann::json& element, std::int64_t low, std::int64_t high) {
    // Unsigned numbers come first because the library counts them as integers too, and one above
    // the signed 64-bit range would turn negative in the signed read. The low bound needs no test
    // here, as callers pass zero or less.
    if (element.is_number_unsigned()) {
        auto u = element.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    // A number written as 5.0 is a floating-point value and is refused.
    if (!element.is_number_integer()) return std::nullopt;
    auto i = element.get<std::int64_t>();
    if (i < low || i > high) return std::nullopt;
    return i;
}

constexpr std::int64_t kInt32Low = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32High = std::numeric_limits<std::int32_t>::max();

}  // namespace

const nlohmann::json* LegacyJsonReader::Member(std::string_view key) const {
    auto it = object_.find(key);
    // The pointer refers into the document, so nothing is copied.
    return it == object_.end() ? nullptr : &*it;
}

void LegacyJsonReader::Mistyped(std::string_view key, std::string_view expected) const {
    engine::Debug::LogWarning(engine::Str(source_, ": \"", key, "\" is not ", expected, "; the default is used"));
}

void LegacyJsonReader::operator()(std::string_view key, std::int32_t& value) {
    const nlohmann::json* member = Member(key);
    if (!member) return;
    auto i = IntegerIn(*member, kInt32Low, kInt32High);
    if (!i) return Mistyped(key, "a 32-bit integer");
    value = static_cast<std::int32_t>(*i);
}

void LegacyJsonReader::operator()(std::string_view key, std::uint8_t& value) {
    const nlohmann::json* member = Member(key);
    if (!member) return;
    // 255 is accepted; 256 and -1 are refused rather than wrapped into the byte.
    auto i = IntegerIn(*member, 0, 255);
    if (!i) return Mistyped(key, "an integer from 0 to 255");
    value = static_cast<std::uint8_t>(*i);
}

void LegacyJsonReader::operator()(std::string_view key, float& value) {
    const nlohmann::json* member = Member(key);
    if (!member) return;
    if (!member->is_number()) return Mistyped(key, "a number");
    double number = member->get<double>();
    // The range is checked as a double before narrowing: 1e39 is finite as a double but too large
    // for a float.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return Mistyped(key, "a finite number within the range of a float");
    }
    value = static_cast<float>(number);
}

void LegacyJsonReader::operator()(std::string_view key, bool& value) {
    const nlohmann::json* member = Member(key);
    if (!member) return;
    if (!member->is_boolean()) return Mistyped(key, "a boolean");
    value = member->get<bool>();
}

void LegacyJsonReader::operator()(std::string_view key, std::string& value) {
    const nlohmann::json* member = Member(key);
    if (!member) return;
    if (!member->is_string()) return Mistyped(key, "a text");
    value = member->get<std::string>();
}

void LegacyJsonReader::operator()(std::string_view key, std::vector<std::int32_t>& value) {
    const nlohmann::json* member = Member(key);
    if (!member) return;
    if (!member->is_array()) return Mistyped(key, "an array");
    // Cleared only once the value is known to be an array, so a mistyped one leaves the default
    // list.
    value.clear();
    for (const nlohmann::json& element : *member) {
        if (auto i = IntegerIn(element, kInt32Low, kInt32High)) {
            value.push_back(static_cast<std::int32_t>(*i));
        } else {
            Mistyped(key, "an array of 32-bit integers (an element is skipped)");
        }
    }
}

std::optional<nlohmann::json> ParseLegacyDocument(std::string_view text, std::string_view source) {
    // The false turns off exceptions: malformed text yields a discarded value, which the next
    // check catches.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Debug::LogError(engine::Str(source, " is not a JSON object; it is left in place"));
        return std::nullopt;
    }
    return document;
}

}  // namespace quorvel
