/*
 * Holds a CSV's header row to the field names of its record type, which CompileTable needs before
 * it takes the rows from index 1 on as data. CheckHeader stops at the first difference, and each
 * header message quotes the whole line that HeaderText builds.
 */
#include "tools/tables/CompileTable.h"

namespace quorvel::tabletools {

using engine::Str;

std::string HeaderText(const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (!text.empty()) text += ',';
        text += field;
    }
    return text;
}

bool CheckHeader(const CsvDocument& document, const std::vector<std::string>& fields, std::string_view file,
                 Diagnostics& diagnostics) {
    // A parse error anywhere in the text rejects the file, even when Rows already holds good
    // records from before it.
    if (document.Error) {
        diagnostics.Add(file, document.Error->Line, document.Error->Column, "", document.Error->Message);
        return false;
    }
    std::string expected = Str("the header must be exactly \"", HeaderText(fields), "\"");
    if (document.Rows.empty()) {
        diagnostics.Add(file, 0, 0, "", Str("the file is empty; ", expected));
        return false;
    }
    const CsvRow& header = document.Rows[0];
    // Running to the longer of the two lists catches missing and extra columns alike: fields A,B
    // against a header of just A report B missing at column 2.
    for (std::size_t i = 0; i < fields.size() || i < header.Cells.size(); ++i) {
        int column = static_cast<int>(i) + 1;
        if (i >= header.Cells.size()) {
            diagnostics.Add(file, header.Line, column, fields[i], Str(expected, "; the column is missing"));
            return false;
        }
        if (i >= fields.size()) {
            diagnostics.Add(file, header.Line, column, "", Str(expected, "; found an extra column \"", header.Cells[i], "\""));
            return false;
        }
        if (header.Cells[i] != fields[i]) {
            diagnostics.Add(file, header.Line, column, fields[i],
                            Str(expected, "; found \"", header.Cells[i], "\" where \"", fields[i], "\" belongs"));
            return false;
        }
    }
    return true;
}

}  // namespace quorvel::tabletools
