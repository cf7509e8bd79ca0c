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
// heap so that the view stays valid while the map moves the key around. The text is
// hashed once for all the keys of a lookup.
struct Key {
    std::string_view Text;
    std::size_t TextHash = 0;
    TextSettings Settings;
    float WrapWidth = 0;
    std::unique_ptr<const std::string> Owned;

    Key(std::string_view text, std::size_t textHash, const TextSettings& settings, float wrapWidth)
        : Text(text), TextHash(textHash), Settings(settings), WrapWidth(wrapWidth) {}

    // The same key with a copy of the text of its own, to be stored.
    Key Stored() const {
        Key stored(Text, TextHash, Settings, WrapWidth);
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
        std::size_t h = key.TextHash;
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
    const std::size_t textHash = std::hash<std::string_view>()(text);
    const Key key(text, textHash, settings, wrapWidth);
    Cache& cache = TheCache();
    if (auto* found = cache.Find(key)) return *found;
    // A label asks for its text unwrapped (its preferred width) and wrapped (its height),
    // in either order; where the text needs no break at the width, both are one layout.
    bool storeUnwrapped = false;
    if (wrapWidth > 0) {
        auto* whole = cache.Find(Key(text, textHash, settings, 0));
        if (whole && HoldsUnbroken(**whole, wrapWidth)) return *whole;
        storeUnwrapped = !whole;
    }
    auto layout = std::make_shared<const TextLayout>(LayOutText(text, settings, wrapWidth));
    cache.Add(key.Stored(), layout);
    if (storeUnwrapped && !layout->SoftBreaks) cache.Add(Key(text, textHash, settings, 0).Stored(), layout);
    return layout;
}

void ClearTextLayoutCache() { TheCache().Clear(); }

}  // namespace engine
