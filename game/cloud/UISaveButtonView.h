#pragma once
// The settings view's pair of cloud buttons: the first UIElement_Button below the
// piece uploads the local progress at once, the second asks for a confirmation and
// then downloads the cloud copy over it. While a request runs a busy popup without
// buttons covers the screen; the result popup is the cloud save flow's.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "game/widgets/CloudSaveButtons.h"

namespace quorvel {

class UIElement_Button;
class UIPopupMessage;
class UITwoButtonMessage;

class UISaveButtonView : public CloudSaveButtons {
public:
    static constexpr std::int32_t SaveLabelText = 85;
    static constexpr std::int32_t LoadLabelText = 86;
    static constexpr std::int32_t ConfirmQuestionText = 89;
    static constexpr std::int32_t ConfirmGoText = 18;
    static constexpr std::int32_t ConfirmCancelText = 19;
    // The busy popup's message, the same in every language.
    static constexpr const char* ProcessingText = "Processing...";

    // Records the scene it serves (lobby or game scene) and wires the two buttons.
    void Setup() override;

    // The button actions, as the clicks run them.
    void OnClick_Save();
    void OnClick_Load();

    // The buttons found at Setup; nullptr when the piece lacks them.
    UIElement_Button* SaveButton() const { return saveButton_.Get(); }
    UIElement_Button* LoadButton() const { return loadButton_.Get(); }

private:
    // The popups' canvas for the recorded scene, or nullptr outside the lobby and the game scene.
    engine::GameObject* Canvas() const;
    bool InGame() const;
    void SetFocus(bool focus) const;
    // Opens the busy popup, taking the focus away in the game scene; nullptr when it cannot.
    UIPopupMessage* OpenBusy();
    void StartDownload();

    int sceneIndex_ = -1;
    engine::Ref<UIElement_Button> saveButton_;
    engine::Ref<UIElement_Button> loadButton_;
};

// Registers the cloud pieces' components (idempotent).
void RegisterCloudComponents();

}  // namespace quorvel
