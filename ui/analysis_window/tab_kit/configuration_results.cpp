/*
 * Builds the tables that compare the two configurations and fills them in again when the results
 * change. Each builder puts an item in every cell at once, blank, and the Show functions only
 * change the text of items already there, so a table has to come from its builder before it is
 * written to. ShowConfigurationRow goes with the table of two rows, ShowConfigurationColumn with
 * the one of two columns. No cell can be edited by the user.
 */
#include "ui/analysis_window/tab_kit/configuration_results.h"

#include <QTableWidget>
#include <algorithm>

#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/toolkit/control_look.h"

namespace vorlix::ui {

QTableWidget* ConfigurationResults(const QString& name, std::string_view readName,
                                   std::span<const std::string_view> columns,
                                   std::span<const int> wordColumns, QWidget* parent) {
  auto* results = new QTableWidget(2, static_cast<int>(columns.size()), parent);
  results->setObjectName(name);
  results->setAccessibleName(Text(readName));
  QStringList headers;
  for (const std::string_view column : columns) {
    headers << Text(column);
  }
  results->setHorizontalHeaderLabels(headers);
  // Rows count from 0 and configurations from 1: row 0 takes the name and colour of configuration
  // 1, row 1 those of configuration 2.
  for (int row = 0; row < 2; ++row) {
    auto* header = new QTableWidgetItem(Text(configuration::kConfiguration).arg(row + 1));
    header->setBackground(ToQColor(ConfigurationColour(row + 1)));
    header->setForeground(Qt::black);
    results->setVerticalHeaderItem(row, header);
    for (int column = 0; column < results->columnCount(); ++column) {
      // The entries of wordColumns count from 0: with {0, 2}, the first and third columns hold
      // words.
      const bool words =
          std::find(wordColumns.begin(), wordColumns.end(), column) != wordColumns.end();
      // A new table has no items, and ShowConfigurationRow uses what item() returns unchecked, so
      // no cell may be left out here.
      results->setItem(row, column, Cell(QString(), words));
    }
  }
  results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Two rows: the table is as tall as they are.
  results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return results;
}

QTableWidget* ConfigurationColumns(const QString& name, std::string_view readName,
                                   const QStringList& rows, QWidget* parent) {
  auto* results = new QTableWidget(static_cast<int>(rows.size()), 2, parent);
  results->setObjectName(name);
  results->setAccessibleName(Text(readName));
  results->setVerticalHeaderLabels(rows);
  for (int column = 0; column < 2; ++column) {
    auto* header = new QTableWidgetItem(Text(configuration::kConfiguration).arg(column + 1));
    header->setBackground(ToQColor(ConfigurationColour(column + 1)));
    header->setForeground(Qt::black);
    results->setHorizontalHeaderItem(column, header);
    for (int row = 0; row < results->rowCount(); ++row) {
      results->setItem(row, column, Cell(QString()));
    }
  }
  results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return results;
}

void ShowConfigurationColumn(QTableWidget* results, int configuration, const QStringList& texts) {
  const int column = configuration - 1;
  for (int row = 0; row < results->rowCount(); ++row) {
    // QStringList::value gives an empty text past the end of the list: with three rows and two
    // texts the third cell is blanked, and an empty list clears the column.
    results->item(row, column)->setText(texts.value(row));
  }
}

void ShowConfigurationRow(QTableWidget* results, int configuration, const QStringList& texts) {
  const int row = configuration - 1;
  for (int column = 0; column < results->columnCount(); ++column) {
    // Texts beyond the last column are ignored, and columns without a text are cleared.
    results->item(row, column)->setText(texts.value(column));
  }
}

}  // namespace vorlix::ui
