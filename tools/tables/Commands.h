#pragma once
// The command line of quorvel-tables, callable without a process.

#include <ostream>
#include <string>
#include <vector>

#include "tools/tables/Build.h"

namespace quorvel::tabletools {

// The usage text --help prints.
std::string UsageText();

// "quorvel-tables 0.1.0": the name and the project version.
std::string VersionText();

// Builds the content folder source into the table folder output: reports every error
// on err and writes nothing when there is one (kExitFailed); otherwise writes the
// changed tables atomically and prints the text fallbacks and what was written on
// out. An IO failure while writing gives kExitFailed. With options.StrictTexts a text
// missing in a language is an error; otherwise it is a warning on err.
int RunBuild(const std::string& source, const std::string& output, std::ostream& out, std::ostream& err,
             const BuildOptions& options = {});

// Runs one command: args are the arguments after the program name. Prints results on
// out and diagnostics on err; returns the exit code (see ExitCode.h). --help anywhere
// prints the usage; an unknown command or wrong arguments print a message and the
// usage on err and give kExitUsage.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quorvel::tabletools
