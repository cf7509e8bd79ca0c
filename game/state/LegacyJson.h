#pragma once
// Reading the earlier release's JSON saves into plain records. A record lists its
// fields, with their JSON keys, in Fields(visitor). Reading is forgiving, because the
// files come from outside: a missing key keeps the field's default; a value of the
// wrong type or out of the field's range (a number too large for its field, or not
// finite) keeps the default too and is logged. In a list of records an element that is
// not a record (not an object, or an object without the record's RequiredKey, when it
// names one) is skipped, or, in a list of optional records whose positions have a
// meaning, read as an empty position; in a list of integers a bad element is skipped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace quorvel {

class LegacyJsonReader {
public:
    // Reads fields from the object; source names the file in log messages.
    LegacyJsonReader(const nlohmann::json& object, std::string_view source) : object_(object), source_(source) {}

    void operator()(std::string_view key, std::int32_t& value);
    void operator()(std::string_view key, std::uint8_t& value);
    void operator()(std::string_view key, float& value);
    void operator()(std::string_view key, bool& value);
    void operator()(std::string_view key, std::string& value);
    void operator()(std::string_view key, std::vector<std::int32_t>& value);

    template <class R>
    void operator()(std::string_view key, std::vector<R>& value) {
        ReadRecords<R>(key, [&](std::optional<R> record) {
            if (record) value.push_back(std::move(*record));
        }, [&] { value.clear(); });
    }

    template <class R>
    void operator()(std::string_view key, std::vector<std::optional<R>>& value) {
        ReadRecords<R>(key, [&](std::optional<R> record) { value.push_back(std::move(record)); }, [&] { value.clear(); });
    }

private:
    // Hands each element of the array under the key to add as a record, or as nothing
    // when it is not one (logged); clear runs first when the key holds an array.
    template <class R, class Add, class Clear>
    void ReadRecords(std::string_view key, Add add, Clear clear) {
        const nlohmann::json* list = Member(key);
        if (!list) return;
        if (!list->is_array()) return Mistyped(key, "an array");
        clear();
        std::size_t junk = 0;
        for (const nlohmann::json& element : *list) {
            bool isRecord = element.is_object();
            if constexpr (requires { R::RequiredKey; }) isRecord = isRecord && element.contains(R::RequiredKey);
            if (!isRecord) {
                ++junk;
                add(std::nullopt);
                continue;
            }
            R record{};
            LegacyJsonReader inner(element, source_);
            record.Fields(inner);
            add(std::move(record));
        }
        if (junk > 0) {
            engine::Debug::LogWarning(engine::Str(source_, ": ", junk, " elements of \"", key, "\" are not records; they are skipped"));
        }
    }

    // The member under the key, or nullptr when there is none.
    const nlohmann::json* Member(std::string_view key) const;
    void Mistyped(std::string_view key, std::string_view expected) const;

    const nlohmann::json& object_;
    std::string_view source_;
};

// Parses a legacy document; nothing, with an error naming the source, when the text is
// not a JSON object.
std::optional<nlohmann::json> ParseLegacyDocument(std::string_view text, std::string_view source);

template <class R>
std::optional<R> ParseLegacyJson(std::string_view text, std::string_view source) {
    auto document = ParseLegacyDocument(text, source);
    if (!document) return std::nullopt;
    R record{};
    LegacyJsonReader reader(*document, source);
    record.Fields(reader);
    return record;
}

}  // namespace quorvel
