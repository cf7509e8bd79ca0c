#pragma once
// Who this device is to the cloud-save service: the device id its requests name (the
// platform's, unless a transfer code brought another device's), the random device
// secret that the service binds the cloud copy to (made on the first upload, sent in
// the request's Password field), and the save counter that lets the service refuse a
// replayed older save. Kept in "cloud-identity.json" in the configuration folder,
// beside the device id, readable by the player's account only, and replaced whole on
// every change (a kill leaves the old file or the new one).
//
// A transfer code carries the id and the secret to another device: 55 letters and
// digits of Crockford's Base32 in groups of five, with a check, so that a mistyped
// code is refused before anything is sent.

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

struct CloudIdentity {
    static constexpr const char* FileName = "cloud-identity.json";

    // The id requests name; empty: the platform's device id.
    std::string DeviceId;
    // 32 hexadecimal digits; empty until the first upload.
    std::string Secret;
    // The highest save counter this device knows of (its own saves and downloads).
    std::int64_t SaveCounter = 0;

    // The identity kept in the folder; a missing file gives an empty one. A damaged
    // file is reported and read as empty (its secret then cannot be used).
    static CloudIdentity Load(const std::string& configFolder);
    // The identity in use and the folder it is kept in; set by the executable.
    static CloudIdentity& Current();
    static std::string& Folder();

    // Writes the identity to the folder; false (reported) when it could not be kept.
    bool Keep(const std::string& configFolder) const;
    // The id to send: DeviceId, else the platform's.
    std::string EffectiveDeviceId() const;
    // Makes the secret when there is none and keeps it; false when it could not be
    // kept (no secret is then used: a save bound to a lost secret would be lost).
    bool EnsureSecret(const std::string& configFolder);

    // The transfer code of this identity; nothing without a secret or when the id is
    // not 32 hexadecimal digits.
    std::optional<std::string> TransferCode() const;
    // The id and secret a code carries; nothing when it is not a valid code. Case,
    // spaces and hyphens do not matter; O reads as 0 and I or L as 1.
    static std::optional<CloudIdentity> FromTransferCode(const std::string& code);
};

}  // namespace quorvel
