#pragma once
// The tool's exit codes.

namespace quorvel::tabletools {

enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1,  // bad content, a malformed or missing file, an IO failure
    kExitUsage = 2,   // unknown command, bad arguments, unknown table type
};

}  // namespace quorvel::tabletools
