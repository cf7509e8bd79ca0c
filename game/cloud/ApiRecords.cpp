/*
 * Converts the cloud requests to JSON and answers to and from it. Both requests go through
 * RequestJson, where the order of the assignments is the order of the keys sent, because
 * ordered_json keeps insertion order. FromJson gives nothing for an unusable answer instead of
 * throwing, while CreateErrorData builds an answer locally in the same form.
 */
#include "game/cloud/ApiRecords.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "game/core/AppPlatform.h"

namespace quorvel {
namespace {

using Json = nlohmann::ordered_json;

Json DeviceJson(const DeviceInfo& device) {
    Json json;
    json["DeviceModel"] = device.DeviceModel;
    json["DeviceType"] = device.DeviceType;
    json["OSType"] = device.OSType;
    return json;
}

// Takes a text field; absent or null leave it empty; false for any other type.
bool TakeText(const Json& document, const char* key, std::string& into) {
    auto it = document.find(key);
    if (it == document.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    into = it->get<std::string>();
    return true;
}

}  // namespace

DeviceInfo DeviceInfo::Current() {
    const DeviceInformation& device = AppPlatform::Current().Device;
    // Filled by position: the device's Name goes into DeviceType, so reordering the fields of
    // DeviceInfo would silently mix them up.
    return {device.Model, device.Name, device.OperatingSystem};
}

namespace {

// The request document; the game data (saves only) goes after the password.
std::string RequestJson(const RequestLoadData& request, const std::string* gameData,
                        std::optional<std::int64_t> saveCounter = std::nullopt) {
    Json json;
    json["GameServiceId"] = request.GameServiceId;
    json["AppUUID"] = request.AppUUID;
    json["Email"] = request.Email;
    json["Password"] = request.Password;
    // Tests the pointer, not the text: a save with empty game data still sends the key, a load
    // never does.
    if (gameData) json["GameData"] = *gameData;
    json["Key"] = request.Key;
    json["KeyID"] = request.KeyID;
    json["DeviceInfo"] = DeviceJson(request.Device);
    if (saveCounter) json["SaveCounter"] = *saveCounter;
    // dump() throws on text that is not valid UTF-8, so the fields must hold UTF-8.
    return json.dump();
}

}  // namespace

std::string RequestLoadData::ToJson() const { return RequestJson(*this, nullptr); }

// ToJson is not virtual: called through a RequestLoadData reference, a save would lose its game
// data and counter.
std::string RequestSaveData::ToJson() const { return RequestJson(*this, &GameData, SaveCounter); }

ResponseData ResponseData::CreateErrorData(::quorvel::ResultCode myErrorCode, std::string myDescription,
                                           std::string myGameData) {
    ResponseData data;
    data.ResultCode = myErrorCode;
    data.Description = std::move(myDescription);
    data.GameData = std::move(myGameData);
    return data;
}

std::optional<ResponseData> ResponseData::FromJson(const std::string& body) {
    Json document = Json::parse(body, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    auto code = document.find("ResultCode");
    if (code == document.end() || !code->is_number_integer()) return std::nullopt;
    const auto value = code->get<long long>();
    // Checked before the cast to keep the code within 32 bits: 2147483648 is refused. A number in
    // range passes even if no ResultCode is named for it.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    ResponseData data;
    data.ResultCode = static_cast<::quorvel::ResultCode>(value);
    if (!TakeText(document, "Description", data.Description) || !TakeText(document, "GameData", data.GameData)) {
        return std::nullopt;
    }
    // Unlike the fields above, a bad counter doesn't reject the answer: -1 or "3" just leaves
    // SaveCounter empty.
    if (auto counter = document.find("SaveCounter");
        counter != document.end() && counter->is_number_integer() && counter->get<long long>() >= 0) {
        data.SaveCounter = counter->get<long long>();
    }
    return data;
}

// SaveCounter is not written, so an answer read back through FromJson has none.
std::string ResponseData::ToJson() const {
    Json json;
    json["ResultCode"] = static_cast<std::int32_t>(ResultCode);
    json["Description"] = Description;
    json["GameData"] = GameData;
    return json.dump();
}

}  // namespace quorvel
