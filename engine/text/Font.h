#pragma once
// A font as the user interface knows it: a resource path ("Fonts/NotoSans-Bold") that
// names a small descriptor under the resources folder, Fonts/NotoSans-Bold.json:
//
//   { "Faces": [ { "File": "NotoSans-Bold.ttf" },
//                { "File": "NotoSansCJK-Bold.ttc", "Index": 2 } ] }
//
// The first face is the primary one; the others fill glyphs it lacks, in order. A file
// name without a folder is looked up under the system's font folders (QUORVEL_FONT_DIRS,
// colon-separated, else /usr/share/fonts and /usr/local/share/fonts).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

class Font {
public:
    // The font at a resource path, loaded once and shared; nullptr (logged) when the
    // descriptor is missing or none of its faces can be opened.
    static std::shared_ptr<const Font> Load(std::string_view resourcePath);
    // A font made of the given faces, for tools and tests.
    Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces);

    // The resource path it was loaded from.
    const std::string& Name() const { return name_; }
    // The faces, primary first; never empty.
    const std::vector<std::shared_ptr<FontFace>>& Faces() const { return faces_; }
    // The first face, whose measures set the line height.
    FontFace& Primary() const { return *faces_.front(); }
    // The index of the first face that has the code point; 0 when none has it.
    std::size_t FaceFor(char32_t codePoint) const;

private:
    std::string name_;
    std::vector<std::shared_ptr<FontFace>> faces_;
};

// The full path of a font file named in a descriptor, or "" when it cannot be found.
std::string FindFontFile(std::string_view name);

}  // namespace engine
