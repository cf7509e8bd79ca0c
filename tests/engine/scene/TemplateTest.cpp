/*
 * Checks how JSON templates become live object trees, and how damaged ones degrade. The fixture
 * registers PopupView and writes two templates, a popup that nests a panel; tests add further
 * files to the same folder before loading them. Instantiate builds from a template path, while
 * TemplateObject and CloneTree go through one inactive live object that can be changed before it
 * is copied. Faults inside a template are expected to cost only the faulty part and to log a
 * warning, so those tests open a Debug::Capture before building.
 */
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/PictureFile.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// A controller with references to its parts, as game views have.
class PopupView final : public Component {
public:
    // The template gives references as paths from the object that holds the component:
    // "Panel/Message" starts at UIPopup, goes through Panel and ends at the Text on Message.
    Ref<Text> Message;
    Ref<Button> Ok;
    Ref<GameObject> Panel;
    float Margin = 0;
    std::vector<Ref<Text>> Labels;
    // Not registered as a field, so templates cannot set it; it changes only through OnOk.
    int Pressed = 0;
    // What Awake saw: fields are set before it runs.
    bool SawMessageInAwake = false;

    void Awake() override { SawMessageInAwake = static_cast<bool>(Message); }
    void OnOk() { ++Pressed; }
};

// The strings are the names templates use for the type, its fields and its method, so they must
// match the JSON below. The registry is global and this runs for every test of the fixture, so
// registering the same type again has to work.
void RegisterPopup() {
    ComponentRegistry::Global()
        .Register<PopupView>("PopupView")
        .Field("Message", &PopupView::Message)
        .Field("Ok", &PopupView::Ok)
        .Field("Panel", &PopupView::Panel)
        .Field("Margin", &PopupView::Margin)
        .Field("Labels", &PopupView::Labels)
        .Method("OnOk", &PopupView::OnOk);
}

// The button calls a PopupView, but this template has none: the component sits on the object that
// nests Panel. The target path therefore leads above Panel, and the wiring can be met only where
// the panel is placed under such an object.
constexpr const char* kPanel = R"({
  "Name": "Panel",
  "Rect": { "AnchorMin": [0.5, 0.5], "AnchorMax": [0.5, 0.5], "SizeDelta": [800, 500] },
  "Components": [ { "Type": "Image", "Color": "#202020ff" } ],
  "Children": [
    { "Name": "Message", "Rect": { "SizeDelta": [600, 200], "AnchoredPosition": [0, 80] },
      "Components": [ { "Type": "Text", "Text": "Hello", "Font": "Fonts/NotoSans-Bold", "FontSize": 48, "Color": "white" } ] },
    { "Name": "Ok", "Rect": { "SizeDelta": [300, 120], "AnchoredPosition": [0, -150] },
      "Components": [ { "Type": "Image" },
                      { "Type": "Button", "OnClick": [ { "Target": "/..", "Component": "PopupView", "Method": "OnOk" } ] } ] }
  ]
})";

