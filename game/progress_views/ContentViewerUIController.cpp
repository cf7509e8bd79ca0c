/*
 * Shows one picture over the current screen, with a text on its other side for history entries and
 * achievements. Each ShowImage goes through Open, sizes the picture in its own way and plays
 * AnimateShowUI; SwitchContent turns between picture and text, and CloseUI fades everything out
 * and hides the object. The three animations share tweenSequence through FreshSequence, which
 * finishes the previous one before the next begins. Setup has to run first, since it wires the
 * buttons and hides the view, and Open accepts only a hidden view.
 */
#include "game/progress_views/ContentViewerUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/RootUIController.h"
#include "game/core/StoryScreenCommon.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

// Seconds that each fade and scale takes, and so the length of every animation here.
constexpr double kStep = 0.5;
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kDimmed{0, 0, 0, 0.8f};
constexpr engine::Color kWhite{1, 1, 1, 1};

// The hook may be unset, which counts as no log being open. While the log is open the viewer
// leaves the game scene's focus alone, both on opening and on closing.
bool ChatLogOpen() {
    return ContentViewerUIController::IsChatLogOpen && ContentViewerUIController::IsChatLogOpen();
}

int SceneIndex(engine::Engine& engine) { return engine::SceneManager::Of(engine).ActiveSceneIndex(); }

// The picture a history or achievement record names through the picture list.
std::shared_ptr<const engine::Sprite> ListedPicture(std::int32_t imageCode) {
    // An unlisted code is logged and gives a null sprite; the viewer still opens, with its text.
    const SourceList* entry = Table::SourceList.Find(imageCode);
    if (!entry) {
        engine::Debug::LogError(engine::Str("ContentViewerUIController: no picture ", imageCode, " in the picture list"));
        return nullptr;
    }
    return engine::LoadSprite(entry->Image);
}

}  // namespace

engine::RectTransform* ContentViewerUIController::rectTransform() const { return engine::RectTransform::Of(GetGameObject()); }

// Null when the picture is missing, so a caller that has tested the result may also use
// Image_Content.
engine::RectTransform* ContentViewerUIController::PictureRect() const {
    return Image_Content ? engine::RectTransform::Of(Image_Content->GetGameObject()) : nullptr;
}

void ContentViewerUIController::Setup() {
    Instance = this;
    if (engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition({0, 0});
    if (Image_Content) Image_Content->PreserveAspect = true;
    ApplyGlobalFont(Text_Content.Get());
    if (Button_SwitchContent) {
        // The scene is looked at once, here, so the switch button works only in a viewer set up in
        // the lobby scene.
        if (SceneIndex(GetEngine()) == kStoryLobbyScene) {
            Button_SwitchContent->OnClick.AddListener([this] { SwitchContent(); });
        } else {
            // It would do nothing here, so it is not shown.
            Button_SwitchContent->GetGameObject().SetActive(false);
        }
    }
    for (engine::Button* button : {Button_Close.Get(), Button_Close_OutBound.Get()}) {
        if (button) button->OnClick.AddListener([this] { CloseUI(); });
    }
    if (!Image_Background || !Image_Content || !Text_Content) {
        engine::Debug::LogError("ContentViewerUIController: the template lacks its backdrop, picture or text", this);
    }
    GetGameObject().SetActive(false);
}

bool ContentViewerUIController::Open(std::shared_ptr<const engine::Sprite> picture) {
    // The object stays active until the closing animation ends, so a picture asked for during that
    // half second is refused as well.
    if (GetGameObject().ActiveSelf()) return false;
    GetGameObject().SetActive(true);
    if (Image_Content) Image_Content->SetSprite(std::move(picture));
    return true;
}

void ContentViewerUIController::ShowImage(const History& data) {
    if (!Open(ListedPicture(data.Image_Code))) return;
    if (Text_Content) Text_Content->SetText(StoryText(data.RelatedDataID));
    if (engine::RectTransform* rect = PictureRect()) {
        // With the anchors on the parent's corners the size delta is added to the parent's size,
        // while with the centred anchors of the other overloads it is the size itself.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({520, 768});
    }
    AnimateShowUI();
}

void ContentViewerUIController::ShowImage(const Achievements& data) {
    if (!Open(ListedPicture(data.Image_Code))) return;
    if (Text_Content) Text_Content->SetText(StoryText(data.RelatedDataID));
    if (engine::RectTransform* rect = PictureRect()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The native size has to be set first because the next line scales what it finds: a 500 by
        // 300 picture becomes 700 by 420.
        Image_Content->SetNativeSize();
        rect->SetSizeDelta(rect->SizeDelta() * 1.4f);
    }
    AnimateShowUI();
}

void ContentViewerUIController::ShowImage(std::shared_ptr<const engine::Sprite> content) {
    // Read before the pointer is moved into Open, which leaves content empty.
    const engine::Vector2 native = content ? content->NativeSize() : engine::Vector2{};
    if (!Open(std::move(content))) return;
    // Comes after Open, so a refused call does not take the focus from the game scene.
    if (!ChatLogOpen()) SetGameSceneFocus(false);
    engine::RectTransform* rect = PictureRect();
    engine::RectTransform* viewer = rectTransform();
    if (rect && viewer) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        const float width = viewer->Size().X;
        // A missing picture keeps a square, so the layout stays finite.
        const float ratio = native.X > 0 ? native.Y / native.X : 1.f;
        // Fills the viewer's width and keeps the proportions: a 400 by 600 picture in a viewer
        // 1000 wide has ratio 1.5 and becomes 1000 by 1500.
        rect->SetSizeDelta({width, width * ratio});
    }
    AnimateShowUI();
}

