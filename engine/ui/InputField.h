#pragma once
// A one-line text field: a click focuses it, a press anywhere else, Return or its
// disabling lets go; while focused it takes the text the player types, Backspace and
// the paste key (the clipboard's text), up to CharacterLimit characters that Accept lets
// in, and shows itself to the system's text entry (TextEntry), whose edits it takes as
// typed. Its label shows the text with a caret while focused, or Placeholder while it is
// empty and not focused.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/TextEntry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    // The label that shows the text.
    Ref<Text> TextComponent;
    std::string Placeholder;
    // Characters (code points) at most; 0 for no limit.
    std::size_t CharacterLimit = 0;
    // Which characters may be entered; unset: any but control characters.
    std::function<bool(char32_t)> Accept;
    // What the field takes, for a system keyboard's keys.
    TextEntryKind Kind = TextEntryKind::Text;
    // Runs after each change of the text.
    Signal<> OnValueChanged;

    const std::string& GetText() const { return text_; }
    // Replaces the text (the limit and Accept apply).
    void SetText(const std::string& text);
    bool IsFocused() const { return focused_; }
    void Focus();
    void Blur();

    void OnPointerClick(PointerEventData& data) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // Appends what the limit and Accept let in; whether anything changed.
    bool Append(const std::string& text);
    // Whether a press of this frame landed outside the field.
    bool PressedElsewhere() const;
    void Refresh();

    std::string text_;
    bool focused_ = false;
    // The presses of the frame that gave the focus are the ones that gave it.
    bool justFocused_ = false;
};

}  // namespace engine
