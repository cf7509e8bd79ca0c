#include "engine/text/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// The TrueType library is started once for the process and never stopped: faces may
// live in caches until the very end.
bool StartTrueType() {
    static bool started = [] {
        if (TTF_Init() != 0) {
            Debug::LogError(Str("Cannot start the font library: ", TTF_GetError()));
            return false;
        }
        return true;
    }();
    return started;
}

// The shaping that measures stretches of text opens its own FreeType faces (the
// TrueType library keeps its own private): one library for the process, never closed.
FT_Library FreeType() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) {
            Debug::LogError("Cannot start FreeType for shaping");
            return static_cast<FT_Library>(nullptr);
        }
        return made;
    }();
    return library;
}

// How glyphs are loaded: as the TrueType library loads them with light hinting, so that
// advances and ink boxes are the ones it measures and draws.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// The code point that starts at a byte offset of UTF-8 text; at moves past it.
char32_t DecodeAt(std::string_view s, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(at);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++at;
    for (int i = 0; i < extra && at < s.size(); ++i, ++at) cp = (cp << 6) | (byte(at) & 0x3F);
    return cp;
}

// Whole pixels of a 1/64 pixel position, rounded down.
constexpr int Floor64(std::int64_t x) { return static_cast<int>((x & -64) / 64); }
constexpr int Ceil64(std::int64_t x) { return Floor64(x + 63); }

// Caches are bounded: a very long session of changing texts drops old entries.
constexpr std::size_t kMaxCached = 4096;
// Shaped texts are mostly asked again only by the layouts of the same label right after
// (unwrapped, then wrapped); a story's lines are each new, so few are kept.
constexpr std::size_t kMaxShaped = 256;

std::string CacheKey(std::string_view utf8, int size, std::string_view script) {
    std::string key;
    key.reserve(utf8.size() + script.size() + 8);
    key.append(std::to_string(size)).push_back('|');
    key.append(script).push_back('|');
    key.append(utf8);
    return key;
}

// A face and font of our own at one size for shaping stretches once (see Shape). The
// font is the FreeType one the TrueType library shapes with, under a font of our own
// that remembers which glyph each character maps to (looking that up in the face is
// most of what shaping a short text costs).
struct Shaper {
    FT_Face Face = nullptr;
    hb_font_t* Parent = nullptr;
    hb_font_t* Font = nullptr;
    hb_buffer_t* Buffer = nullptr;
    // Ink box (left, width) by glyph id, as loaded with kLoadFlags.
    std::unordered_map<hb_codepoint_t, std::pair<int, int>> Ink;
    // Glyph by character; 0 when the face has none.
    std::unordered_map<hb_codepoint_t, hb_codepoint_t> Nominal;

    ~Shaper() {
        if (Buffer) hb_buffer_destroy(Buffer);
        if (Font) hb_font_destroy(Font);
        if (Parent) hb_font_destroy(Parent);
        if (Face) FT_Done_Face(Face);
    }

    bool Open(const std::string& file, long index, int size) {
        FT_Library library = FreeType();
        if (!library || FT_New_Face(library, file.c_str(), index, &Face) != 0) {
            Face = nullptr;
            return false;
        }
        if (FT_IS_SCALABLE(Face) && FT_Set_Char_Size(Face, 0, static_cast<FT_F26Dot6>(size) * 64, 0, 0) != 0) return false;
        Parent = hb_ft_font_create(Face, nullptr);
        hb_ft_font_set_load_flags(Parent, kLoadFlags);
        Font = hb_font_create_sub_font(Parent);
        hb_font_set_funcs(Font, CachingFuncs(), this, nullptr);
        Buffer = hb_buffer_create();
        return hb_buffer_allocation_successful(Buffer) != 0;
    }

