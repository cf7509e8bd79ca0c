/*
 * Turns JSON font descriptors into shared Font objects. Font::Load looks in a map of results and,
 * on a miss, passes the descriptor's text to Parse, which finds each face's file through an index
 * of the font folders, shares faces between fonts and puts the locale's regional face in place.
 * The file index and the loaded fonts last until FontFilesAdded drops them; the shared faces last
 * as long as the process. These static maps have no lock, so calls must not overlap between
 * threads.
 */
#include "engine/text/Font.h"

#include <nlohmann/json.hpp>
#include <unicode/utf8.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// An unset or empty variable gives the default folders. Empty parts are dropped: "/a::/b" gives
// "/a" and "/b".
std::vector<std::string> FontFolders() {
    std::vector<std::string> folders;
    const char* value = std::getenv("QUORVEL_FONT_DIRS");
    std::string list = value && *value ? value : "/usr/share/fonts:/usr/local/share/fonts";
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        std::string folder = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!folder.empty()) folders.push_back(folder);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return folders;
}

// Every font file under the font folders by its file name, the first found winning;
// looked through on first use and again after FontFilesAdded.
std::unordered_map<std::string, std::string> ScanFontFolders() {
    std::unordered_map<std::string, std::string> files;
    for (const std::string& folder : FontFolders()) {
        std::error_code error;
        std::filesystem::recursive_directory_iterator it(folder, error), end;
        // A folder that cannot be opened is skipped, and a failed step ends the walk of that
        // folder but keeps what it found. An error from is_regular_file is overwritten by the
        // increment, so a dangling link costs only itself.
        for (; !error && it != end; it.increment(error)) {
            if (it->is_regular_file(error)) files.emplace(it->path().filename().string(), it->path().string());
        }
    }
    return files;
}

// No value means not scanned yet, which differs from an empty index: a scan that finds nothing is
// not repeated.
std::optional<std::unordered_map<std::string, std::string>>& FontFileIndex() {
    static std::optional<std::unordered_map<std::string, std::string>> index;
    return index;
}

std::unordered_map<std::string, std::shared_ptr<const Font>>& LoadedFonts() {
    static std::unordered_map<std::string, std::shared_ptr<const Font>> loaded;
    return loaded;
}

// Faces are shared between fonts that name the same file, so each file is parsed once.
std::shared_ptr<FontFace> SharedFace(const std::string& file, long index) {
    static std::map<std::pair<std::string, long>, std::shared_ptr<FontFace>> faces;
    // A new key starts as an empty pointer, filled below. The face number is part of the key, so
    // the faces of one collection file stay apart.
    auto& face = faces[{file, index}];
    if (!face) face = std::make_shared<FontFace>(file, index);
    return face;
}

// The face an entry of a descriptor names, or nullptr (logged) when it names none.
std::shared_ptr<FontFace> FaceOf(std::string_view resourcePath, const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("File") || !entry["File"].is_string()) {
        Debug::LogWarning(Str("Font descriptor ", resourcePath, ": a face without a \"File\" is skipped"));
        return nullptr;
    }
    std::string file = FindFontFile(entry["File"].get<std::string>());
    if (file.empty()) {
        // A face only some builds carry (the page's small faces for a few names).
        if (entry.contains("Optional") && entry["Optional"] == true) return nullptr;
        Debug::LogWarning(Str("Font descriptor ", resourcePath, ": no font file ", entry["File"].get<std::string>()));
        return nullptr;
    }
    long index = 0;
    if (entry.contains("Index")) {
        const nlohmann::json& given = entry["Index"];
        // A string, a negative number or 2.0 (a float to the parser) falls back to face 0. The
        // upper bound keeps the cast right where long has 32 bits.
        if (given.is_number_integer() && given.get<std::int64_t>() >= 0 &&
            given.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            index = static_cast<long>(given.get<std::int64_t>());
        } else {
            Debug::LogWarning(Str("Font descriptor ", resourcePath, ": the \"Index\" of ", entry["File"].get<std::string>(),
                                  " is not a face number; the first face is used"));
        }
    }
    auto face = SharedFace(file, index);
    // A file that was found but does not open is dropped here; the face logs the failed opening
    // itself.
    return face->IsUsable() ? face : nullptr;
}

