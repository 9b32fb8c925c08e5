/*
 * Searches for the pinion and crown that bring a bike nearest to a target road speed at a given
 * engine speed, and writes the chosen pair into a configuration. An edit of either speed or a
 * switch of configuration runs the whole search again through refresh(), which reads the inputs,
 * keeps the candidates and fills the table from them. Applying a row looks its number up in those
 * same candidates, so the table and the list must stay in the same order and be replaced together.
 */
#include "ui/analysis_window/gear_search_tab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/analysis_window/analysis_controls.h"
#include "ui/analysis_window/analysis_texts.h"
#include "ui/analysis_window/configuration_choice.h"
#include "ui/analysis_window/problem_text.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_writer.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"

namespace vorlix::ui {
namespace {

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

// The table is left empty here: the constructor connects the fields but does not search, so the
// first results come with the first refresh().
GearSearchTab::GearSearchTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
                             QWidget* parent)
    : AnalysisTab(parent),
      m_inputs(inputs),
      m_writer(writer),
      m_choice(
          new ConfigurationChoice(QStringLiteral("Search"), analysis::kSearchChoiceName, this)),
      m_targetSpeed(NumberField(QStringLiteral("SearchTargetSpeed"), QString(), this)),
      m_engineSpeed(
          NumberField(QStringLiteral("SearchEngineSpeed"), QStringLiteral("12000"), this)),
      m_hint(WrappedLabel(QStringLiteral("SearchHint"), QString(), this)),
      m_message(Message(QStringLiteral("SearchMessage"), this)),
      m_results(new QTableWidget(0, 6, this)),
      m_apply(ApplyButton(QStringLiteral("SearchApply"), this)) {
  m_results->setObjectName(QStringLiteral("SearchResults"));
  m_results->setAccessibleName(QString::fromUtf8(analysis::kSearchResultsName));
  m_engineSpeed->setAccessibleName(QString::fromUtf8(analysis::kSearchEngineSpeedName));
  m_apply->setAccessibleName(QString::fromUtf8(analysis::kSearchApplyName));
  m_results->setHorizontalHeaderLabels(
      {QString::fromUtf8(analysis::kPinionColumn), QString::fromUtf8(analysis::kCrownColumn),
       QString::fromUtf8(analysis::kRatioColumn), QString::fromUtf8(analysis::kSpeedColumn),
       QString::fromUtf8(analysis::kDifferenceColumn),
       QString::fromUtf8(analysis::kPercentColumn)});
  m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_results->setSelectionMode(QAbstractItemView::SingleSelection);
  m_results->verticalHeader()->hide();
  m_results->horizontalHeader()->setStretchLastSection(true);

  auto* fields = new QFormLayout;
  fields->addRow(QString::fromUtf8(analysis::kConfigurationLabel), m_choice);
  fields->addRow(QString::fromUtf8(analysis::kTargetSpeedLabel), m_targetSpeed);
  fields->addRow(QString::fromUtf8(analysis::kEngineSpeedLabel), m_engineSpeed);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      WrappedLabel(QStringLiteral("SearchHelp"), QString::fromUtf8(analysis::kSearchHelp), this));
  layout->addLayout(fields);
  layout->addWidget(m_hint);
  layout->addWidget(m_message);
  // The table alone has a stretch, so it takes the height the other widgets leave.
  layout->addWidget(m_results, 1);
  layout->addWidget(m_apply, 0, Qt::AlignLeft);

  // Each of these signals leads to a full refresh(), so no state other than the fields themselves
  // has to be kept in step.
  connect(m_choice, &ConfigurationChoice::changed, this, &GearSearchTab::refresh);
  connect(m_targetSpeed, &QLineEdit::textChanged, this, &GearSearchTab::refresh);
  connect(m_engineSpeed, &QLineEdit::textChanged, this, &GearSearchTab::refresh);
  connect(m_apply, &QPushButton::clicked, this, &GearSearchTab::applyClick);
  connect(m_results, &QTableWidget::cellDoubleClicked, this, &GearSearchTab::resultsDoubleClick);
}

