/*
 * Splits an identifier at the first "?tag=" into a file name and a key, and refuses names that
 * could lead out of the save folder or clash with the library's own files. Parse tests the key
 * first, then the file part with IsPlainFileName.
 */
#include "engine/storage/SaveIdentifier.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr std::string_view kTagSeparator = "?tag=";

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool SaveIdentifier::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    // The length 4 is given because the literal holds a NUL: measured as a C string it would end
    // after the "?".
    if (name.find_first_of(std::string_view("/\\?\0", 4)) != std::string_view::npos) return false;
    if (EndsWith(name, ".bak") || EndsWith(name, ".lock")) return false;
    return name.find(".tmp-") == std::string_view::npos && name.find(".damaged-") == std::string_view::npos;
}

SaveResult<SaveIdentifier> SaveIdentifier::Parse(std::string_view identifier) {
    SaveIdentifier result;
    std::size_t separator = identifier.find(kTagSeparator);
    // With no separator this is the whole text, so "a.txt?x=1" is refused below for its "?".
    std::string_view file = identifier.substr(0, separator);
    if (separator != std::string_view::npos) {
        std::string_view tag = identifier.substr(separator + kTagSeparator.size());
        if (tag.empty()) {
            return SaveStatus::Failure(SaveErrorCode::InvalidIdentifier, Str("\"", identifier, "\" has an empty tag"));
        }
        result.Tag = std::string(tag);
        result.HasTag = true;
    }
    if (!IsPlainFileName(file)) {
        return SaveStatus::Failure(SaveErrorCode::InvalidIdentifier,
                                   Str("\"", identifier, "\" does not name a plain file inside the save folder"));
    }
    result.File = std::string(file);
    return result;
}

}  // namespace engine
