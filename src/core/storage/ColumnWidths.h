#pragma once
// The widths of the database's text columns, as its schema declares them: what a text edit may
// take so that nothing typed is cut when it is saved.
#include <map>
#include <string>

class Tdm;

namespace kalvar {

// Column name -> width in characters of every text column of the table; read from the
// database's schema once per table and kept (the schema does not change while the program
// runs). Empty when the table cannot be read.
const std::map<std::string, int>& ColumnWidths(Tdm& dm, const std::string& table);
// The width of one column; 0 when the column is not a text column of the table.
int ColumnWidth(Tdm& dm, const std::string& table, const std::string& column);

}  // namespace kalvar
