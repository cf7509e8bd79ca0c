/*
 * Moves the cloud-saved files between the local store and the JSON text that is exchanged. Files,
 * FieldNames and SaveLayout::CloudFiles are matched by index, so their orders must change
 * together. FromStore and ToJson serve the upload, FromJson and Restore the way back.
 */
#include "game/cloud/UserGameData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "game/cloud/Encryption.h"
#include "game/state/SaveLayout.h"

namespace quorvel {
namespace {

using engine::Str;
using Json = nlohmann::ordered_json;

}  // namespace

std::string UserGameData::ToJson() const {
    Json json = Json::object();
    // Bytes become an array of numbers, such as [1,255], and an empty file becomes []. The ordered
    // JSON type keeps the fields in this order.
    for (std::size_t i = 0; i < Files.size(); ++i) json[FieldNames[i]] = Json(Files[i]);
    return json.dump();
}

UserGameData::Parsed UserGameData::FromJson(const std::string& text) {
    // The last argument turns exceptions off, so bad text gives a discarded value instead of a
    // throw.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return {std::nullopt, "the cloud copy is not JSON"};
    if (!document.is_object()) return {std::nullopt, "the cloud copy is not a JSON object"};
    UserGameData data;
    for (std::size_t i = 0; i < FieldNames.size(); ++i) {
        auto it = document.find(FieldNames[i]);
        // A missing or null entry is a file that did not exist.
        if (it == document.end() || it->is_null()) continue;
        std::vector<std::uint8_t>& bytes = data.Files[i];
        if (it->is_string()) {
            auto decoded = Encryption::FromBase64(it->get<std::string>());
            if (!decoded) return {std::nullopt, Str("the cloud copy's ", FieldNames[i], " is not Base64")};
            bytes = std::move(*decoded);
            continue;
        }
        if (!it->is_array()) return {std::nullopt, Str("the cloud copy's ", FieldNames[i], " is neither bytes nor Base64")};
        bytes.reserve(it->size());
        for (const Json& value : *it) {
            // The type is tested first, since get would throw on a string. 255 passes; 256, -1 and
            // 1.0 are refused.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 255) {
                return {std::nullopt, Str("the cloud copy's ", FieldNames[i], " holds a value that is not a byte")};
            }
            bytes.push_back(static_cast<std::uint8_t>(value.get<int>()));
        }
    }
    return {std::move(data), {}};
}

UserGameData::Packed UserGameData::FromStore(engine::SaveStore& store) {
    UserGameData data;
    for (std::size_t i = 0; i < SaveLayout::CloudFiles.size(); ++i) {
        const std::string_view file = SaveLayout::CloudFiles[i];
        auto bytes = store.LoadRaw(file);
        // A missing file leaves its entry empty. Another error stops the upload, so an unreadable
        // file is not sent as an empty one.
        if (bytes) {
            data.Files[i] = std::move(bytes).Value();
        } else if (bytes.Status().Code() != engine::SaveErrorCode::MissingFile) {
            return {std::nullopt, Str(file, " cannot be uploaded: ", bytes.Status().Message())};
        }
    }
    return {std::move(data), {}};
}

engine::SaveStatus UserGameData::Restore(engine::SaveStore& store) const {
    engine::SaveBatch batch;
    // Empty entries are put in the batch as well, and all the files go to the store in one Commit.
    for (std::size_t i = 0; i < SaveLayout::CloudFiles.size(); ++i) batch.SaveRaw(SaveLayout::CloudFiles[i], Files[i]);
    return store.Commit(batch);
}

}  // namespace quorvel
