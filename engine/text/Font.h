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
//
// A descriptor may also give regional faces by locale, for scripts whose letters are
// drawn differently by region (the Han characters and punctuation of Japanese, Korean,
// Simplified and Traditional Chinese):
//
//   "Regional": { "ko": { "File": "NotoSansCJK-Bold.ttc", "Index": 1 } }
//
// Loaded for that locale, the regional face takes the place of the face from the same
// file (or comes right after the primary one). The locale also sets how the text breaks
// into lines (LineBreaker.h).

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
    // The same font for the readers of a locale ("ko", "zh-Hant"): its regional face,
    // if the descriptor has one, and the locale's line breaking. "" is Load(path).
    static std::shared_ptr<const Font> Load(std::string_view resourcePath, std::string_view locale);
    // Font files arrived in the font folders after fonts were loaded (a page fetches a
    // language's faces on first use): the folders are looked through again, and later
    // loads parse their descriptors anew, so a face missing before is found. Fonts
    // already handed out keep their faces.
    static void FontFilesAdded();
    // The font a descriptor's text gives, read as Load reads the file at the resource
    // path but neither looked up nor kept; nullptr (logged) when the text is not a
    // descriptor or none of its faces can be opened.
    static std::shared_ptr<const Font> FromDescriptor(std::string_view resourcePath, const std::string& text,
                                                      std::string_view locale = {});
    // A font made of the given faces, for tools and tests.
    Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces, std::string locale = {});

    // The resource path it was loaded from.
    const std::string& Name() const { return name_; }
    // The locale it was loaded for; "" when none.
    const std::string& Locale() const { return locale_; }
    // The faces, primary first; never empty.
    const std::vector<std::shared_ptr<FontFace>>& Faces() const { return faces_; }
    // The first face, whose measures set the line height.
    FontFace& Primary() const { return *faces_.front(); }
    // Whether some face has a glyph for every code point of the text that is drawn
    // (spaces and line ends aside).
    bool Covers(std::string_view utf8) const;
    // The index of the first face that has the code point; 0 when none has it.
    std::size_t FaceFor(char32_t codePoint) const {
        for (std::size_t i = 0; i < faces_.size(); ++i) {
            if (faces_[i]->Provides(codePoint)) return i;
        }
        return 0;
    }

private:
    std::string name_;
    std::vector<std::shared_ptr<FontFace>> faces_;
    std::string locale_;
};

// The full path of a font file named in a descriptor, or "" when it cannot be found.
std::string FindFontFile(std::string_view name);

}  // namespace engine
