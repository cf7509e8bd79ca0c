// "chat" resumes the opening at a message: the knock's animation, a monologue, a
// message from the other side and a system line lead to a choice, so one frame can
// show both sides, name lines, a system line and the choice cell; the conversation
// runs on its own up to that choice. "prologue" starts the opening from its first
// node, with the chapter's prologue.

#include "game/showcases/ShowcaseRunner.h"
#include "game/state/GameData.h"

namespace quorvel {

std::optional<ShowcaseScript> ChatShowcase(std::string_view name) {
    std::int32_t node = 0;
    if (name == "chat") node = 10000111;
    if (name == "prologue") node = 10000100;
    if (node == 0) return std::nullopt;
    ShowcaseScript script;
    script.Seed = [node] { GameData::Data_ID_Save(node); };
    return script;
}

}  // namespace quorvel
