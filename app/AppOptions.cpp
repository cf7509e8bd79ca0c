/*
 * Turns the program's arguments into AppOptions in two stages. A loop first stores each switch or
 * value and returns at once on an argument it cannot take. Checks on the gathered options follow;
 * they do not stop at a failure but overwrite Error, so the last rule broken is the one reported.
 * Text that stands for a policy, event, id or view waits in local strings until those checks
 * convert it, and later checks rely on the converted values, so their order matters. The help text
 * and the default content folder are supplied here as well.
 */
#include "app/AppOptions.h"

#ifndef QUORVEL_SOURCE_CONTENT_DIR
// A relative fallback, so it is looked up from the working directory when the build defines no
// path. It must stay a string literal, because AppUsage joins it to its neighbours at compile
// time.
#define QUORVEL_SOURCE_CONTENT_DIR "content"
#endif
#ifndef QUORVEL_SOURCE_ASSETS_DIR
// Used by the help text alone. Without --assets, PrepareWatch in main.cpp takes the folder from
// engine::Resources::Folder().
#define QUORVEL_SOURCE_ASSETS_DIR "assets"
#endif

#include <charconv>
#include <string_view>

#include "game/showcases/ShowcaseNames.h"

namespace quorvel {

ParseResult ParseAppOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    // Refers into result, so an early return also hands back the options read up to that point.
    AppOptions& o = result.Options;
    // These five hold raw text, since their options have types of their own. An empty string means
    // that the flag was not given, which is how the checks after the loop decide whether to look
    // at it.
    std::string autoplay;
    std::string until;
    std::string restart;
    std::string readLog;
    std::string open;
    // Ties a flag to the string that receives its value.
    struct Valued {
        std::string_view Flag;
        std::string* Target;
    };
    // The pointers lead into result and the locals above, so the table must not outlive this call.
    // A new option with a text value needs one row here, any check below, and an entry in
    // AppUsage. A flag given twice keeps its last value, because each match overwrites the target.
    const Valued valued[] = {{"--data-dir", &o.DataDir}, {"--save-dir", &o.SaveDir}, {"--config-dir", &o.ConfigDir},
                             {"--state-dir", &o.StateDir}, {"--lang", &o.Lang}, {"--screenshot", &o.Screenshot},
                             {"--dev-show", &o.DevShow}, {"--autoplay", &autoplay}, {"--until", &until},
                             {"--restart-checkpoint", &restart}, {"--read-log", &readLog}, {"--open", &open},
                             {"--content", &o.Content}, {"--assets", &o.Assets}, {"--cloud", &o.Cloud}};
    // Kept as text beside o.Frames so that the error message can quote what was typed.
    std::string frames;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view arg = arguments[i];
        // Switches are compared whole, so "--headless=1" matches none of them and ends as an
        // unknown option.
        if (arg == "--help" || arg == "-h") {
            o.Help = true;
            continue;
        }
        if (arg == "--version") {
            o.Version = true;
            continue;
        }
        if (arg == "--headless") {
            o.Headless = true;
            continue;
        }
        if (arg == "--log") {
            o.Log = true;
            continue;
        }
        if (arg == "--report-startup") {
            o.ReportStartup = true;
            continue;
        }
        if (arg == "--watch") {
            o.Watch = true;
            continue;
        }
        bool matched = false;
        // Handled apart from the table because its target is a number, not a string.
        if (arg == "--frames" || arg.starts_with("--frames=")) {
            if (arg == "--frames") {
                if (i + 1 >= arguments.size()) {
                    result.Error = "--frames needs a value";
                    return result;
                }
                // Stepping i here consumes the value; otherwise the next turn of the loop would
                // read it as an option.
                frames = arguments[++i];
            } else {
                // 9 is the length of "--frames=", so "--frames=120" leaves "120".
                frames = std::string(arg.substr(9));
            }
            const char* end = frames.data() + frames.size();
            auto [at, error] = std::from_chars(frames.data(), end, o.Frames);
            // from_chars stops at the first character that is not part of the number, so "12x"
            // parses as 12 with at short of end and is refused. Empty text and a number too large
            // for long long set error. 0 is refused too, because the checks below read 0 as "no
            // --frames".
            if (error != std::errc() || at != end || o.Frames < 1) {
                result.Error = "--frames needs a whole number of at least 1, not \"" + frames + "\"";
                return result;
            }
            continue;
        }
        // Two spellings are accepted. "--data-dir /x" takes the next argument, whatever it looks
        // like. "--data-dir=/x" needs '=' right after the flag's 10 characters and takes the text
        // from position 11. Testing for that '=' keeps a longer word such as "--contents" from
        // matching "--content".
        for (const Valued& v : valued) {
            if (arg == v.Flag) {
                // The separate form refuses an empty value. The '=' form accepts one, and
                // "--lang=" then counts as if the flag had not been given.
                if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                    result.Error = std::string(arg) + " needs a value";
                    return result;
                }
                *v.Target = arguments[++i];
                matched = true;
            } else if (arg.size() > v.Flag.size() && arg.substr(0, v.Flag.size()) == v.Flag &&
                       arg[v.Flag.size()] == '=') {
                *v.Target = std::string(arg.substr(v.Flag.size() + 1));
                matched = true;
            }
            if (matched) break;
        }
        // Reached by plain words as well as misspelt flags, since the program takes no positional
        // arguments.
        if (!matched) {
            result.Error = "unknown option " + std::string(arg);
            return result;
        }
    }
    if (o.Frames > 0 && o.Screenshot.empty()) result.Error = "--frames needs --screenshot FILE";
    // A cloud run may have a screenshot without a frame number: RunCloudAutoplay then saves the
    // picture once the exchange has settled. The reverse rule above has no such exception.
    if (o.Frames == 0 && !o.Screenshot.empty() && o.Cloud.empty()) result.Error = "--screenshot needs --frames N";
    if (!o.DevShow.empty() && !IsShowcaseName(o.DevShow)) {
        std::string names;
        for (std::size_t n = 0; n < kShowcaseNames.size(); ++n) {
            // Puts nothing before the first name, " or " before the last and ", " before the
            // others. With three names, n = 1 gives ", " and n = 2 gives " or ", hence "a, b or
            // c".
            names += n == 0 ? "" : n + 1 == kShowcaseNames.size() ? " or " : ", ";
            names += kShowcaseNames[n];
        }
        result.Error = "--dev-show takes " + names + ", not \"" + o.DevShow + "\"";
    }
    if (!autoplay.empty()) {
        // Stays empty when the text is no policy. The checks below test this parsed value, not the
        // text.
        o.Autoplay = AutoplayPolicy::Parse(autoplay);
        if (!o.Autoplay) result.Error = "--autoplay takes first, second, random:SEED or answers:1,2,..., not \"" + autoplay + "\"";
    }
    if (!until.empty()) {
        o.Until = ParseAutoplayEvent(until);
        if (!o.Until) result.Error = "--until takes death, dream, ending or stop, not \"" + until + "\"";
        // Comes after the check of the event's name, so a missing policy is reported in preference
        // to a bad event.
        if (!o.Autoplay) result.Error = "--until needs --autoplay POLICY";
    }
    // An id: a whole decimal number that fits 32 bits.
    auto id = [&](const std::string& text, const char* flag, std::optional<std::int32_t>& out) {
        if (text.empty()) return;
        std::int32_t value = 0;
        auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // "12a" stops at the 'a' and 2147483648 overflows; both are refused. A leading minus sign
        // is accepted.
        if (error != std::errc() || at != text.data() + text.size()) {
            result.Error = std::string(flag) + " takes an id, not \"" + text + "\"";
            return;
        }
        // Stored before the test for --autoplay and --until, so the checks on combinations still
        // see the id when that test fails.
        out = value;
        if (!o.Autoplay || !o.Until) result.Error = std::string(flag) + " needs --autoplay POLICY and --until EVENT";
    };
    id(restart, "--restart-checkpoint", o.RestartCheckpoint);
    id(readLog, "--read-log", o.ReadLog);
    // Together with the --open check below, this leaves at most one detour for ConfigureDetour to
    // pass on when Error is empty.
    if (o.RestartCheckpoint && o.ReadLog) result.Error = "--restart-checkpoint and --read-log do not go together";
    if (!open.empty()) {
        // The branches exclude one another, so a view that cannot be read is reported before a
        // missing policy or event, and that before a clash with another detour.
        o.Open = AutoplayView::Parse(open);
        if (!o.Open) {
            result.Error = "--open takes history, achievements, followers, lobby or profile:ID, not \"" + open + "\"";
        } else if (!o.Autoplay || !o.Until) {
            result.Error = "--open needs --autoplay POLICY and --until EVENT";
        } else if (o.RestartCheckpoint || o.ReadLog) {
            result.Error = "--open goes with neither --restart-checkpoint nor --read-log";
        }
    }
    // With no error, Cloud is empty, "upload" or "download" from here on.
    if (!o.Cloud.empty() && o.Cloud != "upload" && o.Cloud != "download") {
        result.Error = "--cloud takes upload or download, not \"" + o.Cloud + "\"";
    }
    // Unlike the detours, --cloud does not need --until: RunCloudAutoplay then plays only until
    // the lobby or game scene is ready.
    if (!o.Cloud.empty() && !o.Autoplay) result.Error = "--cloud needs --autoplay POLICY";
    if (!o.Cloud.empty() && (o.RestartCheckpoint || o.ReadLog)) {
        result.Error = "--cloud does not go with --restart-checkpoint or --read-log";
    }
    if (o.Autoplay && !o.DevShow.empty()) result.Error = "--autoplay cannot be combined with --dev-show";
    // Run returns from the start-up report before it reaches the autoplay and plain headless
    // loops, so those loops' options would have no effect. The report also draws through the
    // headless backend, which a window run does not create.
    if (o.ReportStartup && (!o.Headless || o.Autoplay || o.Watch || o.Frames > 0)) {
        result.Error = "--report-startup needs --headless and goes with no --autoplay, --watch or --frames";
    }
    // PrepareWatch is what reads these two folders, and it runs only with --watch.
    if (!o.Watch && (!o.Content.empty() || !o.Assets.empty())) result.Error = "--content and --assets need --watch";
    // PrepareWatch points the data folder at the tables it has just built, after Run has applied
    // --data-dir, and so would replace the folder given.
    if (o.Watch && !o.DataDir.empty()) result.Error = "--watch builds its own tables; it does not take --data-dir";
    // Options is filled in even when Error is set, so callers must test Error first. Since main
    // does so, "--help" beside an unknown option prints the error and returns 2.
    return result;
}

