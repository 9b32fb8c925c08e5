/*
 * Turns an imported ride log into charts, texts and values the rider can apply. readLog replaces
 * the log; answer then fits it against the chosen configuration and the bike's inputs, keeps the
 * result in m_fits and has the show functions present it. After answer, m_fits is set exactly when
 * m_log is, and the spoken alternatives rely on that. Changes of the mark, the bike, the
 * configuration or the main window lead back to answer. An "Appliquer" answers again before it
 * writes, and its write can replace m_fits while the handler still runs.
 */
#include "ui/analysis_window/ride_log/ride_log_tab.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/readable_number.h"
#include "core/road_load.h"
#include "storage/ride_log_file.h"
#include "storage/ride_log_summary.h"
#include "storage/ride_log_texts.h"
#include "ui/analysis_window/bike/bike_panel.h"
#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/ride_log/ride_log_line_chart.h"
#include "ui/analysis_window/ride_log/ride_log_texts.h"
#include "ui/analysis_window/ride_log/ride_log_time_chart.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/analysis_window/tab_kit/configuration_choice.h"
#include "ui/charts/chart_pictures.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_writer.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/open_file.h"
#include "ui/toolkit/reserved_label.h"
#include "ui/toolkit/scroll_page.h"
#include "ui/toolkit/table_copy.h"

namespace vorlix::ui {
namespace {

// What is kept for the next run: the last log's file, never what it holds, and the speed unit
// the rider chose for the files that do not say theirs.
constexpr std::string_view kLastLogKey = "rideLog/lastFile";
constexpr std::string_view kSpeedUnitKey = "rideLog/speedUnit";

using core::RideLogFitProblem;

constexpr int kMarkWidth = 80;
constexpr QSize kChartMinimumSize(300, 300);
constexpr int kVisiblePoints = 8;
// As the fields they go into show them: the rolling coefficient and the SCx as "Étalonner la
// traînée" writes it, the powers as the fits' table shows them.
constexpr int kRollingDecimals = 4;
constexpr int kDragAreaDecimals = 4;  // m²
constexpr int kPowerDecimals = 2;
// One unit of the last decimal that kPowerDecimals shows. The two go together: if one changes
// alone, the curve applied no longer matches the table.
constexpr double kPowerStep = 0.01;
constexpr int kSecondsDecimals = 1;
// The phases a screen reader is told of, in time order; a longer log says how many more.
constexpr std::size_t kMostPhasesSaid = 12;
constexpr double kKmh = core::kKilometresPerHourPerMetrePerSecond;

// The curve's columns.
enum CurveColumn { kCurveEngineSpeed, kCurvePower, kCurveColumns };

// Numbers as wide as those the texts show, for the room kept for them.
const QString kWideCount = QStringLiteral("88 888");
const QString kWideLength = QStringLiteral("8,8888");
const QString kWidePercent = QStringLiteral("+88,88");

QString Refusal(RideLogFitProblem problem) {
  return Text(core::RideLogFitRefusalText(problem));
}

// Every refusal after a fit's name, for the room its line keeps.
QStringList RefusalTexts(std::string_view none) {
  // One text for each refusal in the core's table, so that a refusal added there gets its room
  // here without a change to this tab.
  QStringList texts;
  for (const core::RideLogFitRefusal& refusal : core::kRideLogFitRefusals) {
    texts << Text(none).arg(Text(refusal.message));
  }
  return texts;
}

// The values after kCoasting are listed instead of a default, so that a compiler can point out a
// band added later. timeAlternative passes only the three phases that have a name of their own.
std::string_view PhaseName(RideLogTimeChart::Band band) {
  switch (band) {
    case RideLogTimeChart::kSlipping:
      return analysis::kLogSlippingPhase;
    case RideLogTimeChart::kFullThrottle:
      return analysis::kLogFullThrottlePhase;
    case RideLogTimeChart::kCoasting:
    case RideLogTimeChart::kMarked:
    case RideLogTimeChart::kBands:
      break;
  }
  return analysis::kLogCoastingPhase;
}

// A fit's result, an "Appliquer" beside it and what it did under both.
QGridLayout* FitRow(QLayout* result, QPushButton* apply, QWidget* report) {
  // The result takes the spare width, which keeps the button at the right edge. It is aligned to
  // the top, so it stays beside the first line of a tall result such as the curve's table. The
  // report spans both columns.
  auto* row = new QGridLayout;
  row->addLayout(result, 0, 0);
  row->addWidget(apply, 0, 1, Qt::AlignTop);
  row->addWidget(report, 1, 0, 1, 2);
  row->setColumnStretch(0, 1);
  return row;
}

QVBoxLayout* Lines(std::initializer_list<QWidget*> lines) {
  auto* column = new QVBoxLayout;
  for (QWidget* line : lines) {
    column->addWidget(line);
  }
  return column;
}

// What to add to a report where the stall speed applied, or the curve, leaves the stall speed
// below the curve: the curve a log gives starts above it, where the engine pulled with the clutch
// locked, and the bike's rule wants the power at the stall speed. Empty otherwise.
QString StallSpeedBelowCurve(const core::BikeInputs& bike, const FieldText& io) {
  // The test for an empty curve protects the call of front() below. With a stall speed of 6000 and
  // a curve whose first point is at 7000, and the bike's rule refusing the pair, the sentence
  // names both numbers. It is appended to a report that has already said what was applied.
  if (core::bike_rules::StallSpeed(bike) != core::InputProblem::StallSpeedBelowCurve ||
      bike.curve.empty()) {
    return {};
  }
  return Text(analysis::kStallBelowCurve)
      .arg(io.readable(bike.stallSpeed, core::kEngineSpeedDecimals),
           io.readable(bike.curve.front().engineSpeed, core::kEngineSpeedDecimals));
}

// A stretch the time chart shows as a band, with its name, to be said in time order.
struct SaidPhase {
  std::string_view name;
  core::RideLogStretch stretch;
};

}  // namespace

// The build functions make the widgets that layOut places, so they come first. The handlers are
// connected once each widget exists, and the closing answer fills the texts, charts and buttons
// for the state without a log. The tab keeps references to the reader, the writer and the bike
// panel, so those three have to outlive it.
RideLogTab::RideLogTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
                       BikePanel& bike, QWidget* parent)
    : AnalysisTab(parent),
      m_inputs(inputs),
      m_writer(writer),
      m_bike(bike),
      m_file(new OpenFile(QStringLiteral("RideLogImportFile"), analysis::kImportRideLogTitle,
                          analysis::kRideLogFileFilter, this)) {
  // Made with this tab, the bike's inputs stand on its page, in no layout, until a tab that shows
  // them takes them: hidden meanwhile, they neither cover the page nor take the keyboard.
  if (m_bike.parentWidget() == parent) {
    m_bike.hide();
  }
  QWidget* page = buildPage();
  buildImport(page);
  buildCharts(page);
  buildMark(page);
  buildFits(page);
  layOut(page);
  // Before the handlers are connected: what was kept is shown, not written again.
  restore();
  connectHandlers();
  answer();
}

