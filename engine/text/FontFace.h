#pragma once
// One font file (or one face of a collection) that can be measured and rasterised at
// any size. Text is shaped (HarfBuzz through the TrueType library) with a script
// given as an ISO 15924 code ("Latn", "Thai", "Hani"). The platform library's types
// stay inside the implementation.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/text/BoundedCache.h"

namespace engine {

// Vertical measures of a face at one size, in the units of that size.
struct FaceMetrics {
    float Ascent = 0;
    float Descent = 0;
    float Height = 0;
    float LineSkip = 0;
};

// One glyph of a shaped text with what measuring reads of it.
struct ShapedGlyph {
    // Byte offset in the text of the first character the glyph draws.
    std::uint32_t Cluster = 0;
    // Offset from the pen and advance of the pen, in 1/64 pixel.
    std::int32_t Offset = 0;
    std::int32_t Advance = 0;
    // The ink box from the pen's whole pixel, in pixels.
    std::int32_t InkLeft = 0;
    std::int32_t InkWidth = 0;
    // Whether the text may be cut just before this glyph and measure the same on either
    // side as on its own: a new cluster that the shaper marks safe to break at, drawn
    // with its own character's glyph and not moved, after a glyph whose advance no pair
    // adjustment (kerning) changed.
    bool CutBefore = false;
    // What CutBefore is made of (see FontFace::Shape).
    bool OwnGlyph = false;
    bool OwnAdvance = false;
    bool UnsafeToBreak = false;
    bool UnsafeToConcat = false;
};

// A text shaped once, so that any stretch of it between two clusters is measured from
// its glyphs instead of being shaped again. Glyphs are in text order (clusters never
// decrease).
struct ShapedText {
    std::vector<ShapedGlyph> Glyphs;
    std::size_t Bytes = 0;

    // Width of the bytes [begin, end) as Measure gives it for that stretch on its own:
    // the pen's advance or the ink, whichever reaches further, from the leftmost ink or
    // the pen's start. Nothing when begin or end is not a clean cut (see CutBefore):
    // inside a cluster (a ligature, a character and its marks) or where the glyphs on
    // either side were shaped together, so that the stretch would shape differently
    // on its own.
    std::optional<float> Width(std::size_t begin, std::size_t end) const;

    // Measures the stretches from one offset to ends further and further on, each as
    // Width gives it, walking each glyph once (wrapping measures every longer
    // candidate line in turn). The shaped text must outlive the meter.
    class Meter {
    public:
        Meter(const ShapedText& shaped, std::size_t begin);
        // Width(begin, end); end is never less than in the call before.
        std::optional<float> WidthTo(std::size_t end);

    private:
        const ShapedText* shaped_;
        std::size_t begin_;
        std::optional<std::size_t> first_;
        // Glyphs [*first_, next_) are measured into the pen and the ink's reach.
        std::size_t next_ = 0;
        std::size_t end_ = 0;
        std::int64_t x_ = 0;
        int minx_ = 0, maxx_ = 0;
    };

private:
    std::optional<std::size_t> GlyphAt(std::size_t offset) const;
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
    bool Provides(char32_t codePoint) {
        if (codePoint < 128 && providesAscii_[codePoint] >= 0) return providesAscii_[codePoint] != 0;
        return Look(codePoint);
    }
    // Vertical measures at size (pixels per em, rounded to a whole size).
    FaceMetrics Metrics(int size);
    // Advance width of the shaped text at size.
    float Measure(std::string_view utf8, int size, std::string_view script);
    // The text shaped at size, for measuring stretches of it (see ShapedText). Cached;
    // nullptr when the face cannot be used. A text with spaces is put together from its
    // words (each shaped once and kept) where the shaper marks the joins as safe, so
    // that a story's new lines mostly reuse words shaped before; else it is shaped whole.
    std::shared_ptr<const ShapedText> Shape(std::string_view utf8, int size, std::string_view script);
    // Coverage of the shaped text at size: as wide as the advance, as high as the
    // face's height, baseline at the ascent. Cached; nullptr for empty text.
    std::shared_ptr<const AlphaMask> Rasterize(std::string_view utf8, int size, std::string_view script);

private:
    struct Sized;
    Sized* At(int size);
    // Provides, asking the face (and remembering the answer).
    bool Look(char32_t codePoint);

    std::string file_;
    long index_ = 0;
    bool failed_ = false;
    std::map<int, std::unique_ptr<Sized>> sizes_;
    std::unordered_map<char32_t, bool> provides_;
    // Provides for ASCII: -1 not asked yet, else 0 or 1.
    std::array<std::int8_t, 128> providesAscii_;
    BoundedCache<std::string, float> measured_;
    BoundedCache<std::string, std::shared_ptr<const ShapedText>> shaped_;
    // A word shaped on its own, and whether a text may go on after it without shaping
    // it differently.
    struct ShapedWord {
        ShapedText Shaped;
        bool EndSafe = false;
    };
    // By size, script and text.
    BoundedCache<std::string, ShapedWord> words_;
    std::string wordKey_;
    std::string shapedKey_;
    BoundedCache<std::string, std::shared_ptr<const AlphaMask>> rasterised_;
};

}  // namespace engine
