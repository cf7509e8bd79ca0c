/*
 * Fills a follower list cell from the character table and the saved game state. Setup is for the
 * template and runs before copies are made of it; SetData runs on a copy and writes portrait, name
 * and bar in both the met and unmet branch, so nothing stays from a character shown there earlier.
 */
#include "game/progress_views/FollowerCellView.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "game/progress_views/ListedPicture.h"
#include "game/progress_views/ProfileViewUIController.h"
#include "game/state/GameData.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

constexpr std::int32_t kReliabilityLabel = 7;
constexpr std::int32_t kPlayerCaption = 8;

}  // namespace

void FollowerCellView::Setup() {
    if (StackView_Likability) ApplyGlobalFont(StackView_Likability->Text_Likability.Get());
    ApplyGlobalFont(Text_Name.Get());
    ApplyGlobalFont(Text_Follower.Get());
}

void FollowerCellView::SetData(std::int32_t ID) {
    const bool first = ID == 1;
    if (Image_Guideline) Image_Guideline->GetGameObject().SetActive(first);
    if (Text_Follower) {
        Text_Follower->GetGameObject().SetActive(first);
        if (first) Text_Follower->SetText(StoryText(kPlayerCaption));
    }
    // Cleared before the unlock test: a cell filled again for an unmet character then opens
    // nothing, and one filled twice does not open two profiles on a press.
    if (Button_ShowContent) Button_ShowContent->OnClick.RemoveAllListeners();
    if (GameData::GetCharacterUnlocked(ID)) {
        const Characters& character = Table::Characters[ID];
        if (Image_Thumbnail) Image_Thumbnail->SetSprite(ListedPicture(character.Thumbnail));
        if (Text_Name) Text_Name->SetText(StoryText(character.Name));
        if (Button_ShowContent) {
            // Captures the id, not the cell, and looks up the profile window at press time, so a
            // press without a live window does nothing.
            Button_ShowContent->OnClick.AddListener([ID] {
                if (ProfileViewUIController* profile = ProfileViewUIController::Instance.Get()) profile->ShowContent(ID);
            });
        }
        if (StackView_Likability) {
            if (ProfileViewUIController::HasReliability(ID)) {
                StackView_Likability->Setup(static_cast<float>(GameData::GetReliability(ID)), StoryText(kReliabilityLabel));
            } else {
                // A met character without reliability gets the same argument-less bar setup as an
                // unmet one.
                StackView_Likability->Setup();
            }
        }
    } else {
        if (Image_Thumbnail) Image_Thumbnail->SetSprite(engine::LoadSprite(DefaultPortrait));
        if (Text_Name) Text_Name->SetText("???");
        if (StackView_Likability) StackView_Likability->Setup();
    }
}

}  // namespace quorvel
