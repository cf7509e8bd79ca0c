// The template reader: the input is a view template's JSON. It is read into a live
// tree the way the game keeps its templates (every field and reference set, nothing
// awoken), with the engine's and the game's component types registered and the
// shipped resources in place, so nested templates, pictures and fonts resolve.

#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/testing/UiHarness.h"
#include "fuzz/FuzzSupport.h"
#include "game/scenes/ShellComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool ready = [] {
        engine::Resources::SetFolder(QUORVEL_FUZZ_RESOURCES_DIR);
        quorvel::RegisterShellComponents();
        return true;
    }();
    (void)ready;
    nlohmann::json root = nlohmann::json::parse(quorvel::fuzzing::AsText(data, size), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return 0;
    engine::Template source("Prefabs/Fuzz/Input", std::move(root));
    engine::UiHarness ui(540, 980);
    engine::TemplateObject(ui.GetEngine(), source);
    return 0;
}
