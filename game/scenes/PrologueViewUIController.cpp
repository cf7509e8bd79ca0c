/*
 * Fills the day's prologue screen and hands its caller the two controls that drive it. Setup takes
 * texts, picture and music from the current day and leaves the continue button off. The caller
 * then runs Interactable to allow the press, and the press runs the callback given to Setup.
 * CloseUI is separate: pressing does not close the screen, so the caller has to run it to fade and
 * destroy the view.
 */
#include "game/scenes/PrologueViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SoundController.h"
#include "game/core/StoryScreenCommon.h"
#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

constexpr double kFadeSeconds = 1.0;
constexpr engine::Color kClear{0, 0, 0, 0};

std::string Text(std::int32_t id) { return LanguageManager::Instance ? LanguageManager::Instance->GetContent(id) : ""; }

}  // namespace

void PrologueViewUIController::Setup(std::function<void()> onClickButton) {
    Instance = this;
    engine::Ref<PrologueViewUIController> me(this);
    if (Text_Continue) Text_Continue->GetGameObject().SetActive(false);
    if (Button_Continue) {
        Button_Continue->SetInteractable(false);
        Button_Continue->OnClick.RemoveAllListeners();
        // The button is switched off before the callback runs, so a second press cannot run it
        // again.
        Button_Continue->OnClick.AddListener([me, onClickButton] {
            if (!me) return;
            if (me->Text_Continue) me->Text_Continue->GetGameObject().SetActive(false);
            if (me->Button_Continue) me->Button_Continue->SetInteractable(false);
            if (onClickButton) onClickButton();
        });
    }
    const std::int32_t key = GameData::Data_Date();
    SuperManager* root = SuperManager::Instance.Get();
    for (engine::Text* label : {Text_Title.Get(), Text_Subtitle.Get(), Text_Continue.Get()}) {
        if (label && root && root->GlobalFont) label->SetFont(root->GlobalFont);
    }
    // Each day has a block of ten text ids starting at 500: a key of 3 gives 3 * 10 + 500 = 530
    // for the title and 531 for the subtitle.
    if (Text_Title) Text_Title->SetText(Text(key * 10 + 500));
    if (Text_Subtitle) Text_Subtitle->SetText(Text(key * 10 + 501));
    if (Text_Continue) Text_Continue->SetText(Text(ContinuePromptText()));

    // The texts depend on the key alone, so a day without a row still shows them; it just loses
    // its picture and music.
    const Prologue* day = Table::Prologue.Find(key);
    if (!day) engine::Debug::LogError(engine::Str("PrologueViewUIController: no prologue for day ", key), this);
    if (day && Image_Content) {
        // The row holds a key, not a picture: the key finds a SourceList entry, and that entry's
        // Image is what gets loaded.
        if (const SourceList* source = Table::SourceList.Find(day->Image)) {
            Image_Content->SetSprite(engine::LoadSprite(source->Image));
        } else {
            engine::Debug::LogError(engine::Str("PrologueViewUIController: no picture ", day->Image), this);
        }
    }
    if (day) {
        if (SoundController* sound = SoundController::Instance.Get()) sound->PlayBGM(day->BGM.Str(), false, true);
    }

    Interactable = [me] {
        if (!me) return;
        if (me->Text_Continue) me->Text_Continue->GetGameObject().SetActive(true);
        if (me->Button_Continue) me->Button_Continue->SetInteractable(true);
    };
    // The lambda holds a Ref rather than a bare pointer, so a call after the view is gone does
    // nothing.
    CloseUI = [me] {
        if (!me) return;
        engine::Sequence fade = me->GetEngine().Tweens().CreateSequence();
        fade.SetTarget(me.Get()).OnComplete([me] {
            if (me) me->GetEngine().Destroy(me->GetGameObject());
        });
        bool first = true;
        // The first graphic present is appended and the others are joined to it, so they fade
        // during the same second whichever of them are missing.
        auto add = [&](engine::Graphic* graphic) {
            if (!graphic) return;
            engine::Tween tween = engine::TweenColor(*graphic, kClear, kFadeSeconds);
            if (first) {
                fade.Append(tween);
            } else {
                fade.Join(tween);
            }
            first = false;
        };
        add(me->Image_Background.Get());
        add(me->Image_Content.Get());
        add(me->Text_Title.Get());
        add(me->Text_Subtitle.Get());
        // With no graphic to fade, the empty interval still gives the sequence its one second, so
        // the view is destroyed at the usual time.
        if (first) fade.AppendInterval(kFadeSeconds);
    };
}

}  // namespace quorvel
