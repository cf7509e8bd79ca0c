#pragma once
// Writes the content sources of a large generated story: a chain of story nodes (every
// tenth a choice) with one text per node, and empty sources for the other tables.

#include <string>

namespace quorvel::bench {

// Writes the sources into folder (created if missing); false when it cannot.
bool WriteGeneratedStory(const std::string& folder, int nodes, unsigned seed);

}  // namespace quorvel::bench
