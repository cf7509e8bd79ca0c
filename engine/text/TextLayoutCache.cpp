#include "engine/text/TextLayoutCache.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/BoundedCache.h"

namespace engine {
namespace {

// A long session of changing texts must not grow without end: past this many layouts
// the oldest give way (a few dozen lines are in view at any time).
constexpr std::size_t kMaxLayouts = 2048;

// A lookup's key views the caller's text; a stored key views its own copy, kept on the
// heap so that the view stays valid while the map moves the key around.
struct Key {
    std::string_view Text;
    TextSettings Settings;
    float WrapWidth = 0;
    std::unique_ptr<const std::string> Owned;

    Key(std::string_view text, const TextSettings& settings, float wrapWidth)
        : Text(text), Settings(settings), WrapWidth(wrapWidth) {}

    // The same key with a copy of the text of its own, to be stored.
    Key Stored() const {
        Key stored(Text, Settings, WrapWidth);
        stored.Owned = std::make_unique<const std::string>(Text);
        stored.Text = *stored.Owned;
        return stored;
    }

    bool operator==(const Key& other) const {
        return WrapWidth == other.WrapWidth && Settings == other.Settings && Text == other.Text;
    }
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::size_t h = std::hash<std::string_view>()(key.Text);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<const Font*>()(key.Settings.TextFont.get()));
        mix(std::hash<float>()(key.Settings.FontSize));
        mix(std::hash<float>()(key.WrapWidth));
        return h;
    }
};

using Cache = BoundedCache<Key, std::shared_ptr<const TextLayout>, KeyHash>;

Cache& TheCache() {
    thread_local Cache cache(kMaxLayouts);
    return cache;
}

}  // namespace

std::shared_ptr<const TextLayout> CachedLayOutText(std::string_view text, const TextSettings& settings,
                                                   float wrapWidth) {
    // Every width that does not wrap gives the same layout.
    if (!(wrapWidth > 0) || !std::isfinite(wrapWidth)) wrapWidth = 0;
    const Key key(text, settings, wrapWidth);
    Cache& cache = TheCache();
    if (auto* found = cache.Find(key)) return *found;
    auto layout = std::make_shared<const TextLayout>(LayOutText(text, settings, wrapWidth));
    cache.Add(key.Stored(), layout);
    return layout;
}

void ClearTextLayoutCache() { TheCache().Clear(); }

}  // namespace engine
