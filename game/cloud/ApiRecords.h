#pragma once
// The records the cloud-save service exchanges, as JSON: the two requests (keys in
// field order), the device description and the answer.

#include <cstdint>
#include <optional>
#include <string>

#include "game/cloud/ResultCode.h"

namespace quorvel {

struct DeviceInfo {
    std::string DeviceModel;
    std::string DeviceType;
    std::string OSType;

    // The running device, as AppPlatform describes it.
    static DeviceInfo Current();
};

struct RequestLoadData {
    std::string GameServiceId;
    std::string AppUUID;
    std::string Email;
    std::string Password;
    std::string Key;
    std::int32_t KeyID = 0;
    DeviceInfo Device;

    std::string ToJson() const;
};

// A load request's fields and the game data to store.
struct RequestSaveData : RequestLoadData {
    std::string GameData;
    // This device's count of saves: the service refuses one lower than it stored.
    // Sent after DeviceInfo; nothing: not sent.
    std::optional<std::int64_t> SaveCounter;

    std::string ToJson() const;
};

struct ResponseData {
    ::quorvel::ResultCode ResultCode = ::quorvel::ResultCode::SUCCESS;
    std::string Description;
    std::string GameData;
    // The service's stored save counter, when it names one.
    std::optional<std::int64_t> SaveCounter;

    // An answer made on this side.
    static ResponseData CreateErrorData(::quorvel::ResultCode myErrorCode, std::string myDescription,
                                        std::string myGameData = {});
    // The answer in a body; nothing unless it is a JSON object whose ResultCode is an
    // integer and whose Description and GameData, when present, are texts (or null);
    // a SaveCounter that is not a whole number of at least 0 is ignored.
    static std::optional<ResponseData> FromJson(const std::string& body);
    std::string ToJson() const;
};

}  // namespace quorvel
