/*
 * Sets up a slider row and applies its value when the player lets go. Setup adds two entries to
 * the slider's event trigger, one for the end of a drag and one for a plain tap, and both lead to
 * OnEndDrag. Each derived row reads Value there, stores it and, for the two volumes, passes it on
 * to the sound controller.
 */
#include "game/widgets/UISliderView.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "game/core/SoundController.h"
#include "game/state/UserData.h"
#include "game/core/GlobalFont.h"

namespace quorvel {

void UISliderView::Setup(const std::string& title, float value) {
    if (Text_Title) {
        if (auto font = CurrentGlobalFont()) Text_Title->SetFont(std::move(font));
        Text_Title->SetText(title);
    }
    engine::Slider* slider = Slider_ValueSlider.Get();
    if (!slider) {
        engine::Debug::LogError("UISliderView: the row has no slider", this);
        return;
    }
    // Showing the stored value is not a change by the player, so no listener is told.
    slider->SetValueWithoutNotify(value);
    engine::GameObject& object = slider->GetGameObject();
    engine::EventTrigger* trigger = object.GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = &object.AddComponent<engine::EventTrigger>();
    engine::Ref<UISliderView> self(this);
    trigger->Entry(engine::TriggerEvent::EndDrag).AddListener([self](engine::PointerEventData&) {
        if (self) self->OnEndDrag();
    });
    // A tap on the track moves the handle without a drag: it sets the value just as well.
    trigger->Entry(engine::TriggerEvent::PointerUp).AddListener([self](engine::PointerEventData& data) {
        // The release that ends a drag is left to the EndDrag entry; otherwise one drag would
        // store the value twice and play the effect row's click twice.
        if (self && !data.Dragging) self->OnEndDrag();
    });
}

float UISliderView::Value() const { return Slider_ValueSlider ? Slider_ValueSlider->Value() : 0.f; }

void UIBGMSliderView::OnEndDrag() {
    const float volume = Value();
    UserData::BGMVolume(volume);
    // The volume is stored even when there is no sound controller or music source to take it.
    if (SoundController* sound = SoundController::Instance.Get(); sound && sound->AudioSource_BGM) {
        sound->AudioSource_BGM->SetVolume(volume);
    }
}

void UIEFMSliderView::OnEndDrag() {
    UserData::EFMVolume(Value());
    // The click lets the player hear the new volume.
    if (SoundController* sound = SoundController::Instance.Get()) sound->Play_ButtonClick();
}

void UIGSSliderView::OnEndDrag() { UserData::GameSpeed(Value()); }

}  // namespace quorvel