    // The glyph of a character, 0 when the face has none.
    hb_codepoint_t GlyphOf(hb_codepoint_t codePoint) {
        auto found = Nominal.find(codePoint);
        if (found != Nominal.end()) return found->second;
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(Parent, codePoint, &glyph)) glyph = 0;
        Nominal.emplace(codePoint, glyph);
        return glyph;
    }

    // The ink box of a glyph: its bitmap's place once loaded, else (empty bitmaps) the
    // outline's box in whole pixels.
    std::pair<int, int> InkOf(hb_codepoint_t glyph) {
        auto found = Ink.find(glyph);
        if (found != Ink.end()) return found->second;
        std::pair<int, int> box{0, 0};
        if (FT_Load_Glyph(Face, glyph, kLoadFlags) == 0) {
            const FT_GlyphSlot slot = Face->glyph;
            box = {slot->bitmap_left, static_cast<int>(slot->bitmap.width)};
            if (slot->bitmap_left == 0 && slot->bitmap_top == 0 && slot->bitmap.rows == 0 && slot->bitmap.width == 0) {
                const FT_Glyph_Metrics& m = slot->metrics;
                const int minx = Floor64(m.horiBearingX);
                box = {minx, Ceil64(m.horiBearingX + m.width) - minx};
            }
        }
        Ink.emplace(glyph, box);
        return box;
    }

private:
    // Character to glyph from the cache; everything else from the FreeType font.
    static hb_font_funcs_t* CachingFuncs() {
        static hb_font_funcs_t* funcs = [] {
            hb_font_funcs_t* made = hb_font_funcs_create();
            hb_font_funcs_set_nominal_glyph_func(
                made,
                [](hb_font_t*, void* data, hb_codepoint_t unicode, hb_codepoint_t* glyph, void*) -> hb_bool_t {
                    *glyph = static_cast<Shaper*>(data)->GlyphOf(unicode);
                    return *glyph != 0;
                },
                nullptr, nullptr);
            hb_font_funcs_set_nominal_glyphs_func(
                made,
                [](hb_font_t*, void* data, unsigned int count, const hb_codepoint_t* first_unicode,
                   unsigned int unicode_stride, hb_codepoint_t* first_glyph, unsigned int glyph_stride,
                   void*) -> unsigned int {
                    auto* shaper = static_cast<Shaper*>(data);
                    for (unsigned int i = 0; i < count; ++i) {
                        const hb_codepoint_t glyph = shaper->GlyphOf(*first_unicode);
                        if (glyph == 0) return i;
                        *first_glyph = glyph;
                        first_unicode = reinterpret_cast<const hb_codepoint_t*>(
                            reinterpret_cast<const char*>(first_unicode) + unicode_stride);
                        first_glyph = reinterpret_cast<hb_codepoint_t*>(reinterpret_cast<char*>(first_glyph) + glyph_stride);
                    }
                    return count;
                },
                nullptr, nullptr);
            hb_font_funcs_make_immutable(made);
            return made;
        }();
        return funcs;
    }
};

}  // namespace

struct FontFace::Sized {
    TTF_Font* Font = nullptr;
    FaceMetrics Metrics;
    std::string Script;
    // Opened on the first Shape at this size; a failure is kept (Shape gives nullptr).
    std::unique_ptr<Shaper> Shaping;
    bool ShapingFailed = false;
    ~Sized() {
        if (Font) TTF_CloseFont(Font);
    }
    // Sets the shaping script when it differs from the last one used.
    void UseScript(std::string_view script) {
        if (script.empty() || script == Script) return;
        Script = std::string(script);
        TTF_SetFontScriptName(Font, Script.c_str());
    }
};

FontFace::FontFace(std::string file, long index)
    : file_(std::move(file)), index_(index), measured_(kMaxCached), shaped_(kMaxShaped), words_(kMaxCached), rasterised_(kMaxCached) {
    providesAscii_.fill(-1);
}

FontFace::~FontFace() = default;

