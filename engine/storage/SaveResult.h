#pragma once
// Outcomes of the save library's calls: a status naming what went wrong, and a loaded
// value or the status that kept it from loading. Nothing in the library throws.

#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class SaveErrorCode {
    None,
    // The identifier is not "File?tag=key" with a plain file name (or the key is empty).
    InvalidIdentifier,
    MissingFile,
    MissingTag,
    // The tag holds another kind of value, or records of another type.
    WrongType,
    // A record type was used before its serialiser was registered.
    UnregisteredType,
    // Bytes that do not form a valid save file or value.
    Malformed,
    // Written by a newer format than this build reads.
    Unsupported,
    // The operating system refused a read or write.
    Io,
};

// The code's name as logs show it ("MissingTag").
std::string_view SaveErrorName(SaveErrorCode code);

class SaveStatus {
public:
    // Success.
    SaveStatus() = default;
    // A failure with a message that says what and where.
    static SaveStatus Failure(SaveErrorCode code, std::string message) {
        assert(code != SaveErrorCode::None);
        SaveStatus status;
        status.code_ = code;
        status.message_ = std::move(message);
        return status;
    }

    // True for success.
    bool Ok() const { return code_ == SaveErrorCode::None; }
    explicit operator bool() const { return Ok(); }
    // What went wrong; None on success.
    SaveErrorCode Code() const { return code_; }
    // The failure in words, naming the identifier or file; empty on success.
    const std::string& Message() const { return message_; }

private:
    SaveErrorCode code_ = SaveErrorCode::None;
    std::string message_;
};

template <class T>
class SaveResult {
public:
    // A loaded value.
    SaveResult(T value) : value_(std::move(value)) {}
    // A failed result; the status must be a failure.
    SaveResult(SaveStatus failure) : status_(std::move(failure)) { assert(!status_.Ok()); }

    // True when there is a value.
    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    // The value; only on success.
    const T& Value() const& {
        assert(Ok());
        return *value_;
    }
    T& Value() & {
        assert(Ok());
        return *value_;
    }
    T&& Value() && {
        assert(Ok());
        return std::move(*value_);
    }
    // The value, or the fallback on failure.
    T ValueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }
    // Success, or why the value is missing.
    const SaveStatus& Status() const { return status_; }

private:
    std::optional<T> value_;
    SaveStatus status_;
};

}  // namespace engine
