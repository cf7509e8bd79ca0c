/*
 * Ties component and field names to the story's C++ classes and member pointers, so that a
 * template can name a component and have its references and sizes filled in. Cells chain through
 * ChatCellView to the engine's list cell, while the chat tab and the two popups are registered
 * without a base.
 */
#include "game/story/StoryComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/story/AnimationPopupUIController.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/MonologPopupUIController.h"
#include "game/story/PictureChatCells.h"
#include "game/story/SelectChatCellView.h"
#include "game/story/TextChatCells.h"

namespace quorvel {

void RegisterStoryComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // Skip is exposed as a method under its own name; no field of the chat view is registered
    // here.
    registry.Register<ChatViewUIController>("ChatViewUIController").Method("Skip", &ChatViewUIController::Skip);
    // The common base of the cells below, each of which names it with Base. A new kind of cell
    // needs the same link to count as a ChatCellView and, through it, as a ListCell.
    registry.Register<ChatCellView>("ChatCellView").Base<engine::ListCell>();
    registry.Register<NormalChatCellView>("NormalChatCellView")
        .Base<ChatCellView>()
        .Field("Text_Content", &NormalChatCellView::Text_Content)
        .Field("Image_Background", &NormalChatCellView::Image_Background)
        .Field("MaxWidthSize", &NormalChatCellView::MaxWidthSize);
    registry.Register<NameChatCellView>("NameChatCellView")
        .Base<ChatCellView>()
        .Field("Text_Content", &NameChatCellView::Text_Content)
        .Field("Image_Thumbnail", &NameChatCellView::Image_Thumbnail);
    registry.Register<SystemChatCellView>("SystemChatCellView")
        .Base<ChatCellView>()
        .Field("MaxWidthSize", &SystemChatCellView::MaxWidthSize)
        .Field("Image_Background", &SystemChatCellView::Image_Background)
        .Field("Text_Content", &SystemChatCellView::Text_Content);
    // MaxWidthSize is a plain number among references: a template that leaves it out keeps the
    // class's 700, and SetData uses it as the upper limit for the width of both answer labels.
    registry.Register<SelectChatCellView>("SelectChatCellView")
        .Base<ChatCellView>()
        .Field("MaxWidthSize", &SelectChatCellView::MaxWidthSize)
        .Field("Text_Content01", &SelectChatCellView::Text_Content01)
        .Field("Text_Content02", &SelectChatCellView::Text_Content02)
        .Field("Button_Adopt01", &SelectChatCellView::Button_Adopt01)
        .Field("Button_Adopt02", &SelectChatCellView::Button_Adopt02)
        .Field("Text_Guide", &SelectChatCellView::Text_Guide);
    registry.Register<ImageChatCellView>("ImageChatCellView")
        .Base<ChatCellView>()
        .Field("Image_Content", &ImageChatCellView::Image_Content)
        .Field("Button_ShowContent", &ImageChatCellView::Button_ShowContent);
    registry.Register<AnimationChatCellView>("AnimationChatCellView")
        .Base<ChatCellView>()
        .Field("Animator", &AnimationChatCellView::Animator)
        .Field("Image_Content", &AnimationChatCellView::Image_Content)
        .Field("Button_Background", &AnimationChatCellView::Button_Background);
    // Has no fields of its own, but still needs a registration so that templates can name it.
    registry.Register<BlankChatCellView>("BlankChatCellView").Base<ChatCellView>();
    registry.Register<TestChatCellView>("TestChatCellView")
        .Base<ChatCellView>()
        .Field("MaxWidth", &TestChatCellView::MaxWidth)
        .Field("Text_Content", &TestChatCellView::Text_Content);
    // Only the references a template supplies are listed. Instance is left out because Setup
    // assigns it at run time.
    registry.Register<MonologPopupUIController>("MonologPopupUIController")
        .Field("RectTransform", &MonologPopupUIController::RectTransform)
        .Field("Image_Thumbnail", &MonologPopupUIController::Image_Thumbnail)
        .Field("Text_Content", &MonologPopupUIController::Text_Content)
        .Field("Button_Skip", &MonologPopupUIController::Button_Skip);
    registry.Register<AnimationPopupUIController>("AnimationPopupUIController")
        .Field("RectTransform", &AnimationPopupUIController::RectTransform)
        .Field("Animator", &AnimationPopupUIController::Animator);
}

}  // namespace quorvel
