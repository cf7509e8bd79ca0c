#pragma once
// One font file (or one face of a collection) that can be measured and rasterised at
// any size. Text is shaped (HarfBuzz through the TrueType library) with a script
// given as an ISO 15924 code ("Latn", "Thai", "Hani"). The platform library's types
// stay inside the implementation.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/render/Picture.h"

namespace engine {

// Vertical measures of a face at one size, in the units of that size.
struct FaceMetrics {
    float Ascent = 0;
    float Descent = 0;
    float Height = 0;
    float LineSkip = 0;
};

class FontFace {
public:
    // A face of the file at index (0 unless it is a collection); opened on first use.
    FontFace(std::string file, long index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The font file's full path.
    const std::string& File() const { return file_; }
    // The face's index in its file (0 unless the file is a collection).
    long Index() const { return index_; }
    // False when the file could not be opened (logged once).
    bool IsUsable();
    // True when the face has a glyph for the code point.
    bool Provides(char32_t codePoint);
    // Vertical measures at size (pixels per em, rounded to a whole size).
    FaceMetrics Metrics(int size);
    // Advance width of the shaped text at size.
    float Measure(std::string_view utf8, int size, std::string_view script);
    // Coverage of the shaped text at size: as wide as the advance, as high as the
    // face's height, baseline at the ascent. Cached; nullptr for empty text.
    std::shared_ptr<const AlphaMask> Rasterize(std::string_view utf8, int size, std::string_view script);

private:
    struct Sized;
    Sized* At(int size);

    std::string file_;
    long index_ = 0;
    bool failed_ = false;
    std::map<int, std::unique_ptr<Sized>> sizes_;
    std::unordered_map<char32_t, bool> provides_;
    std::unordered_map<std::string, float> measured_;
    std::unordered_map<std::string, std::shared_ptr<const AlphaMask>> rasterised_;
};

}  // namespace engine
