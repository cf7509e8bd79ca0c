/*
 * Shows the credits as a scrolling list and opens and closes their window with a scale animation.
 * Setup must come first: it collects the cell templates, makes this window the list's delegate and
 * leaves the window hidden. ShowUI then reloads the list, which asks the delegate methods for the
 * row count, the height and a cell for each row. Both directions share one tween, and in the game
 * scene the window takes the focus on opening and returns it after closing.
 */
#include "game/scenes/CreditViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/RootUIController.h"
#include "game/core/StoryScreenCommon.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

// Looks at the components of the template's root object only; a CreditCell on a child does not
// count.
bool CarriesCreditCell(const engine::Template& source) {
    const nlohmann::json& components = source.Root().value("Components", nlohmann::json::array());
    if (!components.is_array()) return false;
    for (const nlohmann::json& component : components) {
        // The is_object test comes first because value() throws on JSON that is not an object.
        if (component.is_object() && component.value("Type", std::string()) == "CreditCell") return true;
    }
    return false;
}

bool InGameScene(engine::Engine& engine) {
    return engine::SceneManager::Of(engine).ActiveSceneIndex() == kStoryGameScene;
}

}  // namespace

void CreditCell::SetData(std::int32_t ID) {
    if (Text_Content) Text_Content->SetText(Table::Credit[ID].Content.Str());
}

std::vector<engine::Ref<CreditCell>> CreditViewUIController::LoadCellTemplates(engine::Engine& engine) {
    std::vector<engine::Ref<CreditCell>> found;
    // Templates are kept in the order they are loaded, and that order gives the Type_Node numbers:
    // with two found, 0 is the first and 1 the second. Adding or renaming a cell template can
    // therefore shift the numbers the Credit table relies on.
    for (const auto& source : engine::Template::LoadAll("Prefabs")) {
        if (!source || !CarriesCreditCell(*source)) continue;
        CreditCell* cell = engine::TemplateObject(engine, *source).GetComponent<CreditCell>();
        if (cell) found.emplace_back(cell);
    }
    if (found.empty()) engine::Debug::LogError("CreditViewUIController: no CreditCell template under Prefabs");
    return found;
}

void CreditViewUIController::Setup() {
    Instance = this;
    Prefabs = LoadCellTemplates(GetEngine());
    Scroller = GetGameObject().GetComponentInChildren<engine::ListView>(engine::IncludeInactive::Yes);
    if (Scroller) {
        Scroller->Delegate = this;
        // The list stays off while the window is hidden; ShowUI turns it on before loading the
        // rows.
        Scroller->SetEnabled(false);
    } else {
        engine::Debug::LogError("CreditViewUIController: the window has no list", this);
    }
    if (Button_CloseUI) Button_CloseUI->OnClick.AddListener([this] { CloseUI(); });
    GetGameObject().SetActive(false);
}

void CreditViewUIController::ShowUI() {
    GetGameObject().SetActive(true);
    if (InGameScene(GetEngine())) SetGameSceneFocus(false);
    if (Scroller) {
        Scroller->SetEnabled(true);
        Scroller->ReloadData(0);
    }
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return;
    // Stops a closing animation that may still be running, so that two tweens do not drive the
    // same scale.
    scale_.Kill();
    // The callbacks hold a reference instead of a bare this, since the back-key stack may keep its
    // entry after the window is gone.
    engine::Ref<CreditViewUIController> self = this;
    scale_ = engine::TweenScale(*rect, {1, 1, 1}, 0.3).From({0, 0, 0}).SetEase(engine::Ease::OutExpo).OnStart([self] {
        if (!self) return;
        if (RootUIController* root = ActiveSceneRoot(self->GetEngine()); root && root->OnESCActionStack) {
            root->OnESCActionStack->push([self] { return self && self->CloseUI(); });
        }
    });
}

bool CreditViewUIController::CloseUI() {
    // The window stays active while it shrinks, so a second call during the animation restarts it
    // and still returns true. False comes once it is hidden.
    if (!GetGameObject().ActiveSelf()) return false;
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    scale_.Kill();
    // Shared by both ways out: run at once when there is no rectangle to animate, otherwise when
    // the scaling ends.
    auto hide = [this] {
        if (Scroller) Scroller->SetEnabled(false);
        if (InGameScene(GetEngine())) SetGameSceneFocus(true);
        GetGameObject().SetActive(false);
    };
    if (!rect) {
        hide();
        return true;
    }
    scale_ = engine::TweenScale(*rect, {0, 0, 0}, 0.3).SetEase(engine::Ease::InExpo).OnComplete(hide);
    return true;
}

int CreditViewUIController::GetNumberOfCells(engine::ListView&) { return static_cast<int>(Table::Credit.Count()); }

float CreditViewUIController::GetCellViewSize(engine::ListView&, int) { return CellSize; }

engine::ListCell* CreditViewUIController::GetCellView(engine::ListView& list, int dataIndex, int) {
    const Credit& line = Table::Credit[dataIndex];
    // The negative test must come before the cast, which would turn -1 into a huge index. With
    // three templates, 0 to 2 pass, while 3 or -1 is logged and gives no cell.
    if (line.Type_Node < 0 || static_cast<std::size_t>(line.Type_Node) >= Prefabs.size() ||
        !Prefabs[static_cast<std::size_t>(line.Type_Node)]) {
        engine::Debug::LogError(engine::Str("CreditViewUIController: line ", dataIndex, " names cell template ",
                                            line.Type_Node, " of ", Prefabs.size()),
                                this);
        return nullptr;
    }
    // The cast holds because LoadCellTemplates puts nothing but CreditCell objects into Prefabs.
    auto* cell = static_cast<CreditCell*>(list.GetCellView(*Prefabs[static_cast<std::size_t>(line.Type_Node)]));
    if (cell) cell->SetData(dataIndex);
    return cell;
}

void CreditViewUIController::OnDestroy() {
    // The delegate and Instance are cleared only while they still point here, so a newer window
    // that has taken over keeps its place.
    if (Scroller && Scroller->Delegate == this) Scroller->Delegate = nullptr;
    if (Instance.Get() == this) Instance = nullptr;
}

void UICreditButtonView::OnClick() {
    if (CreditViewUIController* window = CreditViewUIController::Instance.Get()) {
        window->ShowUI();
    } else {
        engine::Debug::Log("UICreditButtonView: no credits window in this scene");
    }
}

}  // namespace quorvel
