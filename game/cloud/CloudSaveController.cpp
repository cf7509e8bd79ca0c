/*
 * Runs one cloud upload or download, from the request to the popup that reports it. An upload
 * packs the local store and sends it; a download fetches a document and restores it into that
 * store. The answers arrive in OnSave and OnLoad, which first call the caller's completion
 * function, on success raise the save counter in CloudIdentity::Current(), and end in ShowResult.
 * The controller owns the container that carries the request and hands it a shared pointer to
 * itself, so it has to be made through Create. After a successful download a running game is held,
 * and closing the popup starts the restart.
 */
#include "game/cloud/CloudSaveController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/cloud/CloudIdentity.h"
#include "game/cloud/HttpClient.h"
#include "game/cloud/UserGameData.h"
#include "game/cloud/UserGameDataContainer.h"
#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/ProgressViewScenes.h"
#include "game/core/StoryScreenCommon.h"
#include "game/state/GameData.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UISingleButtonMessage.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::Str;

// Without a language manager the id itself is shown, such as "#87".
std::string Text(std::int32_t id) {
    return LanguageManager::Instance ? LanguageManager::Instance->GetContent(id) : Str("#", id);
}

}  // namespace

// The private constructor rules out make_shared, and shared ownership is required because both
// exchanges call shared_from_this.
std::shared_ptr<CloudSaveController> CloudSaveController::Create(engine::Engine& engine, ApiConfig config) {
    return std::shared_ptr<CloudSaveController>(new CloudSaveController(engine, std::move(config)));
}

CloudSaveController::CloudSaveController(engine::Engine& engine, ApiConfig config)
    : engine_(engine), config_(std::move(config)) {}

CloudSaveController::~CloudSaveController() {
    // Gone with its request (the application ends): nothing is left to answer to.
    if (container_) container_->Abandon();
}

// Sorts the codes by what the player can do about them. SUCCESS would fall to the default as well,
// so ResultMessage deals with it before asking.
std::int32_t CloudSaveController::AdviceText(ResultCode code) {
    switch (code) {
        case ResultCode::INSECURE_CONNECTION: return InsecureText;
        case ResultCode::OutdatedGameData: return OutdatedText;
        case ResultCode::InvalidAccount: return OtherDeviceText;
        case ResultCode::EmptyGameData: return NothingInCloudText;
        case ResultCode::InvalidGameServiceID:
        case ResultCode::InvalidGameServiceAuthID:
        case ResultCode::InvalidGameServiceAuth:
        case ResultCode::RequestInvalid: return CheckSettingsText;
        case ResultCode::INTERNAL_ERROR: return DeviceProblemText;
        // No answer, or not the service's answer: the connection or the address is wrong.
        default: return CheckConnectionText;
    }
}

std::string CloudSaveController::ResultMessage(bool upload, ResultCode code) {
    if (code == ResultCode::SUCCESS) return Text(upload ? SavedText : LoadedText);
    std::string line = Text(CodeText);
    // Only the first {0} is filled in; a translation without it is shown as it stands, without the
    // code's name.
    if (auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, ResultCodeText(code));
    return Str(Text(upload ? SaveFailedText : LoadFailedText), "\n", Text(AdviceText(code)), "\n", line);
}

// The counter only rises: with 7 known, 5 or 7 changes nothing and 9 is taken over, so a repeated
// answer cannot lower it.
void CloudSaveController::RememberSaveCounter(std::int64_t counter) {
    CloudIdentity& identity = CloudIdentity::Current();
    if (counter <= identity.SaveCounter) return;
    CloudIdentity kept = identity;
    kept.SaveCounter = counter;
    // A counter that could not be kept is still used for this run.
    kept.Keep(CloudIdentity::Folder());
    identity = kept;
}

void CloudSaveController::UploadUserGameData(OnComplete onSaveComplete) {
    _onSaveComplete = std::move(onSaveComplete);
    if (engine::SceneManager::Of(engine_).ActiveSceneIndex() == kStoryGameScene) {
        GameSceneRoot* scene = GameSceneRoot::Instance.Get();
        // The running game first reaches the save files the upload reads.
        if (scene && scene->SavesGameData()) scene->SaveRunningGame();
    }
    // Has to follow SaveRunningGame, or the pack would miss progress that only the running scene
    // holds.
    UserGameData::Packed packed = UserGameData::FromStore(GameData::Store());
    if (!packed.Data) {
        // Better no upload than a cloud copy with less than the device has.
        Debug::LogError(Str("Cloud save: ", packed.Problem));
        // Takes the same way as a real answer, so the completion function and the popup come
        // before this method returns, and no container is made.
        OnSave(ResponseData::CreateErrorData(ResultCode::INTERNAL_ERROR, packed.Problem));
        return;
    }
    // The first upload makes the secret the cloud copy is bound to.
    if (!CloudIdentity::Current().EnsureSecret(CloudIdentity::Folder())) {
        Debug::LogWarning("Cloud save: the device secret could not be kept; this upload goes without one");
    }
    container_ = std::make_unique<UserGameDataContainer>(config_, HttpClient::Of(engine_), &engine_);
    // The callback given to Save captures a bare this. The shared pointer handed over here keeps
    // the controller alive until the answer, even if the caller drops its own.
    container_->HoldUntilAnswered(shared_from_this());
    // Stored before Save because OnSave needs it to work out which counter to remember.
    sentCounter_ = container_->NextSaveCounter();
    container_->Save(packed.Data->ToJson(), [this](const ResponseData& answer) { OnSave(answer); });
}

