/*
 * Registers UISaveButtonView under its own class name in the global component registry.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/cloud/UISaveButtonView.h"

namespace quorvel {

void RegisterCloudComponents() {
    engine::ComponentRegistry::Global().Register<UISaveButtonView>("UISaveButtonView");
}

}  // namespace quorvel
