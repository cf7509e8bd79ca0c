#pragma once
// The choices of an autoplay run (Autoplay.h): how it answers and what it waits for.
// Header only, so that the command line can check them without the game's code.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvel {

// How choices are answered: always the first, always the second, at random from a
// seed (the same seed gives the same answers on every machine), or a given sequence of
// answers, one per choice met (the explorer prints such sequences).
struct AutoplayPolicy {
    enum class Kind { First, Second, Random, Listed };
    Kind Answers = Kind::First;
    std::uint64_t Seed = 0;
    // Listed: the answers in order, each 1 or 2.
    std::vector<int> Sequence;

    // "first", "second", "random:SEED" (SEED a decimal number) or "answers:1,2,2"
    // (answers 1 or 2 separated by commas; "answers:" answers nothing); nullopt
    // otherwise.
    static std::optional<AutoplayPolicy> Parse(std::string_view text) {
        AutoplayPolicy policy;
        if (text == "first") return policy;
        if (text == "second") {
            policy.Answers = Kind::Second;
            return policy;
        }
        constexpr std::string_view listed = "answers:";
        if (text.starts_with(listed)) return ParseSequence(text.substr(listed.size()));
        constexpr std::string_view prefix = "random:";
        if (!text.starts_with(prefix)) return std::nullopt;
        const std::string_view digits = text.substr(prefix.size());
        const char* end = digits.data() + digits.size();
        auto [at, error] = std::from_chars(digits.data(), end, policy.Seed);
        if (digits.empty() || error != std::errc() || at != end) return std::nullopt;
        policy.Answers = Kind::Random;
        return policy;
    }

private:
    static std::optional<AutoplayPolicy> ParseSequence(std::string_view list) {
        AutoplayPolicy policy;
        policy.Answers = Kind::Listed;
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            const std::string_view item = list.substr(0, comma);
            if (item != "1" && item != "2") return std::nullopt;
            policy.Sequence.push_back(item[0] - '0');
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
            if (list.empty()) return std::nullopt;  // a trailing comma
        }
        return policy;
    }
};

// What the run waits for. Stop: the story reached a node with nothing after it (or a
// fault stopped it) while no death, dream or ending screen is open.
enum class AutoplayEvent { Death, Dream, Ending, Stop };

inline std::string_view AutoplayEventName(AutoplayEvent event) {
    switch (event) {
        case AutoplayEvent::Death: return "death";
        case AutoplayEvent::Dream: return "dream";
        case AutoplayEvent::Ending: return "ending";
        case AutoplayEvent::Stop: return "stop";
    }
    return "?";
}

// "death", "dream", "ending" or "stop"; nullopt otherwise.
inline std::optional<AutoplayEvent> ParseAutoplayEvent(std::string_view text) {
    for (AutoplayEvent event : {AutoplayEvent::Death, AutoplayEvent::Dream, AutoplayEvent::Ending, AutoplayEvent::Stop}) {
        if (text == AutoplayEventName(event)) return event;
    }
    return std::nullopt;
}

}  // namespace quorvel
