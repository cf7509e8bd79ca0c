#pragma once
// The ending screen: the dream screen's steps with the ending's picture, text and
// music, then the end credits roll in over it; the tap after the roll covers the
// screen, queues the ending banner and returns to the lobby. Set up as the second
// controller of "Prefabs/UIViewController/UICanvas_Dream".

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/scenes/DreamViewUIController.h"
#include "game/scenes/UIEndCreditView.h"

namespace quorvel {

class EndViewUIController : public DreamViewUIController {
public:
    static constexpr const char* CreditsTemplatePath = "Prefabs/UIViewController/UICanvas_Ending";

    // The credits roll made by OnShowUI_Credit; empty before.
    engine::Ref<UIEndCreditView> CreditView;

    // Shows ending ID (an End record; ID is also the title's text id): takes the game
    // scene's focus, fills the labels, shows "History/{End.Image}", hides every part
    // and starts OnShowImageContent with End[ID].BGM.
    void Setup(std::int32_t ID);
    // The dream's routine with the ending's music; its tap runs OnShowUI_Text.
    engine::Routine OnShowImageContent(std::string bgm);
    // The dream's sequence; its tap runs OnShowUI_Credit.
    void OnShowUI_Text() override;
    // Makes the credits roll under this screen, its lines waiting below the bottom edge;
    // fades the texts away and the backdrop to black (0.5 s), waits 0.5 s and starts the
    // roll ("EndCredit"), which rises from below. At the roll's end the prompt shows and
    // its tap runs OnCompleteShow_Credit.
    void OnShowUI_Credit();
    // Starts LoadScene on the application root.
    void OnCompleteShow_Credit();
    // FadeOut(LightOrDark), the ending banner queued, the lobby (1) loaded and set up,
    // then FadeIn(Lighten). Run on attachedObj, the application root.
    static engine::Routine LoadScene(engine::Ref<SuperManager> attachedObj);
};

}  // namespace quorvel
