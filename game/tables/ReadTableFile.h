#pragma once
// Reads every record of one table file and registers it: the callback the loader
// runs for each file, and the tools run to inspect one.

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/io/FileBytes.h"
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

// The fewest bytes a record of the type can take in a file: every text and
// enumeration at least its one-byte length, every number and list count four bytes.
struct MinimumBytesCounter {
    std::size_t Bytes = 0;
    template <class V, class... Rest>
    void operator()(std::string_view, V&, Rest&&...) {
        if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, RecordText> || std::is_enum_v<V>) {
            Bytes += 1;
        } else {
            Bytes += 4;
        }
    }
};

template <class T>
std::size_t MinimumRecordBytes() {
    static const std::size_t bytes = [] {
        T record{};
        MinimumBytesCounter counter;
        record.Fields(counter);
        return counter.Bytes;
    }();
    return bytes;
}

// How many records the rest of a file holds, judged from the bytes its first records
// took (with an eighth more for records longer than those), and never more than the
// rest could hold at the type's smallest record size.
inline std::size_t EstimateRemainingRecords(std::size_t recordsRead, std::size_t bytesRead, std::size_t bytesLeft,
                                            std::size_t minimumRecordBytes) {
    const std::size_t most = bytesLeft / std::max<std::size_t>(minimumRecordBytes, 1);
    if (recordsRead == 0 || bytesRead == 0) return most;
    const double perRecord = static_cast<double>(bytesRead) / static_cast<double>(recordsRead);
    const double judged = static_cast<double>(bytesLeft) / perRecord * 1.125 + 16;
    return judged < static_cast<double>(most) ? static_cast<std::size_t>(judged) : most;
}

// The arena bytes the texts of the rest of a file take, judged the same way; a file
// whose later texts are longer gets another block.
inline std::size_t EstimateRemainingTextBytes(std::size_t textBytesRead, std::size_t bytesRead, std::size_t bytesLeft) {
    if (bytesRead == 0) return 0;
    const double judged =
        static_cast<double>(textBytesRead) / static_cast<double>(bytesRead) * static_cast<double>(bytesLeft) * 1.125;
    return static_cast<std::size_t>(judged) + 4096;
}

// Creates records of type T from the stream until it ends or fails. When the stream
// reads `file`, the file is told how far reading got, so that a mapped file is held
// in memory only around the record being read.
template <class T>
TableFileReport ReadTableFile(BinaryReader& b, MemoryStream& s, engine::FileBytes* file = nullptr) {
    TableFileReport report;
    // Records of this file read before the key index is sized for the rest of it.
    constexpr int kSampleRecords = 64;
    const std::size_t start = s.Position;
    bool sized = false;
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
    const std::size_t textsBefore = [&] {
        if constexpr (kInPlace) {
            return dictionary->Texts().BytesUsed();
        } else {
            return std::size_t{0};
        }
    }();
    while (s.Position < s.Length) {
        if (file) file->ReadingAt(s.Position);
        T* record = &scratch;
        const char* textMark = nullptr;
        bool read = false;
        if constexpr (kInPlace) {
            if (!sized && report.Count == kSampleRecords) {
                sized = true;
                // The key index and the text arena sized for the rest of the file as
                // its first records judge it, instead of growing step by step.
                const std::size_t bytesRead = s.Position - start;
                const std::size_t bytesLeft = s.Length - s.Position;
                dictionary->Reserve(dictionary->Count() + EstimateRemainingRecords(report.Count, bytesRead, bytesLeft,
                                                                                   MinimumRecordBytes<T>()));
                const std::size_t textBytes = dictionary->Texts().BytesUsed() - textsBefore;
                if (textBytes > 0) dictionary->Texts().Reserve(EstimateRemainingTextBytes(textBytes, bytesRead, bytesLeft));
            }
            record = &dictionary->Staged();
            textMark = dictionary->Texts().Mark();
            read = record->ReadFields(&b, &dictionary->Texts());
        } else {
            read = record->Read(&b);
        }
        if (!read) {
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
            if constexpr (kInPlace) dictionary->Texts().Rewind(textMark);
            continue;
        }
        std::int32_t key = record->NUM();
        bool added = false;
        if constexpr (kInPlace) {
            added = dictionary->AddStaged(key);
        } else {
            added = record->Regist();
        }
        if (!added) {
            engine::Debug::Log(engine::Str(T::TypeName, " : Aleady Exist ID : ", key));
            // The refused record is read again in its place: its texts' bytes with it.
            if constexpr (kInPlace) dictionary->Texts().Rewind(textMark);
        }
        ++report.Count;
    }
    if constexpr (kInPlace) {
        dictionary->DropStaged();
        dictionary->ReleaseUnusedPages();
    }
    engine::Debug::Log(CompletionLine(T::TypeName, report.Count, s.Length));
    return report;
}

}  // namespace quorvel
