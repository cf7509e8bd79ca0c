/*
 * Decides when the review request is due and builds its popup. The three buttons share one
 * wrapper, which records the answer before opening a store or mail address, runs the caller's
 * follow-up and then destroys the popup. Both addresses are built from the device data at the
 * moment of the press, with the mail text passing through the escaper.
 */
#include "game/scenes/ReviewRequest.h"

#include <memory>

#include "engine/core/Engine.h"
#include "game/core/StoryScreenCommon.h"
#include "game/state/UserData.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UIThreeButtonMessage.h"

namespace quorvel {

bool ReviewRequestDue(std::int32_t date) { return (date == 2 || date == 5) && !UserData::Review(); }

std::string UrlEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // The cast keeps bytes above 0x7F positive; as a signed char they would give a negative
        // index into kHex.
        auto c = static_cast<unsigned char>(ch);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes %20 and a line break, 0x0A, becomes %0A.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string StorePageAddress(const DeviceInformation& device) {
    return std::string(ReviewSettings::StorePage) + device.AppIdentifier;
}

std::string SupportMailAddress(const DeviceInformation& device) {
    std::string body = "[Quorvel]\nWrite Content below.\n\n\n\n______________________\nDevice Model : " + device.Model +
                       "\nDevice OS : " + device.OperatingSystem + "\nVersion : " + device.AppVersion +
                       "\nBundle ID : " + device.AppIdentifier + "\n______________________";
    return std::string("mailto:") + ReviewSettings::SupportAddress + "?subject=" + UrlEscape("Send Email") +
           "&body=" + UrlEscape(body);
}

UIThreeButtonMessage* OpenReviewRequest(engine::Engine& engine, engine::GameObject* parent,
                                        std::function<void()> afterAnswer) {
    // Filled once the popup exists; a button pressed twice in one frame answers once.
    auto popup = std::make_shared<engine::Ref<UIThreeButtonMessage>>();
    auto answer = [popup, afterAnswer](std::function<void()> step) {
        return [popup, afterAnswer, step] {
            if (!*popup) return;
            // Set before the step runs, so the answer counts even if opening the address comes to
            // nothing.
            UserData::Review(true);
            if (step) step();
            if (afterAnswer) afterAnswer();
            // Checked again because the step or afterAnswer may already have destroyed the popup.
            if (*popup) (*popup)->GetEngine().Destroy((*popup)->GetGameObject());
        };
    };
    const AppPlatform& platform = AppPlatform::Current();
    PopupAction write = answer([&platform] { platform.OpenURL(StorePageAddress(platform.Device)); });
    PopupAction mail = answer([&platform] { platform.OpenURL(SupportMailAddress(platform.Device)); });
    PopupAction later = answer({});
    UIThreeButtonMessage* made = OpenPopup<UIThreeButtonMessage>(
        engine, parent,
        {ScreenText(kReviewMessageText), ScreenText(kReviewWriteText), write, ScreenText(kReviewFeedbackText), mail,
         ScreenText(kReviewLaterText), later});
    *popup = made;
    return made;
}

}  // namespace quorvel