// Anchors from 0 to 1 with a zero SizeDelta stretch the popup over its whole parent. The child
// entry pulls in Panel by resource path, without the .json extension, and its AnchoredPosition of
// (0, 100) differs from anything in the panel's own rectangle, so a test can tell which one won.
constexpr const char* kPopup = R"({
  "Name": "UIPopup",
  "Rect": { "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0] },
  "Components": [
    { "Type": "Image", "Color": [0, 0, 0, 0.5] },
    { "Type": "PopupView", "Message": "Panel/Message", "Ok": "Panel/Ok", "Panel": "Panel", "Margin": 12.5,
      "Labels": ["Panel/Message"] }
  ],
  "Children": [ { "Template": "Prefabs/Panel", "Rect": { "AnchoredPosition": [0, 100], "SizeDelta": [800, 500] } } ]
})";

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        RegisterPopup();
        folder.Write("Prefabs/Panel.json", kPanel);
        folder.Write("Prefabs/UIViewController/UIPopup.json", kPopup);
    }
    testing::ResourceFolder folder;
    // Declared after folder, so it is destroyed first and the resource files outlive the engine.
    // The canvas below needs the engine reference and so comes last.
    UiHarness ui{540, 980};
    Engine& engine = ui.GetEngine();
    GameObject& canvas = testing::MakeCanvas(engine);
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeWithRectsSettingsAndReferences) {
    GameObject* popup = Instantiate(engine, "Prefabs/UIViewController/UIPopup", &canvas);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetName(), "UIPopup");
    auto* view = popup->GetComponent<PopupView>();
    ASSERT_NE(view, nullptr);
    // Shows the order of building: references are resolved before Awake runs, even those to
    // objects inside a nested template.
    EXPECT_TRUE(view->SawMessageInAwake);
    EXPECT_FLOAT_EQ(view->Margin, 12.5f);
    ASSERT_TRUE(view->Message);
    EXPECT_EQ(view->Message->GetText(), "Hello");
    EXPECT_EQ(view->Message->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(view->Message->GetFont(), Font::Load("Fonts/NotoSans-Bold"));
    EXPECT_EQ(view->Panel.Get(), popup->Find("Panel"));
    ASSERT_EQ(view->Labels.size(), 1u);
    // Labels lists the same path as Message, so both must lead to the same component, not to two
    // Texts with equal content.
    EXPECT_EQ(view->Labels[0], view->Message);
    // The nesting entry's rectangle overrides the nested template's.
    EXPECT_EQ(RectTransform::Of(*view->Panel)->AnchoredPosition(), (Vector2{0, 100}));
    // The stretched popup takes the canvas size, not the screen size: the harness is 540 x 980,
    // and the canvas measures twice that each way, 1080 x 1960.
    EXPECT_EQ(RectTransform::Of(*popup)->Size(), (Vector2{1080, 1960}));
}

TEST_F(TemplateTest, ButtonsCallMethodsWiredInTheTemplate) {
    GameObject* popup = Instantiate(engine, "Prefabs/UIViewController/UIPopup", &canvas);
    ASSERT_NE(popup, nullptr);
    ui.Step();
    // Goes through the whole chain: the path finds the Ok object, its Button follows the target to
    // PopupView, and the registered name OnOk leads to the method that counts.
    EXPECT_TRUE(ui.Click("Canvas/UIPopup/Panel/Ok"));
    EXPECT_EQ(popup->GetComponent<PopupView>()->Pressed, 1);
}

TEST_F(TemplateTest, BadTemplatesAreLoggedAndSkippedNeverFatal) {
    // Holds six faults: an unknown component type, an unknown field, a text where a number
    // belongs, a reference that finds nothing, a nested template that does not exist and a child
    // that is a number. Each has its own entry in the list of expected warnings.
    folder.Write("Prefabs/Broken.json", R"({ "Name": "Broken", "Components": [
        { "Type": "NoSuchType" }, { "Type": "Text", "Colour": "red", "FontSize": "big" },
        { "Type": "PopupView", "Message": "Nowhere/Label" } ],
      "Children": [ { "Template": "Prefabs/Missing" }, 42 ] })");
    folder.Write("Prefabs/NotJson.json", "{ nope");
    Debug::Capture capture;
    GameObject* broken = Instantiate(engine, "Prefabs/Broken", &canvas);
    ASSERT_NE(broken, nullptr);
    // The Text has two bad fields and still exists: a bad field does not cost its component.
    EXPECT_NE(broken->GetComponent<Text>(), nullptr);
    EXPECT_FALSE(broken->GetComponent<PopupView>()->Message);
    for (const char* expected : {"NoSuchType", "Colour", "FontSize", "Nowhere/Label", "Prefabs/Missing", "not a JSON object"})
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, expected)) << expected;
    // Here there is nothing to build from, since the file cannot be parsed or is absent, so the
    // result is null instead of a partial tree.
    EXPECT_EQ(Instantiate(engine, "Prefabs/NotJson", &canvas), nullptr);
    EXPECT_EQ(Instantiate(engine, "Prefabs/Absent", &canvas), nullptr);
}

