#pragma once
// Compiles the CSV of one record type into its table file bytes.

#include <string>

#include "engine/core/Debug.h"
#include "tools/tables/BinaryWriter.h"
#include "tools/tables/Csv.h"
#include "tools/tables/CsvRecordParser.h"
#include "tools/tables/Diagnostics.h"
#include "tools/tables/JsonRecord.h"
#include "tools/tables/SourceTable.h"

namespace quorvel::tabletools {

// "Num,NodePosition,...": the header a CSV of the fields must have.
std::string HeaderText(const std::vector<std::string>& fields);

// Checks that the first row names the fields exactly and in order; reports the first
// difference otherwise. False when the rows cannot be read.
bool CheckHeader(const CsvDocument& document, const std::vector<std::string>& fields, std::string_view file,
                 Diagnostics& diagnostics);

// Reads the rows of a CSV of T (already split, header first) into records and writes
// each record that parsed, in file order. Reports every cell that does not fit, rows
// with the wrong number of cells and keys used twice (the game would keep only the
// first). Fills table with what the reference checks need; table.File names the file.
// False when the text or its header is malformed and no row could be read.
template <class T>
bool CompileTable(const CsvDocument& document, SourceTable& table, BinaryWriter& out, Diagnostics& diagnostics) {
    table.Name = std::string(T::TypeName);
    table.Fields = FieldNames<T>();
    if (!CheckHeader(document, table.Fields, table.File, diagnostics)) return false;
    for (std::size_t i = 1; i < document.Rows.size(); ++i) {
        const CsvRow& row = document.Rows[i];
        if (row.Cells.size() != table.Fields.size()) {
            diagnostics.Add(table.File, row.Line, 0, "",
                            engine::Str("the row has ", row.Cells.size(), " cells; the header has ",
                                        table.Fields.size()));
            continue;
        }
        T record;
        CsvRecordParser parser(row, table.File, diagnostics);
        record.Fields(parser);
        if (!parser.KeyOk()) continue;
        auto [first, added] = table.Keys.try_emplace(record.Num, row.Line);
        if (!added) {
            diagnostics.Add(table.File, row.Line, 1, table.Fields[0],
                            engine::Str("duplicate key ", record.Num, "; first used on line ", first->second));
            continue;
        }
        if (!parser.Ok()) continue;
        WriteRecord(out, record);
        table.Rows.push_back({row.Line, RecordToJson(record)});
    }
    return true;
}

}  // namespace quorvel::tabletools