engine::Sequence ContentViewerUIController::FreshSequence() {
    // Completing before killing brings the old tweens to their end values and runs their end
    // callback. Killed alone, an interrupted opening would leave the buttons disabled and the
    // picture half faded.
    tweenSequence.Complete();
    tweenSequence.Kill();
    tweenSequence = GetEngine().Tweens().CreateSequence();
    tweenSequence.SetTarget(this);
    return tweenSequence;
}

void ContentViewerUIController::SetButtonsInteractable(bool interactable) {
    for (engine::Button* button : {Button_Close.Get(), Button_Close_OutBound.Get(), Button_SwitchContent.Get()}) {
        if (button) button->SetInteractable(interactable);
    }
}

engine::Sequence ContentViewerUIController::AnimateShowUI() {
    engine::Sequence sequence = FreshSequence().SetEase(engine::Ease::OutExpo);
    engine::RectTransform* picture = PictureRect();
    if (!Image_Background || !Image_Content || !picture) return sequence;
    // The callbacks hold a reference that they test, because the viewer may be destroyed before
    // they run.
    engine::Ref<ContentViewerUIController> self = this;
    sequence.OnStart([self] {
        if (!self) return;
        self->SetButtonsInteractable(false);
        self->animateState_ = EAnimateState::AnimateIn;
        // Each opening starts on the picture side, even if the viewer was last closed while
        // showing its text.
        self->bIsShowingImage = true;
        if (self->Text_Content) self->Text_Content->GetGameObject().SetActive(false);
    });
    sequence.Append(engine::TweenColor(*Image_Background, kDimmed, kStep).From(kClear))
        .Join(engine::TweenScale(*picture, {1, 1, 1}, kStep).From({0, 0, 0}))
        .Join(engine::TweenColor(*Image_Content, kWhite, kStep).From(kClear));
    sequence.OnComplete([self] {
        if (!self) return;
        self->SetButtonsInteractable(true);
        self->animateState_ = EAnimateState::None;
        const int scene = SceneIndex(self->GetEngine());
        if (scene != kStoryLobbyScene && scene != kStoryGameScene) return;
        if (RootUIController* root = ActiveSceneRoot(self->GetEngine()); root && root->OnESCActionStack) {
            // Pushed once the opening has finished. The entry returns what CloseUI returns, so it
            // reports false if a button has closed the viewer in the meantime.
            root->OnESCActionStack->push([self] { return self && self->CloseUI(); });
        }
    });
    return sequence;
}

