#pragma once
// How one kind of component field is read from a template (JSON) and copied from one
// live component to its copy. References to objects and components are paths relative
// to the component's object ("Label", "Panel/Title", "..", "../Sibling", "" for the
// object itself, "/Part" from the template's root); they are resolved once the whole
// tree exists. Pictures, fonts and sounds are resource paths.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/render/Picture.h"
#include "engine/text/Font.h"

namespace engine {

class AudioClip;

// What reading a template needs: where the component sits, the template's root, and
// the references to resolve once every object exists.
struct ReadContext {
    GameObject* Object = nullptr;
    GameObject* Root = nullptr;
    std::string TemplatePath;
    // The component field being read ("Text.FontSize"), for messages.
    std::string Field;
    std::vector<std::function<void()>>* Deferred = nullptr;

    // Logs a problem with the template, naming it.
    void Warn(std::string_view message) const;
};

// Old objects and components of a copied tree mapped to their copies.
class CloneMap {
public:
    void Add(const Object* from, Object* to) { map_[from] = to; }
    // The copy of an object of the copied tree, or the object itself when it lies outside.
    template <class T>
    T* Map(T* from) const {
        auto found = map_.find(from);
        return found == map_.end() ? from : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// The object at a reference path, or nullptr.
GameObject* ResolvePath(GameObject& from, GameObject& root, std::string_view path);
// Reads helpers shared by the codecs. Each returns false, leaving out as it was, when
// the value does not fit; the caller logs through the context. Numbers must be finite
// and fit the field: a double beyond a float's range is refused, not converted.
bool ReadNumber(const nlohmann::json& value, float& out);
bool ReadNumber(const nlohmann::json& value, double& out);
// A whole number within [low, high], written as an integer or as a number without a
// fraction (3.0).
bool ReadInteger(const nlohmann::json& value, std::int64_t low, std::int64_t high, std::int64_t& out);
bool ReadInteger(const nlohmann::json& value, int& out);
// The text under key of an object: true, with out set, when it is a text; true, out
// unchanged, when the key is absent; false when it holds anything else.
bool ReadMemberText(const nlohmann::json& object, std::string_view key, std::string& out);
bool ReadVector2(const nlohmann::json& value, Vector2& out);
bool ReadVector3(const nlohmann::json& value, Vector3& out);
bool ReadColor(const nlohmann::json& value, Color& out);
// A sprite by resource path, or {"Path": "...", "Border": [left, bottom, right, top]}.
std::shared_ptr<const Sprite> ReadSprite(const nlohmann::json& value, const ReadContext& context);
std::shared_ptr<const Picture> ReadPicture(const nlohmann::json& value, const ReadContext& context);
std::shared_ptr<const AudioClip> ReadAudioClip(const nlohmann::json& value, const ReadContext& context);

template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<float> {
    static void Read(float& field, const nlohmann::json& v, ReadContext& c) {
        if (!ReadNumber(v, field)) c.Warn("expects a finite number that fits a float");
    }
    static void Copy(const float& from, float& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<double> {
    static void Read(double& field, const nlohmann::json& v, ReadContext& c) {
        if (!ReadNumber(v, field)) c.Warn("expects a finite number");
    }
    static void Copy(const double& from, double& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<int> {
    static void Read(int& field, const nlohmann::json& v, ReadContext& c) {
        if (!ReadInteger(v, field)) c.Warn("expects a whole number that fits a 32-bit integer");
    }
    static void Copy(const int& from, int& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<bool> {
    static void Read(bool& field, const nlohmann::json& v, ReadContext& c) {
        if (v.is_boolean()) field = v.get<bool>(); else c.Warn("expects true or false");
    }
    static void Copy(const bool& from, bool& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<std::string> {
    static void Read(std::string& field, const nlohmann::json& v, ReadContext& c) {
        if (v.is_string()) field = v.get<std::string>(); else c.Warn("expects a text");
    }
    static void Copy(const std::string& from, std::string& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<Vector2> {
    static void Read(Vector2& field, const nlohmann::json& v, ReadContext& c) {
        if (!ReadVector2(v, field)) c.Warn("expects [x, y]");
    }
    static void Copy(const Vector2& from, Vector2& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<Vector3> {
    static void Read(Vector3& field, const nlohmann::json& v, ReadContext& c) {
        if (!ReadVector3(v, field)) c.Warn("expects [x, y, z]");
    }
    static void Copy(const Vector3& from, Vector3& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<Color> {
    static void Read(Color& field, const nlohmann::json& v, ReadContext& c) {
        if (!ReadColor(v, field)) c.Warn("expects a colour: \"#rrggbb\", \"#rrggbbaa\", a name or [r, g, b, a]");
    }
    static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
};
// Enumerations are written as their number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& field, const nlohmann::json& v, ReadContext& c) {
        using U = std::underlying_type_t<E>;
        static_assert(sizeof(U) <= sizeof(std::int32_t), "enumerators are read as 32-bit numbers");
        std::int64_t number = 0;
        if (v.is_number_integer() &&
            ReadInteger(v, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), number)) {
            field = static_cast<E>(number);
        } else {
            c.Warn("expects the number of an enumerator");
        }
    }
    static void Copy(const E& from, E& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<std::shared_ptr<const Sprite>> {
    static void Read(std::shared_ptr<const Sprite>& field, const nlohmann::json& v, ReadContext& c) { field = ReadSprite(v, c); }
    static void Copy(const std::shared_ptr<const Sprite>& from, std::shared_ptr<const Sprite>& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<std::shared_ptr<const Picture>> {
    static void Read(std::shared_ptr<const Picture>& field, const nlohmann::json& v, ReadContext& c) { field = ReadPicture(v, c); }
    static void Copy(const std::shared_ptr<const Picture>& from, std::shared_ptr<const Picture>& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<std::shared_ptr<const Font>> {
    static void Read(std::shared_ptr<const Font>& field, const nlohmann::json& v, ReadContext& c) {
        if (v.is_string()) field = Font::Load(v.get<std::string>()); else c.Warn("expects a font's resource path");
    }
    static void Copy(const std::shared_ptr<const Font>& from, std::shared_ptr<const Font>& to, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static void Read(std::shared_ptr<const AudioClip>& field, const nlohmann::json& v, ReadContext& c) {
        field = ReadAudioClip(v, c);
    }
    static void Copy(const std::shared_ptr<const AudioClip>& from, std::shared_ptr<const AudioClip>& to, const CloneMap&) {
        to = from;
    }
};
// A reference to an object or to a component of type T on the object at the path.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& field, const nlohmann::json& v, ReadContext& c) {
        if (v.is_null()) {
            field = nullptr;
            return;
        }
        if (!v.is_string()) {
            c.Warn("expects a path to a part");
            return;
        }
        std::string path = v.get<std::string>();
        GameObject* from = c.Object;
        GameObject* root = c.Root;
        ReadContext copy = c;
        c.Deferred->push_back([&field, path, from, root, copy] {
            GameObject* target = ResolvePath(*from, *root, path);
            if (!target) {
                copy.Warn(Str("names no part at \"", path, "\""));
                return;
            }
            if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
                field = target;
            } else {
                T* component = target->GetComponent<std::remove_const_t<T>>();
                if (!component) copy.Warn(Str("finds no such component at \"", path, "\""));
                field = component;
            }
        });
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) { to = map.Map(from.Get()); }
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& field, const nlohmann::json& v, ReadContext& c) {
        if (!v.is_array()) {
            c.Warn("expects a list");
            return;
        }
        // Elements are written in place, so deferred references keep valid addresses.
        field.clear();
        field.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) FieldCodec<T>::Read(field[i], v[i], c);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], map);
    }
};

}  // namespace engine