FontFace::Sized* FontFace::At(int size) {
    size = std::max(1, size);
    if (failed_ || !StartTrueType()) return nullptr;
    auto found = sizes_.find(size);
    if (found != sizes_.end()) return found->second.get();
    TTF_Font* font = TTF_OpenFontIndex(file_.c_str(), size, index_);
    if (!font) {
        Debug::LogWarning(Str("Cannot open font ", file_, " (face ", index_, "): ", TTF_GetError()));
        failed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    auto sized = std::make_unique<Sized>();
    sized->Font = font;
    sized->Metrics.Ascent = static_cast<float>(TTF_FontAscent(font));
    sized->Metrics.Descent = static_cast<float>(-TTF_FontDescent(font));
    sized->Metrics.Height = static_cast<float>(TTF_FontHeight(font));
    sized->Metrics.LineSkip = static_cast<float>(TTF_FontLineSkip(font));
    Sized* result = sized.get();
    sizes_.emplace(size, std::move(sized));
    return result;
}

bool FontFace::IsUsable() {
    // Opened to see that it opens, then closed again unless that size was open already:
    // a fallback face (a collection of CJK faces, most of all) holds a megabyte or so of
    // tables while it is open, and a session in a language that needs none of its glyphs
    // would keep that for nothing. It opens again when a size of it is first needed.
    constexpr int kProbeSize = 32;
    const bool wasOpen = sizes_.contains(kProbeSize);
    const bool usable = At(kProbeSize) != nullptr;
    if (usable && !wasOpen) sizes_.erase(kProbeSize);
    return usable;
}

bool FontFace::Look(char32_t codePoint) {
    auto found = provides_.find(codePoint);
    if (found != provides_.end()) return found->second;
    Sized* sized = At(32);
    bool provided = sized && TTF_GlyphIsProvided32(sized->Font, codePoint) != 0;
    provides_.emplace(codePoint, provided);
    if (codePoint < 128) providesAscii_[codePoint] = provided ? 1 : 0;
    return provided;
}

FaceMetrics FontFace::Metrics(int size) {
    Sized* sized = At(size);
    return sized ? sized->Metrics : FaceMetrics{};
}

float FontFace::Measure(std::string_view utf8, int size, std::string_view script) {
    if (utf8.empty()) return 0;
    std::string key = CacheKey(utf8, size, script);
    if (const float* found = measured_.Find(key)) return *found;
    Sized* sized = At(size);
    if (!sized) return 0;
    sized->UseScript(script);
    std::string text(utf8);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(sized->Font, text.c_str(), &width, &height) != 0) width = 0;
    measured_.Add(std::move(key), static_cast<float>(width));
    return static_cast<float>(width);
}

namespace {

// Shapes a text whole as the TrueType library shapes a text it measures: left to right,
// in the script set last, kerning on. Clusters are byte offsets into utf8.
ShapedText ShapeWhole(Shaper& shaper, const std::string& script, std::string_view utf8) {
    hb_buffer_clear_contents(shaper.Buffer);
    hb_buffer_set_direction(shaper.Buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(shaper.Buffer, script.empty() ? HB_SCRIPT_UNKNOWN
                                                       : hb_script_from_string(script.data(), static_cast<int>(script.size())));
    hb_buffer_set_flags(shaper.Buffer, HB_BUFFER_FLAG_PRODUCE_UNSAFE_TO_CONCAT);
    hb_buffer_add_utf8(shaper.Buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaper.Font, shaper.Buffer, &kerning, 1);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(shaper.Buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(shaper.Buffer, &count);
    ShapedText shaped;
    shaped.Bytes = utf8.size();
    shaped.Glyphs.reserve(count);
    for (unsigned int i = 0; i < count; ++i) {
        const auto [left, width] = shaper.InkOf(infos[i].codepoint);
        ShapedGlyph glyph{infos[i].cluster, positions[i].x_offset, positions[i].x_advance, left, width};
        std::size_t at = infos[i].cluster;
        glyph.OwnGlyph = infos[i].codepoint == shaper.GlyphOf(DecodeAt(utf8, at));
        glyph.OwnAdvance = positions[i].x_advance == hb_font_get_glyph_h_advance(shaper.Parent, infos[i].codepoint);
        const hb_glyph_flags_t flags = hb_glyph_info_get_glyph_flags(&infos[i]);
        glyph.UnsafeToBreak = (flags & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) != 0;
        glyph.UnsafeToConcat = (flags & HB_GLYPH_FLAG_UNSAFE_TO_CONCAT) != 0;
        shaped.Glyphs.push_back(glyph);
    }
    return shaped;
}

// Marks where a shaped text may be cut (ShapedGlyph::CutBefore).
void MarkCuts(ShapedText& shaped) {
    std::vector<ShapedGlyph>& g = shaped.Glyphs;
    for (std::size_t i = 0; i < g.size(); ++i) {
        if (i == 0) {
            g[i].CutBefore = true;
            continue;
        }
        const bool previousStartsCluster = i < 2 || g[i - 2].Cluster != g[i - 1].Cluster;
        g[i].CutBefore = g[i].Cluster != g[i - 1].Cluster && !g[i].UnsafeToBreak && g[i].Offset == 0 && g[i].OwnGlyph &&
                         g[i - 1].OwnAdvance && (!previousStartsCluster || g[i - 1].OwnGlyph);
    }
}

// Where a text splits into words for shaping: after each run of spaces.
std::vector<std::size_t> WordEnds(std::string_view utf8) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == ' ' && (i + 1 == utf8.size() || utf8[i + 1] != ' ')) ends.push_back(i + 1);
    }
    if (ends.empty() || ends.back() != utf8.size()) ends.push_back(utf8.size());
    return ends;
}

}  // namespace

