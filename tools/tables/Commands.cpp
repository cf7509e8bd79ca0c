/*
 * Turns an argument list into a call of one command and its result into an exit code. RunTool
 * picks the command by the first argument and passes the whole list on, so the parsers here start
 * at index 1. Bad usage goes through Usage, which prints the problem and the full help on err. An
 * empty string stands for an argument that was not given, and defaults are filled in after
 * parsing.
 */
#include "tools/tables/Commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/io/StandardFolders.h"

#include "tools/tables/Build.h"
#include "tools/tables/Check.h"
#include "tools/tables/Dump.h"
#include "tools/tables/ExitCode.h"
#include "tools/tables/Explore.h"
#include "tools/tables/Lint.h"
#include "tools/tables/OutputFiles.h"

namespace quorvel::tabletools {

// The defaults named here are plain text and not taken from the options' types, so a changed
// default has to be changed here too.
std::string UsageText() {
    return "usage: quorvel-tables <command> [arguments]\n"
           "\n"
           "commands:\n"
           "  build [--strict-texts] SRC OUT\n"
           "                           compile the content CSVs in folder SRC into table files\n"
           "                           in folder OUT (created if missing); nothing is written\n"
           "                           when any source has an error\n"
           "  dump FILE [--type NAME]  print every record the game would load from a table file,\n"
           "                           one JSON object a line; the type defaults to the file name\n"
           "  check FILE...            load table files as the game does and print the loader's\n"
           "                           completion line for each\n"
           "  lint [CONTENT] [--assets DIR] [--strict-texts]\n"
           "                           report every problem of the content sources (default\n"
           "                           content) and the resources they name (default the\n"
           "                           folder assets next to CONTENT) as FILE:LINE: error|warning\n"
           "  explore [DATA] [--dot FILE] [--svg FILE] [--max-states N] [--max-memory SIZE]\n"
           "                           walk every path of the story in the table folder DATA\n"
           "                           (default the build's data folder) and report what can\n"
           "                           be reached; write the story graph for Graphviz. The walk\n"
           "                           stops at N choice states (default 20000000) or when the\n"
           "                           process holds SIZE of memory (bytes, or with K, M or G;\n"
           "                           default 2G); a walk stopped early says so and exits 1\n"
           "\n"
           "options:\n"
           "  --help          print this text\n"
           "  --version       print the version\n"
           "  --strict-texts  (build, lint) a text missing in any language is an error; without\n"
           "                  it the English text is used there, with a warning\n"
           "\n"
           "exit codes: 0 success, 1 bad content or a malformed, missing or unwritable file,\n"
           "2 bad usage or an unknown table type\n";
}

std::string VersionText() { return std::string("quorvel-tables ") + QUORVEL_VERSION; }

int RunBuild(const std::string& source, const std::string& output, std::ostream& out, std::ostream& err,
             const BuildOptions& options) {
    BuildResult result = BuildContent(source, options);
    // Warnings come out before the outcome is known, so they are seen for a failed build as well.
    for (const std::string& warning : result.Warnings) err << "warning: " << warning << "\n";
    if (!result.Errors.Empty()) {
        err << result.Errors.Format();
        err << "quorvel-tables build: " << result.Errors.Count() << (result.Errors.Count() == 1 ? " error" : " errors")
            << "; nothing written\n";
        return kExitFailed;
    }
    // Reached just when no source had an error, so bad content leaves the output folder untouched.
    WriteSummary written = WriteOutputs(output, result.Outputs);
    // A failed write skips the summary and the closing line, so out stays empty unless the build
    // succeeded.
    if (!written.Error.empty()) {
        err << "quorvel-tables build: " << written.Error << "\n";
        return kExitFailed;
    }
    for (const std::string& line : result.Summary) out << line << "\n";
    out << "quorvel-tables build: " << result.Outputs.size() << " tables in " << output << ": " << written.Written
        << " written, " << written.Unchanged << " unchanged\n";
    return kExitOk;
}

namespace {

int Usage(std::ostream& err, const std::string& problem) {
    err << "quorvel-tables: " << problem << "\n\n" << UsageText();
    return kExitUsage;
}

// A lone "-" and an empty argument count as plain values, not options.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

constexpr std::string_view kStrictTexts = "--strict-texts";

// Removes the --strict-texts switch from the arguments after the command; true when it
// was given.
bool TakeStrictTexts(std::vector<std::string>& args) {
    // Needs the command at index 0, which is skipped. std::remove moves the other arguments
    // forward in their order and returns the new end, so {build, --strict-texts, a, b} becomes
    // {build, a, b}; a repeated switch goes as well.
    auto from = std::remove(args.begin() + 1, args.end(), kStrictTexts);
    // Has to be read before the erase, which invalidates from.
    bool given = from != args.end();
    args.erase(from, args.end());
    return given;
}

// Takes args by value because TakeStrictTexts removes the switch from them; the caller's list
// stays whole.
int Build(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    BuildOptions options;
    options.StrictTexts = TakeStrictTexts(args);
    // Three are the command, SRC and OUT. The one known switch is gone by now, so whatever still
    // looks like an option is refused.
    if (args.size() != 3 || IsOption(args[1]) || IsOption(args[2])) return Usage(err, "build needs SRC and OUT");
    return RunBuild(args[1], args[2], out, err, options);
}

int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string file;
    std::string type;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--type") {
            // A type that is already filled shows that --type was given before, so a second one is
            // refused.
            if (i + 1 >= args.size() || !type.empty()) return Usage(err, "dump: --type needs one NAME");
            // Stepping over the value here keeps it from being read as the FILE, and lets it begin
            // with a dash.
            type = args[++i];
        } else if (IsOption(args[i])) {
            return Usage(err, "dump: unknown option " + args[i]);
        } else if (file.empty()) {
            file = args[i];
        } else {
            return Usage(err, "dump takes one FILE");
        }
    }
    if (file.empty()) return Usage(err, "dump needs a FILE");
    return RunDump(file, type, out, err);
}

