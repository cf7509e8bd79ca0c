#pragma once
// Copies the player's whole local progress to the cloud-save service and back. An
// upload packs the seven progress files into one document (UserGameData) and saves
// it; a download fetches it, writes the seven files in one commit (all or nothing:
// a failure or kill leaves the local progress as it was) and, once the player has
// read the result, restarts from the loading scene so that everything is read afresh.
// Each end reports to the player in a one-button popup over the lobby or the game
// scene; in any other scene there is no popup. One controller serves one exchange and
// is kept alive by its request until the answer has been handled.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Forward.h"
#include "game/cloud/ApiConfig.h"
#include "game/cloud/ApiRecords.h"

namespace quorvel {

class UISingleButtonMessage;
class UserGameDataContainer;

class CloudSaveController : public std::enable_shared_from_this<CloudSaveController> {
public:
    using OnComplete = std::function<void()>;
    // What a finished exchange showed: the popup's message and the result.
    struct Outcome {
        bool Upload = true;
        ResultCode Code = ResultCode::SUCCESS;
        std::string Message;
    };
    using OnOutcome = std::function<void(const Outcome&)>;

    // Popup texts.
    static constexpr std::int32_t SavedText = 87;
    static constexpr std::int32_t SaveFailedText = 88;
    static constexpr std::int32_t LoadedText = 90;
    static constexpr std::int32_t LoadFailedText = 91;
    static constexpr std::int32_t CodeText = 92;
    // What the player can do about a failure, by its kind.
    static constexpr std::int32_t CheckConnectionText = 80;
    static constexpr std::int32_t NothingInCloudText = 81;
    static constexpr std::int32_t CheckSettingsText = 82;
    static constexpr std::int32_t DeviceProblemText = 83;
    // The line that says what to do about a failed exchange.
    static std::int32_t AdviceText(ResultCode code);
    static constexpr std::int32_t OkText = 32;
    // The reason lines of the failures a player can act on.
    static constexpr std::int32_t InsecureText = 93;
    static constexpr std::int32_t OutdatedText = 94;
    static constexpr std::int32_t OtherDeviceText = 95;

    // A controller over the engine's scenes, with the service settings in use.
    static std::shared_ptr<CloudSaveController> Create(engine::Engine& engine, ApiConfig config = ApiConfig::Current());
    ~CloudSaveController();

    // Saves the local progress to the cloud; in the game scene with saving on, the
    // running game is written to the save files first. onSaveComplete runs when the
    // answer arrives, before the popup.
    void UploadUserGameData(OnComplete onSaveComplete);
    // Replaces the local progress by the cloud copy; onLoadComplete runs when the
    // answer arrives, before the popup.
    void DownloadUserGameData(OnComplete onLoadComplete);

    // Hears every finished exchange (autoplay and tests); empty for none.
    static inline OnOutcome Observer;

    // The popup's message for a result: on success the success text, otherwise the
    // failure text, a line break, for INSECURE_CONNECTION, OutdatedGameData and
    // InvalidAccount a line saying what to do, and the code text with the code's name.
    static std::string ResultMessage(bool upload, ResultCode code);

private:
    CloudSaveController(engine::Engine& engine, ApiConfig config);
    void OnSave(const ResponseData& responseData);
    void OnLoad(const ResponseData& responseData);
    // Writes the downloaded document; the failure to report, or SUCCESS.
    ResponseData ApplySaveData(const std::string& saveDataString);
    // The result popup over the active scene's canvas; nullptr outside the lobby and
    // the game scene.
    void ShowResult(bool upload, ResultCode code, bool restartAfter);
    // Keeps a save counter higher than the identity's.
    static void RememberSaveCounter(std::int64_t counter);

    engine::Engine& engine_;
    ApiConfig config_;
    std::unique_ptr<UserGameDataContainer> container_;
    OnComplete _onSaveComplete;
    OnComplete _onLoadComplete;
    // The counter the upload in flight sent.
    std::int64_t sentCounter_ = 0;
};

}  // namespace quorvel
