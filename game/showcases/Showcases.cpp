/*
 * Finds the showcase for a name by asking each source in turn and stopping at the first that knows
 * it.
 */
#include "game/showcases/Showcases.h"

#include <optional>
#include <string>

#include "game/showcases/ShowcaseRunner.h"

namespace quorvel {

bool StartShowcase(engine::Engine& engine, std::string_view name) {
    // This call starts the showcase itself and yields no script, so it stays outside the loop.
    if (StartStoryScreenShowcase(engine, name)) return true;
    using Scripts = std::optional<ShowcaseScript> (*)(std::string_view);
    for (Scripts scripts : {OverlayShowcase, ChatShowcase, TimelineShowcase, CollectionShowcase, SettingShowcase}) {
        if (std::optional<ShowcaseScript> script = scripts(name)) {
            RunShowcase(engine, "Showcase " + std::string(name), std::move(*script));
            return true;
        }
    }
    return false;
}

}  // namespace quorvel
