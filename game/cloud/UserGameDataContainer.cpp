/*
 * Turns a save or load into one JSON POST and its outcome into a single ResponseData for the
 * callback. Save and Load build the whole body first, through FillRequest and RequestKey, then
 * Send records the request in _pending and posts it. The completion holds only a weak pointer to
 * that record, so dropping _pending is enough to silence a late answer. Account and identity are
 * read while the body is built, so set them before the call.
 */
#include "game/cloud/UserGameDataContainer.h"

#include "engine/core/Debug.h"

namespace quorvel {

struct UserGameDataContainer::Pending {
    OnResponse Callback;
    bool Delivered = false;

    void Deliver(const ResponseData& answer) {
        if (Delivered) return;
        // The flag is set and the callback moved to a local before the call, so a callback that
        // starts another request or destroys the client cannot be run twice or freed while
        // running.
        Delivered = true;
        OnResponse callback = std::move(Callback);
        if (callback) callback(answer);
    }
};

UserGameDataContainer::UserGameDataContainer(ApiConfig config, HttpClient& http, engine::Engine* engine)
    : _config(std::move(config)), _http(http), _engine(engine), _identity(CloudIdentity::Current()) {
    _saveUrl = _config.URL + "/" + std::string(ApiConfig::VERSION) + "/userGameData/save/";
    _loadUrl = _config.URL + "/" + std::string(ApiConfig::VERSION) + "/userGameData/load/";
}

UserGameDataContainer::~UserGameDataContainer() {
    if (_pending) {
        auto pending = std::move(_pending);
        pending->Deliver(ResponseData::CreateErrorData(ResultCode::INTERNAL_ERROR, "INTERNAL_ERROR"));
    }
}

void UserGameDataContainer::SetAccount(std::string myEmail, std::string myPassword) {
    _email = std::move(myEmail);
    _password = std::move(myPassword);
}

std::optional<std::string> UserGameDataContainer::RequestKey() const {
    auto keyPassword =
        _encryption.DoDecryptString(_config.ENCRYPTION_KEY, _encryption.DoConvertPasswordToKey(_config.PASSWORD));
    if (!keyPassword) return std::nullopt;
    return _encryption.DoEncryptString(_config.GAME_SERVICE_ID, _encryption.DoConvertPasswordToKey(*keyPassword));
}

bool UserGameDataContainer::FillRequest(RequestLoadData& request) const {
    auto key = RequestKey();
    if (!key) return false;
    request.GameServiceId = _config.GAME_SERVICE_ID;
    request.AppUUID = _identity.EffectiveDeviceId();
    request.Email = _email;
    // Without an account the device's secret goes out as the password; an empty email therefore
    // ignores _password even when one was given.
    request.Password = _email.empty() ? _identity.Secret : _password;
    request.Key = *key;
    request.KeyID = ApiConfig::ENCRYPTION_KEY_ID;
    request.Device = DeviceInfo::Current();
    return true;
}

std::optional<std::string> UserGameDataContainer::SaveBody(const std::string& myGameData) const {
    RequestSaveData request;
    if (!FillRequest(request)) return std::nullopt;
    request.GameData = myGameData;
    // Building a body does not advance the counter: with SaveCounter 4, each save sends 5 until
    // SetIdentity brings another value.
    request.SaveCounter = NextSaveCounter();
    return request.ToJson();
}

std::optional<std::string> UserGameDataContainer::LoadBody() const {
    RequestLoadData request;
    if (!FillRequest(request)) return std::nullopt;
    return request.ToJson();
}

void UserGameDataContainer::Save(std::string myGameData, OnResponse myOnCallBackSave) {
    auto body = SaveBody(myGameData);
    if (!body) {
        // A build or cloud.json whose key does not unwrap: nothing is sent.
        engine::Debug::LogError("Cloud save: the encryption key does not unwrap under the password; check the cloud settings");
        // No request will take over the held owner, so it is let go here; one that owns this
        // client would otherwise keep both alive.
        _owner.reset();
        if (myOnCallBackSave) {
            myOnCallBackSave(ResponseData::CreateErrorData(ResultCode::INTERNAL_ERROR, "the cloud settings are not usable"));
        }
        return;
    }
    Send(_saveUrl, std::move(*body), std::move(myOnCallBackSave));
}

void UserGameDataContainer::Load(OnResponse myOnCallBackLoad) {
    auto body = LoadBody();
    if (!body) {
        engine::Debug::LogError("Cloud save: the encryption key does not unwrap under the password; check the cloud settings");
        _owner.reset();
        if (myOnCallBackLoad) {
            myOnCallBackLoad(ResponseData::CreateErrorData(ResultCode::INTERNAL_ERROR, "the cloud settings are not usable"));
        }
        return;
    }
    Send(_loadUrl, std::move(*body), std::move(myOnCallBackLoad));
}

void UserGameDataContainer::Send(const std::string& url, std::string body, OnResponse callback) {
    if (_pending) {
        // One request at a time: the earlier one is answered as lost.
        auto earlier = std::move(_pending);
        // The HTTP transfer itself is not cancelled. When it ends, its weak pointer no longer
        // finds this record and the late answer is dropped.
        earlier->Deliver(ResponseData::CreateErrorData(ResultCode::INTERNAL_ERROR, "INTERNAL_ERROR"));
    }
    if (!_config.AllowsUrl()) {
        // The URL itself is a setting and stays out of the log.
        engine::Debug::LogError(
            "Cloud save: the service's address is plain HTTP to another machine (or not HTTP at all); nothing was sent. "
            "Use https, or set \"AllowInsecureHttp\": true in cloud.json");
        _owner.reset();
        if (callback) callback(ResponseData::CreateErrorData(ResultCode::INSECURE_CONNECTION, "INSECURE_CONNECTION"));
        return;
    }
    auto pending = std::make_shared<Pending>();
    pending->Callback = std::move(callback);
    _pending = pending;
    HttpRequest request;
    request.Url = url;
    request.Body = std::move(body);
    request.Headers = {"Content-Type: application/json", "Expect:"};
    request.ConnectTimeoutMs = _config.ConnectTimeoutMs;
    request.TimeoutMs = _config.TimeoutMs;
    request.CaFile = _config.CaFile;
    std::weak_ptr<Pending> weak = pending;
    // Moving _owner in ties the owner's life to the request and leaves _owner empty for the next
    // one. The raw this is used only after weak locks, which fails once the client is destroyed.
    _http.Post(_engine, std::move(request), [this, weak, owner = std::move(_owner)](HttpAnswer answer) {
        auto alive = weak.lock();
        if (!alive) return;  // the client is gone and answered INTERNAL_ERROR already
        // Cleared before delivery, so inside the callback Busy() is false and a new request can
        // start. No member is touched after Deliver, because the callback may destroy the client.
        if (_pending == alive) _pending.reset();
        alive->Deliver(Interpret(answer));
    });
}

ResponseData UserGameDataContainer::Interpret(const HttpAnswer& answer) {
    if (!answer.Answered) return ResponseData::CreateErrorData(ResultCode::NETWORK_ERROR, answer.Error);
    const std::string status = "HTTP " + std::to_string(answer.Status);
    // The order of the checks decides the code: 404 stops here, 204 or 300 falls to the next line,
    // and only a 200 has its body parsed.
    if (answer.Status >= 400) return ResponseData::CreateErrorData(ResultCode::HTTP_ERROR, status);
    if (answer.Status != RESPONSE_RESULT_OK) return ResponseData::CreateErrorData(ResultCode::RESPONSE_ERROR, status);
    if (auto parsed = ResponseData::FromJson(answer.Body)) return *parsed;
    return ResponseData::CreateErrorData(ResultCode::RESPONSE_ERROR, "the service's answer is not an answer record");
}

}  // namespace quorvel
