#include "engine/scene/FieldCodec.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Assets.h"
#include "engine/text/RichText.h"

namespace engine {

void ReadContext::Warn(std::string_view message) const {
    Debug::LogWarning(Str("Template ", TemplatePath, ", object ", Object ? Object->GetName() : std::string("?"),
                          Field.empty() ? std::string() : ", " + Field, ": ", message));
}

GameObject* ResolvePath(GameObject& from, GameObject& root, std::string_view path) {
    GameObject* current = &from;
    if (path.starts_with("/")) {
        current = &root;
        path.remove_prefix(1);
    }
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->GetParent();
            continue;
        }
        current = current->Find(part);
    }
    return current;
}

bool ReadNumber(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}

bool ReadVector2(const nlohmann::json& value, Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

bool ReadVector3(const nlohmann::json& value, Vector3& out) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 2)) return false;
    for (const auto& part : value) {
        if (!part.is_number()) return false;
    }
    out = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 1.f};
    return true;
}

bool ReadColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        auto color = ParseColor(value.get<std::string>());
        if (!color) return false;
        out = *color;
        return true;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
    for (const auto& part : value) {
        if (!part.is_number()) return false;
    }
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value.size() == 4 ? value[3].get<float>() : 1.f};
    return true;
}

std::shared_ptr<const Sprite> ReadSprite(const nlohmann::json& value, const ReadContext& context) {
    if (value.is_null()) return nullptr;
    if (value.is_string()) return LoadSprite(value.get<std::string>());
    if (!value.is_object() || !value["Path"].is_string()) {
        context.Warn("expects a picture's resource path or {\"Path\", \"Border\"}");
        return nullptr;
    }
    auto picture = LoadPicture(value["Path"].get<std::string>());
    auto sprite = Sprite::FromPicture(picture);
    if (!sprite) return nullptr;
    const auto& border = value.contains("Border") ? value["Border"] : nlohmann::json();
    if (border.is_array() && border.size() == 4) {
        sprite->Border = {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(), border[3].get<float>()};
    } else if (!border.is_null()) {
        context.Warn("expects a border of [left, bottom, right, top]");
    }
    return sprite;
}

std::shared_ptr<const Picture> ReadPicture(const nlohmann::json& value, const ReadContext& context) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) {
        context.Warn("expects a picture's resource path");
        return nullptr;
    }
    return LoadPicture(value.get<std::string>());
}

std::shared_ptr<const AudioClip> ReadAudioClip(const nlohmann::json& value, const ReadContext& context) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) {
        context.Warn("expects a sound's resource path");
        return nullptr;
    }
    return AudioClip::Load(value.get<std::string>());
}

}  // namespace engine
