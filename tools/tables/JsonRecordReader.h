#pragma once
// The reverse of RecordToJson: fills a record from the JSON object of its fields, so
// the checker can walk the rows a build read as the game's own record types.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/tables/EnumNames.h"
#include "game/tables/RecordText.h"
#include "tools/tables/JsonRecord.h"

namespace quorvel::tabletools {

// Reads each field it is shown from a JSON object; a field the object lacks, or one
// of another kind, keeps the record's default.
class JsonFieldReader {
public:
    explicit JsonFieldReader(const Json& object) : object_(object) {}

    void operator()(std::string_view name, std::int32_t& value) { Number(name, value); }
    template <class E>
    void operator()(std::string_view name, std::int32_t& value, NamedBy<E>) {
        Number(name, value);
    }
    void operator()(std::string_view name, float& value) {
        if (const Json* found = Find(name); found && found->is_number()) value = found->get<float>();
    }
    void operator()(std::string_view name, std::string& value) {
        if (const Json* found = Find(name); found && found->is_string()) value = found->get<std::string>();
    }
    void operator()(std::string_view name, RecordText& value) {
        if (const Json* found = Find(name); found && found->is_string()) value = found->get_ref<const std::string&>();
    }
    void operator()(std::string_view name, std::vector<std::int32_t>& value) {
        const Json* found = Find(name);
        if (!found || !found->is_array()) return;
        value.clear();
        for (const Json& entry : *found) {
            if (entry.is_number_integer()) value.push_back(entry.get<std::int32_t>());
        }
    }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(std::string_view name, E& value) {
        const Json* found = Find(name);
        if (!found) return;
        if (found->is_string()) {
            if (auto parsed = ParseEnum<E>(found->get<std::string>())) value = *parsed;
        } else if (found->is_number_integer()) {
            value = static_cast<E>(found->get<std::int32_t>());
        }
    }

private:
    const Json* Find(std::string_view name) const {
        auto found = object_.find(name);
        return found == object_.end() ? nullptr : &*found;
    }
    void Number(std::string_view name, std::int32_t& value) {
        if (const Json* found = Find(name); found && found->is_number_integer()) value = found->get<std::int32_t>();
    }

    const Json& object_;
};

template <class T>
T RecordFromJson(const Json& object) {
    T record;
    JsonFieldReader reader(object);
    record.Fields(reader);
    return record;
}

}  // namespace quorvel::tabletools