// Fixed when the program is built. PrepareWatch uses it when --content is empty.
std::string DefaultContentFolder() { return QUORVEL_SOURCE_CONTENT_DIR; }

// Nothing ties this text to the parser, so a changed option must be edited in both places. main
// prints it on standard output for --help, and on standard error after a usage error.
std::string AppUsage() {
    return "Usage: quorvel [options]\n"
           "Starts Quorvel on its bundled demo story.\n"
           "\n"
           "Options:\n"
           "  --headless          no display, no audio; frames run on a virtual clock\n"
           "  --data-dir DIR      read the tables from DIR (default: the build's content;\n"
           "                      QUORVEL_DATA_DIR also sets it)\n"
           "  --save-dir DIR      keep saves in DIR (default: the XDG data folder)\n"
           "  --config-dir DIR    keep preferences in DIR (default: the XDG config folder)\n"
           "  --state-dir DIR     keep logs in DIR (default: the XDG state folder)\n"
           "  --lang CODE         the device language of a first start (ko, ja, zh-Hans, ...);\n"
           "                      otherwise the environment's locale\n"
           "  --frames N --screenshot FILE\n"
           "                      render frame N to the PNG file FILE and quit\n"
           "  --report-startup    with --headless: print the monotonic clock's time (ns)\n"
           "                      once the first frame is drawn and once the lobby is set\n"
           "                      up and drawn (with --dev-show lobby), one JSON line\n"
           "                      each, then quit\n"
           "  --log               print development log messages on standard error\n"
           "                      (QUORVEL_LOG=1 does the same)\n"
           "  --dev-show WHAT     development: once the start-up is done, show a\n"
           "                      notification banner over the chat (banner), the lobby's\n"
           "                      two-button quit question (popup),\n"
           "                      the death screen (death), the dream screen (dream) or\n"
           "                      the ending's credits roll (credits), or resume the\n"
           "                      opening's conversation in the game scene (chat), or\n"
           "                      start it with its prologue (prologue), or open the\n"
           "                      timeline tab (timeline), a route's checkpoints\n"
           "                      (checkpoints), a checkpoint's confirmation\n"
           "                      (checkpoint-popup) or a finished route's chat log\n"
           "                      (chat-log) in chapter 1, or the lobby (lobby) with its\n"
           "                      history or achievements (history, achievements), a\n"
           "                      history picture's text (history-picture), the\n"
           "                      follower tab (followers), a profile (profile), or the\n"
           "                      settings tab (settings) with its language list open\n"
           "                      (settings-languages), its credits (settings-credits)\n"
           "                      or a transfer code typed in its field\n"
           "                      (settings-transfer)\n"
           "  --autoplay POLICY   play through the game's own screens, answering every\n"
           "                      choice by POLICY: first, second, random:SEED or\n"
           "                      answers:1,2,2,... (one answer per choice met); print\n"
           "                      each conversation line and each screen shown. Saves and\n"
           "                      preferences go to a fresh temporary folder unless\n"
           "                      --save-dir, --config-dir or --state-dir say otherwise\n"
           "  --until EVENT       with --autoplay: stop at death, dream, ending, or stop\n"
           "                      (the story stops); exit 0 when it was reached, else 1.\n"
           "                      Default: the ending or the story's stop. With --frames N\n"
           "                      the run also ends at frame N, saved as the screenshot\n"
           "  --restart-checkpoint ID\n"
           "                      with --until: once the event is reached, open the\n"
           "                      timeline, pick the checkpoint's route and restart from\n"
           "                      checkpoint ID; the run then waits for the event again\n"
           "  --read-log ROUTE    with --until: once the event is reached, open the chat\n"
           "                      log of ROUTE from the timeline and print its lines\n"
           "  --open VIEW         with --until: once the event is reached, open VIEW\n"
           "                      (history, achievements or lobby in the lobby,\n"
           "                      followers or profile:ID in the game scene) through\n"
           "                      its buttons and print what it shows\n"
           "  --watch             live preview for writers: build the tables from the content\n"
           "                      sources and, whenever a file there or in the assets\n"
           "                      changes, check them again, put the new tables in place\n"
           "                      and show the running conversation again at its node;\n"
           "                      the checker's errors show in a banner while the game\n"
           "                      runs on the last good tables. Headless, frames follow\n"
           "                      the real clock\n"
           "  --content DIR       with --watch: the content sources (default: this source\n"
           "                      tree's content folder, " QUORVEL_SOURCE_CONTENT_DIR ")\n"
           "  --assets DIR        with --watch: the assets the game reads and the watch\n"
           "                      follows (default: this source tree's assets folder,\n"
           "                      " QUORVEL_SOURCE_ASSETS_DIR ")\n"
           "  --cloud upload|download  with --autoplay: after the --until event, or at once\n"
           "                      in the lobby or game scene, press the settings' cloud\n"
           "                      button (confirming a download) and print the result;\n"
           "                      the service is the one cloud.json in the config folder names\n"
           "  --help              show this help\n"
           "  --version           show the version\n";
}

}  // namespace quorvel
