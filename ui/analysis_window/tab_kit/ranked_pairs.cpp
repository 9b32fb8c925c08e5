/*
 * Lists ranked pairs of tooth counts and writes the one the user picks into a configuration.
 * show() keeps the pairs beside the rows drawn from them, so that a row's number is also its
 * pair's index. The button and the double click both end in apply(), which writes the two tooth
 * counts and then emits applied() with the sentence to show.
 */
#include "ui/analysis_window/tab_kit/ranked_pairs.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/analysis_window/tab_kit/configuration_choice.h"
#include "ui/configuration/configuration_writer.h"

namespace vorlix::ui {

// The writer and the choice are kept as references, so both must outlive this object.
RankedPairs::RankedPairs(const Names& names, std::span<const std::string_view> columns,
                         const ConfigurationWriter& writer, const ConfigurationChoice& choice,
                         QWidget* parent)
    : QObject(parent),
      m_writer(writer),
      m_choice(choice),
      m_table(new QTableWidget(0, static_cast<int>(columns.size()), parent)),
      m_apply(ApplyButton(names.apply, parent)) {
  m_table->setObjectName(names.table);
  m_table->setAccessibleName(Text(names.read));
  m_apply->setAccessibleName(Text(names.readApply));
  QStringList headers;
  for (const std::string_view column : columns) {
    headers << Text(column);
  }
  m_table->setHorizontalHeaderLabels(headers);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->verticalHeader()->hide();
  m_table->horizontalHeader()->setStretchLastSection(true);
  connect(m_apply, &QPushButton::clicked, this, &RankedPairs::applyClick);
  connect(m_table, &QTableWidget::cellDoubleClicked, this, &RankedPairs::tableDoubleClick);
}

void RankedPairs::show(std::vector<core::GearSpec> pairs, const std::vector<QStringList>& rows,
                       std::span<const int> wordColumns) {
  // pairs and rows must match in length and order, since apply() looks a pair up by its row
  // number.
  m_pairs = std::move(pairs);
  // Filled on every keystroke: the columns are fitted to their texts once, at the end, not for
  // every cell.
  m_table->setUpdatesEnabled(false);
  m_table->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < m_table->rowCount(); ++row) {
    const QStringList& texts = rows[static_cast<std::size_t>(row)];
    // Each row needs a text for every column: setRowCount keeps the items of the rows that remain,
    // so a shorter list would leave the previous ranking's text in the cells after it.
    for (int column = 0; column < texts.size(); ++column) {
      const bool words =
          std::find(wordColumns.begin(), wordColumns.end(), column) != wordColumns.end();
      m_table->setItem(row, column, Cell(texts[column], words));
    }
  }
  m_table->resizeColumnsToContents();
  // Fitted to its texts, the last column would leave the rest of the table blank until the
  // table is resized: it takes again what the others leave.
  m_table->horizontalHeader()->setStretchLastSection(false);
  m_table->horizontalHeader()->setStretchLastSection(true);
  m_table->setUpdatesEnabled(true);
  ChooseFirstRow(m_table);
  // An empty ranking leaves nothing to apply, so the button is disabled until a later one has
  // rows.
  m_apply->setEnabled(m_table->rowCount() > 0);
}

void RankedPairs::applyClick() {
  apply(ChosenRow(m_table));
}

void RankedPairs::tableDoubleClick(int row) {
  apply(row);
}

void RankedPairs::apply(int row) {
  // Stops a row with no pair behind it, whichever of the two handlers it came from.
  if (row < 0 || row >= static_cast<int>(m_pairs.size())) {
    return;
  }
  // A copy: writing the pinion may have the tab rank the pairs again.
  const core::GearSpec gear = m_pairs[static_cast<std::size_t>(row)];
  // Read once, before anything is written, so that both tooth counts and the message concern the
  // same configuration.
  const int configuration = m_choice.chosen();
  const QString pinion =
      m_writer.writeNumber(configuration, core::ConfigurationField::Pinion, gear.Pinion);
  const QString crown =
      m_writer.writeNumber(configuration, core::ConfigurationField::Crown, gear.Crown);
  // The message repeats the texts the writer returned, not the bare numbers of the pair.
  emit applied(Text(analysis::kSearchApplied).arg(pinion, crown).arg(configuration));
}

}  // namespace vorlix::ui
