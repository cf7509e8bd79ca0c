/*
 * Drives the application from launch to a touchable loading screen, and back there for restarts.
 * Awake settles which root survives and starts the loading screen, which later runs
 * InitializeData; that ends by starting OnCompleteStreamingDataLoad, the part a language change
 * repeats. Both restarts share ReturnToLoadingScene and finish by enabling the loading screen, so
 * the player cannot go on before the data is ready. Slow work is awaited by testing a condition,
 * so frames keep running meanwhile.
 */
#include "game/core/SuperManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AppPlatform.h"
#include "game/core/PluginController.h"
#include "game/core/SceneRoots.h"
#include "game/localisation/DeviceLanguage.h"
#include "engine/io/DataSource.h"
#include "game/localisation/Glossary.h"
#include "game/localisation/LanguageFont.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/state/OldDataConverter.h"
#include "game/state/UserData.h"
#include "game/tables/TableLoad.h"

#if __has_include("game/core/NotificationController.h")
#include "game/core/NotificationController.h"
#define QUORVEL_HAS_NOTIFICATION_CONTROLLER 1
#endif

namespace quorvel {
namespace {

using engine::Debug;

// The content tables and the text table load through one component on the root; a language change
// reuses it instead of adding another.
TableLoad& LoaderOn(engine::GameObject& object) {
    if (TableLoad* existing = object.GetComponent<TableLoad>()) return *existing;
    return object.AddComponent<TableLoad>();
}

// The loading screen of the active scene, inactive ones included; nullptr when none.
LoadingScreen* ActiveLoadingScreen(engine::Engine& engine) {
    return engine::SceneManager::Of(engine).FindInActiveScene<LoadingScreen>(engine::IncludeInactive::Yes);
}

}  // namespace

engine::Camera* SuperManager::camera() const { return GetGameObject().GetComponent<engine::Camera>(); }

int SuperManager::CurrentSceneIndex() const { return engine::SceneManager::Of(GetEngine()).ActiveSceneIndex(); }

void SuperManager::Awake() {
    // Loading scene 0 again can bring another root with it. Its object is destroyed, and the
    // return keeps it from starting the loading screen's start routine a second time.
    if (Instance && Instance.Get() != this) {
        GetEngine().Destroy(GetGameObject());
        return;
    }
    Instance = this;
    engine::GameObject& object = GetGameObject();
    // The root comes as a part of the loading scene; find the scene's loading screen
    // before leaving it, then become a root of its own that outlives the scene.
    engine::GameObject* top = &object;
    while (top->GetParent()) top = top->GetParent();
    LoadingScreen* loading = top->GetComponentInChildren<LoadingScreen>(engine::IncludeInactive::Yes);
    if (object.GetParent()) {
        object.SetParent(nullptr);
        object.AwakenTree();
    }
    object.SetSurvivesSceneLoad(true);
    if (loading) {
        loading->StartRoutine(loading->OnStart());
    } else {
        Debug::LogWarning("SuperManager: the scene has no loading screen", this);
    }
}

engine::Routine SuperManager::InitializeData() {
    // From here on the player hears of saves that fail or files that were damaged,
    // including those the progress store and the legacy conversion meet below.
    if (ListenForSaveProblems) ListenForSaveProblems();
    // Entered only while no language is stored, so later starts leave the player's language and
    // speed alone.
    if (UserData::LanguageSetting() == Language::NONE) {
        Language device = LanguageFromLocale(AppPlatform::Current().SystemLanguage);
        UserData::LanguageSetting(device);
        UserData::GameSpeed(DefaultGameSpeed(device));
        UserData::Preferences().Save();
    }
    engine::Ref<TableLoad> loader = &LoaderOn(GetGameObject());
    loader->DoTableLoad();
    // A loader destroyed meanwhile also ends the wait, which would otherwise never finish.
    auto idle = [loader] { return !loader || loader->isWorkingDone(); };
    co_await engine::WaitUntil{idle};
    co_await ReadGlossary();

    GameData::InitializeData();
    if (!GameData::ReconcileProgress() && TellProgressReset) TellProgressReset();
    OldDataConverter().ConvertAll();

    AppPlatform& platform = AppPlatform::Current();
    platform.TargetFrameRate = 60;
    platform.RunInBackground = false;
    platform.NeverSleep = true;

    if (PluginController* plugins = GetEngine().FindComponent<PluginController>(engine::IncludeInactive::Yes)) {
        plugins->Setup();
    } else {
        Debug::LogWarning("SuperManager: no analytics component in the scene", this);
    }
    // Started, not awaited: InitializeData finishes while the texts are still loading, so its end
    // does not mean the loading screen is ready.
    StartRoutine(OnCompleteStreamingDataLoad());
}

engine::Routine SuperManager::ReadGlossary() {
    std::shared_ptr<engine::DataRequest> request = GetEngine().Data().Get(TableLoad::DATA_PATH() + std::string(GlossaryFile));
    auto read = [request] { return request->IsDone(); };
    co_await engine::WaitUntil{read};
    if (!request->Error().empty()) {
        Debug::Log(engine::Str("No glossary: lines break by the dictionary alone (", request->Error(), ")"));
        glossary_.clear();
        co_return;
    }
    const std::vector<std::uint8_t> bytes = request->TakeBytes();
    // The bytes carry no terminator, so the length is passed along; an empty file gives an empty
    // string.
    glossary_.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Runs at start-up and again after each language change, so its steps have to bear repeating.
engine::Routine SuperManager::OnCompleteStreamingDataLoad() {
    const Language language = KnownLanguageOrEnglish(UserData::LanguageSetting());
    LanguageManager::Instance = LanguageManager::Create(language);
    engine::Ref<TableLoad> loader = &LoaderOn(GetGameObject());
    loader->DoTableLoad(TextTableName(language));
    auto idle = [loader] { return !loader || loader->isWorkingDone(); };
    co_await engine::WaitUntil{idle};
    Debug::Log("Complete Load Multilingual Data");

    // The language's faces may still have to arrive (a page fetches them on first use).
    const std::string locale{GetLanguageInfo(language).Locale};
    // Captures by reference, which holds because locale lives in the coroutine's frame across the
    // wait.
    auto faces = [&locale] { return AppPlatform::Current().LanguageFilesReady(locale); };
    co_await engine::WaitUntil{faces};
    // The glossary's names and terms in this language, which its lines never break inside.
    engine::SetKeptWords(GetLanguageInfo(language).Locale, GlossaryKeptWords(glossary_, language));

    // The font is set before the banner, which applies it, and touch comes last, once the texts
    // and font are in place.
    GlobalFont = LanguageFont(language);
    PrepareNotificationBanner();
    if (AddSaveProblemNotice) AddSaveProblemNotice(GetGameObject());
    EnableLoadingScreen();
}

// The new language must already be stored, since the text load reads it from UserData. That load
// also enables the touch, so nothing here does.
engine::Routine SuperManager::OnLanguageSettingChanged() {
    co_await ReturnToLoadingScene();
    StartRoutine(OnCompleteStreamingDataLoad());
}

// No text load follows here, so the banner and the touch, which that load would otherwise handle,
// are done directly.
engine::Routine SuperManager::OnCloudSaveLoaded() {
    co_await ReturnToLoadingScene();
    PrepareNotificationBanner();
    EnableLoadingScreen();
}

// The scene swap and Setup happen between the two fades, while the screen is covered. A missing
// loading screen is logged and the fade in still runs, so the screen does not stay covered.
engine::Routine SuperManager::ReturnToLoadingScene() {
    co_await TransitionController.FadeOut(eTransitionType::GreyscaleAverage);
    engine::SceneLoad load = engine::SceneManager::Of(GetEngine()).LoadSceneAsync(0);
    auto loaded = [load] { return load.IsDone(); };
    co_await engine::WaitUntil{loaded};
    if (LoadingScreen* loading = ActiveLoadingScreen(GetEngine())) {
        loading->Setup();
    } else {
        Debug::LogError("SuperManager: scene 0 has no loading screen", this);
    }
    co_await TransitionController.FadeIn(eTransitionType::GreyscaleAverage);
}

void SuperManager::PrepareNotificationBanner() {
#ifdef QUORVEL_HAS_NOTIFICATION_CONTROLLER
    // The banner hangs under the root and so survives scene loads; later calls find the instance
    // and only refresh it.
    if (!NotificationController::Instance) {
        engine::GameObject* banner =
            engine::Instantiate(GetEngine(), "Prefabs/UIViewController/UICanvas_Notification", &GetGameObject());
        NotificationController* controller =
            banner ? banner->GetComponentInChildren<NotificationController>(engine::IncludeInactive::Yes) : nullptr;
        // The banner fills the root's own canvas, which lies over every scene's.
        if (engine::RectTransform* rect = banner ? engine::RectTransform::Of(*banner) : nullptr) {
            // Anchors at opposite corners with a zero size delta give the parent's own size: a
            // 1080 by 1920 canvas gives a 1080 by 1920 banner.
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
        }
        if (controller) {
            controller->Setup();
        } else {
            Debug::LogError("SuperManager: the notification template has no NotificationController", this);
        }
    } else {
        NotificationController::Instance->SetupUI();
    }
#endif
}

void SuperManager::EnableLoadingScreen() {
    if (LoadingScreen* loading = ActiveLoadingScreen(GetEngine())) {
        loading->EnableScreenInteraction();
    } else {
        Debug::LogWarning("SuperManager: no loading screen to enable", this);
    }
}

}  // namespace quorvel