// Everything is laid out in a page that scrolls, so that the window keeps its size; Tab goes to
// the controls, and the page scrolls to the one it reaches.
QWidget* RideLogTab::buildPage() {
  auto* page = new QWidget;
  m_page = new ScrollPage(page, this);
  m_page->setObjectName(QStringLiteral("rideLogPage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_page);
  return page;
}

void RideLogTab::buildImport(QWidget* page) {
  m_import = Button(QStringLiteral("rideLogImport"), Text(analysis::kImportRideLog), page);
  m_importReport = Message(QStringLiteral("rideLogImportReport"), page);
  // A sample file name of ordinary length, which stands in for the real one while room is
  // reserved. Nothing is opened under this name.
  const QString file = QStringLiteral("Relevé du circuit, le 12 mai 2024.csv");
  const QString reason = Text(storage::texts::kRideLogAtLine)
                             .arg(kWideCount, Text(storage::texts::kRideLogTooManyCells));
  // The three messages readLog can give at their longest: an import refused while an earlier log
  // stays, and a log that could not be read again in another unit. With the room kept from the
  // start, the page below does not move when one appears.
  m_importReport->reserveRoomFor(
      {Text(analysis::kRideLogNotImported).arg(file, reason) +
           Text(analysis::kPreviousLogKept).arg(file),
       Text(analysis::kRideLogNotReread).arg(file, QStringLiteral("km/h"), reason)});
  m_summary = WrappedLabel(QStringLiteral("rideLogSummary"), Text(analysis::kNoRideLog), page);
  m_speedUnit = new QComboBox(page);
  m_speedUnit->setObjectName(QStringLiteral("rideLogSpeedUnit"));
  // The entries go in the order of kSpeedUnits, so the index of an entry is also its index in that
  // array. chosenUnit relies on this: sorting the box or adding an entry ahead of these would make
  // it return the wrong unit.
  for (const analysis::NamedSpeedUnit& unit : analysis::kSpeedUnits) {
    m_speedUnit->addItem(Text(unit.name));
  }
  m_configuration =
      new ConfigurationChoice(QStringLiteral("rideLog"), analysis::kRideLogChoiceName, page);
  m_configuration->setObjectName(QStringLiteral("rideLogConfiguration"));
}

void RideLogTab::buildCharts(QWidget* page) {
  const FieldText& io = m_inputs.io();
  m_lineChart = new RideLogLineChart(io);
  m_lineView = new QChartView(m_lineChart, page);
  m_lineView->setObjectName(QStringLiteral("rideLogChart"));
  m_lineView->setAccessibleName(Text(analysis::kLogLineChartName));
  m_lineView->setRenderHint(QPainter::Antialiasing);
  m_lineView->setMinimumSize(kChartMinimumSize);
  new ChartPictures(m_lineView, {.file = QStringLiteral("RideLogChartImageFile"),
                                 .proposed = Text(analysis::kLogLineChartTitle)});
  m_timeChart = new RideLogTimeChart(io);
  m_timeView = new QChartView(m_timeChart, page);
  m_timeView->setObjectName(QStringLiteral("rideLogTimeChart"));
  m_timeView->setAccessibleName(Text(analysis::kLogTimeChartName));
  m_timeView->setRenderHint(QPainter::Antialiasing);
  m_timeView->setMinimumSize(kChartMinimumSize);
  new ChartPictures(m_timeView, {.file = QStringLiteral("RideLogTimeChartImageFile"),
                                 .proposed = Text(analysis::kLogTimeChartTitle)});
}

void RideLogTab::buildMark(QWidget* page) {
  m_markStart = NumberField(QStringLiteral("rideLogCoastFrom"), QString(), page);
  m_markStart->setFixedWidth(kMarkWidth);
  m_markStart->setAccessibleName(Text(analysis::kMarkStartName));
  m_markEnd = NumberField(QStringLiteral("rideLogCoastTo"), QString(), page);
  m_markEnd->setFixedWidth(kMarkWidth);
  m_markEnd->setAccessibleName(Text(analysis::kMarkEndName));
  // The note and what to type take turns in one place, which keeps its room.
  const QStringList notes = {Text(analysis::kMarkNote), Text(analysis::kMarkTypeEnd),
                             Text(analysis::kMarkTypeStart), Text(analysis::kMarkStartNotANumber),
                             Text(analysis::kMarkEndNotANumber)};
  m_markNote = ReservedLine(QStringLiteral("rideLogMarkNote"), notes, page);
  m_markNote->setText(Text(analysis::kMarkNote));
  m_markHint = ReservedLine(QStringLiteral("rideLogMarkHint"), notes, page);
  // Both mark fields start empty, so the note is the one to show; showMarkHint swaps the two from
  // then on.
  m_markHint->hide();
}

void RideLogTab::buildFits(QWidget* page) {
  const QString two = QStringLiteral("2");
  // Each result line reserves room for its refusals as well as for its answer, filled with wide
  // numbers. An answer that turns into a refusal while the rider types then leaves the controls
  // below where they are.
  m_circumference =
      ReservedLine(QStringLiteral("rideLogCircumference"),
                   RefusalTexts(analysis::kCircumferenceNone)
                       << Text(analysis::kCircumferenceFit)
                              .arg(kWideLength, kWidePercent, two, kWideLength, kWideCount),
                   page);
  m_circumferenceApply = ApplyButton(QStringLiteral("rideLogCircumferenceApply"), page);
  m_circumferenceApply->setAccessibleName(Text(analysis::kCircumferenceApplyName));
  m_circumferenceReport = Message(QStringLiteral("rideLogCircumferenceReport"), page);
  m_circumferenceReport->reserveRoomFor(
      {Text(analysis::kCircumferenceApplied).arg(kWidePercent, two)});

  m_stallSpeed =
      ReservedLine(QStringLiteral("rideLogStallSpeed"),
                   RefusalTexts(analysis::kStallSpeedNone)
                       << Text(analysis::kStallSpeedFit).arg(kWideCount, kWideCount, kWideCount),
                   page);
  m_stallSpeedApply = ApplyButton(QStringLiteral("rideLogStallSpeedApply"), page);
  m_stallSpeedApply->setAccessibleName(Text(analysis::kStallSpeedApplyName));
  m_stallSpeedReport = Message(QStringLiteral("rideLogStallSpeedReport"), page);
  // Shared by two reports: applying the stall speed and applying the curve can each leave the
  // stall speed below the curve, and either report then ends with this sentence.
  const QString belowCurve = Text(analysis::kStallBelowCurve).arg(kWideCount, kWideCount);
  m_stallSpeedReport->reserveRoomFor(
      {Text(analysis::kStallSpeedApplied).arg(kWideCount) + belowCurve});

  m_coastRolling =
      ReservedLine(QStringLiteral("rideLogCoastRolling"),
                   RefusalTexts(analysis::kCoastNone)
                       << Text(analysis::kCoastRollingFit).arg(kWideLength, kWideLength),
                   page);
  // No refusals are reserved here, unlike on the other result lines: a refused coast is told on
  // the rolling line, and showFits hides this one.
  m_coastDragArea = ReservedLine(
      QStringLiteral("rideLogCoastDragArea"),
      {Text(analysis::kCoastDragAreaFit).arg(kWideLength, kWideLength, kWideCount, kWideCount)},
      page);
  m_coastApply = ApplyButton(QStringLiteral("rideLogCoastApply"), page);
  m_coastApply->setAccessibleName(Text(analysis::kCoastApplyName));
  m_coastReport = Message(QStringLiteral("rideLogCoastReport"), page);
  m_coastReport->reserveRoomFor({Text(analysis::kCoastApplied).arg(kWideLength, kWideLength)});

  m_curveFromCoast = new QCheckBox(Text(analysis::kCurveFromCoast), page);
  m_curveFromCoast->setObjectName(QStringLiteral("rideLogCurveFromCoast"));
  m_curveResult = ReservedLine(QStringLiteral("rideLogCurveResult"),
                               RefusalTexts(analysis::kCurveNone)
                                   << Text(analysis::kCurveFit)
                                          .arg(kWideCount, kWideCount, kWideCount, kWideLength,
                                               kWideLength, Text(analysis::kCurveWithCoast)),
                               page);
  // Starts without rows; showCurve fills it. The cells cannot be edited, as they show a fit that
  // the next answer replaces, and "Appliquer" takes its points from m_fits, not from the table.
  m_curve = new QTableWidget(0, kCurveColumns, page);
  m_curve->setObjectName(QStringLiteral("rideLogCurve"));
  m_curve->setAccessibleName(Text(analysis::kLogCurveName));
  m_curve->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_curve->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_curve->verticalHeader()->hide();
  m_curve->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_curve->horizontalHeader()->setStretchLastSection(true);
  CompactRows(m_curve);
  m_curve->setMinimumHeight(RowsHeight(m_curve, kVisiblePoints));
  CopyWholeTable(m_curve);
  m_curveApply = ApplyButton(QStringLiteral("rideLogCurveApply"), page);
  m_curveApply->setAccessibleName(Text(analysis::kCurveApplyName));
  m_curveReport = Message(QStringLiteral("rideLogCurveReport"), page);
  m_curveReport->reserveRoomFor(
      {Text(analysis::kCurveApplied).arg(kWideCount, QStringLiteral("kW")) + belowCurve});
}

// From the top: the log and what was read of it, its charts, the coast the rider marks, then
// each fit with its "Appliquer".
void RideLogTab::layOut(QWidget* page) {
  auto* choices = new QFormLayout;
  choices->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  auto* unitLabel = new QLabel(Text(analysis::kSpeedUnitLabel), page);
  unitLabel->setBuddy(m_speedUnit);
  choices->addRow(unitLabel, m_speedUnit);
  choices->addRow(Text(analysis::kConfigurationLabel), m_configuration);

  auto* markRow = new QHBoxLayout;
  auto* from = new QLabel(Text(analysis::kMarkLabel), page);
  from->setBuddy(m_markStart);
  auto* to = new QLabel(Text(analysis::kMarkTo), page);
  to->setBuddy(m_markEnd);
  markRow->addWidget(from);
  markRow->addWidget(m_markStart);
  markRow->addWidget(to);
  markRow->addWidget(m_markEnd);
  markRow->addWidget(new QLabel(Text(analysis::kMarkUnit), page));
  markRow->addStretch();
  auto* markNote = new QGridLayout;
  markNote->addWidget(m_markNote, 0, 0);
  markNote->addWidget(m_markHint, 0, 0);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(
      WrappedLabel(QStringLiteral("rideLogHelp"), Text(analysis::kRideLogHelp), page));
  layout->addWidget(m_import, 0, Qt::AlignLeft);
  layout->addWidget(m_importReport);
  layout->addWidget(m_summary);
  layout->addLayout(choices);
  layout->addWidget(m_lineView, 1);
  layout->addWidget(m_timeView, 1);
  layout->addLayout(markRow);
  layout->addLayout(markNote);
  layout->addLayout(FitRow(Lines({m_circumference}), m_circumferenceApply, m_circumferenceReport));
  layout->addLayout(FitRow(Lines({m_stallSpeed}), m_stallSpeedApply, m_stallSpeedReport));
  layout->addLayout(FitRow(Lines({m_coastRolling, m_coastDragArea,
                                  WrappedLabel(QStringLiteral("rideLogCoastCaveat"),
                                               Text(analysis::kCoastCaveat), page)}),
                           m_coastApply, m_coastReport));
  layout->addWidget(
      WrappedLabel(QStringLiteral("rideLogCurveHelp"), Text(analysis::kCurveFitHelp), page));
  layout->addWidget(m_curveFromCoast);
  QVBoxLayout* curve = Lines({m_curveResult});
  curve->addWidget(m_curve, 0, Qt::AlignLeft);
  layout->addLayout(FitRow(curve, m_curveApply, m_curveReport));
}

// The last log is named, not read again: its file may have changed or gone since, and what the
// fits give is the rider's to ask for, by importing it. The dialog opens in its folder.
void RideLogTab::restore() {
  const QString last = m_kept.text(kLastLogKey);
  if (!last.isEmpty()) {
    const QFileInfo file(last);
    m_summary->setText(Text(analysis::kLastRideLog).arg(file.fileName()));
    // The folder may have been removed or be on a drive that is no longer there. The dialog then
    // keeps the folder it would have used anyway.
    if (QFileInfo(file.absolutePath()).isDir()) {
      m_file->setFolder(file.absolutePath());
    }
  }
  // The unit is kept as the text of its entry, not as an index, so entries can change places
  // without changing the rider's choice. findText gives -1 for a text the box does not hold, as on
  // a first run. The choice then does not count as made, and chosenUnit goes on giving none.
  if (const int unit = m_speedUnit->findText(m_kept.text(kSpeedUnitKey)); unit >= 0) {
    m_speedUnit->setCurrentIndex(unit);
    m_unitChosen = true;
  }
}

void RideLogTab::connectHandlers() {
  connect(m_import, &QPushButton::clicked, this, &RideLogTab::importClick);
  // Chosen, even the unit shown: from then on it is the rider's, not one assumed.
  connect(m_speedUnit, &QComboBox::activated, this, &RideLogTab::speedUnitChoice);
  connect(m_configuration, &ConfigurationChoice::changed, this, &RideLogTab::configurationChange);
  connect(m_markStart, &QLineEdit::textChanged, this, &RideLogTab::markChange);
  connect(m_markEnd, &QLineEdit::textChanged, this, &RideLogTab::markChange);
  connect(&m_bike, &BikePanel::changed, this, &RideLogTab::bikeChange);
  connect(m_curveFromCoast, &QCheckBox::toggled, this, &RideLogTab::curveFromCoastChange);
  connect(m_circumferenceApply, &QPushButton::clicked, this, &RideLogTab::circumferenceApplyClick);
  connect(m_stallSpeedApply, &QPushButton::clicked, this, &RideLogTab::stallSpeedApplyClick);
  connect(m_coastApply, &QPushButton::clicked, this, &RideLogTab::coastApplyClick);
  connect(m_curveApply, &QPushButton::clicked, this, &RideLogTab::curveApplyClick);
}

// Gives no unit until the rider has chosen one, so that the reader of the file can tell a choice
// from the entry the box happens to show. The lower bound of 0 covers a box with nothing selected:
// its index of -1 would become a huge one when cast to std::size_t.
std::optional<core::SpeedUnit> RideLogTab::chosenUnit() const {
  if (!m_unitChosen) {
    return std::nullopt;
  }
  return analysis::kSpeedUnits[static_cast<std::size_t>(std::max(0, m_speedUnit->currentIndex()))]
      .unit;
}

// A stretch needs both ends. While one field is empty or holds no number there is no mark, and the
// fits run as if nothing had been typed; showMarkHint tells the rider what is still to type.
std::optional<core::MarkedStretch> RideLogTab::marked() const {
  const FieldText& io = m_inputs.io();
  const std::optional<double> start = io.number(m_markStart);
  const std::optional<double> end = io.number(m_markEnd);
  if (!start || !end) {
    return std::nullopt;
  }
  return core::MarkedStretch{.start = *start, .end = *end};
}

// Returns true only when a new log has replaced the old one. On failure the log, its path, the
// summary and the fits stay as they were, and only the import message changes. On success m_fits
// still belongs to the log before, so the caller has to call answer before anything reads the
// fits.
bool RideLogTab::readLog(const QString& path) {
  storage::RideLogFile file = storage::ReadRideLogFile(path, chosenUnit());
  const QString name = QFileInfo(path).fileName();
  if (!file.log) {
    // The same path with a log in place means that the log shown was read again, usually in
    // another unit, and the message names that unit. Any other failure is an import refused; if an
    // earlier log is there, a second sentence names it as the one still shown.
    const bool again = path == m_path && m_log;
    QString message =
        again
            ? Text(analysis::kRideLogNotReread).arg(name, m_speedUnit->currentText(), file.problem)
            : Text(analysis::kRideLogNotImported).arg(name, file.problem);
    if (!again && m_log) {
      message += Text(analysis::kPreviousLogKept).arg(QFileInfo(m_path).fileName());
    }
    m_importReport->setMessage(message);
    m_page->bringIntoView(m_importReport);
    return false;
  }
  m_log = std::move(file.log);
  m_path = path;
  // Forces the charts to be drawn again. Two logs under the same configuration can give the same
  // line and the same mark, and showCharts would otherwise take the old picture for the current
  // one.
  m_drawn.reset();
  m_kept.setText(kLastLogKey, path);
  m_summary->setText(storage::RideLogSummary(*m_log, name, m_inputs.io().decimalSeparator()));
  return true;
}

void RideLogTab::importClick() {
  const QString path = m_file->ask(this);
  // An empty path means that the dialog was cancelled, and the tab stays as it is. After a refused
  // file readLog has already told the reason, so nothing follows here either.
  if (path.isEmpty() || !readLog(path)) {
    return;
  }
  {
    // A stretch marked on the log before says nothing of this one.
    const QSignalBlocker quietStart(m_markStart);
    // Without the blockers each clear() would run markChange, and with it a whole fit of the new
    // log. The single answer below does the work once, with both fields empty.
    const QSignalBlocker quietEnd(m_markEnd);
    m_markStart->clear();
    m_markEnd->clear();
  }
  clearReports();
  answer();
  m_importReport->setMessage(Text(analysis::kRideLogImported).arg(QFileInfo(path).fileName()));
}

void RideLogTab::speedUnitChoice() {
  m_unitChosen = true;
  m_kept.setText(kSpeedUnitKey, m_speedUnit->currentText());
  // A unit the file gives is the one its speeds are read in, whatever the choice.
  if (!m_log || m_log->speedUnitSource == core::SpeedUnitSource::File || !readLog(m_path)) {
    return;
  }
  clearReports();
  answer();
  m_importReport->setMessage(Text(analysis::kRideLogReread).arg(m_speedUnit->currentText()));
}

// What an action reported is past once the rider changes what it answered from: every fit reads
// the configuration's line, the coast and the curve the bike, the curve the coast too.
void RideLogTab::configurationChange() {
  clearReports();
  answer();
}

// Runs at each keystroke in either field. The reports on the circumference and the stall speed
// stay, since the mark is given to the fits as a coast.
void RideLogTab::markChange() {
  m_coastReport->setMessage(QString());
  m_curveReport->setMessage(QString());
  answer();
}

void RideLogTab::bikeChange() {
  m_coastReport->setMessage(QString());
  m_curveReport->setMessage(QString());
  answer();
}

void RideLogTab::curveFromCoastChange() {
  m_curveReport->setMessage(QString());
  answer();
}

void RideLogTab::clearReports() {
  // The import message is not in the list: it tells of the file, not of a value applied, and
  // readLog or its callers replace it.
  for (MessageLabel* report :
       {m_circumferenceReport, m_stallSpeedReport, m_coastReport, m_curveReport}) {
    report->setMessage(QString());
  }
}

// The main window's inputs changed, maybe by "Appliquer" here: what it reported stays.
void RideLogTab::refresh() {
  answer();
}

// The one place where m_fits is computed. The bike's inputs are read once, so the fits, the unit
// heading the table and the efficiency handed on with the curve come from the same state. The show
// functions only read m_fits, so they have to follow the fit. Each path through here either sets
// m_fits from the current log or empties it, which leaves no result of an older log behind.
void RideLogTab::answer() {
  const core::BikeInputs bike = m_bike.inputs();
  if (m_log) {
    m_fits = core::FitRideLog(*m_log, m_inputs.read(m_configuration->chosen()), bike,
                              {.coast = marked(), .curveFromCoast = m_curveFromCoast->isChecked()});
  } else {
    m_fits.reset();
  }
  showMarkHint();
  showCharts();
  showFits();
  showCurve(bike.powerUnit);
  // Stays empty without a log or when the curve is refused. It is handed to the bike panel in that
  // case too, so that the panel does not go on holding a curve the log no longer gives.
  std::optional<LoggedCurve> logged;
  if (m_fits && m_fits->curve.problem == RideLogFitProblem::None) {
    logged = LoggedCurve{.points = m_fits->curve.curve,
                         .unit = m_fits->curve.unit,
                         .efficiencyPercent = bike.efficiencyPercent,
                         .configuration = m_configuration->chosen()};
  }
  m_bike.setLoggedCurve(std::move(logged));
}

// A text that is no number is told before a missing one. With "abc" and an empty end, the hint
// says that the start is not a number; with "12" and an empty end, it asks for the end. Two empty
// fields, or two numbers, give no hint, and the note comes back. Fields holding only spaces count
// as empty.
void RideLogTab::showMarkHint() {
  const FieldText& io = m_inputs.io();
  const bool startTyped = !m_markStart->text().trimmed().isEmpty();
  const bool endTyped = !m_markEnd->text().trimmed().isEmpty();
  QString hint;
  if (startTyped && !io.number(m_markStart)) {
    hint = Text(analysis::kMarkStartNotANumber);
  } else if (endTyped && !io.number(m_markEnd)) {
    hint = Text(analysis::kMarkEndNotANumber);
  } else if (startTyped && !endTyped) {
    hint = Text(analysis::kMarkTypeEnd);
  } else if (endTyped && !startTyped) {
    hint = Text(analysis::kMarkTypeStart);
  }
  // What to type is no news: read where it stands, not announced.
  m_markHint->setText(hint);
  m_markHint->setVisible(!hint.isEmpty());
  m_markNote->setVisible(hint.isEmpty());
}

void RideLogTab::showCharts() {
  const core::RideLogFits* fits = m_fits ? &*m_fits : nullptr;
  const int configuration = m_configuration->chosen();
  const std::optional<core::MarkedStretch> mark = marked();
  // What the two pictures depend on apart from the log itself, for which readLog resets m_drawn.
  // answer runs at each keystroke in the mark fields and at each change of the bike, and drawing a
  // long log is slow. A change that leaves these values alone, such as the tick of the box for the
  // curve, keeps the charts as they are. The number of coasts counts only with a mark and is 0
  // otherwise.
  const Drawn now = {.configuration = configuration,
                     .line = fits != nullptr ? fits->circumference.configuredLine : 0,
                     .circumference = fits != nullptr ? fits->circumference.configured : 0,
                     .marked = mark,
                     .coasts = fits != nullptr && mark ? fits->coast.stretches.size() : 0};
  const auto sameMark = [](const std::optional<core::MarkedStretch>& a,
                           const std::optional<core::MarkedStretch>& b) {
    // Two marks are the same when both ends match. If either is missing, they are the same only
    // when both are: none and none gives true, none and 3 to 5 gives false.
    return a && b ? a->start == b->start && a->end == b->end : a.has_value() == b.has_value();
  };
  // The numbers are compared exactly on purpose. The same inputs give the same values again, and
  // the smallest real change has to be drawn.
  if (m_drawn && m_drawn->configuration == now.configuration && m_drawn->line == now.line &&
      m_drawn->circumference == now.circumference && sameMark(m_drawn->marked, now.marked) &&
      m_drawn->coasts == now.coasts) {
    return;
  }
  m_drawn = now;
  m_lineChart->refresh(fits, configuration);
  m_lineView->setAccessibleDescription(lineAlternative());
  m_timeChart->refresh(fits, mark, configuration);
  m_timeView->setAccessibleDescription(timeAlternative());
}

// Starts from empty texts, so without a log the result lines are cleared and the three buttons are
// disabled. The curve has its own function, since it fills a table as well.
void RideLogTab::showFits() {
  const FieldText& io = m_inputs.io();
  const QString number = QString::number(m_configuration->chosen());
  // Counts become strings because the form of arg() that takes several values at once accepts only
  // strings. That form fills the places in one pass, so a "%" inside a value is not taken for
  // another place.
  const auto count = [](std::size_t value) { return QString::number(value); };
  // A number of the bike refused is said with the fit, in the bike's own words: the bike's inputs
  // are typed on another tab.
  const auto reason = [this](RideLogFitProblem problem) {
    QStringList why = {Refusal(problem)};
    if (problem == RideLogFitProblem::InputsRefused) {
      why << m_bike.refusals();
    }
    return why.join(QLatin1Char(' '));
  };
  QString circumference;
  QString stallSpeed;
  QString rolling;
  QString dragArea;
  if (m_fits) {
    const core::CircumferenceFit& tyre = m_fits->circumference;
    circumference =
        tyre.problem == RideLogFitProblem::None
            ? Text(analysis::kCircumferenceFit)
                  .arg(io.readable(tyre.measured, core::kCircumferenceDecimals),
                       io.readable(tyre.differencePercent, core::kPercentDecimals,
                                   core::Sign::Always),
                       number, io.readable(tyre.configured, core::kCircumferenceDecimals),
                       count(tyre.samples))
            : Text(analysis::kCircumferenceNone).arg(reason(tyre.problem));
    const core::StallSpeedFit& stall = m_fits->stallSpeed;
    stallSpeed = stall.problem == RideLogFitProblem::None
                     ? Text(analysis::kStallSpeedFit)
                           .arg(io.readable(stall.stallSpeed, core::kEngineSpeedDecimals),
                                count(stall.samples), count(stall.launches))
                     : Text(analysis::kStallSpeedNone).arg(reason(stall.problem));
    const core::CoastFit& coast = m_fits->coast;
    // A coast gives two numbers on two lines, but a refusal is told once, on the rolling line.
    // dragArea then stays empty, which is what hides its line further down.
    if (coast.problem == RideLogFitProblem::None) {
      rolling = Text(analysis::kCoastRollingFit)
                    .arg(io.readable(coast.rolling, kRollingDecimals),
                         io.readable(coast.rollingError, kRollingDecimals));
      dragArea = Text(analysis::kCoastDragAreaFit)
                     .arg(io.readable(coast.dragArea, kDragAreaDecimals),
                          io.readable(coast.dragAreaError, kDragAreaDecimals), count(coast.samples),
                          count(coast.stretches.size()));
    } else {
      rolling = Text(analysis::kCoastNone).arg(reason(coast.problem));
    }
  }
  m_circumference->setText(circumference);
  m_stallSpeed->setText(stallSpeed);
  m_coastRolling->setText(rolling);
  m_coastDragArea->setText(dragArea);
  m_coastDragArea->setVisible(!dragArea.isEmpty());
  // The buttons follow the conditions the click handlers test again. A handler cannot rely on the
  // button alone, as it answers anew first and the fit may be refused by then.
  m_circumferenceApply->setEnabled(m_fits &&
                                   m_fits->circumference.problem == RideLogFitProblem::None);
  m_stallSpeedApply->setEnabled(m_fits && m_fits->stallSpeed.problem == RideLogFitProblem::None);
  m_coastApply->setEnabled(m_fits && m_fits->coast.problem == RideLogFitProblem::None);
}

void RideLogTab::showCurve(core::PowerUnit unit) {
  const FieldText& io = m_inputs.io();
  QString result;
  // Drops the rows of the answer before, so that a refused curve or a missing log leaves an empty
  // table and not old points.
  m_curve->setRowCount(0);
  if (m_fits) {
    const core::CurveFit& curve = m_fits->curve;
    if (curve.problem == RideLogFitProblem::None) {
      // Tells which coefficients the curve was worked out with. Ticking the box is not enough: if
      // the coast itself was refused, the text names the typed ones.
      const bool fromCoast =
          m_curveFromCoast->isChecked() && m_fits->coast.problem == RideLogFitProblem::None;
      // front() and back() need at least one point, so this rests on a curve without a problem
      // never being empty. The coefficients shown are those kept in the curve's fit, not those of
      // the coast.
      result = Text(analysis::kCurveFit)
                   .arg(QString::number(curve.curve.size()),
                        io.readable(curve.curve.front().engineSpeed, core::kEngineSpeedDecimals),
                        io.readable(curve.curve.back().engineSpeed, core::kEngineSpeedDecimals),
                        io.readable(curve.rolling, kRollingDecimals),
                        io.readable(curve.dragArea, kDragAreaDecimals),
                        Text(fromCoast ? analysis::kCurveWithCoast : analysis::kCurveWithTyped));
      m_curve->setRowCount(static_cast<int>(curve.curve.size()));
      for (int row = 0; row < m_curve->rowCount(); ++row) {
        const core::PowerPoint& point = curve.curve[static_cast<std::size_t>(row)];
        m_curve->setItem(row, kCurveEngineSpeed,
                         Cell(io.readable(point.engineSpeed, core::kEngineSpeedDecimals)));
        m_curve->setItem(row, kCurvePower, Cell(io.readable(point.power, kPowerDecimals)));
      }
    } else {
      result = Text(analysis::kCurveNone).arg(Refusal(curve.problem));
      if (curve.problem == RideLogFitProblem::InputsRefused) {
        result += QLatin1Char(' ') + m_bike.refusals().join(QLatin1Char(' '));
      }
    }
  }
  // The fit's unit is the bike's.
  m_curve->setHorizontalHeaderLabels(
      {Text(analysis::kEngineSpeedLabel),
       Text(analysis::kCurvePowerColumn).arg(Text(analysis::PowerUnitName(unit)))});
  m_curveResult->setText(result);
  m_curveApply->setEnabled(m_fits && m_fits->curve.problem == RideLogFitProblem::None);
}

// Puts the line chart into words for a rider who cannot see it. No log and a log without engine
// speeds each get a sentence of their own, since no line or lock-up can be told then. A refused
// circumference replaces only the first sentence, and the lock-ups still follow it.
QString RideLogTab::lineAlternative() const {
  if (!m_fits) {
    return Text(analysis::kLogNoLogAlternative);
  }
  // m_log needs no test of its own: answer sets m_fits only from a log, and m_fits was tested
  // above.
  if (!m_log->hasEngineSpeed()) {
    return Text(analysis::kLogNoEngineAlternative);
  }
  const FieldText& io = m_inputs.io();
  const core::CircumferenceFit& tyre = m_fits->circumference;
  QStringList sentences;
  if (tyre.problem == RideLogFitProblem::None) {
    sentences << Text(analysis::kLogLineAlternative)
                     .arg(io.readable(tyre.differencePercent, core::kPercentDecimals,
                                      core::Sign::Always),
                          QString::number(m_configuration->chosen()),
                          io.readable(tyre.measured, core::kCircumferenceDecimals),
                          io.readable(tyre.configured, core::kCircumferenceDecimals));
  } else {
    sentences << Text(analysis::kLogNoLineAlternative).arg(Refusal(tyre.problem));
  }
  QStringList locks;
  for (const core::ClutchLock& lock : m_fits->phases.locks) {
    locks << Text(analysis::kLogLockAlternative)
                 .arg(io.readable(lock.speed * kKmh, core::kSpeedDecimals),
                      io.readable(lock.engineSpeed, core::kEngineSpeedDecimals),
                      io.readable(lock.time, kSecondsDecimals));
  }
  sentences << (locks.isEmpty()
                    ? Text(analysis::kLogNoLockAlternative)
                    : Text(analysis::kLogLocksAlternative).arg(locks.join(QStringLiteral(" ; "))));
  return sentences.join(QLatin1Char(' '));
}

QString RideLogTab::timeAlternative() const {
  if (!m_fits) {
    return Text(analysis::kLogNoLogAlternative);
  }
  const FieldText& io = m_inputs.io();
  // Looks at each sample of the track, whereas the line chart draws only one in so many of a long
  // log, so the speed said can be a little above the highest point drawn there. It is found in the
  // track's own unit and converted once, when it is written.
  double fastest = 0;
  for (const core::TrackSample& sample : m_fits->track.samples) {
    fastest = std::max(fastest, sample.speed);
  }
  QStringList sentences = {Text(analysis::kLogTimeAlternative)
                               .arg(io.readable(m_log->duration, kSecondsDecimals),
                                    io.readable(fastest * kKmh, core::kSpeedDecimals))};
  std::vector<SaidPhase> phases;
  const auto bands = RideLogBands(*m_fits, marked());
  // The stretch the rider marked is passed to RideLogBands, but its own band, kMarked, is left out
  // of what is said.
  for (const RideLogTimeChart::Band band :
       {RideLogTimeChart::kSlipping, RideLogTimeChart::kFullThrottle,
        RideLogTimeChart::kCoasting}) {
    for (const core::RideLogStretch& stretch : bands[band]) {
      phases.push_back({PhaseName(band), stretch});
    }
  }
  // The phases were gathered band by band and have to be told as the ride went. The sort is
  // stable, so phases that start together keep the order of the bands: a slip and a full throttle
  // that both start at 2 s are said with the slip first.
  std::stable_sort(phases.begin(), phases.end(), [](const SaidPhase& a, const SaidPhase& b) {
    return a.stretch.start < b.stretch.start;
  });
  QStringList said;
  // With 15 phases the first 12 are said and the sentence after them counts the other 3. With
  // exactly 12 nothing is added.
  for (std::size_t i = 0; i < phases.size() && i < kMostPhasesSaid; ++i) {
    said << Text(analysis::kLogPhaseAlternative)
                .arg(Text(phases[i].name), io.readable(phases[i].stretch.start, kSecondsDecimals),
                     io.readable(phases[i].stretch.end, kSecondsDecimals));
  }
  if (phases.size() > kMostPhasesSaid) {
    said << Text(analysis::kLogMorePhases).arg(phases.size() - kMostPhasesSaid);
  }
  sentences << (said.isEmpty()
                    ? Text(analysis::kLogNoPhaseAlternative)
                    : Text(analysis::kLogPhasesAlternative).arg(said.join(QStringLiteral(" ; "))));
  return sentences.join(QLatin1Char(' '));
}

void RideLogTab::circumferenceApplyClick() {
  // The main window's configuration may have changed since the circumference was shown.
  answer();
  // Tested after the new answer, which may refuse what the button was enabled for.
  if (!m_fits || m_fits->circumference.problem != RideLogFitProblem::None) {
    return;
  }
  const int configuration = m_configuration->chosen();
  // Copied out of m_fits before the write: the write changes the main window's inputs, which can
  // bring a refresh and with it a new m_fits.
  const double percent = m_fits->circumference.correctionPercent;
  // Written whole, as "Étalonnage" writes it: "Calculez" then gives the measured circumference,
  // which the rounded percentage shown would miss.
  m_writer.writeNumber(configuration, core::ConfigurationField::CorrectionPercent, percent);
  // The message shows the percentage rounded, while the field has received the whole number.
  m_circumferenceReport->setMessage(
      Text(analysis::kCircumferenceApplied)
          .arg(m_inputs.io().readable(percent, core::kPercentDecimals),
               QString::number(configuration)));
  m_page->bringIntoView(m_circumferenceReport);
}

void RideLogTab::stallSpeedApplyClick() {
  answer();
  if (!m_fits || m_fits->stallSpeed.problem != RideLogFitProblem::None) {
    return;
  }
  // Whole, as it is shown.
  const double stallSpeed = std::round(m_fits->stallSpeed.stallSpeed);
  // Writing to the bike can run bikeChange, which clears the reports on the coast and the curve
  // but not the one on the stall speed. A fit of 6432.6 is written as 6433.
  m_bike.write(BikePanel::kStallSpeed, stallSpeed);
  const FieldText& io = m_inputs.io();
  // The bike's inputs are read again after the write, so the warning about the curve judges the
  // stall speed just applied and not the one before.
  m_stallSpeedReport->setMessage(
      Text(analysis::kStallSpeedApplied).arg(io.readable(stallSpeed, 0)) +
      StallSpeedBelowCurve(m_bike.inputs(), io));
  m_page->bringIntoView(m_stallSpeedReport);
}

void RideLogTab::coastApplyClick() {
  answer();
  if (!m_fits || m_fits->coast.problem != RideLogFitProblem::None) {
    return;
  }
  // Written as the rider reads them, and read before the first is written: each write answers
  // again.
  const FieldText& io = m_inputs.io();
  const QString rolling = io.readable(m_fits->coast.rolling, kRollingDecimals);
  const QString dragArea = io.readable(m_fits->coast.dragArea, kDragAreaDecimals);
  m_bike.write(BikePanel::kRolling, rolling);
  m_bike.write(BikePanel::kDragArea, dragArea);
  // Set after both writes: each of them changes the bike, and bikeChange clears this very report.
  m_coastReport->setMessage(Text(analysis::kCoastApplied).arg(rolling, dragArea));
  m_page->bringIntoView(m_coastReport);
}

void RideLogTab::curveApplyClick() {
  answer();
  if (!m_fits || m_fits->curve.problem != RideLogFitProblem::None) {
    return;
  }
  // The powers as the table shows them.
  std::vector<core::PowerPoint> points = m_fits->curve.curve;
  for (core::PowerPoint& point : points) {
    // Rounds to the nearest step: 3.4567 / 0.01 is 345.67, which becomes 346 and so 3.46. Only the
    // copy is rounded, and the engine speeds keep their full value.
    point.power = std::round(point.power / kPowerStep) * kPowerStep;
  }
  // Taken before setCurve for the same reason as the points: a change of the bike can run answer,
  // which replaces m_fits.
  const core::PowerUnit unit = m_fits->curve.unit;
  m_bike.setCurve(points, unit);
  // Comes after setCurve, since a change of the bike clears this report through bikeChange. The
  // inputs are read anew, so that the stall speed is compared with the curve just applied.
  m_curveReport->setMessage(
      Text(analysis::kCurveApplied)
          .arg(QString::number(points.size()), Text(analysis::PowerUnitName(unit))) +
      StallSpeedBelowCurve(m_bike.inputs(), m_inputs.io()));
  m_page->bringIntoView(m_curveReport);
}

}  // namespace vorlix::ui
