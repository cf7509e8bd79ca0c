#pragma once
// The picture viewer: one picture full screen over a darkened backdrop. It shows a
// picture sent in the chat, or a history or achievement picture with its description
// (the lobby's collections, where a switch button flips between picture and text).
// Opening, closing and switching are sequences of 0.5 s eased OutExpo; a running one is
// completed at once before the next starts, and the buttons cannot be pressed while
// the viewer opens or closes. The scene roots make it from TemplatePath and call Setup.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/UIController.h"

namespace engine {
class RectTransform;
struct Sprite;
}  // namespace engine

namespace quorvel {

struct Achievements;
struct History;

class ContentViewerUIController : public UIController {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_ContentViewer";
    enum class EAnimateState { None = 0, AnimateIn = 1, AnimateOut = 2 };

    // The live viewer; set by Setup.
    static inline engine::Ref<ContentViewerUIController> Instance;
    // Whether the chat log is open over the game scene (a picture opened from it leaves
    // the game scene's focus alone); set by the chat log. Empty: never open.
    static inline std::function<bool()> IsChatLogOpen;

    // Full-screen backdrop, dimmed while the viewer is open.
    engine::Ref<engine::RawImage> Image_Background;
    engine::Ref<engine::Image> Image_Content;
    // The area outside the picture; a tap there closes the viewer.
    engine::Ref<engine::Button> Button_Close_OutBound;
    engine::Ref<engine::Button> Button_Close;
    // Flips between picture and text; in the lobby only (hidden elsewhere).
    engine::Ref<engine::Button> Button_SwitchContent;
    // The description of a history or achievement picture.
    engine::Ref<engine::Text> Text_Content;

    // Becomes Instance, moves to (0, 0), keeps the picture's aspect, gives the text the
    // global font, wires the buttons and hides the viewer.
    void Setup();
    // A history picture (SourceList[Image_Code]) stretched over the viewer and 520 × 768
    // larger, with text RelatedDataID. Nothing while the viewer is shown.
    void ShowImage(const History& data);
    // An achievement picture at the centre at 1.4 times its own size, with text
    // RelatedDataID. Nothing while the viewer is shown.
    void ShowImage(const Achievements& data);
    // A picture of the chat at the viewer's width and its own proportions; takes the game
    // scene's focus unless the chat log is open. Nothing while the viewer is shown.
    void ShowImage(std::shared_ptr<const engine::Sprite> content);
    // Closes the viewer; false when it is hidden or already closing. The close buttons'
    // action and the viewer's back-key handler.
    bool CloseUI();

    EAnimateState AnimateState() const { return animateState_; }
    bool IsShowingImage() const { return bIsShowingImage; }

private:
    // The opening sequence, played at once; its end pushes CloseUI on the back-key stack.
    engine::Sequence AnimateShowUI();
    // The lobby's flip between picture and text.
    engine::Sequence SwitchContent();
    // Completes and kills the running sequence and starts a new, empty one.
    engine::Sequence FreshSequence();
    void SetButtonsInteractable(bool interactable);
    bool Open(std::shared_ptr<const engine::Sprite> picture);
    engine::RectTransform* rectTransform() const;
    engine::RectTransform* PictureRect() const;

    EAnimateState animateState_ = EAnimateState::None;
    bool bIsShowingImage = true;
    engine::Sequence tweenSequence;
};

}  // namespace quorvel
