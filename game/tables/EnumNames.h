#pragma once
// Names of enumerators, for enumerations that tables store as text and for authoring
// tools that accept names. Each enumeration specialises EnumTraits with its entries.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorvel {

struct EnumEntry {
    std::string_view Name;
    std::int32_t Value;
};

template <class E>
struct EnumTraits;  // static constexpr std::string_view TypeName; static std::span<const EnumEntry> Entries();

// Marks an integer field whose values an enumeration names (stored as a number).
template <class E>
struct NamedBy {};

// The enumerator whose name equals the text exactly (case included), if any.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    // Names are short and mostly differ in length or first letter: those are tested
    // before the bytes are compared.
    for (const EnumEntry& entry : EnumTraits<E>::Entries()) {
        if (entry.Name.size() == text.size() && (text.empty() || entry.Name[0] == text[0]) && entry.Name == text) {
            return static_cast<E>(entry.Value);
        }
    }
    return std::nullopt;
}

// The value named by the text, if any.
std::optional<std::int32_t> FindEnumValue(std::span<const EnumEntry> entries, std::string_view text);

// The name of a value, or the empty text when no enumerator has it.
std::string_view FindEnumName(std::span<const EnumEntry> entries, std::int32_t value);

template <class E>
std::string_view EnumName(E value) {
    return FindEnumName(EnumTraits<E>::Entries(), static_cast<std::int32_t>(value));
}

}  // namespace quorvel