TEST_F(TemplateTest, LoadAllReturnsAFoldersTemplatesSortedByName) {
    // B is written before A, so the expected order cannot come from the order of creation. Names
    // come from the file, not from the JSON: "A_Cell", not "A". Subfolders are searched too, and
    // files other than .json are passed over.
    folder.Write("Prefabs/Cells/B_Cell.json", R"({ "Name": "B" })");
    folder.Write("Prefabs/Cells/A_Cell.json", R"({ "Name": "A" })");
    folder.Write("Prefabs/Cells/Sub/C_Cell.json", R"({ "Name": "C" })");
    folder.Write("Prefabs/Cells/readme.txt", "not a template");
    auto all = Template::LoadAll("Prefabs/Cells");
    std::vector<std::string> names;
    for (const auto& t : all) names.push_back(t->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"A_Cell", "B_Cell", "C_Cell"}));
    EXPECT_EQ(all[2]->Path(), "Prefabs/Cells/Sub/C_Cell");
}

TEST_F(TemplateTest, CopiesOfATemplateObjectCarryItsChangesAndTheirOwnReferences) {
    auto source = Template::Load("Prefabs/UIViewController/UIPopup");
    ASSERT_TRUE(source);
    GameObject& live = TemplateObject(engine, *source);
    // A second call for the same template gives the same object, so a change made through one
    // reference is seen by all later copies.
    EXPECT_EQ(&TemplateObject(engine, *source), &live);
    EXPECT_FALSE(live.ActiveInHierarchy());
    PopupView* templateView = live.GetComponent<PopupView>();
    // The file still says "Hello"; a copy that shows the new text must have been made from the
    // live object and not from the JSON.
    templateView->Message->SetText("Changed on the template");

    GameObject* copy = CloneTree(live, &canvas);
    ASSERT_NE(copy, nullptr);
    PopupView* view = copy->GetComponent<PopupView>();
    ASSERT_NE(view, nullptr);
    // The copy is active under the canvas although the object it was made from is not active in
    // its hierarchy.
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(view->Message->GetText(), "Changed on the template");
    // References point into the copy, not back into the template.
    EXPECT_EQ(&view->Message->GetGameObject(), copy->Find("Panel/Message"));
    EXPECT_EQ(view->Panel.Get(), copy->Find("Panel"));
    EXPECT_EQ(RectTransform::Of(*view->Panel)->AnchoredPosition(), (Vector2{0, 100}));
    EXPECT_FALSE(templateView->SawMessageInAwake);  // the template itself is never awoken
    EXPECT_TRUE(view->SawMessageInAwake);
}


// Damaged or hand-edited templates: each case is one object whose components hold a
// value a careless edit produces. Building must log the template, object and field
// and keep the field's default, never throw or read out of bounds.
struct DamagedCase {
    // Also serves as the file name of the case's template, so it must be unique and valid in a
    // path.
    const char* Name;
    std::string Components;
    // Texts the warning must contain, besides the template's path.
    std::vector<std::string> Logged;
    // Called for every case, so the default does nothing: an empty std::function would throw when
    // called.
    std::function<void(GameObject&)> Check = [](GameObject&) {};
};

