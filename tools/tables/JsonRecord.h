#pragma once
// A record as a JSON object: keys are the field names in declaration order,
// enumerations stored as text give their enumerator name, integers an enumeration
// names stay numbers, lists become arrays and floats the shortest decimal that reads
// back as the same float. The build also checks references on this form.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/tables/EnumNames.h"
#include "game/tables/RecordText.h"

namespace quorvel::tabletools {

using Json = nlohmann::ordered_json;

// The float as a JSON number printed in its shortest round-trip form (1.1f prints as
// 1.1, not 1.100000023841858). Not-a-number and infinities, which JSON cannot hold,
// become null.
Json FloatToJson(float value);

// One line of JSON text; invalid UTF-8 in texts is replaced, never thrown on.
std::string JsonLine(const Json& value);

// Adds each field it is shown to a JSON object: pass it to a record's Fields.
class JsonFieldWriter {
public:
    explicit JsonFieldWriter(Json& object) : object_(object) {}

    void operator()(std::string_view name, std::int32_t& value) { object_[std::string(name)] = value; }
    template <class E>
    void operator()(std::string_view name, std::int32_t& value, NamedBy<E>) { object_[std::string(name)] = value; }
    void operator()(std::string_view name, float& value) { object_[std::string(name)] = FloatToJson(value); }
    void operator()(std::string_view name, std::string& value) { object_[std::string(name)] = value; }
    void operator()(std::string_view name, RecordText& value) { object_[std::string(name)] = value.Str(); }
    void operator()(std::string_view name, std::vector<std::int32_t>& value) { object_[std::string(name)] = value; }
    // The enumerator's name; the number itself if no enumerator has that value.
    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view name, E& value) {
        std::string_view text = EnumName(value);
        if (text.empty()) {
            object_[std::string(name)] = static_cast<std::int32_t>(value);
        } else {
            object_[std::string(name)] = std::string(text);
        }
    }

private:
    Json& object_;
};

// The record as a JSON object.
template <class T>
Json RecordToJson(const T& record) {
    Json object = Json::object();
    JsonFieldWriter writer(object);
    T copy = record;  // Fields hands out references, so it needs a record it may touch
    copy.Fields(writer);
    return object;
}

// Collects the names of the fields it is shown.
struct FieldNameCollector {
    std::vector<std::string> Names;
    template <class... Rest>
    void operator()(std::string_view name, Rest&&...) { Names.emplace_back(name); }
};

// The names of a record type's fields, in declaration order.
template <class T>
std::vector<std::string> FieldNames() {
    FieldNameCollector collector;
    T record;
    record.Fields(collector);
    return collector.Names;
}

}  // namespace quorvel::tabletools
