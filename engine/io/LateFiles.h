#pragma once
// Resource files that arrive after start-up. A build whose resources folder holds every
// file (the desktop) installs nothing here, and every resource reads as it always has.
// The page starts with part of its resources only: the others are listed here with what
// must be known of each before it arrives (a picture's size, a sound's length), and one
// is fetched through a DataSource when it is first wanted, or in the background once the
// game lets it (Prefetch). What arrives is written into the resources folder, so every
// reader finds the file there from then on. A fetch that fails is logged and asked for
// again later: after RetrySeconds, doubling each time up to MaxRetrySeconds.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/DataSource.h"

namespace engine {

struct LateFile {
    enum class State { Listed, Fetching, Present, Failed };

    // The file under the resources folder, with its extension ("Sounds/bgm_01.ogg").
    std::string File;
    std::uint64_t Size = 0;
    // A picture's size in pixels.
    int Width = 0;
    int Height = 0;
    // A sound's length in seconds, samples a second and channels.
    double Length = 0;
    int Frequency = 0;
    int Channels = 0;

    State Now = State::Listed;
    // How many times a fetch of it failed in a row, and when it is asked for again.
    int Failures = 0;
    double RetryAt = 0;

    bool IsPresent() const { return Now == State::Present; }
};

class LateFiles {
public:
    static constexpr double RetrySeconds = 5;
    static constexpr double MaxRetrySeconds = 60;

    // Lists the files still to come and the source that fetches them (its locations are
    // the files' paths under the resources folder). Replaces what was installed.
    static void Install(std::vector<LateFile> files, std::shared_ptr<DataSource> source);
    // Forgets the list: every resource is read from the folder as it is.
    static void Uninstall();
    // The list from JSON text: { "Sounds/bgm_01.ogg": { "size": N, "length": S,
    // "frequency": F, "channels": C }, "History/a.png": { "size": N, "width": W,
    // "height": H }, ... }. Entries that are not objects, name paths that climb out of the
    // folder, or give a field that is no number within reason are left out (logged).
    static std::vector<LateFile> ParseList(std::string_view json);

    // The listed file that a resource path names with one of the extensions (tried in
    // order), while it has not arrived; nullptr when none is listed, or it has arrived
    // (the folder holds it then). Asks for it at once unless it is on its way.
    static std::shared_ptr<const LateFile> Want(std::string_view path, std::initializer_list<std::string_view> extensions);
    // Fetches the listed files that nothing asked for yet, one at a time in the order of
    // the list, while the game lets it (on: once it is interactive and the player reads).
    static void Prefetch(bool on);
    // Once a frame, now being a steady clock in seconds: writes the files that arrived
    // into the resources folder, logs the fetches that failed and asks again for those
    // whose wait is over, and starts the next background fetch.
    static void Poll(double now);
    // True when no listed file is still to be fetched or on its way (each arrived or
    // failed at its last try).
    static bool Settled();
    // Whether the page has a list at all.
    static bool Installed();
};

}  // namespace engine
