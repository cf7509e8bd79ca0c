/*
 * Reads the glossary's Markdown in one pass and collects the forms that must not be broken across
 * lines. The section heading decides whether a table's forms go to the names or the words, and the
 * table's first row decides which column belongs to the language. Each later row is then cut into
 * cells, and the chosen cell into cleaned forms. The section, column and header flag carry this
 * from line to line, so the order of the checks in the loop matters.
 */
#include "game/localisation/Glossary.h"

#include <string>
#include <vector>

namespace quorvel {
namespace {

enum class Section { Other, Names, Words };

// Headings are compared exactly, so a reworded heading in the glossary drops its tables from the
// result.
Section SectionOf(std::string_view heading) {
    if (heading == "Names and places") return Section::Names;
    if (heading == "Recurring terms of the story" || heading == "Words kept whole") return Section::Words;
    return Section::Other;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The cells of a table row "| a | b |".
std::vector<std::string_view> Cells(std::string_view row) {
    std::vector<std::string_view> cells;
    row = Trim(row);
    if (row.size() < 2 || row.front() != '|') return cells;
    row.remove_prefix(1);
    // Without this the closing bar would add an empty cell at the end.
    if (!row.empty() && row.back() == '|') row.remove_suffix(1);
    for (std::size_t at = 0;;) {
        const std::size_t bar = row.find('|', at);
        cells.push_back(Trim(row.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at)));
        if (bar == std::string_view::npos) break;
        at = bar + 1;
    }
    return cells;
}

// One form of a cell without emphasis marks and remarks in parentheses.
std::string Clean(std::string_view form) {
    std::string out;
    // Depth counts nested parentheses, and a stray closing one leaves it at 0. "**Ostrin** (a
    // man)" becomes "Ostrin " and is trimmed at the end.
    int depth = 0;
    for (char c : form) {
        if (c == '(') ++depth;
        else if (c == ')') depth = depth > 0 ? depth - 1 : 0;
        else if (depth == 0 && c != '*' && c != '`') out.push_back(c);
    }
    return std::string(Trim(out));
}

void AddForms(std::string_view cell, std::vector<std::string>& into) {
    for (std::size_t at = 0;;) {
        // The spaces belong to the separator, so a form such as "and/or" stays whole.
        const std::size_t slash = cell.find(" / ", at);
        std::string form = Clean(cell.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
        if (!form.empty() && form.find('{') == std::string::npos) into.push_back(std::move(form));
        if (slash == std::string_view::npos) break;
        at = slash + 3;
    }
}

}  // namespace

engine::KeptWords GlossaryKeptWords(std::string_view markdown, Language language) {
    engine::KeptWords kept;
    const std::string_view code = EnumName(language);
    Section section = Section::Other;
    int column = -1;  // the language's column in the table being read; -1 outside one
    bool header = false;
    for (std::size_t at = 0; at <= markdown.size();) {
        const std::size_t end = markdown.find('\n', at);
        const std::string_view line = Trim(markdown.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        // After a last line without a newline, size + 1 ends the loop; size itself is still a
        // valid start and gives one empty line.
        at = end == std::string_view::npos ? markdown.size() + 1 : end + 1;
        if (line.rfind("## ", 0) == 0) {
            section = SectionOf(Trim(line.substr(3)));
            column = -1;
            continue;
        }
        if (line.empty() || line.front() != '|') {
            column = -1;
            header = false;
            continue;
        }
        const std::vector<std::string_view> cells = Cells(line);
        // The flag stays set when no column matches, so the later rows of such a table are not
        // taken for a header.
        if (column < 0 && !header) {
            // A table's first row names its columns.
            header = true;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i] == code) column = static_cast<int>(i);
            }
            continue;
        }
        if (section == Section::Other || column < 0 || cells.empty() || cells.front().rfind("---", 0) == 0) continue;
        // A row may be shorter than its header; it then has no form for this language.
        if (static_cast<std::size_t>(column) >= cells.size()) continue;
        AddForms(cells[static_cast<std::size_t>(column)], section == Section::Names ? kept.Names : kept.Words);
    }
    return kept;
}

}  // namespace quorvel
