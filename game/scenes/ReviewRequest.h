#pragma once
// The request to review the game, shown after the dreams into days 2 and 5 until the
// player has answered it once: a three-button popup (write a review, send feedback,
// not now). The store page and the support address are build settings; override them
// with -DQUORVEL_REVIEW_STORE_PAGE="..." and -DQUORVEL_SUPPORT_EMAIL="...".

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/core/AppPlatform.h"

#ifndef QUORVEL_REVIEW_STORE_PAGE
#define QUORVEL_REVIEW_STORE_PAGE "https://store.quorvel.example/app?id="
#endif
#ifndef QUORVEL_SUPPORT_EMAIL
#define QUORVEL_SUPPORT_EMAIL "support@quorvel.example"
#endif

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace quorvel {

class UIThreeButtonMessage;

struct ReviewSettings {
    // The store page of the game is this address followed by the app's identifier.
    static constexpr const char* StorePage = QUORVEL_REVIEW_STORE_PAGE;
    // Where the feedback e-mail goes.
    static constexpr const char* SupportAddress = QUORVEL_SUPPORT_EMAIL;
};

// Text ids of the request's message and buttons.
inline constexpr std::int32_t kReviewMessageText = 23;
inline constexpr std::int32_t kReviewWriteText = 24;
inline constexpr std::int32_t kReviewFeedbackText = 27;
inline constexpr std::int32_t kReviewLaterText = 25;

// True on days 2 and 5 while the review flag is false.
bool ReviewRequestDue(std::int32_t date);
// Standard percent-encoding: unreserved characters (A–Z a–z 0–9 - _ . ~) stay, every
// other byte becomes %XX.
std::string UrlEscape(std::string_view text);
// The store page of the game for the device's app identifier.
std::string StorePageAddress(const DeviceInformation& device);
// "mailto:" + address + "?subject=" + escaped "Send Email" + "&body=" + escaped body
// describing the device and the build.
std::string SupportMailAddress(const DeviceInformation& device);

// Opens the request under parent. Every button sets the review flag, then opens the
// store page (button 1) or the support e-mail (button 2) through AppPlatform, or
// nothing (button 3), then runs afterAnswer and destroys the popup. nullptr when
// nothing could be made (no parent, missing template; logged).
UIThreeButtonMessage* OpenReviewRequest(engine::Engine& engine, engine::GameObject* parent,
                                        std::function<void()> afterAnswer);

}  // namespace quorvel
