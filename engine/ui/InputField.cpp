/*
 * Edits one line of UTF-8 text while focused. SetText, system edits, typed text and paste all go
 * through Append, which applies folding, Accept and the limit to each code point. Update works in
 * a fixed order: a press outside ends the focus first, then come system edits, typing, paste and
 * Backspace, then one notification, then Return, and last the hand-over of place and text to
 * TextEntry.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The code point at text[at] and its length in bytes; a malformed byte reads as itself.
std::pair<char32_t, std::size_t> CodePointAt(const std::string& text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // The lead byte's top bits give the length, and 0x7f >> length masks them off. For bytes C3
    // A9, 0xC3 >> 5 is 6, so the length is 2 and the point is (3 << 6) | 0x29 = 0xE9.
    std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text counts as one byte, which keeps the loop below
    // from reading past it.
    if (at + length > text.size()) length = 1;
    char32_t point = length == 1 ? byte : byte & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
    return {point, length};
}

std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CodePointAt(text, at).second) ++count;
    return count;
}

// A code is typed as read: the full-width letters, digits and signs that an East Asian
// input method commits stand for their ASCII forms, and so does its wide space.
char32_t AsCodeCharacter(char32_t point) {
    // 0xff21 becomes 0xff21 - 0xff01 + 0x21 = 0x41, an ASCII A.
    if (point >= 0xff01 && point <= 0xff5e) return point - 0xff01 + 0x21;
    if (point == 0x3000) return U' ';
    return point;
}

}  // namespace

void InputField::SetText(const std::string& text) {
    text_.clear();
    Append(text);
    Refresh();
    OnValueChanged.Invoke();
}

void InputField::Focus() {
    if (!IsInteractableNow() || focused_) return;
    focused_ = true;
    justFocused_ = true;
    Refresh();
}

void InputField::Blur() {
    if (!focused_) return;
    focused_ = false;
    TextEntry::Of(GetEngine()).Stop(this);
    Refresh();
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::Start() { Refresh(); }

void InputField::OnDisable() {
    if (focused_) TextEntry::Of(GetEngine()).Stop(this);
    focused_ = false;
    Selectable::OnDisable();
}

bool InputField::Append(const std::string& text) {
    bool changed = false;
    std::size_t count = CodePoints(text_);
    for (std::size_t at = 0; at < text.size();) {
        auto [point, length] = CodePointAt(text, at);
        const bool folded = Kind == TextEntryKind::Code && AsCodeCharacter(point) != point;
        if (folded) point = AsCodeCharacter(point);
        const bool allowed = Accept ? Accept(point) : point >= 0x20 && point != 0x7f;
        if (allowed && (CharacterLimit == 0 || count < CharacterLimit)) {
            if (folded) {
                text_.push_back(static_cast<char>(point));
            } else {
                text_.append(text, at, length);
            }
            ++count;
            changed = true;
        }
        at += length;
    }
    return changed;
}

bool InputField::PressedElsewhere() const {
    const RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect) return false;
    const Rect area = rect->WorldRect();
    const float height = static_cast<float>(UISystem::Of(GetEngine()).GetScreen().Height);
    for (const PointerInput& event : Input::Of(GetEngine()).PointerEvents()) {
        if (event.Action == PointerAction::Down && !area.Contains({event.Position.X, height - event.Position.Y})) {
            return true;
        }
    }
    return false;
}

void InputField::Update() {
    if (!focused_) return;
    // Focus may be called during a press on another control, and that same press would blur the
    // field at once if it were counted.
    const bool pressedElsewhere = !justFocused_ && PressedElsewhere();
    justFocused_ = false;
    if (pressedElsewhere) return Blur();
    Input& input = Input::Of(GetEngine());
    TextEntry& entry = TextEntry::Of(GetEngine());
    bool changed = false;
    // The edit replaces the whole text but is filtered again, so the result is compared with the
    // old text to see whether anything changed.
    if (std::optional<std::string> edit = entry.TakeEdit(this)) {
        const std::string before = std::move(text_);
        text_.clear();
        Append(*edit);
        changed = text_ != before;
    }
    // Append stands left of || so that it runs even when changed is already true.
    changed = Append(input.TypedText()) || changed;
    if (input.GetKeyDown(Key::Paste)) changed = Append(Clipboard::Of(GetEngine()).Get()) || changed;
    if (input.GetKeyDown(Key::Backspace) && !text_.empty()) {
        // Continuation bytes look like 10xxxxxx; stepping back over them removes a whole
        // character. For C3 A9, end goes from 1 to 0 and both bytes are erased.
        std::size_t end = text_.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xc0) == 0x80) --end;
        text_.erase(end);
        changed = true;
    }
    if (changed) {
        Refresh();
        OnValueChanged.Invoke();
    }
    if (input.GetKeyDown(Key::Return)) return Blur();
    if (const RectTransform* rect = RectTransform::Of(GetGameObject())) {
        const Rect area = rect->WorldRect();
        const float height = static_cast<float>(UISystem::Of(GetEngine()).GetScreen().Height);
        // Passed on each frame while focused, so that a moved field or new text is kept up; with Y
        // down the top edge is height - area.YMax().
        entry.Start(this, {area.X, height - area.YMax(), area.Width, area.Height}, text_, Kind);
    }
}

void InputField::Refresh() {
    Text* label = TextComponent.Get();
    if (!label) return;
    if (text_.empty() && !focused_) {
        label->SetText(Placeholder);
    } else {
        label->SetText(focused_ ? text_ + "|" : text_);
    }
}

}  // namespace engine
