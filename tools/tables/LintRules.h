#pragma once
// The checker's rule families. Each reads the content and adds what it finds.

#include "tools/tables/LintData.h"
#include "tools/tables/LintReport.h"

namespace quorvel::tabletools {

// Reachability from the start node, stops that are not screens, screens the story
// walks on behind, choice answers that lead nowhere, loops without a way out.
void LintStoryFlow(const LintData& data, LintReport& report);
// Conditions and commands: the entries they name exist, their values are numbers
// where the engine reads one, the sounds they play exist.
void LintTriples(const LintData& data, LintReport& report);
// Texts: fallbacks to English, choices with two answers in every language, prologue
// texts, characters the language's font cannot draw. A fallback is reported with
// fallbackSeverity.
void LintTexts(const LintData& data, Severity fallbackSeverity, LintReport& report);
// Pictures, thumbnails, animations and sounds under assets/, the timeline layout.
void LintAssets(const LintData& data, LintReport& report);
// An id that two tables (or two rows) claim as their text.
void LintIds(const LintData& data, LintReport& report);

}  // namespace quorvel::tabletools