// Puts the regional face of a locale in place: instead of the face from the same file,
// else right after the primary face.
void ApplyRegionalFace(std::string_view resourcePath, const nlohmann::json& descriptor, const std::string& locale,
                       std::vector<std::shared_ptr<FontFace>>& faces) {
    if (locale.empty() || !descriptor.contains("Regional")) return;
    const nlohmann::json& regional = descriptor["Regional"];
    if (!regional.is_object()) {
        Debug::LogWarning(Str("Font descriptor ", resourcePath, ": \"Regional\" is not an object of locales"));
        return;
    }
    // The locale must match exactly: "zh-Hant" does not fall back to "zh".
    auto found = regional.find(locale);
    if (found == regional.end()) return;
    std::shared_ptr<FontFace> face = FaceOf(resourcePath, *found);
    if (!face) return;
    for (auto& existing : faces) {
        // Only the file is compared, not the face number: with "Index" 1 for "ko", the face with
        // "Index" 2 of the same collection is replaced where it stands, and the fallback order is
        // kept.
        if (existing->File() == face->File()) {
            existing = std::move(face);
            return;
        }
    }
    // Faces A, B and a regional R become A, R, B, so A still sets the line height.
    faces.insert(faces.empty() ? faces.end() : faces.begin() + 1, std::move(face));
}

std::shared_ptr<const Font> Parse(std::string_view resourcePath, const std::string& text, const std::string& locale) {
    nlohmann::json descriptor = nlohmann::json::parse(text, nullptr, false);
    // The order of the tests matters: indexing by name throws on anything but an object or null. A
    // missing "Faces" reads as null, which is not an array.
    if (descriptor.is_discarded() || !descriptor.is_object() || !descriptor["Faces"].is_array()) {
        Debug::LogWarning(Str("Font descriptor ", resourcePath, " is not an object with a \"Faces\" list"));
        return nullptr;
    }
    std::vector<std::shared_ptr<FontFace>> faces;
    for (const auto& entry : descriptor["Faces"]) {
        if (auto face = FaceOf(resourcePath, entry)) faces.push_back(std::move(face));
    }
    if (faces.empty()) {
        Debug::LogWarning(Str("Font ", resourcePath, " has no usable face"));
        return nullptr;
    }
    // Comes after the empty check, so a regional face alone does not make a font.
    ApplyRegionalFace(resourcePath, descriptor, locale, faces);
    return std::make_shared<Font>(std::string(resourcePath), std::move(faces), locale);
}

}  // namespace

std::string FindFontFile(std::string_view name) {
    std::filesystem::path path{std::string(name)};
    std::error_code error;
    // An absolute path bypasses the index. Otherwise only the last part of the name counts, so
    // "noto/A.ttf" finds "A.ttf" in any font folder.
    if (path.is_absolute()) return std::filesystem::is_regular_file(path, error) ? path.string() : "";
    auto& cached = FontFileIndex();
    if (!cached) cached = ScanFontFolders();
    const auto& index = *cached;
    auto found = index.find(path.filename().string());
    return found == index.end() ? "" : found->second;
}

Font::Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces, std::string locale)
    : name_(std::move(name)), faces_(std::move(faces)), locale_(std::move(locale)) {}

std::shared_ptr<const Font> Font::FromDescriptor(std::string_view resourcePath, const std::string& text,
                                                 std::string_view locale) {
    return Parse(resourcePath, text, std::string(locale));
}

std::shared_ptr<const Font> Font::Load(std::string_view resourcePath) { return Load(resourcePath, ""); }

bool Font::Covers(std::string_view utf8) const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto size = static_cast<std::int32_t>(utf8.size());
    // U8_NEXT moves at forward, so the loop has no step of its own. Ill-formed bytes give a
    // negative code point and are passed over; an empty text counts as covered.
    for (std::int32_t at = 0; at < size;) {
        UChar32 codePoint = 0;
        U8_NEXT(bytes, at, size, codePoint);
        // Spaces and line ends are laid out, not drawn.
        if (codePoint < 0 || codePoint <= 0x20 || codePoint == 0x3000) continue;
        bool found = false;
        for (const auto& face : faces_) {
            if (face->Provides(static_cast<char32_t>(codePoint))) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

// Both must go: a remembered nullptr would hide a newly arrived file, and a stale index would not
// list it.
void Font::FontFilesAdded() {
    FontFileIndex().reset();
    LoadedFonts().clear();
}

std::shared_ptr<const Font> Font::Load(std::string_view resourcePath, std::string_view locale) {
    auto& loaded = LoadedFonts();
    // The resource folder is in the key, so switching folders does not return a font read from the
    // former one.
    std::string key = Resources::Folder() + "|" + std::string(resourcePath) + "|" + std::string(locale);
    auto found = loaded.find(key);
    if (found != loaded.end()) return found->second;
    std::shared_ptr<const Font> font;
    if (auto file = Resources::Locate(resourcePath, {".json"})) {
        if (auto text = Resources::LoadText(resourcePath)) font = Parse(resourcePath, *text, std::string(locale));
    } else {
        Debug::LogWarning(Str("No font at resource path ", resourcePath));
    }
    // A missing font is remembered too, so that it is reported once.
    loaded.emplace(std::move(key), font);
    return font;
}

}  // namespace engine