TEST_F(TemplateTest, DamagedFieldsAreLoggedAndKeepTheirDefaults) {
    std::filesystem::create_directories(folder.Path() / "Pictures");
    // The border case needs a picture that really loads; otherwise a null sprite would hide what
    // happens to the border.
    ASSERT_TRUE(SavePng(*Picture::Filled(4, 4, 255, 255, 255), (folder.Path() / "Pictures/Dot.png").string()));
    // Returns a reference into the component, so nothing is copied. at(0) throws if the animation
    // was dropped altogether, which fails the test instead of reading past the end.
    auto animation = [](GameObject& o) -> const AnimationClipData& { return o.GetComponent<Animator>()->Animations.at(0); };
    // The numeric cases lie just outside their types: 1e39 exceeds the largest float, about
    // 3.4e38, and 3000000000 exceeds the largest 32-bit int, 2147483647. The values checked are
    // the components' defaults, such as 40 for FontSize and 0 for SortOrder.
    std::vector<DamagedCase> cases = {
        {"SpriteWithoutPath", R"([{ "Type": "Image", "Sprite": { "Border": [1, 1, 1, 1] } }])",
         {"Image.Sprite", "resource path"},
         [](GameObject& o) { EXPECT_EQ(o.GetComponent<Image>()->GetSprite(), nullptr); }},
        {"SpriteBorderOfTexts", R"([{ "Type": "Image", "Sprite": { "Path": "Pictures/Dot", "Border": ["1", 1, 1, 1] } }])",
         {"Image.Sprite", "border"},
         [](GameObject& o) {
             ASSERT_NE(o.GetComponent<Image>()->GetSprite(), nullptr);
             // Only the border is lost: the sprite itself is still loaded from its path.
             EXPECT_TRUE(o.GetComponent<Image>()->GetSprite()->Border.IsZero());
         }},
        {"AnimationNameNumber", R"([{ "Type": "Animator", "Animations": [ { "Name": 5, "Length": 2 } ] }])",
         {"Animator.Animations", "\"Name\""},
         [&](GameObject& o) {
             EXPECT_EQ(animation(o).Name, "");
             // The length stands beside the bad name and must still be read.
             EXPECT_FLOAT_EQ(animation(o).Length, 2);
         }},
        {"EventTargetNumber",
         R"([{ "Type": "Animator", "Animations": [ { "Name": "A", "Events": [ { "Time": 0, "Target": 1 } ] } ] }])",
         {"Animator.Animations", "\"Target\""},
         [&](GameObject& o) { EXPECT_FALSE(animation(o).Events.at(0).Method); }},
        {"EventComponentList",
         R"([{ "Type": "Animator", "Animations": [ { "Name": "A", "Events": [ { "Time": 0, "Component": [] } ] } ] }])",
         {"Animator.Animations", "\"Component\""}},
        {"EventMethodObject",
         R"([{ "Type": "Animator", "Animations": [ { "Name": "A", "Events": [ { "Time": 0, "Method": {} } ] } ] }])",
         {"Animator.Animations", "\"Method\""}},
        {"KeyValueOfTexts",
         R"([{ "Type": "Animator", "Animations": [ { "Name": "A",
              "Tracks": [ { "Property": "Alpha", "Keys": [[0, ["x"]], [1, 0.5]] } ] } ] }])",
         {"Animator.Animations", "a key"},
         [&](GameObject& o) {
             // The key at time 0 has a text as its value and is dropped, so the good key [1, 0.5]
             // moves up to index 0.
             ASSERT_EQ(animation(o).Tracks.at(0).Keys.size(), 1u);
             EXPECT_FLOAT_EQ(animation(o).Tracks[0].Keys[0].Value[0], 0.5f);
         }},
        {"KeyTimeBeyondFloat",
         R"([{ "Type": "Animator", "Animations": [ { "Name": "A", "Tracks": [ { "Property": "Alpha", "Keys": [[1e39, 1]] } ] } ] }])",
         {"Animator.Animations", "a key"},
         [&](GameObject& o) { EXPECT_TRUE(animation(o).Tracks.at(0).Keys.empty()); }},
        {"IntegerBeyondInt", R"([{ "Type": "Canvas", "SortOrder": 3000000000 }])", {"Canvas.SortOrder", "32-bit"},
         [](GameObject& o) { EXPECT_EQ(o.GetComponent<Canvas>()->SortOrder, 0); }},
        {"IntegerWrittenAsHugeDouble", R"([{ "Type": "Canvas", "SortOrder": 1e300 }])", {"Canvas.SortOrder", "32-bit"},
         [](GameObject& o) { EXPECT_EQ(o.GetComponent<Canvas>()->SortOrder, 0); }},
        {"IntegerWithFraction", R"([{ "Type": "Canvas", "SortOrder": 2.5 }])", {"Canvas.SortOrder"},
         [](GameObject& o) { EXPECT_EQ(o.GetComponent<Canvas>()->SortOrder, 0); }},
        {"FloatBeyondFloat", R"([{ "Type": "Text", "FontSize": 1e39 }])", {"Text.FontSize", "fits a float"},
         [](GameObject& o) { EXPECT_FLOAT_EQ(o.GetComponent<Text>()->FontSize(), 40); }},
        {"ColourBeyondFloat", R"([{ "Type": "Image", "Color": [1e39, 0, 0] }])", {"Image.Color"},
         [](GameObject& o) { EXPECT_EQ(o.GetComponent<Image>()->GetColor(), (Color{1, 1, 1, 1})); }},
    };
    // A value nested far deeper than the stack could follow, were it copied.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The text before the nested value leaves six brackets open, and "}]}]}]" closes them: track,
    // track list, animation, animation list, component, and the component list.
    cases.push_back({"KeysNestedThousandsDeep",
                     R"([{ "Type": "Animator", "Animations": [ { "Name": "A", "Tracks": [ { "Property": "Alpha", "Keys": )" +
                         deep + "}]}]}]",
                     {"Animator.Animations", "a key"},
                     [&](GameObject& o) { EXPECT_TRUE(animation(o).Tracks.at(0).Keys.empty()); }});
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string path = std::string("Prefabs/Damaged/") + c.Name;
        folder.Write(path + ".json", std::string(R"({ "Name": "Damaged", "Components": )") + c.Components + "}");
        // A new capture for each case, so a warning from an earlier one cannot satisfy a later
        // one.
        Debug::Capture capture;
        GameObject* object = Instantiate(engine, path, &canvas);
        ASSERT_NE(object, nullptr);
        bool named = false;
        for (const auto& message : capture.Messages()) {
            // One single warning must hold the path and every expected text; texts spread over
            // several messages do not count.
            bool all = message.Level == LogLevel::Warning && message.Text.find(path) != std::string::npos;
            for (const std::string& text : c.Logged) all = all && message.Text.find(text) != std::string::npos;
            named = named || all;
        }
        EXPECT_TRUE(named) << "no warning names " << path << " and every expected text";
        c.Check(*object);
    }
}

