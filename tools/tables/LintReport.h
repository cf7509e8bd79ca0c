#pragma once
// What the checker found: findings in the form compilers use,
// "FILE:LINE:COLUMN: error: message", counted by severity.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::tabletools {

enum class Severity { Error, Warning, Note };

// A text cell left empty in a language other than English: the game shows the English
// text there. A warning for modders' content, which may cover only some languages; the
// bundled content is checked with --strict-texts, which makes it an error.
inline constexpr Severity kFallbackSeverity = Severity::Warning;

std::string_view SeverityName(Severity severity);

// One finding. Line and column are 1-based; 0 leaves them out (the whole file, the
// whole row). An empty file names no file (a note about the run).
struct LintFinding {
    Severity Level = Severity::Error;
    std::string File;
    int Line = 0;
    int Column = 0;
    std::string Message;

    bool operator==(const LintFinding&) const = default;
};

// "content/ChatData.csv:12:6: error: message"; "note: message" without a file.
std::string FormatFinding(const LintFinding& finding);

class LintReport {
public:
    void Add(Severity level, std::string_view file, int line, int column, std::string message);
    void Error(std::string_view file, int line, int column, std::string message) {
        Add(Severity::Error, file, line, column, std::move(message));
    }
    void Warning(std::string_view file, int line, int column, std::string message) {
        Add(Severity::Warning, file, line, column, std::move(message));
    }
    void Note(std::string message) { Add(Severity::Note, "", 0, 0, std::move(message)); }

    const std::vector<LintFinding>& Findings() const { return findings_; }
    std::size_t Count(Severity level) const;

private:
    std::vector<LintFinding> findings_;
};

}  // namespace quorvel::tabletools
