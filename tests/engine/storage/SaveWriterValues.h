#pragma once
// The values the crash-safety writer saves in round n, shared by the writer and the
// test that checks them: each is a function of n, with sizes that vary from round to
// round so that file lengths change too.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/storage/StorageTestSupport.h"

namespace save_writer {

inline std::vector<std::int32_t> ListFor(std::int32_t round) {
    return std::vector<std::int32_t>(static_cast<std::size_t>(1 + (round * 37) % 300), round);
}

// The round a list belongs to, or -1 when it is no round's list.
inline std::int32_t RoundOfList(const std::vector<std::int32_t>& list) {
    if (list.empty() || list != ListFor(list[0])) return -1;
    return list[0];
}

inline std::vector<storage_testing::Point> RecordsFor(std::int32_t round) {
    std::vector<storage_testing::Point> records;
    for (std::int32_t i = 0; i <= round % 40; ++i) {
        records.push_back({round, static_cast<float>(i), std::string(static_cast<std::size_t>(i % 7), 'x')});
    }
    return records;
}

inline std::int32_t RoundOfRecords(const std::vector<storage_testing::Point>& records) {
    if (records.empty() || records != RecordsFor(records[0].X)) return -1;
    return records[0].X;
}

inline void RegisterRecord() { storage_testing::RegisterPoint(); }

}  // namespace save_writer
