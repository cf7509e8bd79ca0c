#pragma once
// The lobby's collections window: the history entries or the achievements as a
// scrolled grid of two columns, every record of the table in file order. It scales in
// over 0.3 s and pushes its close on the lobby's back-key stack once open. The lobby
// makes it from TemplatePath and calls Setup; the button panel opens it.

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/core/UIController.h"
#include "game/progress_views/ContentType.h"
#include "game/progress_views/HistoryCellView.h"

namespace quorvel {

class HistoryViewUIController : public UIController, public engine::IListViewDelegate {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_History";
    static constexpr const char* CellTemplatePath = "Prefabs/History Cell";
    // Height of one line of the grid.
    static constexpr float LineHeight = 514;

    // The live window; set by Setup.
    static inline engine::Ref<HistoryViewUIController> Instance;

    engine::Ref<engine::Text> Text_TopPannelText;
    engine::Ref<engine::Button> Button_Close;
    ContentType CurrentShowing = ContentType::NONE;
    engine::Ref<HistoryCellView> HistoryCellView_Prefab;

    // Becomes Instance, takes the list (disabled, this window its delegate) and the
    // line template, gives the labels the global font, wires the close button and hides
    // the window.
    void Setup();
    // Opens the window on the history list when the sender's object name contains
    // "History", on the achievements otherwise, reloading the grid from its start.
    void ShowWindow(const engine::Component* sender);
    // Scales the window away over 0.3 s, then hides it; false when it was not open.
    // Also the window's back-key handler.
    bool CloseWindow();

    engine::ListView* Scroller() const { return scroller_.Get(); }

    // ⌈n / 2⌉ lines for the n records of the list shown.
    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    // A line from the template holding records 2 × dataIndex and the next.
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    void OnDestroy() override;

private:
    engine::Ref<engine::ListView> scroller_;
    engine::Tween scale_;
};

}  // namespace quorvel
