/*
 * Resolves picture ids to shared sprites and template paths to objects in the given engine. Either
 * function returns nullptr when its lookup finds nothing, so callers must allow for that.
 */
#include "game/progress_views/ListedPicture.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "game/tables/Table.h"

namespace quorvel {

std::shared_ptr<const engine::Sprite> ListedPicture(std::int32_t id) {
    const SourceList* entry = Table::SourceList.Find(id);
    if (!entry) {
        engine::Debug::LogError(engine::Str("no picture ", id, " in the picture list"));
        return nullptr;
    }
    return engine::LoadSprite(entry->Image);
}

// A template that does not load gives nullptr without a log entry here, unlike an unknown picture
// id.
engine::GameObject* LoadTemplateObject(engine::Engine& engine, std::string_view path) {
    std::shared_ptr<const engine::Template> source = engine::Template::Load(path);
    if (!source) return nullptr;
    return &engine::TemplateObject(engine, *source);
}

}  // namespace quorvel
