/*
 * Turns JSON values from templates into numbers, vectors, colours and assets, and walks reference
 * paths through the object tree. The value readers parse into locals and assign the result only on
 * success, so a refused value leaves the target as it was. They report failure by their result and
 * leave the logging to the caller. The asset readers log malformed values themselves and return
 * null.
 */
#include "engine/scene/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Assets.h"
#include "engine/text/RichText.h"

namespace engine {

void ReadContext::Warn(std::string_view message) const {
    // Gives, for example, "Template T, object Label, Text.FontSize: message". A missing object
    // shows as "?", and an empty Field drops out together with its comma.
    Debug::LogWarning(Str("Template ", TemplatePath, ", object ", Object ? Object->GetName() : std::string("?"),
                          Field.empty() ? std::string() : ", " + Field, ": ", message));
}

GameObject* ResolvePath(GameObject& from, GameObject& root, std::string_view path) {
    GameObject* current = &from;
    if (path.starts_with("/")) {
        current = &root;
        path.remove_prefix(1);
    }
    // From Label, "../Sibling" goes to the parent and then to its Sibling. An empty path returns
    // the start object, and a step that finds nothing ends the walk with nullptr.
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "A/" work like "A/B" and "A".
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->GetParent();
            continue;
        }
        current = current->Find(part);
    }
    return current;
}

bool ReadNumber(const nlohmann::json& value, double& out) {
    if (!value.is_number()) return false;
    double number = value.get<double>();
    if (!std::isfinite(number)) return false;
    out = number;
    return true;
}

bool ReadNumber(const nlohmann::json& value, float& out) {
    double number = 0;
    // The range is checked before the cast, because converting a double beyond a float's range is
    // undefined. 1e39 is a finite double but is refused here.
    if (!ReadNumber(value, number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}

bool ReadInteger(const nlohmann::json& value, std::int64_t low, std::int64_t high, std::int64_t& out) {
    std::int64_t number = 0;
    // Unsigned values must be tested first: is_number_integer is true for them as well, and a
    // value above the signed maximum would turn negative there.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        number = static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        // Compared as doubles first: converting one beyond the target's range is undefined.
        double d = value.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(low) || d > static_cast<double>(high))
            return false;
        number = static_cast<std::int64_t>(d);
    } else {
        return false;
    }
    // Applies the range to the two integer branches, which haven't checked it yet.
    if (number < low || number > high) return false;
    out = number;
    return true;
}

bool ReadInteger(const nlohmann::json& value, int& out) {
    std::int64_t number = 0;
    // 3000000000 passes as a 64-bit number but exceeds a 32-bit int's 2147483647, so it is
    // refused.
    if (!ReadInteger(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number)) return false;
    out = static_cast<int>(number);
    return true;
}

bool ReadMemberText(const nlohmann::json& object, std::string_view key, std::string& out) {
    auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

namespace {

// Reads count numbers of an array into out; false, out unchanged, unless every one fits.
bool ReadNumbers(const nlohmann::json& value, std::size_t count, float* out) {
    // Count may be at most 4, the size of this buffer, and the array must hold that many elements;
    // callers check its size first.
    float read[4] = {};
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadNumber(value[i], read[i])) return false;
    }
    std::copy(read, read + count, out);
    return true;
}

}  // namespace

bool ReadVector2(const nlohmann::json& value, Vector2& out) {
    float parts[2];
    if (!value.is_array() || value.size() != 2 || !ReadNumbers(value, 2, parts)) return false;
    out = {parts[0], parts[1]};
    return true;
}

bool ReadVector3(const nlohmann::json& value, Vector3& out) {
    // A two-element array leaves the preset z in place, so [2, 3] gives (2, 3, 1).
    float parts[3] = {0, 0, 1};
    if (!value.is_array() || (value.size() != 3 && value.size() != 2) || !ReadNumbers(value, value.size(), parts))
        return false;
    out = {parts[0], parts[1], parts[2]};
    return true;
}

bool ReadColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        auto color = ParseColor(value.get<std::string>());
        if (!color) return false;
        out = *color;
        return true;
    }
    // Three numbers keep the preset alpha of 1, so [1, 0, 0] is opaque red. Components are not
    // clamped to 0..1.
    float parts[4] = {0, 0, 0, 1};
    if (!value.is_array() || (value.size() != 3 && value.size() != 4) || !ReadNumbers(value, value.size(), parts))
        return false;
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

std::shared_ptr<const Sprite> ReadSprite(const nlohmann::json& value, const ReadContext& context) {
    if (value.is_null()) return nullptr;
    if (value.is_string()) return LoadSprite(value.get<std::string>());
    // The key is tested before it is read, because operator[] on a const JSON object requires the
    // key to exist.
    if (!value.is_object() || !value.contains("Path") || !value["Path"].is_string()) {
        context.Warn("expects a picture's resource path or {\"Path\", \"Border\"}");
        return nullptr;
    }
    auto picture = LoadPicture(value["Path"].get<std::string>());
    auto sprite = Sprite::FromPicture(picture);
    // A picture that yields no sprite returns null without a warning from here.
    if (!sprite) return nullptr;
    auto border = value.find("Border");
    if (border == value.end()) return sprite;
    float parts[4];
    // A bad border costs only the border: it is logged and the sprite is still returned. A null
    // border counts as none and is not logged.
    if (border->is_array() && border->size() == 4 && ReadNumbers(*border, 4, parts)) {
        sprite->Border = {parts[0], parts[1], parts[2], parts[3]};
    } else if (!border->is_null()) {
        context.Warn("expects a border of [left, bottom, right, top]; the sprite keeps no border");
    }
    return sprite;
}

std::shared_ptr<const Picture> ReadPicture(const nlohmann::json& value, const ReadContext& context) {
    // Null is the template's way to ask for no picture, so it isn't logged; other values that
    // aren't text are.
    if (value.is_null()) return nullptr;
    if (!value.is_string()) {
        context.Warn("expects a picture's resource path");
        return nullptr;
    }
    return LoadPicture(value.get<std::string>());
}

std::shared_ptr<const AudioClip> ReadAudioClip(const nlohmann::json& value, const ReadContext& context) {
    // Follows the same rule as ReadPicture: null means no sound and passes silently.
    if (value.is_null()) return nullptr;
    if (!value.is_string()) {
        context.Warn("expects a sound's resource path");
        return nullptr;
    }
    return AudioClip::Load(value.get<std::string>());
}

}  // namespace engine
