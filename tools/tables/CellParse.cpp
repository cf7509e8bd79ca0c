/*
 * Converts cells with std::from_chars, which ignores the locale, after checking the characters by
 * hand for forms it would accept or stop at. Lists and named integers are built on ParseInt32, so
 * they share its rules on signs and range. Messages quote the text as it stands in the cell,
 * including a plus that was stripped for the conversion.
 */
#include "tools/tables/CellParse.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/Debug.h"

namespace quorvel::tabletools {

using engine::Str;

bool ParseInt32(std::string_view text, std::int32_t& value, std::string& error) {
    if (text.empty()) {
        error = "empty cell; an integer is required";
        return false;
    }
    // from_chars takes a minus but no plus; strip one plus, and refuse a second sign.
    std::string_view digits = text;
    bool plus = digits.front() == '+';
    if (plus) digits.remove_prefix(1);
    // The test of plus comes first so that front() is not called on the empty rest of a lone "+".
    // After a plus, a minus is not skipped and fails the digit test, which refuses "+-5".
    std::size_t first = !plus && digits.front() == '-' ? 1 : 0;
    // A sign with nothing behind it is no number.
    bool onlyDigits = digits.size() > first;
    for (std::size_t i = first; i < digits.size(); ++i) onlyDigits = onlyDigits && digits[i] >= '0' && digits[i] <= '9';
    if (!onlyDigits) {
        error = Str("\"", text, "\" is not an integer");
        return false;
    }
    auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits were fine but the value was not: "2147483648" is one too large. from_chars leaves
    // value unchanged then.
    if (code == std::errc::result_out_of_range) {
        error = Str("\"", text, "\" is out of range for a 32-bit integer");
        return false;
    }
    if (code != std::errc() || end != digits.data() + digits.size()) {
        error = Str("\"", text, "\" is not an integer");
        return false;
    }
    return true;
}

bool ParseFloat(std::string_view text, float& value, std::string& error) {
    if (text.empty()) {
        error = "empty cell; a number is required";
        return false;
    }
    // from_chars would take "inf" and "nan"; this filter refuses them by their letters, and
    // hexadecimal forms by their x.
    for (char c : text) {
        bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) {
            error = Str("\"", text, "\" is not a decimal number");
            return false;
        }
    }
    std::string_view number = text;
    if (number.front() == '+') number.remove_prefix(1);
    // The sizes differ just when a plus was stripped, so this refuses "+" and "+-1". A second plus
    // is left to from_chars, which takes none.
    if (number.empty() || (number.size() < text.size() && number.front() == '-')) {
        error = Str("\"", text, "\" is not a decimal number");
        return false;
    }
    auto [end, code] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (code == std::errc::result_out_of_range) {
        error = Str("\"", text, "\" is out of range for a float");
        return false;
    }
    // Comparing end catches text that merely starts as a number: "1.2.3" stops after "1.2".
    if (code != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        error = Str("\"", text, "\" is not a decimal number");
        return false;
    }
    return true;
}

bool ParseInt32List(std::string_view text, std::vector<std::int32_t>& values, std::string& error) {
    // Old entries are dropped even if parsing fails; after a failure values holds the entries
    // before the bad one.
    values.clear();
    std::size_t position = 0;
    while (position < text.size()) {
        // Runs of spaces are skipped, so " 3  -4 " gives 3 and -4. Other white space is not a
        // separator and makes its entry fail.
        if (text[position] == ' ') {
            ++position;
            continue;
        }
        std::size_t end = text.find(' ', position);
        if (end == std::string_view::npos) end = text.size();
        std::int32_t value = 0;
        std::string entryError;
        if (!ParseInt32(text.substr(position, end - position), value, entryError)) {
            // Entries are counted from 1: in "7 x" the message names entry 2.
            error = Str("entry ", values.size() + 1, " of the list: ", entryError);
            return false;
        }
        values.push_back(value);
        position = end;
    }
    return true;
}

std::string JoinEnumeratorNames(std::span<const EnumEntry> entries) {
    std::string names;
    for (const EnumEntry& entry : entries) {
        if (!names.empty()) names += ", ";
        names += entry.Name;
    }
    return names;
}

bool ParseEnumeratorName(std::span<const EnumEntry> entries, std::string_view typeName, std::string_view text,
                         std::int32_t& value, std::string& error) {
    if (auto found = FindEnumValue(entries, text)) {
        value = *found;
        return true;
    }
    error = Str("\"", text, "\" names no ", typeName, "; expected one of ", JoinEnumeratorNames(entries));
    return false;
}

bool ParseNamedInt32(std::span<const EnumEntry> entries, std::string_view typeName, std::string_view text,
                     std::int32_t& value, std::string& error) {
    if (auto found = FindEnumValue(entries, text)) {
        value = *found;
        return true;
    }
    std::string integerError;
    // An integer is accepted even if no enumerator has that value. Its own error text is dropped,
    // because the message below has to offer both forms.
    if (ParseInt32(text, value, integerError)) return true;
    if (text.empty()) {
        error = Str("empty cell; expected an integer or one of ", JoinEnumeratorNames(entries));
    } else {
        error = Str("\"", text, "\" is neither an integer nor a ", typeName, " name; expected an integer or one of ",
                    JoinEnumeratorNames(entries));
    }
    return false;
}

}  // namespace quorvel::tabletools