// Turning to the text enlarges the picture to 1.3 and darkens it as a background while the text
// shrinks from 1.3 to its normal size and fades in; turning back reverses both. Without a picture
// or text the sequence stays empty and the side does not change.
engine::Sequence ContentViewerUIController::SwitchContent() {
    engine::Sequence sequence = FreshSequence().SetEase(engine::Ease::OutExpo);
    engine::RectTransform* picture = PictureRect();
    engine::RectTransform* text = Text_Content ? engine::RectTransform::Of(Text_Content->GetGameObject()) : nullptr;
    if (!Image_Content || !picture || !text) return sequence;
    const engine::Vector3 large{1.3f, 1.3f, 1.3f};
    engine::Ref<engine::Text> label = Text_Content;
    if (bIsShowingImage) {
        // The text was inactive, so it is switched on already clear and enlarged; otherwise it
        // could flash up at its last look.
        sequence.OnStart([label, large] {
            if (!label) return;
            label->GetGameObject().SetActive(true);
            label->SetColor(kClear);
            if (engine::RectTransform* rect = engine::RectTransform::Of(label->GetGameObject())) rect->SetLocalScale(large);
        });
        sequence.Append(engine::TweenScale(*picture, large, kStep))
            .Join(engine::TweenColor(*Image_Content, {0.2f, 0.2f, 0.2f, 1}, kStep))
            .Join(engine::TweenScale(*text, {1, 1, 1}, kStep).From(large))
            .Join(engine::TweenColor(*Text_Content, kWhite, kStep).From(kClear));
    } else {
        sequence.Append(engine::TweenScale(*picture, {1, 1, 1}, kStep))
            .Join(engine::TweenColor(*Image_Content, kWhite, kStep))
            .Join(engine::TweenScale(*text, large, kStep))
            .Join(engine::TweenColor(*Text_Content, kClear, kStep));
        // The text is switched off only after its fade, or it would vanish at once.
        sequence.OnComplete([label] {
            if (label) label->GetGameObject().SetActive(false);
        });
    }
    // Changes at the call and not at the end of the animation, so a press halfway through turns
    // back.
    bIsShowingImage = !bIsShowingImage;
    return sequence;
}

bool ContentViewerUIController::CloseUI() {
    // Closing is allowed during the opening animation; only a hidden or already closing viewer
    // refuses.
    if (!GetGameObject().ActiveSelf() || animateState_ == EAnimateState::AnimateOut) return false;
    // Has to come before the closing state is set: finishing an interrupted opening runs its end
    // callback, which resets the state to None and enables the buttons.
    engine::Sequence sequence = FreshSequence().SetEase(engine::Ease::OutExpo);
    // Gives back the focus that the sprite overload of ShowImage took, under the same chat log
    // condition.
    if (SceneIndex(GetEngine()) == kStoryGameScene && !ChatLogOpen()) SetGameSceneFocus(true);
    engine::Ref<ContentViewerUIController> self = this;
    sequence.OnStart([self] {
        if (!self) return;
        self->SetButtonsInteractable(false);
        self->animateState_ = EAnimateState::AnimateOut;
    });
    sequence.OnComplete([self] {
        if (!self) return;
        self->animateState_ = EAnimateState::None;
        // Hiding the object is what lets Open accept the next picture. Picture and text are left
        // clear and at scale zero, and the next animations set their own starting values.
        self->GetGameObject().SetActive(false);
    });
    engine::RectTransform* picture = PictureRect();
    engine::RectTransform* text = Text_Content ? engine::RectTransform::Of(Text_Content->GetGameObject()) : nullptr;
    // Every step starts at once.
    if (Image_Background) sequence.Insert(0, engine::TweenColor(*Image_Background, kClear, kStep));
    // Each part is tested by itself, so a missing one does not keep the others from fading out.
    if (picture) sequence.Insert(0, engine::TweenScale(*picture, {0, 0, 0}, kStep));
    if (Image_Content) sequence.Insert(0, engine::TweenColor(*Image_Content, kClear, kStep));
    if (text) sequence.Insert(0, engine::TweenScale(*text, {0, 0, 0}, kStep));
    if (Text_Content) sequence.Insert(0, engine::TweenColor(*Text_Content, kClear, kStep));
    // The closing state holds from this call on, so a second press is refused at once.
    animateState_ = EAnimateState::AnimateOut;
    SetButtonsInteractable(false);
    return true;
}

}  // namespace quorvel
