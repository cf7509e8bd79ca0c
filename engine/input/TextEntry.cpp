#include "engine/input/TextEntry.h"

#include "engine/core/Engine.h"

namespace engine {

TextEntry& TextEntry::Of(Engine& engine) {
    if (TextEntry* existing = engine.FindService<TextEntry>()) return *existing;
    return engine.SetService(std::make_unique<TextEntry>());
}

void TextEntry::Start(const void* field, TextEntryArea area, std::string text, TextEntryKind kind) {
    // An edit made for the field that had the focus before is not this one's.
    if (field != field_) edit_.reset();
    field_ = field;
    area_ = area;
    text_ = std::move(text);
    kind_ = kind;
}

void TextEntry::Stop(const void* field) {
    if (field != field_) return;
    field_ = nullptr;
    edit_.reset();
}

std::optional<std::string> TextEntry::TakeEdit(const void* field) {
    if (field != field_ || !edit_) return std::nullopt;
    std::optional<std::string> taken = std::move(edit_);
    edit_.reset();
    return taken;
}

}  // namespace engine
