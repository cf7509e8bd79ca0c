#pragma once
// The tool tests' names for the shared temporary-folder helpers.

#include "tests/support/TempFolder.h"

namespace quorvel::tabletools::testing {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteText;

}  // namespace quorvel::tabletools::testing
