#pragma once
// Shared by the storage tests (and the game's state tests): a temporary folder, whole
// file helpers, a fault injection scope, and a small record type with its serialiser.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveTypes.h"
#include "tests/support/TempFolder.h"

namespace storage_testing {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;
using testing_support::WriteText;

// Makes the chosen step fail with the errno for files whose name contains the text,
// while it lives.
class FaultScope {
public:
    FaultScope(engine::SaveIoStep step, int error, std::string fileContains = "") {
        engine::SaveIoFaults::Set([=](engine::SaveIoStep s, std::string_view file) {
            return s == step && file.find(fileContains) != std::string_view::npos ? error : 0;
        });
    }
    ~FaultScope() { engine::SaveIoFaults::Set(nullptr); }
    FaultScope(const FaultScope&) = delete;
    FaultScope& operator=(const FaultScope&) = delete;
};

// A small record with the three field kinds records use.
struct Point {
    std::int32_t X = 0;
    float Y = 0;
    std::string Label;
    bool operator==(const Point&) const = default;
};

inline void WritePoint(engine::SaveWriter& w, const Point& p) {
    w.Int32(p.X);
    w.Float(p.Y);
    w.Text(p.Label);
}

inline void ReadPoint(engine::SaveReader& r, Point& p) {
    p.X = r.Int32();
    p.Y = r.Float();
    p.Label = r.Text();
}

inline void RegisterPoint() { engine::SaveTypes::Register<Point>("Point", WritePoint, ReadPoint); }

}  // namespace storage_testing
