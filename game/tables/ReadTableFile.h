#pragma once
// Reads every record of one table file and registers it: the callback the loader
// runs for each file, and the tools run to inspect one.

#include <string_view>
#include <type_traits>

#include "engine/core/Debug.h"
#include "game/tables/BinaryReader.h"
#include "game/tables/Record.h"

namespace quorvel {

// What reading one file gave.
struct TableFileReport {
    int Count = 0;          // records read, those refused as duplicates included
    int Dropped = 0;        // records dropped for an enumeration text that names nothing
    bool Stopped = false;   // the file was malformed and reading stopped early
};

// The completion line of a file: "ChatData Complete : 12, 1234".
inline std::string CompletionLine(std::string_view typeName, int count, std::size_t length) {
    return engine::Str(typeName, " Complete : ", count, ", ", length);
}

// Creates records of type T from the stream until it ends or fails.
template <class T>
TableFileReport ReadTableFile(BinaryReader& b, MemoryStream& s) {
    TableFileReport report;
    // A registered record type is read straight into the place it keeps in its
    // dictionary, which is what its Regist would add it to; anything else is read
    // into one record object that serves every row (Read overwrites all its fields).
    constexpr bool kInPlace = std::is_base_of_v<Record<T>, T>;
    T scratch;
    auto* dictionary = [] {
        if constexpr (kInPlace) {
            return &TableOf(static_cast<const T*>(nullptr));
        } else {
            return static_cast<void*>(nullptr);
        }
    }();
    while (s.Position < s.Length) {
        T* record = &scratch;
        if constexpr (kInPlace) record = &dictionary->Staged();
        if (!record->Read(&b)) {
            if (b.Failed()) {
                report.Stopped = true;
                engine::Debug::LogWarning(engine::Str(T::TypeName, " : reading stopped, ", b.ErrorText(), "; ",
                                                      report.Count, " records kept"));
            }
            break;
        }
        if (b.Error() == ReadError::BadEnumerator) {
            ++report.Dropped;
            engine::Debug::LogWarning(engine::Str(T::TypeName, " : record ", record->Num, " dropped, ", b.ErrorText()));
            b.ClearRecordError();
            continue;
        }
        std::int32_t key = record->NUM();
        bool added = false;
        if constexpr (kInPlace) {
            added = dictionary->AddStaged(key);
        } else {
            added = record->Regist();
        }
        if (!added) engine::Debug::Log(engine::Str(T::TypeName, " : Aleady Exist ID : ", key));
        ++report.Count;
    }
    if constexpr (kInPlace) dictionary->DropStaged();
    engine::Debug::Log(CompletionLine(T::TypeName, report.Count, s.Length));
    return report;
}

}  // namespace quorvel
