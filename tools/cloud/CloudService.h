#pragma once
// What the service answers, apart from HTTP: the two endpoints' request bodies in,
// answer records out. A request must name this game (GameServiceId), the key id in
// use (KeyID) and carry the game service id encrypted under the key password (Key);
// players are told apart by AppUUID, or by their account when Email is set (the first
// save of an e-mail creates the account with its password; later requests must give
// the same password).
//
//   body not a request record (not JSON, missing or mistyped fields)  RequestInvalid
//   another game's id                                                   InvalidGameServiceID
//   another key id                                                      InvalidGameServiceAuthID
//   a Key that does not decrypt to the game's id                        InvalidGameServiceAuth
//   an account's password that does not match, or an unknown account    InvalidAccount
//   a device id bound to a secret, without that secret                 InvalidAccount
//   a save whose SaveCounter is lower than the stored one (or the same,
//   with another text)                                                   OutdatedGameData
//   a save without game data, or a load with nothing stored            EmptyGameData
//   the database failing                                                SERVER_ERROR
//
// A device player's save is bound to the secret its game sends in Password: the first
// save that carries one stores its Argon2id hash with the save (an old save without
// one is bound then too), and from then on loads and saves of that device id must
// carry it. A game that sends no secret is served as before while its id is unbound.
// A save may carry SaveCounter; one lower than the highest stored, or the same with
// another text, is refused, so a replayed older request cannot roll a newer save back
// and two devices cannot both write the same step. Answers of loads and saves
// name the stored counter in SaveCounter when there is one.
//
// Nothing of a request's game data, key or password is ever logged.

#include <cstdint>
#include <string>

#include "game/cloud/Encryption.h"
#include "game/cloud/ResultCode.h"
#include "tools/cloud/DeviceSecretHash.h"
#include "tools/cloud/GameDataStore.h"

namespace quorvel::cloud {

struct ServiceSecrets {
    std::string GameServiceId;
    // The key password (ENCRYPTION_KEY unwrapped under PASSWORD).
    std::string KeyPassword;
    std::int32_t KeyId = 4;
};

// One request's outcome: the answer's body and what the log may say about it.
struct ServiceAnswer {
    ResultCode Code = ResultCode::SUCCESS;
    std::string Body;
    // A failure's cause for the log (never request data).
    std::string LogNote;
};

class CloudService {
public:
    CloudService(ServiceSecrets secrets, GameDataStore& store, DeviceSecretHash& secretHash);

    ServiceAnswer Save(const std::string& body);
    ServiceAnswer Load(const std::string& body);
    // The answer record with a code and description, for refusals made outside (overflow).
    static std::string AnswerBody(ResultCode code, const std::string& description, const std::string& gameData = {},
                                  std::optional<std::int64_t> saveCounter = std::nullopt);

private:
    struct Checked;
    Checked Check(const std::string& body, bool save);
    // Whether the request may read or replace the stored save: the save is bound to no
    // secret, or to the request's.
    bool MayUse(const Checked& checked, const PlayerRecord& stored);

    ServiceSecrets secrets_;
    Encryption encryption_;
    Encryption::Key key_;
    GameDataStore& store_;
    DeviceSecretHash& secretHash_;
};

// Unwraps the key password from the game's EncryptionKey and Password settings;
// nothing when it does not unwrap.
std::optional<std::string> UnwrapKeyPassword(const std::string& encryptionKey, const std::string& password);

}  // namespace quorvel::cloud
