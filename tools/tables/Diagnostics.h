#pragma once
// Errors found in content sources, each pointing at a file, line and column, and the
// collection a build gathers them in.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::tabletools {

// One error in a source file. Line and column are 1-based; 0 means the whole file
// (line) or the whole row (column). The column is the field's position in the row.
struct Diagnostic {
    std::string File;
    int Line = 0;
    int Column = 0;
    std::string Field;
    std::string Message;
};

// "content/ChatData.csv:12:3 (NodeType): message"; the parts that are 0 or empty are
// left out ("content/Route.csv: message").
std::string FormatDiagnostic(const Diagnostic& diagnostic);

// Collects errors. Every error is counted; only the first `limit` are kept, so a
// broken file cannot flood the output.
class Diagnostics {
public:
    static constexpr std::size_t kDefaultLimit = 200;

    explicit Diagnostics(std::size_t limit = kDefaultLimit) : limit_(limit) {}

    void Add(Diagnostic diagnostic);
    void Add(std::string_view file, int line, int column, std::string_view field, std::string message);

    bool Empty() const { return count_ == 0; }
    // Number of errors added, those not kept included.
    std::size_t Count() const { return count_; }
    // The kept errors, in the order they were added.
    const std::vector<Diagnostic>& Kept() const { return kept_; }
    // Every kept error formatted, one a line, then a line telling how many were left
    // out, if any.
    std::string Format() const;

private:
    std::size_t limit_;
    std::size_t count_ = 0;
    std::vector<Diagnostic> kept_;
};

}  // namespace quorvel::tabletools
