/*
 * Binds the template names of the story screens and credits to their C++ members. Popup and cloud
 * components are registered first through their own functions, then the screens go straight into
 * the global registry. The strings are the link to the templates, so renaming one here without the
 * templates breaks that link.
 */
#include "game/scenes/StoryScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/cloud/UISaveButtonView.h"
#include "game/scenes/CreditViewUIController.h"
#include "game/scenes/DeathViewUIController.h"
#include "game/scenes/EndViewUIController.h"
#include "game/scenes/UIEndCreditView.h"
#include "game/widgets/UIPopupMessage.h"

namespace quorvel {


void RegisterStoryScreenComponents() {
    RegisterPopupComponents();
    RegisterCloudComponents();
    engine::ComponentRegistry& r = engine::ComponentRegistry::Global();
    r.Register<DeathViewUIController>("DeathViewUIController")
        .Field("Text_Title", &DeathViewUIController::Text_Title)
        .Field("Text_Subtitle", &DeathViewUIController::Text_Subtitle)
        .Field("Text_Continue", &DeathViewUIController::Text_Continue)
        .Field("Image_Background", &DeathViewUIController::Image_Background)
        .Field("Button_Continue", &DeathViewUIController::Button_Continue);
    r.Register<DreamViewUIController>("DreamViewUIController")
        .Field("Image_Background", &DreamViewUIController::Image_Background)
        .Field("Image_Content", &DreamViewUIController::Image_Content)
        .Field("Text_Title", &DreamViewUIController::Text_Title)
        .Field("Text_Content", &DreamViewUIController::Text_Content)
        .Field("Text_Continue", &DreamViewUIController::Text_Continue)
        .Field("Button_Continue", &DreamViewUIController::Button_Continue);
    // Lists no fields of its own: the ending uses the images, texts and button registered for
    // DreamViewUIController through the base.
    r.Register<EndViewUIController>("EndViewUIController").Base<DreamViewUIController>();
    // OnAnimationEnd is registered by name because the roll's animation event calls it; it is the
    // step that hands control back to the ending screen.
    r.Register<UIEndCreditView>("UIEndCreditView")
        .Field("Animator", &UIEndCreditView::Animator)
        .Field("RectTransform_Roll", &UIEndCreditView::RectTransform_Roll)
        .Method("OnAnimationEnd", &UIEndCreditView::OnAnimationEnd);
    // Takes ListCell as its base, so the one text field is all the cell adds.
    r.Register<CreditCell>("CreditCell").Base<engine::ListCell>().Field("Text_Content", &CreditCell::Text_Content);
    r.Register<CreditViewUIController>("CreditViewUIController")
        .Field("Button_CloseUI", &CreditViewUIController::Button_CloseUI);
    r.Register<UICreditButtonView>("UICreditButtonView").Method("OnClick", &UICreditButtonView::OnClick);
}

}  // namespace quorvel
