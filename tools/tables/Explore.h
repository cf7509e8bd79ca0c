#pragma once
// The explore command: the explorer's report on a data folder, and the story graph
// for Graphviz.

#include <ostream>
#include <string>

#include "tools/tables/StoryExplorer.h"

namespace quorvel::tabletools {

// What was reached and what was not, with the fewest answers to each (see
// docs/content.md for an example).
void WriteExploreReport(const ExploreResult& result, std::ostream& out);

// The story graph in Graphviz's language: one box per node, filled by its kind, grey
// and dashed when no path reaches it; answer edges labelled 1 and 2, the failure
// successor dashed, a screen's way back dotted.
void WriteStoryDot(const ExploreResult& result, std::ostream& out);

// Why the walk stopped early, for the report and the error stream ("walk truncated at
// the state limit of 20000000 states").
std::string TruncationText(const ExploreResult& result);

// Loads the folder's tables, explores within the options' bounds, prints the report on
// out; writes the graph to dotFile and renders svgFile with Graphviz's dot when given.
// kExitFailed when the tables cannot be read, a file cannot be written, dot fails, or
// the walk was truncated (the report is still written, and err says which bound to raise).
int RunExplore(const std::string& dataDir, const std::string& dotFile, const std::string& svgFile, std::ostream& out,
               std::ostream& err, const ExploreOptions& options = {});

}  // namespace quorvel::tabletools