// Everything is read anew on each call, the main window's inputs as well as the tab's two speeds,
// so a result never rests on values from an earlier search.
void GearSearchTab::refresh() {
  const int configuration = m_choice->chosen();
  const core::Configuration bike = m_inputs.read(configuration);
  const std::vector<double> pinions = m_inputs.pinions();
  const std::vector<double> crowns = m_inputs.crowns();
  const core::GearSearch search = core::FindGears(
      bike.Tyre, pinions, crowns, m_inputs.read(m_engineSpeed), m_inputs.read(m_targetSpeed));
  // Kept beyond this call because apply() finds the gear of a row here. The table does not sort
  // its rows, so row 0 is candidate 0, and so on.
  m_candidates = search.candidates;
  // Both texts come from the same problem, and a hint wins over the message. With the target speed
  // still blank, RoadSpeedNotPositive gives the hint; with "0" typed, the same problem would give
  // the message instead.
  ShowMessageOrHint(m_message, m_hint,
                    ProblemText(search.problem, configuration, analysis::kTargetNotPositive),
                    TypingHint(search.problem, {.engineSpeed = m_engineSpeed,
                                                .engineSpeedHint = analysis::kSearchEngineSpeedHint,
                                                .roadSpeed = m_targetSpeed,
                                                .roadSpeedHint = analysis::kTargetSpeedHint}));

  // Filled on every keystroke: the columns are fitted to their texts once, at the end, not
  // for every cell.
  m_results->setUpdatesEnabled(false);
  // The rows must exist before setItem() can fill them. A search without candidates sets 0 rows,
  // which also clears the results of the previous one.
  m_results->setRowCount(static_cast<int>(m_candidates.size()));
  const FieldText& io = m_inputs.io();
  for (int row = 0; row < m_results->rowCount(); ++row) {
    const core::GearCandidate& candidate = m_candidates[static_cast<std::size_t>(row)];
    m_results->setItem(row, 0, Cell(io.format(candidate.gear.Pinion)));
    m_results->setItem(row, 1, Cell(io.format(candidate.gear.Crown)));
    // The tooth counts as the transmissions write them, the results rounded to be compared at a
    // glance; the rows stay in the order of the exact values.
    m_results->setItem(row, 2,
                       Cell(io.readable(core::GearRatio(candidate.gear), core::kRatioDecimals)));
    m_results->setItem(row, 3, Cell(io.readable(candidate.speed, core::kSpeedDecimals)));
    m_results->setItem(
        row, 4, Cell(io.readable(candidate.difference, core::kSpeedDecimals, core::Sign::Always)));
    // Both differences are written with their sign, so that a pair that falls short of the target
    // is told from one that exceeds it.
    m_results->setItem(
        row, 5,
        Cell(io.readable(candidate.differencePercent, core::kPercentDecimals, core::Sign::Always)));
  }
  m_results->resizeColumnsToContents();
  m_results->setUpdatesEnabled(true);
  // The closest pair.
  ChooseFirstRow(m_results);
  // With no row there is nothing to apply, and the button stays disabled until a search finds a
  // pair.
  m_apply->setEnabled(m_results->rowCount() > 0);
}

void GearSearchTab::applyClick() {
  apply(ChosenRow(m_results));
}

void GearSearchTab::resultsDoubleClick(int row) {
  apply(row);
}

// Common end of the button and the double click. The gear comes from the candidates rather than
// from the cells, whose texts may be rounded. A row outside the list, as when none is chosen, does
// nothing.
void GearSearchTab::apply(int row) {
  if (row < 0 || row >= static_cast<int>(m_candidates.size())) {
    return;
  }
  const core::GearSpec& gear = m_candidates[static_cast<std::size_t>(row)].gear;
  // The configuration is read at this moment; switching it has already run a new search, so the
  // candidates belong to it. What ApplyGear returns takes the place of the message line's text.
  m_message->setMessage(ApplyGear(m_writer, m_choice->chosen(), gear));
}

}  // namespace vorlix::ui