// Splits the arguments after the command into at most one folder and the options
// named (each taking one value); false with a message when they do not fit.
bool FolderAndOptions(const std::vector<std::string>& args, std::string& folder,
                      std::vector<std::pair<std::string, std::string*>> options, std::string& problem) {
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Known options are looked for first; the test for a leading dash below would otherwise
        // refuse them as unknown.
        auto option = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.first == args[i]; });
        if (option != options.end()) {
            // The target string doubles as the mark that the option was seen, so the caller must
            // pass it empty. "--dot a --dot b" fails at the second --dot, and so does an option at
            // the end of the line.
            if (i + 1 >= args.size() || !option->second->empty()) {
                problem = args[0] + ": " + args[i] + " needs one value";
                return false;
            }
            *option->second = args[++i];
        } else if (IsOption(args[i])) {
            problem = args[0] + ": unknown option " + args[i];
            return false;
        } else if (folder.empty()) {
            folder = args[i];
        } else {
            problem = args[0] + " takes one folder";
            return false;
        }
    }
    return true;
}

int Lint(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    LintOptions options;
    options.StrictTexts = TakeStrictTexts(args);
    std::string content;
    std::string assets;
    std::string problem;
    if (!FolderAndOptions(args, content, {{"--assets", &assets}}, problem)) return Usage(err, problem);
    if (content.empty()) content = "content";
    // Steps from the content folder to its neighbour: "game/content" gives
    // "game/content/../assets" and then "game/assets". The path is shortened as text, without a
    // look at the disk, so links are not followed.
    if (assets.empty()) assets = (std::filesystem::path(content) / ".." / "assets").lexically_normal().string();
    return RunLint(content, assets, out, err, options);
}

// A count or a size: digits, for a size with an optional K, M or G (powers of 1024).
bool ParseAmount(const std::string& text, bool size, std::size_t& value) {
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    // At least one digit and at most 15 keep the stoull below from throwing, as such a number fits
    // in 64 bits.
    if (digits == 0 || digits > 15) return false;
    std::size_t shift = 0;
    // Allows exactly one character after the digits, and just for a size. "2G" and "2g" give 2 <<
    // 30, which is 2147483648; "2GB" is refused, and so is "5K" as a count.
    if (digits + 1 == text.size() && size) {
        const char unit = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
        if (unit == 'K') shift = 10;
        else if (unit == 'M') shift = 20;
        else if (unit == 'G') shift = 30;
        else return false;
    } else if (digits != text.size()) {
        return false;
    }
    value = std::stoull(text.substr(0, digits)) << shift;
    // Zero is refused like malformed text, which is why the callers' messages ask for a number
    // above 0.
    return value > 0;
}

int Explore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string data;
    std::string dot;
    std::string svg;
    std::string states;
    std::string memory;
    std::string problem;
    if (!FolderAndOptions(args, data,
                          {{"--dot", &dot}, {"--svg", &svg}, {"--max-states", &states}, {"--max-memory", &memory}},
                          problem)) {
        return Usage(err, problem);
    }
    // Starts with the default limits; a limit changes just when its option was given.
    ExploreOptions options;
    if (!states.empty() && !ParseAmount(states, false, options.MaxStates)) {
        return Usage(err, "explore: --max-states needs a number of states above 0, not " + states);
    }
    if (!memory.empty() && !ParseAmount(memory, true, options.MaxMemory)) {
        return Usage(err, "explore: --max-memory needs a size in bytes (or with K, M or G) above 0, not " + memory);
    }
    if (data.empty()) {
        // The environment is applied before the location is read, so that it can take effect. A
        // DATA argument skips both calls.
        engine::DataFolder::ApplyEnvironment();
        data = engine::DataFolder::Location();
    }
    return RunExplore(data, dot, svg, out, err, options);
}

}  // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Looks through the whole list before anything else is judged, so help wins over a wrong
    // command or bad arguments and exits with success, even where the word stands as an option's
    // value.
    if (std::find(args.begin(), args.end(), "--help") != args.end() ||
        std::find(args.begin(), args.end(), "-h") != args.end()) {
        out << UsageText();
        return kExitOk;
    }
    // Guards the args[0] below, which needs at least one argument.
    if (args.empty()) return Usage(err, "no command given");
    const std::string& command = args[0];
    if (command == "--version") {
        if (args.size() != 1) return Usage(err, "--version takes no arguments");
        out << VersionText() << "\n";
        return kExitOk;
    }
    // Build and Lint take a copy of args that they may change; the other commands read the list in
    // place.
    if (command == "build") return Build(args, out, err);
    if (command == "dump") return Dump(args, out, err);
    if (command == "lint") return Lint(args, out, err);
    if (command == "explore") return Explore(args, out, err);
    if (command == "check") {
        // What follows the command is taken as file names, since check has no options of its own.
        std::vector<std::string> files(args.begin() + 1, args.end());
        if (files.empty()) return Usage(err, "check needs at least one FILE");
        // One name with a leading dash refuses the whole command before RunCheck starts, so no
        // file is loaded.
        auto option = std::find_if(files.begin(), files.end(), IsOption);
        if (option != files.end()) return Usage(err, "check: unknown option " + *option);
        return RunCheck(files, out, err);
    }
    return Usage(err, "unknown command \"" + command + "\"");
}

}  // namespace quorvel::tabletools