TEST_F(TemplateTest, ChildrenNestedThousandsDeepStopAtTheDepthLimit) {
    constexpr int kLevels = 5000;
    std::string text;
    // Opens 5000 nested objects around one empty innermost object; the second loop closes them in
    // turn.
    for (int i = 0; i < kLevels; ++i) text += R"({ "Name": "L", "Children": [)";
    text += "{}";
    for (int i = 0; i < kLevels; ++i) text += "] }";
    folder.Write("Prefabs/Deep.json", text);
    Debug::Capture capture;
    GameObject* root = Instantiate(engine, "Prefabs/Deep", &canvas);
    ASSERT_NE(root, nullptr);
    int levels = 1;
    for (GameObject* o = root; o->ChildCount() > 0; o = &o->GetChild(0)) ++levels;
    // The count starts at 1 for the root, so 65 is the root plus the 64 levels allowed below it.
    // The cut is reported once, not once for each level left out.
    EXPECT_EQ(levels, 65);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "deeper than 64 levels"), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Prefabs/Deep"));
}


TEST_F(TemplateTest, ATemplateThatIncludesItselfLeavesTheInnerCopiesOut) {
    // The template names itself twice, directly and below Middle. The second entry shows that the
    // whole chain of enclosing templates counts, not only the direct parent.
    folder.Write("Prefabs/Loop.json", R"({ "Name": "Loop", "Children": [
        { "Template": "Prefabs/Loop" }, { "Name": "Middle", "Children": [ { "Template": "Prefabs/Loop" } ] } ] })");
    Debug::Capture capture;
    GameObject* root = Instantiate(engine, "Prefabs/Loop", &canvas);
    ASSERT_NE(root, nullptr);
    // The two entries that name the template itself become plain objects.
    ASSERT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->GetChild(0).ChildCount(), 0u);
    ASSERT_EQ(root->GetChild(1).ChildCount(), 1u);
    EXPECT_EQ(root->GetChild(1).GetChild(0).ChildCount(), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "the template Prefabs/Loop includes itself"), 2);
}

}  // namespace
}  // namespace engine
