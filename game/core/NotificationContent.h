#pragma once
// What a notification banner shows for one queued notification: the picture, the text
// (looked up in the current language when it is built) and how long it stays.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/Image.h"

namespace quorvel {

struct NotificationContent {
    // False for a type no banner kind knows: the banner keeps what it showed before.
    bool Filled = false;
    std::shared_ptr<const engine::Sprite> Thumbnail;
    std::string Text;
    // Seconds from the start of the slide-in to the start of the slide-out.
    double DisplayTime = 3;
};

// The banner for param ([type] or [0, character id, change]). A reliability change
// shows the character's name and, on the next line, the stat label and the signed
// change in red (negative) or green; a death or an ending one of its row's texts but the
// last, chosen with random; an achievement its row's text. Missing records are logged
// and leave their part empty.
NotificationContent BuildNotificationContent(const std::vector<std::int32_t>& param, std::mt19937& random);

// The portrait of a character (Characters.Thumbnail through the SourceList table);
// nullptr (logged) when a record or the picture is missing.
std::shared_ptr<const engine::Sprite> CharacterThumbnail(std::int32_t characterId);

}  // namespace quorvel
