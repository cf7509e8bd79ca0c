#pragma once
// The dream screen that closes a day: the dream's picture dissolves in, a tap fades it
// away and reveals the title and text, a second tap covers the screen and (on days 2
// and 5, once) asks for a review, then the game scene reloads for the new day. Made by
// the story engine from "Prefabs/UIViewController/UICanvas_Dream", whose root carries
// this controller first and the ending's (EndViewUIController) second.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SuperManager.h"
#include "game/core/Announced.h"
#include "game/core/UIController.h"

namespace quorvel {

class DreamViewUIController : public UIController,
                              public engine::IPointerClickHandler,
                              public Announced<DreamViewUIController> {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_Dream";
    // Music after the dream into day 1, and after every later one.
    static constexpr const char* FirstDayMusic = "bgm_05.rest";
    static constexpr const char* LaterDayMusic = "bgm_06.dream";

    engine::Ref<engine::RawImage> Image_Background;
    engine::Ref<engine::Image> Image_Content;
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Text> Text_Content;
    engine::Ref<engine::Text> Text_Continue;
    // Kept non-interactable: the screen takes taps anywhere through OnClick.
    engine::Ref<engine::Button> Button_Continue;
    // What the next tap runs; none between taps (a tap then does nothing).
    std::function<void()> OnClick;
    // The record this controller shows; 0 until its Setup ran.
    std::int32_t ShownID = 0;

    engine::RectTransform* rectTransform() const { return engine::RectTransform::Of(GetGameObject()); }

    // Shows dream ID (a Dream record; ID is also the title's text id): takes the game
    // scene's focus, fills the labels (the text's height fits its text), shows the
    // picture SourceList[Dream[ID].Image], hides every part and starts
    // OnShowImageContent. A missing record is logged and shows empty.
    void Setup(std::int32_t ID);
    // Clears the saved music, plays the day's music (looping, not saved), dissolves the
    // picture in, waits 1 s and offers the first tap (OnShowUI_Text).
    engine::Routine OnShowImageContent();
    // After 1 s: the picture fades away (1 s), then the title and text fade in (0.5 s);
    // then the second tap starts LoadScene on the application root.
    virtual void OnShowUI_Text();
    // Leaves the screen, run on attachedObj (the application root): FadeOut(LightOrDark);
    // on days 2 and 5 while the review flag is false, the review request instead (its
    // answer runs this again); otherwise scene 2 loaded and set up.
    static engine::Routine LoadScene(engine::Ref<SuperManager> attachedObj);

    // Runs OnClick if it is set, clearing it first.
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    // Fonts and texts of the three labels and the text's height.
    void FillTexts(std::int32_t titleId, std::int32_t contentId);
    // Hides the five parts and turns the button off.
    void HideParts();
    // The routine of OnShowImageContent with the music given.
    engine::Routine ShowImageContent(std::string bgm);
    // The text-revealing sequence; its completion shows the prompt and makes the next
    // tap run nextTap.
    void RevealText(std::function<void()> nextTap);
    // Shows the prompt and makes the next tap hide it, then run next.
    void OfferTap(std::function<void()> next);
    // The parts every step needs; false (logged once) when the template lacks one.
    bool HasParts() const;

    engine::Sequence sequence_;
};

}  // namespace quorvel
