#pragma once
// The credits window: a recycling list of the Credit table's lines, one cell a line,
// the cell template picked by the line's Type_Node. The lobby and the game scene each
// create one from "Prefabs/UIViewController/UICanvas_Credit" and call Setup; a credits
// button (UICreditButtonView) opens it. Its lines are shown as written, in every
// language.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/core/UIController.h"
#include "game/core/UIStackView.h"

namespace quorvel {

// One line of the credits list.
class CreditCell : public engine::ListCell {
public:
    engine::Ref<engine::Text> Text_Content;
    // Shows Credit[ID].Content unchanged.
    void SetData(std::int32_t ID);
};

class CreditViewUIController : public UIController, public engine::IListViewDelegate {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_Credit";
    // Height of every cell.
    static constexpr float CellSize = 100;

    // The credits window of the current scene; empty when the scene has none.
    static inline engine::Ref<CreditViewUIController> Instance;

    engine::Ref<engine::Button> Button_CloseUI;
    // The list below the window, taken by Setup.
    engine::Ref<engine::ListView> Scroller;
    // Every CreditCell template under "Prefabs", by template name; Type_Node indexes it.
    std::vector<engine::Ref<CreditCell>> Prefabs;

    // Every CreditCell template under "Prefabs", sorted by template name, as live
    // template objects (made once per engine).
    static std::vector<engine::Ref<CreditCell>> LoadCellTemplates(engine::Engine& engine);

    // Becomes Instance, takes the cell templates and the list (disabled, this window its
    // delegate), wires the close button to CloseUI and hides the window.
    void Setup();
    // Shows the window (in the game scene taking its focus), enables and reloads the
    // list and scales the window from 0 to 1 over 0.3 s (OutExpo); when that starts,
    // CloseUI goes on the active scene root's back-key stack.
    void ShowUI();
    // Scales the window to 0 over 0.3 s (InExpo), then disables the list, gives the game
    // scene its focus back and hides the window. False when it was not shown.
    bool CloseUI();

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    // The cell of Credit[dataIndex]'s template; nullptr (logged) for a bad Type_Node.
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    void OnDestroy() override;

private:
    engine::Tween scale_;
};

// The press action of a credits button: opens the scene's credits window, if any.
class UICreditButtonView : public UIStackView {
public:
    void OnClick();
};

}  // namespace quorvel
