#pragma once
// Reads a record's fields in their declared order. Record types list their fields
// once, in a Fields(visitor) member; this visitor, the table tools' writers and the
// JSON dump all walk that one list, so the file order cannot drift between them.
// A float that is not a finite number (NaN, an infinity) reads as the field's default
// and leaves a note, which the record logs with its key.

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Debug.h"
#include "game/tables/BinaryReader.h"
#include "game/tables/EnumNames.h"
#include "game/tables/RecordText.h"
#include "game/tables/TextArena.h"

namespace quorvel {

class FieldReader {
public:
    // floatDefaults holds the defaults of the record type's float fields in field order
    // (FloatDefaults<T>()): a float that is not a finite number reads as its default.
    // With an arena, record texts are views of copies kept there; without, they own
    // their bytes.
    explicit FieldReader(BinaryReader& reader, std::span<const float> floatDefaults = {}, TextArena* texts = nullptr)
        : reader_(reader), floatDefaults_(floatDefaults), texts_(texts) {}

    [[gnu::always_inline]] void operator()(std::string_view, std::int32_t& value) { value = reader_.ReadInt32(); }
    template <class E>
    [[gnu::always_inline]] void operator()(std::string_view, std::int32_t& value, NamedBy<E>) {
        value = reader_.ReadInt32();
    }
    [[gnu::always_inline]] void operator()(std::string_view field, float& value) {
        float read = reader_.ReadSingle();
        float fallback = floatIndex_ < floatDefaults_.size() ? floatDefaults_[floatIndex_] : 0.f;
        ++floatIndex_;
        if (std::isfinite(read)) [[likely]] {
            value = read;
            return;
        }
        NotFinite(field, read, fallback, value);
    }
    void operator()(std::string_view, std::string& value) { reader_.ReadString(value); }
    [[gnu::always_inline]] void operator()(std::string_view, RecordText& value) {
        std::string_view text = reader_.ReadStringView();
        if (texts_) {
            texts_->Assign(value, text);
        } else {
            value = text;
        }
    }
    void operator()(std::string_view, std::vector<std::int32_t>& value) { value = reader_.ReadInt32List(); }

    // An enumeration stored as the enumerator's name.
    template <class E>
        requires std::is_enum_v<E>
    [[gnu::always_inline]] void operator()(std::string_view field, E& value) {
        std::string_view name = reader_.ReadStringView();
        if (reader_.Failed()) return;
        if (auto parsed = ParseEnum<E>(name)) {
            value = *parsed;
        } else {
            reader_.Fail(ReadError::BadEnumerator,
                         engine::Str(field, " \"", name, "\" names no ", EnumTraits<E>::TypeName));
        }
    }

    // Fields that were read as their defaults, one note each ("Delay is nan, ...").
    const std::vector<std::string>& Notes() const { return notes_; }

private:
    [[gnu::noinline]] void NotFinite(std::string_view field, float read, float fallback, float& value) {
        value = fallback;
        notes_.push_back(engine::Str(field, " is ", read, ", not a finite number; read as ", fallback));
    }

    BinaryReader& reader_;
    std::span<const float> floatDefaults_;
    TextArena* texts_;
    std::size_t floatIndex_ = 0;
    std::vector<std::string> notes_;
};

// Collects the values of the float fields it is shown, in field order.
struct FloatFieldCollector {
    std::vector<float> Values;
    void operator()(std::string_view, float& value) { Values.push_back(value); }
    template <class V, class... Rest>
    void operator()(std::string_view, V&, Rest&&...) {}
};

// The defaults of a record type's float fields, in field order.
template <class T>
std::span<const float> FloatDefaults() {
    static const std::vector<float> defaults = [] {
        T record{};
        FloatFieldCollector collector;
        record.Fields(collector);
        return collector.Values;
    }();
    return defaults;
}

}  // namespace quorvel
