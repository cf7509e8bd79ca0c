#pragma once
// Reads comma-separated text as RFC 4180 describes it: fields may be quoted, a quote
// inside a quoted field is doubled, quoted fields may hold commas and line breaks,
// lines end in CRLF or LF. A leading UTF-8 byte order mark is skipped and every field
// must be valid UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::tabletools {

// One record of the text: the line it starts on (1-based) and its fields.
struct CsvRow {
    int Line = 0;
    std::vector<std::string> Cells;

    bool operator==(const CsvRow&) const = default;
};

// Where and why the text is not valid; Column is the 1-based field index.
struct CsvError {
    int Line = 0;
    int Column = 0;
    std::string Message;
};

struct CsvDocument {
    // The records up to the first error, the header row included. Empty lines
    // outside quotes hold no record and are skipped.
    std::vector<CsvRow> Rows;
    // The first error; reading stops there.
    std::optional<CsvError> Error;
};

// Splits the text into records and fields. A line break inside a quoted field is kept
// as LF, whichever line ending the file uses; everything else is kept byte for byte.
// Malformed text (an unterminated quote, text after a closing quote, a quote inside an
// unquoted field, invalid UTF-8) gives an error, never an exception.
CsvDocument ParseCsv(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace quorvel::tabletools
