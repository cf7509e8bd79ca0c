/*
 * Turns result codes into text for display or logs, falling back from the enumerator's name to its
 * number.
 */
#include "game/cloud/ResultCode.h"

namespace quorvel {

std::optional<std::string_view> ResultCodeName(ResultCode code) {
    // There is no default case, so a compiler can warn about an enumerator left out. A value cast
    // from an unlisted number matches no case and reaches the return below. The names are string
    // literals, so the views stay valid for the whole run.
    switch (code) {
        case ResultCode::UNKNOWN_ERROR: return "UNKNOWN_ERROR";
        case ResultCode::INSECURE_CONNECTION: return "INSECURE_CONNECTION";
        case ResultCode::INTERNAL_ERROR: return "INTERNAL_ERROR";
        case ResultCode::SERVER_ERROR: return "SERVER_ERROR";
        case ResultCode::RESPONSE_ERROR: return "RESPONSE_ERROR";
        case ResultCode::HTTP_ERROR: return "HTTP_ERROR";
        case ResultCode::NETWORK_ERROR: return "NETWORK_ERROR";
        case ResultCode::SUCCESS: return "SUCCESS";
        case ResultCode::EmptyGameData: return "EmptyGameData";
        case ResultCode::InvalidGameServiceID: return "InvalidGameServiceID";
        case ResultCode::InvalidGameServiceAuthID: return "InvalidGameServiceAuthID";
        case ResultCode::InvalidGameServiceAuth: return "InvalidGameServiceAuth";
        case ResultCode::InvalidAccount: return "InvalidAccount";
        case ResultCode::RequestInvalid: return "RequestInvalid";
        case ResultCode::ConnectionOverflow: return "ConnectionOverflow";
        case ResultCode::OutdatedGameData: return "OutdatedGameData";
    }
    return std::nullopt;
}

std::string ResultCodeText(ResultCode code) {
    if (auto name = ResultCodeName(code)) return std::string(*name);
    // For example, a code of 42 gives "42" and one of -50 gives "-50".
    return std::to_string(static_cast<std::int32_t>(code));
}

}  // namespace quorvel
