#pragma once

#include <QString>

class QTableView;

namespace vorlix::ui {

// The whole of a table as a spreadsheet reads a paste: a line of its column headers, then a line
// a row, each starting with the row's header where the rows show one; the cells, as the table
// shows them and each on one line, separated by tabs.
QString TableText(const QTableView* table);

// Ctrl+C (the desktop's Copy) in the table copies the whole of it, as TableText writes it, rather
// than the one cell it is on.
void CopyWholeTable(QTableView* table);

}  // namespace vorlix::ui
