#pragma once
// Tells the player what the save library could not do for them: progress that could
// not be saved, a damaged save replaced by its last good copy or lost, a saved value
// that could not be read, and saves of a newer version that this one leaves untouched.
// Each trouble is told once: a run of failed writes once until a write succeeds again,
// a damaged file or value once per file, the newer version once per run. Notices found before a popup can be shown (during the
// start-up) wait for the first frame that can show one.
//
// Listen() is called once at start-up; the component lives on the application root,
// whose canvas lies over every scene, and shows one popup at a time.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/storage/SaveNotice.h"

namespace quorvel {

class UISingleButtonMessage;

class SaveProblemNotice : public engine::Component {
public:
    // Text ids of the messages.
    static constexpr std::int32_t NotSavedText = 40;
    static constexpr std::int32_t RestoredText = 41;
    static constexpr std::int32_t LostText = 42;
    static constexpr std::int32_t NewerText = 43;
    static constexpr std::int32_t UnreadableText = 47;
    static constexpr std::int32_t ProgressResetText = 48;
    static constexpr std::int32_t OkText = 32;

    // Starts listening to the progress store, forgetting what was told before.
    static void Listen();
    // Takes a notice as the store's listener does.
    static void Hear(const engine::SaveNotice& notice);
    // Tells what became of a file, in place of any message about it still waiting (a
    // consequence the game drew says more than the damage that led to it).
    static void Tell(std::int32_t text, std::string_view file);
    // The text ids of the messages waiting to be shown, oldest first.
    static const std::vector<std::int32_t>& Pending();

    // Shows the oldest waiting message once texts exist and no message of its own is open.
    void Update() override;

private:
    engine::Ref<UISingleButtonMessage> open_;
};

}  // namespace quorvel
