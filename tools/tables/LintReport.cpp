/*
 * Collects findings in the order they are added, counts them by severity and formats each as one
 * line of text.
 */
#include "tools/tables/LintReport.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace quorvel::tabletools {

using engine::Str;

std::string_view SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Error: return "error";
        case Severity::Warning: return "warning";
        case Severity::Note: return "note";
    }
    // Reached only by a value outside the enumerators, which the switch leaves without a result.
    return "error";
}

std::string FormatFinding(const LintFinding& f) {
    std::string text;
    if (!f.File.empty()) {
        text = f.File;
        if (f.Line > 0) {
            text += Str(":", f.Line);
            if (f.Column > 0) text += Str(":", f.Column);
        }
        text += ": ";
    }
    return Str(text, SeverityName(f.Level), ": ", f.Message);
}

void LintReport::Add(Severity level, std::string_view file, int line, int column, std::string message) {
    findings_.push_back({level, std::string(file), line, column, std::move(message)});
}

std::size_t LintReport::Count(Severity level) const {
    return static_cast<std::size_t>(
        std::count_if(findings_.begin(), findings_.end(), [&](const LintFinding& f) { return f.Level == level; }));
}

}  // namespace quorvel::tabletools
