/*
 * Looks for the pinion and crown pairs that bring a configuration's road speed closest to a target
 * at a given engine speed. An edit to a field clears the last report and runs the search again;
 * refresh() reads the inputs anew, shows a problem or a hint, and hands the ranked pairs to the
 * results table. Applying a pair is left to RankedPairs, whose signal brings back the text to
 * report.
 */
#include "ui/analysis_window/gear_search/gear_search_tab.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <string_view>
#include <vector>

#include "core/analysis.h"
#include "core/readable_number.h"
#include "ui/analysis_window/gear_search/gear_search_texts.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/analysis_window/tab_kit/configuration_choice.h"
#include "ui/analysis_window/tab_kit/problem_text.h"
#include "ui/analysis_window/tab_kit/ranked_pairs.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"

namespace vorlix::ui {
namespace {

// The headings stand in the order in which refresh() fills a row's cells; moving, adding or
// removing one means changing the rows there too.
constexpr std::array<std::string_view, 6> kColumns = {
    analysis::kPinionColumn, analysis::kCrownColumn,      analysis::kRatioColumn,
    analysis::kSpeedColumn,  analysis::kDifferenceColumn, analysis::kPercentColumn};

}  // namespace

// The results are built on *m_choice, so the choice has to be initialised before them, which
// depends on the order of the members in the class. Handlers are connected last, after the engine
// speed has received its initial 12000, so building the tab starts no search; the table is first
// filled by a call to refresh().
GearSearchTab::GearSearchTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
                             QWidget* parent)
    : AnalysisTab(parent),
      m_inputs(inputs),
      m_choice(
          new ConfigurationChoice(QStringLiteral("Search"), analysis::kSearchChoiceName, this)),
      m_targetSpeed(NumberField(QStringLiteral("SearchTargetSpeed"), QString(), this)),
      m_engineSpeed(
          NumberField(QStringLiteral("SearchEngineSpeed"), QStringLiteral("12000"), this)),
      m_hint(WrappedLabel(QStringLiteral("SearchHint"), QString(), this)),
      m_message(Message(QStringLiteral("SearchMessage"), this)),
      m_results(new RankedPairs({.table = QStringLiteral("SearchResults"),
                                 .apply = QStringLiteral("SearchApply"),
                                 .read = analysis::kSearchResultsName,
                                 .readApply = analysis::kSearchApplyName},
                                kColumns, writer, *m_choice, this)),
      m_report(Message(QStringLiteral("SearchReport"), this)) {
  // An explicit name takes precedence over the one a screen reader would otherwise get from the
  // row's label.
  m_engineSpeed->setAccessibleName(Text(analysis::kSearchEngineSpeedName));
  layOut();
  connectHandlers();
}

// The table alone has a stretch factor, so it takes the spare height when the window grows. Its
// button is aligned left to keep its natural width instead of spanning the tab.
void GearSearchTab::layOut() {
  auto* fields = new QFormLayout;
  fields->addRow(Text(analysis::kConfigurationLabel), m_choice);
  fields->addRow(Text(analysis::kTargetSpeedLabel), m_targetSpeed);
  fields->addRow(Text(analysis::kEngineSpeedLabel), m_engineSpeed);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(WrappedLabel(QStringLiteral("SearchHelp"), Text(analysis::kSearchHelp), this));
  layout->addLayout(fields);
  layout->addWidget(m_hint);
  layout->addWidget(m_message);
  layout->addWidget(m_results->table(), 1);
  layout->addWidget(m_results->applyButton(), 0, Qt::AlignLeft);
  layout->addWidget(m_report);
}

// textChanged also fires when code sets a field's text, not just on typing, so such a change
// searches again as well.
void GearSearchTab::connectHandlers() {
  connect(m_choice, &ConfigurationChoice::changed, this, &GearSearchTab::fieldChange);
  connect(m_targetSpeed, &QLineEdit::textChanged, this, &GearSearchTab::fieldChange);
  connect(m_engineSpeed, &QLineEdit::textChanged, this, &GearSearchTab::fieldChange);
  connect(m_results, &RankedPairs::applied, m_report, &MessageLabel::setMessage);
}

// The report speaks of a pair applied from the earlier results, so it goes before new ones appear.
// refresh() itself leaves the report alone: a refresh that doesn't come from these fields keeps it
// on screen.
void GearSearchTab::fieldChange() {
  m_report->setMessage(QString());
  refresh();
}

// There is no early return on a problem: the message and the table are both updated on each call,
// so the table shows this search's candidates, or no rows when there are none, and never those of
// an earlier search.
void GearSearchTab::refresh() {
  const int configuration = m_choice->chosen();
  const core::Configuration bike = m_inputs.read(configuration);
  // Only the tyre comes from the chosen configuration; the gears it has now play no part, since
  // the pairs tried come from the lists of pinions and crowns.
  const core::GearSearch search =
      core::FindGears(bike.Tyre, m_inputs.pinions(), m_inputs.crowns(),
                      m_inputs.read(m_engineSpeed), m_inputs.read(m_targetSpeed));
  const FieldText& io = m_inputs.io();
  // Ties each speed field to its own texts, so that the problem and the typing hint below are
  // worded from the same set.
  const SpeedFields speeds = {.engineSpeed = m_engineSpeed,
                              .engineSpeedHint = analysis::kSearchEngineSpeedHint,
                              .roadSpeed = m_targetSpeed,
                              .roadSpeedHint = analysis::kTargetSpeedHint,
                              .roadSpeedNotPositive = analysis::kTargetNotPositive,
                              .roadSpeedNotANumber = analysis::kTargetNotANumber};
  ShowMessageOrHint(m_message, m_hint, ProblemText(search.problem, configuration, speeds, io),
                    TypingHint(search.problem, speeds));

  // Two parallel lists: gears[i] is the pair that rows[i] describes, so the second candidate fills
  // index 1 of both. Skipping or sorting entries in just one of them would set a row against the
  // wrong gears.
  std::vector<core::GearSpec> gears;
  std::vector<QStringList> rows;
  for (const core::GearCandidate& candidate : search.candidates) {
    gears.push_back(candidate.gear);
    // The tooth counts as the transmissions write them, the results rounded to be compared at a
    // glance; the rows stay in the order of the exact values.
    rows.push_back(
        {io.format(candidate.gear.Pinion), io.format(candidate.gear.Crown),
         io.readable(core::GearRatio(candidate.gear), core::kRatioDecimals),
         io.readable(candidate.speed, core::kSpeedDecimals),
         io.readable(candidate.difference, core::kSpeedDecimals, core::Sign::Always),
         io.readable(candidate.differencePercent, core::kPercentDecimals, core::Sign::Always)});
  }
  // The closest pair first.
  m_results->show(std::move(gears), rows);
}

}  // namespace vorlix::ui
