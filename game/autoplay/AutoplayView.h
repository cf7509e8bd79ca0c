#pragma once
// The view an autoplay run opens once its awaited event is reached (--open VIEW).
// Header only, so that the command line can check it without the game's code.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

struct AutoplayView {
    // History, Achievements and Lobby are the lobby's; Followers and Profile the game
    // scene's.
    enum class Kind { History, Achievements, Followers, Profile, Lobby };
    Kind View = Kind::Lobby;
    // Profile: the character's id.
    std::int32_t Character = 0;

    // Whether the view lies in the lobby (else in the game scene).
    bool InLobby() const { return View == Kind::History || View == Kind::Achievements || View == Kind::Lobby; }

    // "history", "achievements", "followers", "lobby" or "profile:ID" (ID a character
    // id above 0); nullopt otherwise.
    static std::optional<AutoplayView> Parse(std::string_view text) {
        AutoplayView view;
        if (text == "history") view.View = Kind::History;
        else if (text == "achievements") view.View = Kind::Achievements;
        else if (text == "followers") view.View = Kind::Followers;
        else if (text == "lobby") view.View = Kind::Lobby;
        else {
            constexpr std::string_view prefix = "profile:";
            if (!text.starts_with(prefix)) return std::nullopt;
            const std::string_view digits = text.substr(prefix.size());
            const char* end = digits.data() + digits.size();
            auto [at, error] = std::from_chars(digits.data(), end, view.Character);
            if (digits.empty() || error != std::errc() || at != end || view.Character <= 0) return std::nullopt;
            view.View = Kind::Profile;
        }
        return view;
    }
};

}  // namespace quorvel
