#pragma once
// The settings view's cloud buttons: the first UIElement_Button below the piece
// uploads the local progress at once, the second asks for a confirmation and then
// downloads the cloud copy over it. While a request runs a busy popup without buttons
// covers the screen; the result popup is the cloud save flow's.
//
// A third and a fourth button, when the piece has them, move the progress to another
// device: the third shows this device's transfer code after a confirmation (with a
// button that copies it), the fourth takes another device's code in a text field; the
// next download then restores that device's progress here.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/core/RootUIController.h"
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
    static constexpr std::int32_t ShowCodeLabelText = 96;
    static constexpr std::int32_t EnterCodeLabelText = 97;
    static constexpr std::int32_t ShowCodeQuestionText = 98;
    static constexpr std::int32_t CodeIntroText = 99;
    static constexpr std::int32_t CopyText = 100;
    static constexpr std::int32_t EnterCodeQuestionText = 101;
    static constexpr std::int32_t CodeAcceptedText = 102;
    static constexpr std::int32_t CodeRefusedText = 103;
    static constexpr std::int32_t NoCodeText = 104;
    static constexpr std::int32_t OkText = 32;
    // The busy popup's message, the same in every language.
    static constexpr const char* ProcessingText = "Processing...";

    // Records the scene it serves (lobby or game scene) and wires the two buttons.
    void Setup() override;

    // The button actions, as the clicks run them.
    void OnClick_Save();
    void OnClick_Load();
    void OnClick_ShowTransferCode();
    void OnClick_EnterTransferCode();

    // The buttons found at Setup; nullptr when the piece lacks them.
    UIElement_Button* SaveButton() const { return saveButton_.Get(); }
    UIElement_Button* LoadButton() const { return loadButton_.Get(); }
    UIElement_Button* ShowCodeButton() const { return showCodeButton_.Get(); }
    UIElement_Button* EnterCodeButton() const { return enterCodeButton_.Get(); }

private:
    // The popups' canvas for the recorded scene, or nullptr outside the lobby and the game scene.
    engine::GameObject* Canvas() const;
    bool InGame() const;
    void SetFocus(bool focus) const;
    // Opens the busy popup, taking the focus away in the game scene; nullptr when it cannot.
    UIPopupMessage* OpenBusy();
    void StartDownload();
    // A two-button popup over the scene, its close on the back-key stack and the game
    // scene unfocused while it is open; each button closes it, then runs its action.
    UITwoButtonMessage* OpenDialog(std::string message, std::string goLabel, std::function<void()> onGo,
                                   std::string cancelLabel, std::function<void()> onCancel = {});
    // Makes close the popup's close handler (giving the game scene its focus back) and
    // pushes it on the scene root's back-key stack.
    void KeepOnBackKey(UIPopupMessage& popup, OnESCAction& close) const;
    // A one-button popup with OK.
    void Tell(std::string message);
    void ShowTransferCode();
    void UseTransferCode(const std::string& code);

    int sceneIndex_ = -1;
    engine::Ref<UIElement_Button> saveButton_;
    engine::Ref<UIElement_Button> loadButton_;
    engine::Ref<UIElement_Button> showCodeButton_;
    engine::Ref<UIElement_Button> enterCodeButton_;
};

// Registers the cloud pieces' components (idempotent).
void RegisterCloudComponents();

}  // namespace quorvel
