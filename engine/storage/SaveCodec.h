#pragma once
// The value types a save tag can hold, and how each is turned into bytes: 32-bit
// integers, booleans, floats, texts, lists of 32-bit integers, lists of registered
// records and maps from 32-bit integers to registered records. Each record inside a
// list or map is written with its byte length, so a serialiser that reads too much
// fails on that record instead of misreading the rest.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SaveStream.h"
#include "engine/storage/SaveTypes.h"

namespace engine {

enum class SaveKind : std::uint8_t {
    Int32 = 1,
    Bool = 2,
    Float = 3,
    Text = 4,
    Int32List = 5,
    RecordList = 6,
    RecordMap = 7,
};

// The kind's name as messages show it ("list of records").
std::string_view SaveKindName(SaveKind kind);
// True for the byte of a known kind.
bool IsSaveKind(std::uint8_t value);

// One stored value: its kind, the record type's name for the record kinds (empty
// otherwise) and its encoded bytes.
struct SaveEntry {
    SaveKind Kind = SaveKind::Int32;
    std::string TypeName;
    std::vector<std::uint8_t> Bytes;

    bool operator==(const SaveEntry&) const = default;
};

// SaveCodec<T> tells the store how to keep a T: its Kind, the TypeName stored with it,
// whether that type is Registered (always, except for records without a serialiser),
// Encode and Decode (which fails the reader on bytes that are not a T). Only the
// specialisations below exist.
template <class T>
struct SaveCodec;

// The codec of a value the writer and the reader handle with one call each.
template <SaveKind K, class T, void (SaveWriter::*W)(T), T (SaveReader::*R)()>
struct SaveScalarCodec {
    static constexpr SaveKind Kind = K;
    static constexpr bool Registered() { return true; }
    static std::string_view TypeName() { return {}; }
    static void Encode(SaveWriter& w, const T& value) { (w.*W)(value); }
    static void Decode(SaveReader& r, T& value) { value = (r.*R)(); }
};

template <>
struct SaveCodec<std::int32_t> : SaveScalarCodec<SaveKind::Int32, std::int32_t, &SaveWriter::Int32, &SaveReader::Int32> {};
template <>
struct SaveCodec<bool> : SaveScalarCodec<SaveKind::Bool, bool, &SaveWriter::Bool, &SaveReader::Bool> {};
template <>
struct SaveCodec<float> : SaveScalarCodec<SaveKind::Float, float, &SaveWriter::Float, &SaveReader::Float> {};

template <>
struct SaveCodec<std::string> {
    static constexpr SaveKind Kind = SaveKind::Text;
    static constexpr bool Registered() { return true; }
    static std::string_view TypeName() { return {}; }
    static void Encode(SaveWriter& w, const std::string& value) { w.Text(value); }
    static void Decode(SaveReader& r, std::string& value) { value = r.Text(); }
};

template <>
struct SaveCodec<std::vector<std::int32_t>> {
    static constexpr SaveKind Kind = SaveKind::Int32List;
    static constexpr bool Registered() { return true; }
    static std::string_view TypeName() { return {}; }
    static void Encode(SaveWriter& w, const std::vector<std::int32_t>& value) { w.Int32List(value); }
    static void Decode(SaveReader& r, std::vector<std::int32_t>& value) { value = r.Int32List(); }
};

// One record with its byte length in front.
template <class R>
void EncodeSaveRecord(SaveWriter& w, const SaveRecordType<R>& type, const R& record) {
    std::size_t lengthAt = w.Size();
    w.UInt32(0);
    type.Write(w, record);
    w.PatchUInt32(lengthAt, static_cast<std::uint32_t>(w.Size() - lengthAt - 4));
}

// Reads one length-prefixed record into a default-built one; a serialiser that reads
// past its record fails the whole reader.
template <class R>
R DecodeSaveRecord(SaveReader& r, const SaveRecordType<R>& type) {
    R record{};
    std::uint32_t length = r.Count(1);
    SaveReader inner(r.Bytes(length));
    if (r.Failed()) return record;
    type.Read(inner, record);
    if (inner.Failed()) r.Fail();
    return record;
}

template <class R>
struct SaveCodec<std::vector<R>> {
    static constexpr SaveKind Kind = SaveKind::RecordList;
    static bool Registered() { return SaveTypes::Find<R>() != nullptr; }
    static std::string_view TypeName() { return SaveTypes::Find<R>()->Name; }
    static void Encode(SaveWriter& w, const std::vector<R>& value) {
        const auto& type = *SaveTypes::Find<R>();
        w.UInt32(static_cast<std::uint32_t>(value.size()));
        for (const R& record : value) EncodeSaveRecord(w, type, record);
    }
    static void Decode(SaveReader& r, std::vector<R>& value) {
        const auto& type = *SaveTypes::Find<R>();
        std::uint32_t count = r.Count(4);
        value.clear();
        value.reserve(count);
        for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) value.push_back(DecodeSaveRecord(r, type));
    }
};

template <class R>
struct SaveCodec<std::map<std::int32_t, R>> {
    static constexpr SaveKind Kind = SaveKind::RecordMap;
    static bool Registered() { return SaveTypes::Find<R>() != nullptr; }
    static std::string_view TypeName() { return SaveTypes::Find<R>()->Name; }
    static void Encode(SaveWriter& w, const std::map<std::int32_t, R>& value) {
        const auto& type = *SaveTypes::Find<R>();
        w.UInt32(static_cast<std::uint32_t>(value.size()));
        for (const auto& [key, record] : value) {
            w.Int32(key);
            EncodeSaveRecord(w, type, record);
        }
    }
    // Keys must be unique; a repeated key fails the reader.
    static void Decode(SaveReader& r, std::map<std::int32_t, R>& value) {
        const auto& type = *SaveTypes::Find<R>();
        std::uint32_t count = r.Count(8);
        value.clear();
        for (std::uint32_t i = 0; i < count && !r.Failed(); ++i) {
            std::int32_t key = r.Int32();
            R record = DecodeSaveRecord(r, type);
            if (!value.emplace(key, std::move(record)).second) r.Fail();
        }
    }
};

}  // namespace engine
