/*
 * Keeps a chosen index into Options, shows it in the caption and lets the user pick another from a
 * list built on demand. Show clones the template list, moves it under the topmost parent, fills it
 * with one toggle per option and scrolls to the chosen one. A toggle's listener passes its index
 * to SetValue and then calls Hide, which destroys the list. The next Show therefore builds from
 * the current options.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Clone.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    Options.insert(Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    Options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // Out-of-range values go to the nearest option: with three options, 5 becomes 2. Empty options
    // are handled apart because clamp needs an upper bound not below the lower.
    value = Options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(Options.size()) - 1);
    bool changed = value != value_;
    value_ = value;
    RefreshShownValue();
    // Listeners run last, so they already see the new value and caption.
    if (changed && notify) OnValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = CaptionText.Get()) {
        // With no options the index is 0, which fails this test and blanks the caption.
        caption->SetText(value_ < static_cast<int>(Options.size()) ? Options[static_cast<std::size_t>(value_)] : "");
    }
}

void Dropdown::Start() { RefreshShownValue(); }

std::vector<Toggle*> Dropdown::Items() const {
    std::vector<Toggle*> items;
    for (const auto& item : items_) {
        if (item) items.push_back(item.Get());
    }
    return items;
}

void Dropdown::Show() {
    // An open list blocks a second one.
    if (list_ || !OptionList || !IsInteractableNow()) return;
    GameObject& source = *OptionList;
    // The list opens over everything else: under the dropdown's root canvas, drawn last.
    GameObject* host = &GetGameObject();
    while (host->GetParent()) host = host->GetParent();
    // Cloned beside the template first, so the position and size read below are those it has under
    // that parent.
    GameObject* list = CloneTree(source, source.GetParent());
    if (!list) return;
    list->SetName("Dropdown List");
    RectTransform* rect = RectTransform::Of(*list);
    Vector2 world = rect ? rect->WorldPosition() : Vector2{};
    // Anchors stretched along the dropdown would stretch along the root instead: the list
    // keeps the size it has under the dropdown.
    Vector2 size = rect ? rect->Size() : Vector2{};
    list->SetParent(host);
    if (rect) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetWorldPosition(world);
    }
    list->SetAsLastSibling();
    list->SetActive(true);
    list_ = list;

    Toggle* prototype = list->GetComponentInChildren<Toggle>(IncludeInactive::Yes);
    items_.clear();
    if (!prototype) return;
    GameObject& itemObject = prototype->GetGameObject();
    GameObject* content = itemObject.GetParent();
    RectTransform* itemRect = RectTransform::Of(itemObject);
    float itemHeight = itemRect ? itemRect->Size().Y : 0;
    for (std::size_t i = 0; i < Options.size(); ++i) {
        // The prototype itself serves as the first item, and further items are cloned from it.
        GameObject* copy = i == 0 ? &itemObject : CloneTree(itemObject, content);
        if (!copy) continue;
        copy->SetName("Item " + std::to_string(i) + ": " + Options[i]);
        copy->SetActive(true);
        Toggle* toggle = copy->GetComponent<Toggle>();
        if (Text* label = copy->GetComponentInChildren<Text>(IncludeInactive::Yes)) label->SetText(Options[i]);
        if (RectTransform* r = RectTransform::Of(*copy)) {
            r->SetAnchors({0, 1}, {1, 1});
            r->SetPivot({0.5f, 1});
            // Items hang from the top edge of the content: at height 40, item 2 sits at -80.
            r->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
            r->SetSizeDelta({r->SizeDelta().X, itemHeight});
        }
        if (!toggle) continue;
        // Marked without notifying, so building the list does not count as a choice.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        int index = static_cast<int>(i);
        toggle->OnValueChanged.RemoveAllListeners();
        Ref<Dropdown> self(this);
        toggle->OnValueChanged.AddListener([self, index](bool) {
            // The toggle's new state is ignored, so clicking the already chosen item also closes
            // the list, without a change notification.
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
        items_.push_back(toggle);
    }
    RectTransform* contentRect = content ? RectTransform::Of(*content) : nullptr;
    if (!contentRect) return;
    const float contentHeight = itemHeight * static_cast<float>(Options.size());
    contentRect->SetSizeDelta({contentRect->SizeDelta().X, contentHeight});
    // The list opens scrolled so that the chosen option shows, in the middle of the
    // window where the list allows, at its start when the option is near the top.
    ScrollRect* scroll = list->GetComponent<ScrollRect>();
    if (!scroll) scroll = list->GetComponentInChildren<ScrollRect>();
    RectTransform* window = scroll && scroll->Viewport ? scroll->Viewport.Get() : RectTransform::Of(*list);
    const float windowHeight = window ? window->Size().Y : 0;
    const float range = contentHeight - windowHeight;
    if (range <= 0 || value_ < 0 || Options.empty()) return;
    const float centred = itemHeight * static_cast<float>(value_) - (windowHeight - itemHeight) / 2;
    // With ten items of 40 in a window of 200, the range is 200: option 5 gives 120, option 1 is
    // raised from -40 to 0, and option 9 is cut from 280 to 200.
    const float offset = std::clamp(centred, 0.f, range);
    contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().X, offset});
    if (scroll) scroll->StopMovement();
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) GetEngine().Destroy(*list);
    // Cleared at once, so Show can open a new list straight away.
    list_ = nullptr;
    items_.clear();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractableNow()) return;
    Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the root object, so it would stay on screen if only the dropdown were
    // disabled.
    Hide();
}

}  // namespace engine
