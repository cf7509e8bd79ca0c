#pragma once
// The choice cell: two answer buttons from the node's text "first/second", where ";"
// breaks a line and stored line breaks are dropped, and a guide label (text 36).
// Tapping an answer disables both answers, then hands the answer to the chat view.

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Announced.h"
#include "game/story/ChatCellView.h"

namespace quorvel {

class SelectChatCellView : public ChatCellView, public Announced<SelectChatCellView> {
public:
    float MaxWidthSize = 700;
    engine::Ref<engine::Text> Text_Content01;
    engine::Ref<engine::Text> Text_Content02;
    engine::Ref<engine::Button> Button_Adopt01;
    engine::Ref<engine::Button> Button_Adopt02;
    engine::Ref<engine::Text> Text_Guide;

    void SetData(std::int32_t id, float& height) override;
    void Setup() override;

    // The two answers of a choice text: line breaks removed, ";" turned into a line
    // break, split at the first "/"; the second is empty when there is no "/".
    static std::pair<std::string, std::string> SplitAnswers(std::string text);

private:
    void Adopt(int index);
};

}  // namespace quorvel
