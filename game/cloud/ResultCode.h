#pragma once
// The result codes of the cloud-save service's answers. Zero and the positive codes
// come from the service; the negative ones are made by the client for failures of the
// exchange itself (the service may also send UNKNOWN_ERROR and SERVER_ERROR).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

enum class ResultCode : std::int32_t {
    UNKNOWN_ERROR = -999,
    // Nothing was sent: the service's address is plain HTTP to another machine and the
    // settings do not allow that.
    INSECURE_CONNECTION = -6,
    // The request was lost before its answer arrived, or the answer could not be used
    // on this device (the save could not be written).
    INTERNAL_ERROR = -5,
    SERVER_ERROR = -4,
    // An HTTP answer other than 200 below 400, or a 200 whose body is not an answer.
    RESPONSE_ERROR = -3,
    // An HTTP answer of 400 or above.
    HTTP_ERROR = -2,
    // No HTTP answer: the connection failed, broke or timed out.
    NETWORK_ERROR = -1,
    SUCCESS = 0,
    EmptyGameData = 1,
    InvalidGameServiceID = 2,
    InvalidGameServiceAuthID = 3,
    InvalidGameServiceAuth = 4,
    InvalidAccount = 5,
    RequestInvalid = 6,
    ConnectionOverflow = 7,
    // The save carried a lower SaveCounter than the one stored: a newer save is there.
    OutdatedGameData = 8,
};

// The enumerator's name; nothing for a value without one.
std::optional<std::string_view> ResultCodeName(ResultCode code);
// The name, or the value in decimal when it has none.
std::string ResultCodeText(ResultCode code);

}  // namespace quorvel
