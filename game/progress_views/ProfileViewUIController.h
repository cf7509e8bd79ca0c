#pragma once
// A character's profile over the game scene: name, wall picture, portrait, the
// reliability earned (bar and number; characters 1, 6 and 7 have none) and the pieces
// of information the story has unlocked, as a list of entries of varying height. It
// slides in from above in 0.3 s, takes the game scene's focus while open and slides out
// downwards. The game scene makes it from TemplatePath; a follower cell opens it.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "game/core/UIController.h"
#include "game/progress_views/InformationCellView.h"
#include "game/progress_views/UILikabilityView.h"
#include "game/progress_views/UITitleBarView.h"

namespace quorvel {

class ProfileViewUIController : public UIController, public engine::IListViewDelegate {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_Profile";
    static constexpr const char* CellTemplatePath = "Prefabs/InformationCell";
    // The height a list position takes before its cell has measured itself.
    static constexpr float UnmeasuredHeight = 100;

    // The live profile view; set by Setup.
    static inline engine::Ref<ProfileViewUIController> Instance;

    engine::Ref<UITitleBarView> StackView_TitleBar;
    engine::Ref<engine::Image> Image_WallImage;
    engine::Ref<engine::Image> Image_Thumbnail;
    engine::Ref<UILikabilityView> StackView_Likability;

    // Whether the character has a reliability worth showing (all but 1, 6 and 7).
    static bool HasReliability(std::int32_t ID);

    // Becomes Instance, wires the exit button, gives the labels (the cell template's
    // too) the global font, takes the list (disabled, this view its delegate) and hides
    // the view.
    void Setup();
    // Opens the profile of character ID; nothing while the view is open.
    void ShowContent(std::int32_t ID);
    // Slides the view out and gives the game scene its focus back; false when it was
    // not open. The exit button's action and the view's back-key handler.
    bool CloseContent();

    // The character shown (0 when none), the information ids listed.
    std::int32_t ShownID() const { return shownID_; }
    const std::vector<std::int32_t>& ListedIDs() const { return List_ID; }
    engine::ListView* Scroller() const { return scroller_.Get(); }

    // One cell per information id, or the one "nothing known" cell.
    int GetNumberOfCells(engine::ListView& list) override;
    // The measured height of the position (100 until measured).
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    // A cell filled with its entry; its height is remembered for the next layout.
    engine::ListCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    void OnDestroy() override;

private:
    engine::RectTransform* RectTransform() const;
    void SetExitInteractable(bool interactable);

    engine::Ref<engine::ListView> scroller_;
    engine::Ref<InformationCellView> CellPrefab;
    std::vector<std::int32_t> List_ID;
    std::map<int, float> List_Height;
    std::int32_t shownID_ = 0;
    engine::Sequence slide_;
};

}  // namespace quorvel
