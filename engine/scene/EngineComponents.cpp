/*
 * Describes the engine's components to a registry in four groups, giving the names a template uses
 * for their fields and methods. Field writes a member directly, while Property goes through a
 * getter and setter, for reading and copying alike. A Ref member has to use Field: its codec keeps
 * the member's address until the tree exists, and Property reads into a local that is gone by
 * then. Base makes the fields and methods of another registered type available too.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/AnimationCodec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SignalCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerClickAction.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollIndicator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ScreenTransition.h"
#include "engine/ui/SplashScreen.h"

namespace engine {
namespace {

void RegisterLayout(ComponentRegistry& r) {
    // Property starts from the getter's value, so a refused anchor such as [0.5] is logged and the
    // current one is written back through the setter. Scale also takes two numbers: [2, 2] sets
    // (2, 2, 1).
    r.Register<RectTransform>("RectTransform")
        .Property<Vector2>("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property<Vector2>("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property<Vector2>("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property<Vector2>("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property<Vector2>("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property<Vector3>("Scale", &RectTransform::LocalScale, &RectTransform::SetLocalScale);
    r.Register<Camera>("Camera").Field("BackgroundColor", &Camera::BackgroundColor);
    // These members are written directly, so neither reading nor copying them runs a setter.
    r.Register<Canvas>("Canvas")
        .Field("SortOrder", &Canvas::SortOrder)
        .Field("OverrideSorting", &Canvas::OverrideSorting)
        .Field("WorldCamera", &Canvas::WorldCamera);
    // An enum value is written as its whole number: 1 is taken, while 1.0 or a name is refused
    // with a warning. The template's ScaleFactor is the component's ConstantScaleFactor.
    r.Register<CanvasScaler>("CanvasScaler")
        .Property<ScaleMode>("ScaleMode", &CanvasScaler::GetScaleMode, &CanvasScaler::SetScaleMode)
        .Property<Vector2>("ReferenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property<float>("MatchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property<float>("ScaleFactor", &CanvasScaler::ConstantScaleFactor, &CanvasScaler::SetConstantScaleFactor)
        .Property<float>("MinimumWidth", &CanvasScaler::MinimumWidth, &CanvasScaler::SetMinimumWidth);
    r.Register<Mask>("Mask").Field("ShowMaskGraphic", &Mask::ShowMaskGraphic);
    r.Register<WidthLimit>("WidthLimit").Field("MaxWidth", &WidthLimit::MaxWidth);
    // A type without fields still needs its entry, since that is how a template's name leads to a
    // factory.
    r.Register<FillParentWidth>("FillParentWidth");
}

void RegisterGraphics(ComponentRegistry& r) {
    // Image, RawImage and Text reach Color and RaycastTarget through this entry. Without it their
    // base lookup would find nothing and those two names would be unknown on them.
    r.Register<Graphic>("Graphic")
        .Property<Color>("Color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("RaycastTarget", &Graphic::RaycastTarget);
    // A null or malformed Sprite value clears the sprite, unlike a refused number, which keeps the
    // old value. ImageType is the template's name for the member Type.
    r.Register<Image>("Image")
        .Base<Graphic>()
        .Property<std::shared_ptr<const Sprite>>("Sprite", &Image::GetSprite, &Image::SetSprite)
        .Field("ImageType", &Image::Type)
        .Field("PreserveAspect", &Image::PreserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize);
    r.Register<RawImage>("RawImage").Base<Graphic>().Field("Texture", &RawImage::Texture);
    // The lambdas take their value by copy and move it into the setter. A null Font is refused
    // with a warning and keeps the current font, whereas a null Sprite on an Image clears it.
    r.Register<Text>("Text")
        .Base<Graphic>()
        .Property<std::string>("Text", &Text::GetText, [](Text& t, std::string v) { t.SetText(std::move(v)); })
        .Property<std::shared_ptr<const Font>>("Font", &Text::GetFont,
                                               [](Text& t, std::shared_ptr<const Font> f) { t.SetFont(std::move(f)); })
        .Property<float>("FontSize", &Text::FontSize, &Text::SetFontSize)
        .Property<float>("LineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property<bool>("RichText", &Text::RichText, &Text::SetRichText)
        .Property<bool>("BestFit", &Text::BestFit, &Text::SetBestFit)
        .Property<float>("MinFontSize", &Text::MinFontSize, &Text::SetMinFontSize)
        .Field("Alignment", &Text::Alignment)
        .Field("HorizontalWrap", &Text::HorizontalWrap);
}

void RegisterControls(ComponentRegistry& r) {
    // Disabled sits inside Colors, where a single member pointer can't reach it, so DisabledColor
    // uses lambdas. The getter takes a const Selectable because copying reads from a const source.
    r.Register<Selectable>("Selectable")
        .Property<bool>("Interactable", &Selectable::IsInteractable, &Selectable::SetInteractable)
        .Field("TargetGraphic", &Selectable::TargetGraphic)
        // The tint of a switched-off control; a picture that only shows keeps white.
        .Property<Color>(
            "DisabledColor", [](const Selectable& s) { return s.Colors.Disabled; },
            [](Selectable& s, Color c) { s.Colors.Disabled = c; });
    // Interactable, TargetGraphic and DisabledColor come from Selectable. Press can be called by
    // name from a template.
    r.Register<Button>("Button").Base<Selectable>().Field("OnClick", &Button::OnClick).Method("Press", &Button::Press);
    // No base is declared, so Selectable's names such as Interactable are not found on this type.
    r.Register<PointerClickAction>("PointerClickAction").Field("OnClick", &PointerClickAction::OnClick);
    r.Register<EventTrigger>("EventTrigger");
    // AllFields keeps this order, so code that walks it sets the limits and WholeNumbers before
    // Value. Reading and copying Value go through SetValueWithoutNotify; keep new fields that
    // affect Value above it.
    r.Register<Slider>("Slider")
        .Base<Selectable>()
        .Field("FillRect", &Slider::FillRect)
        .Field("HandleRect", &Slider::HandleRect)
        .Field("Direction", &Slider::Direction)
        .Property<float>("MinValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property<float>("MaxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Property<bool>("WholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Property<float>("Value", &Slider::Value, &Slider::SetValueWithoutNotify);
    // Every field here is a plain member, so a change to one through the registry runs no
    // ScrollRect code.
    r.Register<ScrollRect>("ScrollRect")
        .Field("Content", &ScrollRect::Content)
        .Field("Viewport", &ScrollRect::Viewport)
        .Field("Horizontal", &ScrollRect::Horizontal)
        .Field("Vertical", &ScrollRect::Vertical)
        .Field("Movement", &ScrollRect::Movement)
        .Field("Elasticity", &ScrollRect::Elasticity)
        .Field("Inertia", &ScrollRect::Inertia)
        .Field("DecelerationRate", &ScrollRect::DecelerationRate)
        .Field("ScrollSensitivity", &ScrollRect::ScrollSensitivity);
    r.Register<ScrollIndicator>("ScrollIndicator")
        .Field("Scroll", &ScrollIndicator::Scroll)
        .Field("Handle", &ScrollIndicator::Handle)
        .Field("MinHandleLength", &ScrollIndicator::MinHandleLength);
    // Has no fields of its own, but gives game cells a registered type to name as their base.
    r.Register<ListCell>("ListCell");
    r.Register<ListView>("ListView")
        .Field("Orientation", &ListView::Orientation)
        .Field("Spacing", &ListView::Spacing)
        .Field("PaddingStart", &ListView::PaddingStart)
        .Field("PaddingEnd", &ListView::PaddingEnd);
    // The field name Graphic fills Checkmark and is unrelated to the type registered as Graphic,
    // since field names and type names are looked up separately.
    r.Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("Graphic", &Toggle::Checkmark)
        .Property<bool>("IsOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);
    // Template is the name for OptionList. Options stands before Value, so a walk over AllFields
    // fills the options first. Value takes 2 or 2.0 but refuses 2.5.
    r.Register<Dropdown>("Dropdown")
        .Base<Selectable>()
        .Field("Template", &Dropdown::OptionList)
        .Field("CaptionText", &Dropdown::CaptionText)
        .Field("ItemText", &Dropdown::ItemText)
        .Field("Options", &Dropdown::Options)
        .Property<int>("Value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify);
}

void RegisterMedia(ComponentRegistry& r) {
    // Volume goes through its setter, while the other fields are written directly. Play and Stop
    // can be called by name.
    r.Register<AudioSource>("AudioSource")
        .Field("Clip", &AudioSource::Clip)
        .Field("Loop", &AudioSource::Loop)
        .Field("PlayOnAwake", &AudioSource::PlayOnAwake)
        .Property<float>("Volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
    r.Register<Animator>("Animator")
        .Field("Animations", &Animator::Animations)
        .Field("DefaultAnimation", &Animator::DefaultAnimation);
    r.Register<ScreenTransition>("ScreenTransition")
        .Field("FadeColor", &ScreenTransition::FadeColor)
        .Field("Effect", &ScreenTransition::Effect)
        .Field("Duration", &ScreenTransition::Duration);
    r.Register<SplashScreen>("SplashScreen")
        .Field("Duration", &SplashScreen::Duration)
        .Field("Background", &SplashScreen::Background)
        .Field("Logo", &SplashScreen::Logo)
        .Field("LogoSize", &SplashScreen::LogoSize);
}

}  // namespace

// The groups may run in any order, because bases are resolved at lookup. Running this again on the
// same registry doesn't double the fields, since Add empties an existing entry before they are
// added.
void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterLayout(registry);
    RegisterGraphics(registry);
    RegisterControls(registry);
    RegisterMedia(registry);
}

}  // namespace engine
