#include "game/story/SelectChatCellView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/StoryText.h"

namespace quorvel {

namespace {

// The room left between the guide and an answer.
constexpr float kGuideGap = 10;

// Sizes the label to its text, at most maxWidth wide, and the button's own rectangle
// (its image) 120 wider and 100 taller; the button's height.
float LayOutAnswer(engine::Text* label, engine::Button* button, float maxWidth) {
    engine::RectTransform* labelRect = label ? engine::RectTransform::Of(label->GetGameObject()) : nullptr;
    if (!labelRect) return 0;
    // Measured at the widest it may be, which is the layout it keeps when it does not fit.
    labelRect->SetSize({maxWidth, 180});
    const float width = std::min(maxWidth, std::ceil(label->PreferredWidth()));
    labelRect->SetSize({width, 180});
    labelRect->SetSize({width, label->PreferredHeight()});
    engine::Vector2 size = labelRect->Size();
    engine::RectTransform* buttonRect = button ? engine::RectTransform::Of(button->GetGameObject()) : nullptr;
    if (!buttonRect) return 0;
    buttonRect->SetSize({size.X + 120, size.Y + 100});
    return size.Y + 100;
}

}  // namespace

std::pair<std::string, std::string> SelectChatCellView::SplitAnswers(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    std::replace(text.begin(), text.end(), ';', '\n');
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        engine::Debug::LogWarning(engine::Str("A choice text has no \"/\": \"", text, "\""));
        return {text, std::string()};
    }
    return {text.substr(0, slash), text.substr(slash + 1)};
}

void SelectChatCellView::Adopt(int index) {
    // Both answers go dark before the answer is taken: taking it may rebind this very
    // cell for the next choice, whose answers must stay enabled.
    if (Button_Adopt01) Button_Adopt01->SetInteractable(false);
    if (Button_Adopt02) Button_Adopt02->SetInteractable(false);
    if (ChatViewUIController* chat = ChatViewUIController::Instance.Get()) chat->OnAdoptAction(index);
}

void SelectChatCellView::SetData(std::int32_t id, float& height) {
    ChatCellView::SetData(id, height);
    for (int index : {1, 2}) {
        engine::Button* button = (index == 1 ? Button_Adopt01 : Button_Adopt02).Get();
        if (!button) continue;
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener([this, index] { Adopt(index); });
    }
    auto [first, second] = SplitAnswers(StoryText(id));
    for (engine::Text* label : {Text_Content01.Get(), Text_Content02.Get()}) {
        if (engine::RectTransform* rect = label ? engine::RectTransform::Of(label->GetGameObject()) : nullptr) rect->SetSize({700, 180});
    }
    if (Text_Content01) Text_Content01->SetText(std::move(first));
    if (Text_Content02) Text_Content02->SetText(std::move(second));
    // An answer is 120 wider than its label and keeps clear of the guide beside it.
    float widest = MaxWidthSize;
    if (engine::RectTransform* answer = Button_Adopt01 ? engine::RectTransform::Of(Button_Adopt01->GetGameObject()) : nullptr) {
        float guide = 0;
        if (engine::RectTransform* rect = Text_Guide ? engine::RectTransform::Of(Text_Guide->GetGameObject()) : nullptr) {
            guide = rect->AnchoredPosition().X + rect->Size().X + kGuideGap - EdgeMargin;
        }
        widest = std::max(1.f, std::min(MaxWidthSize, RoomFor(*answer) - guide - 120));
    }
    const float height1 = LayOutAnswer(Text_Content01.Get(), Button_Adopt01.Get(), widest);
    const float height2 = LayOutAnswer(Text_Content02.Get(), Button_Adopt02.Get(), widest);
    if (Button_Adopt02) {
        if (engine::RectTransform* rect = engine::RectTransform::Of(Button_Adopt02->GetGameObject())) {
            rect->SetAnchoredPosition({-30, -(height1 + 120)});
        }
    }
    height = height1 + 150 + height2;
    if (Button_Adopt01) Button_Adopt01->SetInteractable(true);
    if (Button_Adopt02) Button_Adopt02->SetInteractable(true);
}

void SelectChatCellView::Setup() {
    ApplyGlobalFont(Text_Content01.Get());
    ApplyGlobalFont(Text_Content02.Get());
    ApplyGlobalFont(Text_Guide.Get());
    if (Text_Guide) Text_Guide->SetText(StoryText(36));
}

}  // namespace quorvel
