#pragma once
// The dump command: a table file as JSON, one record a line.

#include <ostream>
#include <string>

namespace quorvel::tabletools {

// Loads the file as the game does (ReadTableFile into the emptied registry) and
// prints the records the registry then holds, one JSON object a line in file order:
// exactly what the game would have. A record refused as a duplicate key or dropped
// for a bad enumeration text is therefore not printed; the loader's messages, which
// tell of both, go to err. typeName chooses the record type; empty takes it from the
// file name. Returns kExitUsage for an unknown type, kExitFailed when the file cannot
// be read or is malformed (reading stopped early or a record was dropped), else kExitOk.
int RunDump(const std::string& file, const std::string& typeName, std::ostream& out, std::ostream& err);

}  // namespace quorvel::tabletools
