#pragma once

#include <QStringList>
#include <span>
#include <string_view>

class QTableWidget;
class QWidget;

namespace vorlix::ui {

// A tab's results for both configurations: a row each, headed "Configuration 1" and
// "Configuration 2" in the colours of their frames in the main window, a column per quantity, as
// tall as its two rows. `wordColumns` hold words and stand on the left, the others numbers.
QTableWidget* ConfigurationResults(const QString& name, std::string_view readName,
                                   std::span<const std::string_view> columns,
                                   std::span<const int> wordColumns, QWidget* parent);
// Writes a configuration's row, 1 or 2, a text a column.
void ShowConfigurationRow(QTableWidget* results, int configuration, const QStringList& texts);

// The same results stood on end, for a tab that gives many quantities of each configuration: a
// column each, headed "Configuration 1" and "Configuration 2" in their colours, a row per
// quantity, its label in the row's header. Numbers stand on the right.
QTableWidget* ConfigurationColumns(const QString& name, std::string_view readName,
                                   const QStringList& rows, QWidget* parent);
// Writes a configuration's column, 1 or 2, a text a row.
void ShowConfigurationColumn(QTableWidget* results, int configuration, const QStringList& texts);

}  // namespace vorlix::ui
