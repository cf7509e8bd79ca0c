#pragma once
// The chat log: the archived conversation of a finished route replayed read-only with
// the live chat's cells. The conversation comes from the save ("Data_ChatData.txt?tag="
// + route) or, when the save has none, from the earlier release's file
// "ChatHistory_{route}.json" in GameData::DataPath(); each form has its list delegate.
// Pictures open in the picture viewer over the log; the close button and the back key
// close it. Nothing here writes to the save.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/core/UIController.h"
#include "game/state/GameChatData.h"
#include "game/story/ChatCellView.h"

namespace quorvel {

class ChatLogViewUIController : public UIController {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_ChatLog";

    // The live chat log; set by Setup.
    static inline engine::Ref<ChatLogViewUIController> Instance;

    engine::Ref<engine::ListView> Scroller;
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Button> Button_Close;

    // The lines of the save. A name line always gets the name cell here.
    class ScrollerDelegate_ChatData : public engine::IListViewDelegate {
    public:
        ScrollerDelegate_ChatData(std::int32_t ID, engine::ListView& scroller);
        // The template position of a saved line (see the chat view's positions).
        static std::size_t TemplateFor(const GameChatData::Data& line);

        engine::ListView* scroller;
        std::vector<GameChatData::Data> chatData;
        std::vector<engine::Ref<ChatCellView>> Prefabs;
        engine::Ref<ChatCellView> cellView;

        int GetNumberOfCells(engine::ListView& list) override;
        float GetCellViewSize(engine::ListView& list, int dataIndex) override;
        engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;
    };

    // The lines of a legacy file, by their legacy Type.
    class ScrollerDelegate_OldChatData : public engine::IListViewDelegate {
    public:
        ScrollerDelegate_OldChatData(std::int32_t ID, engine::ListView& scroller);
        // 0 monologue, 2 system, 4 picture, 5 message, 6 badge, 8 and 9 name (the last
        // four on the node's side); anything else blank.
        static std::size_t TemplateFor(const GameChatData::OldData::Data& line);

        engine::ListView* scroller;
        std::vector<GameChatData::OldData::Data> chatData;
        std::vector<engine::Ref<ChatCellView>> Prefabs;
        engine::Ref<ChatCellView> cellView;

        int GetNumberOfCells(engine::ListView& list) override;
        float GetCellViewSize(engine::ListView& list, int dataIndex) override;
        engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;
    };

    // Becomes Instance (and what the picture viewer asks whether the log is open),
    // moves to (0, 0), wires the close button, hides the view.
    void Setup();
    // Shows the log of the route: its title, its lines from the save or else from the
    // legacy file (none when neither exists), its close on the back-key stack.
    void ShowContent(std::int32_t ID);
    // Closes the log; false when it was not open.
    bool CloseUI();
    // The delegate of the log shown, or nullptr.
    engine::IListViewDelegate* Delegate() const { return delegate_.get(); }

    void OnDestroy() override;

private:
    // Measures every line (with one cell per template, made for it and destroyed after),
    // then lays the list out at its own size from the start.
    void ResizeScroller();

    std::unique_ptr<engine::IListViewDelegate> delegate_;
};

}  // namespace quorvel
