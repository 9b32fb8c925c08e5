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

}  // namespace vorlix::ui