std::shared_ptr<const ShapedText> FontFace::Shape(std::string_view utf8, int size, std::string_view script) {
    // Looked up with a key made in a buffer kept for it; only a new entry copies it.
    shapedKey_.clear();
    shapedKey_.append(reinterpret_cast<const char*>(&size), sizeof size);
    shapedKey_.append(script).push_back('|');
    shapedKey_.append(utf8);
    if (auto* found = shaped_.Find(shapedKey_)) return *found;
    Sized* sized = At(size);
    if (!sized || sized->ShapingFailed) return nullptr;
    if (!sized->Shaping) {
        auto shaper = std::make_unique<Shaper>();
        if (!shaper->Open(file_, index_, std::max(1, size))) {
            Debug::LogWarning(Str("Cannot shape with font ", file_, " (face ", index_, ")"));
            sized->ShapingFailed = true;
            return nullptr;
        }
        sized->Shaping = std::move(shaper);
    }
    Shaper& shaper = *sized->Shaping;
    if (!script.empty()) sized->UseScript(script);
    auto shaped = std::make_shared<ShapedText>();
    // Words shaped on their own join as the whole text would shape only where the shaper
    // says it is safe: the word after the join does not begin unsafe to concatenate, and
    // nothing in the word before it looked past its end (shaped with a letter after it,
    // that letter is not marked unsafe either).
    const std::vector<std::size_t> ends = WordEnds(utf8);
    bool joined = ends.size() > 1;
    if (joined) {
        shaped->Bytes = utf8.size();
        shaped->Glyphs.reserve(utf8.size());
        std::size_t begin = 0;
        for (std::size_t end : ends) {
            const std::string_view text = utf8.substr(begin, end - begin);
            wordKey_.clear();
            wordKey_.append(reinterpret_cast<const char*>(&size), sizeof size);
            wordKey_.append(sized->Script).push_back('|');
            wordKey_.append(text);
            const ShapedWord* word = words_.Find(wordKey_);
            if (!word) {
                // Shaped with a letter after it: where that letter is not marked unsafe,
                // the word's own glyphs are those before it (the shaper says cutting
                // there shapes both sides alike) and a text may go on after the word.
                std::string probe(text);
                probe.push_back('x');
                ShapedWord made{ShapeWhole(shaper, sized->Script, probe), false};
                std::vector<ShapedGlyph>& glyphs = made.Shaped.Glyphs;
                auto after = std::find_if(glyphs.begin(), glyphs.end(),
                                          [&](const ShapedGlyph& glyph) { return glyph.Cluster >= text.size(); });
                if (after != glyphs.end() && after->Cluster == text.size() && !after->UnsafeToConcat &&
                    std::none_of(after, glyphs.end(), [&](const ShapedGlyph& glyph) { return glyph.Cluster < text.size(); })) {
                    glyphs.erase(after, glyphs.end());
                    made.Shaped.Bytes = text.size();
                    made.EndSafe = true;
                } else {
                    made.Shaped = ShapeWhole(shaper, sized->Script, text);
                }
                word = &words_.Add(wordKey_, std::move(made));
            }
            const ShapedWord& piece = *word;
            const bool last = end == utf8.size();
            if (piece.Shaped.Glyphs.empty() || piece.Shaped.Glyphs.front().UnsafeToConcat || (!last && !piece.EndSafe)) {
                joined = false;
                break;
            }
            std::vector<ShapedGlyph>& into = shaped->Glyphs;
            const std::size_t at = into.size();
            into.insert(into.end(), piece.Shaped.Glyphs.begin(), piece.Shaped.Glyphs.end());
            for (std::size_t i = at; i < into.size(); ++i) into[i].Cluster += static_cast<std::uint32_t>(begin);
            begin = end;
        }
    }
    if (!joined) *shaped = ShapeWhole(shaper, sized->Script, utf8);
    MarkCuts(*shaped);
    shaped_.Add(shapedKey_, shaped);
    return shaped;
}

