#pragma once
// The system's own text entry, for platforms whose keyboard is drawn by the system over
// the screen (the page on a phone): while a text field has the focus it tells where it
// is drawn, what it holds and what kind of text it takes; the platform brings up its
// keyboard there and hands back each edit (typing, a composition, a paste) as the
// field's whole new text, which the field takes in its next update. A platform without
// such a keyboard (the desktop window) leaves this alone: its keys and typed text come
// through Input.

#include <optional>
#include <string>

#include "engine/core/Forward.h"

namespace engine {

// What a field takes, so a system keyboard can offer the right keys.
enum class TextEntryKind {
    // Words and names: capitals at sentence starts, the system's corrections.
    Text,
    // A code typed as read: capitals, no corrections or suggestions.
    Code,
};

// A field's place in frame pixels from the top-left, Y down (as pointer positions).
struct TextEntryArea {
    float X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const TextEntryArea&) const = default;
};

class TextEntry {
public:
    // The engine's text entry, made on first use.
    static TextEntry& Of(Engine& engine);

    // The field with the focus, each update while it has it: its place, text and kind.
    void Start(const void* field, TextEntryArea area, std::string text, TextEntryKind kind);
    // The field lets go of the focus; nothing when another field holds it.
    void Stop(const void* field);

    bool IsActive() const { return field_ != nullptr; }
    const TextEntryArea& Area() const { return area_; }
    const std::string& Text() const { return text_; }
    TextEntryKind Kind() const { return kind_; }

    // The platform: the field's whole text after the player's edit.
    void QueueEdit(std::string text) { edit_ = std::move(text); }
    // The field: the edit queued since it last asked, if any (nothing for another field).
    std::optional<std::string> TakeEdit(const void* field);

private:
    const void* field_ = nullptr;
    TextEntryArea area_;
    std::string text_;
    TextEntryKind kind_ = TextEntryKind::Text;
    std::optional<std::string> edit_;
};

}  // namespace engine
