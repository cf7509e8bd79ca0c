#include "engine/text/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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

// Caches are bounded: a very long session of changing texts drops old entries.
constexpr std::size_t kMaxCached = 4096;

std::string CacheKey(std::string_view utf8, int size, std::string_view script) {
    std::string key;
    key.reserve(utf8.size() + script.size() + 8);
    key.append(std::to_string(size)).push_back('|');
    key.append(script).push_back('|');
    key.append(utf8);
    return key;
}

}  // namespace

struct FontFace::Sized {
    TTF_Font* Font = nullptr;
    FaceMetrics Metrics;
    std::string Script;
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

FontFace::FontFace(std::string file, long index) : file_(std::move(file)), index_(index) {}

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

bool FontFace::IsUsable() { return At(32) != nullptr; }

bool FontFace::Provides(char32_t codePoint) {
    auto found = provides_.find(codePoint);
    if (found != provides_.end()) return found->second;
    Sized* sized = At(32);
    bool provided = sized && TTF_GlyphIsProvided32(sized->Font, codePoint) != 0;
    provides_.emplace(codePoint, provided);
    return provided;
}

FaceMetrics FontFace::Metrics(int size) {
    Sized* sized = At(size);
    return sized ? sized->Metrics : FaceMetrics{};
}

float FontFace::Measure(std::string_view utf8, int size, std::string_view script) {
    if (utf8.empty()) return 0;
    std::string key = CacheKey(utf8, size, script);
    auto found = measured_.find(key);
    if (found != measured_.end()) return found->second;
    Sized* sized = At(size);
    if (!sized) return 0;
    sized->UseScript(script);
    std::string text(utf8);
    int width = 0, height = 0;
    if (TTF_SizeUTF8(sized->Font, text.c_str(), &width, &height) != 0) width = 0;
    if (measured_.size() >= kMaxCached) measured_.clear();
    measured_.emplace(std::move(key), static_cast<float>(width));
    return static_cast<float>(width);
}

std::shared_ptr<const AlphaMask> FontFace::Rasterize(std::string_view utf8, int size, std::string_view script) {
    if (utf8.empty()) return nullptr;
    std::string key = CacheKey(utf8, size, script);
    auto found = rasterised_.find(key);
    if (found != rasterised_.end()) return found->second;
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
    if (rasterised_.size() >= kMaxCached) rasterised_.clear();
    rasterised_.emplace(std::move(key), mask);
    return mask;
}

}  // namespace engine