std::optional<std::size_t> ShapedText::GlyphAt(std::size_t offset) const {
    if (offset >= Bytes) return Glyphs.size();
    auto at = std::lower_bound(Glyphs.begin(), Glyphs.end(), offset,
                               [](const ShapedGlyph& glyph, std::size_t value) { return glyph.Cluster < value; });
    if (at == Glyphs.end() || at->Cluster != offset || !at->CutBefore) return std::nullopt;
    return static_cast<std::size_t>(at - Glyphs.begin());
}

std::optional<float> ShapedText::Width(std::size_t begin, std::size_t end) const {
    if (begin >= end) return 0.0f;
    return Meter(*this, begin).WidthTo(end);
}

ShapedText::Meter::Meter(const ShapedText& shaped, std::size_t begin)
    : shaped_(&shaped), begin_(begin), first_(shaped.GlyphAt(begin)), end_(begin) {
    if (first_) next_ = *first_;
}

std::optional<float> ShapedText::Meter::WidthTo(std::size_t end) {
    assert(end >= end_);
    end_ = end;
    if (begin_ >= end) return 0.0f;
    if (!first_) return std::nullopt;
    // Glyphs are in text order: the stretch holds those of clusters before its end. The
    // measure of the TrueType library: pens in 1/64 pixel, ink in whole pixels.
    const std::vector<ShapedGlyph>& glyphs = shaped_->Glyphs;
    const bool whole = end >= shaped_->Bytes;
    std::size_t i = next_;
    std::int64_t x = x_;
    int minx = minx_, maxx = maxx_;
    for (; i < glyphs.size() && (whole || glyphs[i].Cluster < end); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        const int left = Floor64(x + glyph.Offset) + glyph.InkLeft;
        x += glyph.Advance;
        minx = std::min(minx, left);
        maxx = std::max(maxx, left + glyph.InkWidth);
    }
    next_ = i;
    x_ = x;
    minx_ = minx;
    maxx_ = maxx;
    if (!whole && (next_ == glyphs.size() || glyphs[next_].Cluster != end || !glyphs[next_].CutBefore)) {
        return std::nullopt;
    }
    return static_cast<float>(std::max(maxx_, Floor64(x_)) - minx_);
}

std::shared_ptr<const AlphaMask> FontFace::Rasterize(std::string_view utf8, int size, std::string_view script) {
    if (utf8.empty()) return nullptr;
    std::string key = CacheKey(utf8, size, script);
    if (const auto* found = rasterised_.Find(key)) return *found;
    Sized* sized = At(size);
    if (!sized) return nullptr;
    sized->UseScript(script);
    std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(sized->Font, text.c_str(), SDL_Color{255, 255, 255, 255});
    std::shared_ptr<AlphaMask> mask;
    if (surface) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (argb) {
            mask = std::make_shared<AlphaMask>();
            mask->Width = argb->w;
            mask->Height = argb->h;
            mask->Coverage.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
            SDL_LockSurface(argb);
            for (int y = 0; y < argb->h; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                         static_cast<std::ptrdiff_t>(y) * argb->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    mask->Coverage[static_cast<std::size_t>(y) * argb->w + x] = static_cast<std::uint8_t>(row[x] >> 24);
                }
            }
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
        }
    }
    rasterised_.Add(std::move(key), mask);
    return mask;
}

}  // namespace engine
