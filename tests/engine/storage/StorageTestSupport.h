#pragma once
// Shared by the storage tests (and the game's state tests): a temporary folder, whole
// file helpers, a fault injection scope, and a small record type with its serialiser.

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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

// Numbers the steps that change the folder (all but creating it, locking and reading)
// while it lives, and makes the one numbered FailAt (from 1) fail with EIO: as a failed
// write, after which the program goes on, or as a kill, after which every step fails,
// reads included, as if the process were gone. FailAt 0 only counts.
class StepFaults {
public:
    enum class Mode { FailedWrite, Kill };
    StepFaults(int failAt, Mode mode) : state_(std::make_shared<State>()) {
        engine::SaveIoFaults::Set([state = state_, failAt, mode](engine::SaveIoStep step, std::string_view) {
            bool changes = step != engine::SaveIoStep::CreateFolder && step != engine::SaveIoStep::Lock &&
                           step != engine::SaveIoStep::Read;
            if (state->Killed) return EIO;
            if (!changes) return 0;
            if (++state->Steps != failAt) return 0;
            state->Killed = mode == Mode::Kill;
            return EIO;
        });
    }
    ~StepFaults() { engine::SaveIoFaults::Set(nullptr); }
    StepFaults(const StepFaults&) = delete;
    StepFaults& operator=(const StepFaults&) = delete;

    // The changing steps seen so far.
    int Steps() const { return state_->Steps; }

private:
    struct State {
        int Steps = 0;
        bool Killed = false;
    };
    std::shared_ptr<State> state_;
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
