/*
 * Turns errors into text and gathers them. Both forms of Add end in the one that counts first and
 * then decides whether to keep, so Format can tell from the count and the kept list how many
 * errors were left out.
 */
#include "tools/tables/Diagnostics.h"

#include "engine/core/Debug.h"

namespace quorvel::tabletools {

using engine::Str;

std::string FormatDiagnostic(const Diagnostic& d) {
    std::string text = d.File;
    if (d.Line > 0) {
        text += Str(":", d.Line);
        if (d.Column > 0) text += Str(":", d.Column);
    }
    if (!d.Field.empty()) text += Str(" (", d.Field, ")");
    return Str(text, ": ", d.Message);
}

void Diagnostics::Add(Diagnostic diagnostic) {
    ++count_;
    if (kept_.size() < limit_) kept_.push_back(std::move(diagnostic));
}

void Diagnostics::Add(std::string_view file, int line, int column, std::string_view field, std::string message) {
    Add(Diagnostic{std::string(file), line, column, std::string(field), std::move(message)});
}

std::string Diagnostics::Format() const {
    std::string text;
    for (const Diagnostic& d : kept_) text += FormatDiagnostic(d) + "\n";
    if (count_ > kept_.size()) text += Str("... and ", count_ - kept_.size(), " more errors\n");
    return text;
}

}  // namespace quorvel::tabletools