void CloudSaveController::DownloadUserGameData(OnComplete onLoadComplete) {
    _onLoadComplete = std::move(onLoadComplete);
    // Nothing local changes yet; the store is written only in ApplySaveData, after an answer with
    // SUCCESS.
    container_ = std::make_unique<UserGameDataContainer>(config_, HttpClient::Of(engine_), &engine_);
    container_->HoldUntilAnswered(shared_from_this());
    container_->Load([this](const ResponseData& answer) { OnLoad(answer); });
}

// Parses the whole document before Restore touches the store, so a text that cannot be read
// changes nothing. The code chosen here decides the advice the player sees: RESPONSE_ERROR falls
// to the connection text, INTERNAL_ERROR gives the device problem text.
ResponseData CloudSaveController::ApplySaveData(const std::string& saveDataString) {
    UserGameData::Parsed parsed = UserGameData::FromJson(saveDataString);
    if (!parsed.Data) return ResponseData::CreateErrorData(ResultCode::RESPONSE_ERROR, parsed.Problem);
    engine::SaveStatus status = parsed.Data->Restore(GameData::Store());
    if (!status) {
        // Bytes the save library refuses are the cloud copy's fault; anything else is this device's.
        const ResultCode code =
            status.Code() == engine::SaveErrorCode::Malformed || status.Code() == engine::SaveErrorCode::Unsupported
                ? ResultCode::RESPONSE_ERROR
                : ResultCode::INTERNAL_ERROR;
        return ResponseData::CreateErrorData(code, Str("the cloud copy could not be written: ", status.Message()));
    }
    return ResponseData::CreateErrorData(ResultCode::SUCCESS, {});
}

void CloudSaveController::OnSave(const ResponseData& responseData) {
    if (_onSaveComplete) {
        // Moved into a local first, so that the running function does not sit in a member which it
        // could replace by starting another upload.
        OnComplete done = std::move(_onSaveComplete);
        done();
    }
    if (responseData.ResultCode != ResultCode::SUCCESS) {
        Debug::LogWarning(Str("Cloud save: the upload failed with ", ResultCodeText(responseData.ResultCode)));
    } else {
        // The higher counter wins: 6 sent and 9 answered keeps 9, while an answer without a
        // counter counts as 0 and keeps 6. A failed upload leaves the known counter alone.
        RememberSaveCounter(std::max(sentCounter_, responseData.SaveCounter.value_or(0)));
    }
    ShowResult(true, responseData.ResultCode, false);
}

void CloudSaveController::OnLoad(const ResponseData& responseData) {
    if (_onLoadComplete) {
        OnComplete done = std::move(_onLoadComplete);
        done();
    }
    ResultCode code = responseData.ResultCode;
    if (code == ResultCode::SUCCESS) {
        // From here the result of writing the copy replaces the service's answer. A download that
        // arrived but could not be stored is shown as a failure, leaves the counter as it was and
        // causes no restart.
        ResponseData applied = ApplySaveData(responseData.GameData);
        code = applied.ResultCode;
        if (code != ResultCode::SUCCESS) {
            Debug::LogError(Str("Cloud save: ", applied.Description));
        } else {
            // The next save continues from the copy's counter.
            if (responseData.SaveCounter) RememberSaveCounter(*responseData.SaveCounter);
            if (GameSceneRoot* scene = GameSceneRoot::Instance.Get()) {
                // The running game must not write its old progress over the download.
                scene->HoldForSceneChange();
            }
        }
    } else {
        Debug::LogWarning(Str("Cloud save: the download failed with ", ResultCodeText(code)));
    }
    ShowResult(false, code, code == ResultCode::SUCCESS);
}

void CloudSaveController::ShowResult(bool upload, ResultCode code, bool restartAfter) {
    const std::string message = ResultMessage(upload, code);
    // Told before the canvas is looked up, so it also hears results in scenes that get no popup.
    if (Observer) Observer(Outcome{upload, code, message});
    engine::GameObject* canvas = SceneCanvas(engine_);
    if (!canvas) {
        if (restartAfter) Debug::LogWarning("Cloud save: downloaded outside the lobby and the game scene; no restart");
        return;
    }
    const bool inGame = engine::SceneManager::Of(engine_).ActiveSceneIndex() == kStoryGameScene;
    // The OK action is needed to open the popup, but the close handler can only be made once the
    // popup exists. Both share this holder, which is filled afterwards; until then OK finds it
    // empty and does nothing.
    auto close = std::make_shared<OnESCAction>();
    PopupAction ok = [close] {
        if (*close) (*close)();
    };
    UISingleButtonMessage* popup = OpenPopup<UISingleButtonMessage>(engine_, canvas, {message, Text(OkText), ok});
    if (!popup) {
        Debug::LogError("Cloud save: the result popup could not be opened");
        return;
    }
    *close = MakePopupCloseHandler(*popup, [inGame, restartAfter] {
        // The handler captures two flags and no this, because the controller may be gone when the
        // player closes the popup. A restart returns early and so skips giving the focus back to
        // the game scene.
        if (restartAfter) {
            if (SuperManager* root = SuperManager::Instance.Get()) {
                root->StartRoutine(root->OnCloudSaveLoaded());
            } else {
                Debug::LogError("Cloud save: no application root to restart with");
            }
            return;
        }
        if (inGame) {
            // Looked up again at closing time rather than captured, since the scene may have gone
            // while the popup was open.
            if (GameSceneRoot* scene = GameSceneRoot::Instance.Get()) scene->OnComponentFocus(true);
        }
    });
}

}  // namespace quorvel
