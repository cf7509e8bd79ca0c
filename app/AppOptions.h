#pragma once
// The game executable's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/AutoplayPolicy.h"
#include "game/autoplay/AutoplayView.h"

namespace quorvel {

struct AppOptions {
    bool Help = false;
    bool Version = false;
    // No display and no audio; frames run on the virtual clock as fast as possible.
    bool Headless = false;
    // Development log output on standard error.
    bool Log = false;
    // Headless: print a line with the monotonic clock's time once the first frame is
    // drawn and one once the lobby is set up and drawn, then quit (--report-startup;
    // with --dev-show lobby, the lobby opens).
    bool ReportStartup = false;
    std::string DataDir;
    std::string SaveDir;
    std::string ConfigDir;
    std::string StateDir;
    // The device language the first start sees; otherwise the environment's locale.
    std::string Lang;
    // Render frame Frames (counted from 1) to the PNG file Screenshot, then quit; 0: run on.
    long long Frames = 0;
    std::string Screenshot;
    // Development: "banner" or "popup" shows a notification banner or a two-button
    // popup once the start-up has made the banner; "death", "dream" or "credits" opens
    // that story screen (the ending tapped through to its credits); "chat" resumes the
    // opening in the game scene, "prologue" starts it with its prologue; "timeline",
    // "checkpoints", "checkpoint-popup" and "chat-log" open those views in chapter 1;
    // empty: nothing.
    std::string DevShow;
    // Plays the game through its interface, answering by this policy (--autoplay);
    // nothing: the player plays.
    std::optional<AutoplayPolicy> Autoplay;
    // The event the autoplay run waits for (--until); nothing: the ending or the stop.
    std::optional<AutoplayEvent> Until;
    // With --autoplay and --until: once the event is reached, restart from this
    // checkpoint through the timeline (--restart-checkpoint ID), or read this route's
    // chat log from the timeline (--read-log ROUTE). Neither when nothing.
    std::optional<std::int32_t> RestartCheckpoint;
    std::optional<std::int32_t> ReadLog;
    // With --autoplay and --until: once the event is reached, open this view and print
    // what it shows (--open VIEW); nothing: no view.
    std::optional<AutoplayView> Open;
    // Live preview for writers (--watch): the tables are built from the content
    // sources, rebuilt when a file under Content or Assets changes and put in place
    // while the game runs. Empty folders: the source tree's content/ and the
    // resources folder.
    bool Watch = false;
    std::string Content;
    std::string Assets;
    // With --autoplay: "upload" or "download" through the settings' cloud buttons once
    // the --until event is reached, or at once in the lobby or game scene (--cloud).
    std::string Cloud;
};

// Parses the arguments after the program name; an error text on a usage error.
struct ParseResult {
    AppOptions Options;
    std::string Error;
};
ParseResult ParseAppOptions(const std::vector<std::string>& arguments);

// The --help text.
std::string AppUsage();

// The content sources --watch follows without --content: this build's source tree's.
std::string DefaultContentFolder();

}  // namespace quorvel
