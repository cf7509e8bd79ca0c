#pragma once
// A control that shows the chosen option and, when clicked, opens a list of all
// options. The list is made from OptionList, an inactive part holding a scroll rect
// whose content has one item: a Toggle with a Text label; the list gets one item per
// option, the chosen one on and scrolled into view. Picking an item sets the value and
// closes the list.
// Subclasses may override OnPointerClick to add to the opening click.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"

namespace engine {

class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    // The inactive part the option list is copied from.
    Ref<GameObject> OptionList;
    // Shows the chosen option's text.
    Ref<Text> CaptionText;
    // The item label inside OptionList (informative: the first Text below the item is used).
    Ref<Text> ItemText;
    std::vector<std::string> Options;
    Signal<int> OnValueChanged;

    // Appends options.
    void AddOptions(const std::vector<std::string>& options);
    // Removes every option and chooses the first place again.
    void ClearOptions();
    // The index of the chosen option.
    int Value() const { return value_; }
    // Chooses an option (clamped to the options); listeners hear a change.
    void SetValue(int value);
    // The same without telling the listeners.
    void SetValueWithoutNotify(int value);
    // Updates the caption to the chosen option.
    void RefreshShownValue();

    // Opens the option list (nothing when it is open or there is no OptionList).
    void Show();
    // Closes the option list.
    void Hide();
    // True while the option list is open.
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's object, or nullptr.
    GameObject* ListObject() const { return list_.Get(); }
    // The open list's items, in option order.
    std::vector<Toggle*> Items() const;

    void Start() override;
    // Opens the list when interactable.
    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    int value_ = 0;
    Ref<GameObject> list_;
    std::vector<Ref<Toggle>> items_;
};

}  // namespace engine
