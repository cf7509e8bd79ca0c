#pragma once
// What a build read from one source CSV, in a form the reference checks can walk
// without knowing record types: each row that parsed as a JSON object of its fields,
// and the keys of every row whose key parsed.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/tables/JsonRecord.h"

namespace quorvel::tabletools {

struct SourceRow {
    int Line = 0;
    Json Values;  // field name -> value, as RecordToJson gives it
};

struct SourceTable {
    std::string Name;                    // the record type, or "Multilingual" for the texts
    std::string File;                    // the path shown in errors
    std::vector<std::string> Fields;     // the columns, in order
    std::vector<SourceRow> Rows;         // rows whose every cell parsed, in file order
    std::unordered_map<std::int32_t, int> Keys;  // key -> line, for every row whose key parsed

    // The 1-based column of the field; 0 when the table has no such field.
    int Column(std::string_view field) const {
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            if (Fields[i] == field) return static_cast<int>(i) + 1;
        }
        return 0;
    }
    bool HasKey(std::int32_t key) const { return Keys.contains(key); }
};

// Every table of a build by name.
using SourceSet = std::map<std::string, SourceTable, std::less<>>;

}  // namespace quorvel::tabletools
