/*
 * Turns a notification's list of integers into what a banner shows. The first integer picks the
 * type; its Notification row gives text ids, which the loaded language turns into words, while
 * pictures come through the Characters and SourceList tables. A missing row or language costs only
 * that text or picture: it is logged and the content is still marked Filled.
 */
#include "game/core/NotificationContent.h"

#include "engine/core/Debug.h"
#include "engine/scene/Assets.h"
#include "game/core/eNotificationType.h"
#include "game/localisation/LanguageManager.h"
#include "game/tables/Table.h"

namespace quorvel {

namespace {

constexpr double kShortDisplay = 3;
constexpr double kLongDisplay = 10;
// The character whose portrait announces a death or an ending.
constexpr std::int32_t kNarratorCharacter = 6;

std::string TextOf(std::int32_t id) {
    if (!LanguageManager::Instance) {
        engine::Debug::LogWarning(engine::Str("No language loaded for notification text ", id));
        return {};
    }
    return LanguageManager::Instance->GetContent(id);
}

const Notification* RowOf(eNotificationType type) {
    // The enum's numeric value is the row's id, so the enum and the table have to be changed
    // together.
    const Notification* row = Table::Notification.Find(static_cast<std::int32_t>(type));
    if (!row) engine::Debug::LogWarning(engine::Str("The Notification table has no row ", static_cast<int>(type)));
    return row;
}

std::string StatChangedText(std::int32_t characterId, std::int32_t change) {
    std::string name;
    if (const Characters* character = Table::Characters.Find(characterId)) {
        name = TextOf(character->Name);
    } else {
        engine::Debug::LogWarning(engine::Str("A reliability banner names no character ", characterId));
    }
    std::string label;
    if (const Notification* row = RowOf(eNotificationType::STATCHANGED); row && !row->Content.empty()) {
        label = TextOf(row->Content[0]);
    }
    // A negative number brings its own minus sign, while the other branch adds the plus: -2 ends
    // in "-2" in red, 3 in "+3" in green, and 0 counts as a gain, "+0".
    if (change < 0) return engine::Str(name, "\n<color=red>", label, " ", change, "</color>");
    return engine::Str(name, "\n<color=green>", label, " +", change, "</color>");
}

// One of the row's texts but the last (the only one when there is one).
std::string AlternativeText(eNotificationType type, std::mt19937& random) {
    const Notification* row = RowOf(type);
    if (!row) return {};
    const auto n = static_cast<int>(row->Content.size());
    if (n == 0) {
        engine::Debug::LogWarning(engine::Str("Notification row ", static_cast<int>(type), " lists no text"));
        return {};
    }
    int index = 0;
    // The distribution includes both ends, so n - 2 leaves out the last text: four texts give
    // index 0 to 2, two always give 0. A single text skips the draw, since 0 to -1 is not a valid
    // range.
    if (n > 1) index = std::uniform_int_distribution<int>(0, n - 2)(random);
    return TextOf(row->Content[static_cast<std::size_t>(index)]);
}

std::string FirstText(eNotificationType type) {
    const Notification* row = RowOf(type);
    if (!row || row->Content.empty()) return {};
    return TextOf(row->Content[0]);
}

}  // namespace

std::shared_ptr<const engine::Sprite> CharacterThumbnail(std::int32_t characterId) {
    const Characters* character = Table::Characters.Find(characterId);
    if (!character) {
        engine::Debug::LogWarning(engine::Str("No character ", characterId, " for a banner picture"));
        return nullptr;
    }
    // Thumbnail is an id in SourceList, not a path; the path to load is that row's Image.
    const SourceList* picture = Table::SourceList.Find(character->Thumbnail);
    if (!picture) {
        engine::Debug::LogWarning(engine::Str("The SourceList table has no picture ", character->Thumbnail));
        return nullptr;
    }
    return engine::LoadSprite(picture->Image);
}

NotificationContent BuildNotificationContent(const std::vector<std::int32_t>& param, std::mt19937& random) {
    NotificationContent content;
    if (param.empty()) {
        engine::Debug::LogWarning("An empty notification");
        return content;
    }
    switch (static_cast<eNotificationType>(param[0])) {
    case eNotificationType::STATCHANGED:
        // Needs three entries: type, character id and change. A shorter list returns before Filled
        // is set.
        if (param.size() < 3) {
            engine::Debug::LogWarning("A reliability notification without character and change");
            return content;
        }
        content.Thumbnail = CharacterThumbnail(param[1]);
        content.Text = StatChangedText(param[1], param[2]);
        content.Filled = true;
        return content;
    case eNotificationType::ONDEATH:
    case eNotificationType::ONEND:
        content.Thumbnail = CharacterThumbnail(kNarratorCharacter);
        // Both types share this branch, so param[0] is passed on to draw from the row of the one
        // that occurred.
        content.Text = AlternativeText(static_cast<eNotificationType>(param[0]), random);
        content.DisplayTime = kLongDisplay;
        content.Filled = true;
        return content;
    case eNotificationType::ACHIEVEMENTUNLOCKED:
        content.Thumbnail = engine::LoadSprite("Thumbnail/ico_archive");
        content.Text = FirstText(eNotificationType::ACHIEVEMENTUNLOCKED);
        content.Filled = true;
        return content;
    }
    // Reached by values without a case above, as the cast does not check the number; they get a
    // display time but no text, picture or Filled mark.
    content.DisplayTime = kShortDisplay;
    return content;
}

}  // namespace quorvel
