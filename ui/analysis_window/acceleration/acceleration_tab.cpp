/*
 * Gathers the typed fields, the bike's inputs and both configurations into one question, has the
 * core answer it, and shows the answer as a message, a results table, ranked pairs and a chart. A
 * change to an input ends in answer(), which rebuilds the question from the controls and redraws
 * all four parts, so no earlier answer has to be kept in step. The widgets must be built before
 * they are laid out, and kept values are restored before signals are connected. Fields are known
 * by their index, which has to mean the same in m_fields, kFieldControls and
 * core::kAccelerationFields.
 */
#include "ui/analysis_window/acceleration/acceleration_tab.h"

#include <QChartView>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/readable_number.h"
#include "ui/analysis_window/acceleration/acceleration_chart.h"
#include "ui/analysis_window/acceleration/acceleration_texts.h"
#include "ui/analysis_window/bike/bike_panel.h"
#include "ui/analysis_window/bike/bike_problems.h"
#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/analysis_window/tab_kit/configuration_choice.h"
#include "ui/analysis_window/tab_kit/configuration_results.h"
#include "ui/analysis_window/tab_kit/ranked_pairs.h"
#include "ui/charts/chart_pictures.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/scroll_page.h"
#include "ui/toolkit/table_copy.h"

namespace vorlix::ui {
namespace {

// The tab's own fields: their objectNames and labels, beside the core's rows of the same place
// in core::kAccelerationFields, which keep their keys and rules, and the text a field starts
// with (the cap's is empty: no cap).
struct FieldControl {
  std::string_view name;
  std::string_view label;
  std::string_view text;
};
// clang-format off
constexpr std::array<FieldControl, core::kAccelerationFields.size()> kFieldControls = {{
  {"accelStartSpeed",        analysis::kStartSpeedLabel,      "0"},
  {"accelTargetSpeed",       analysis::kAccelTargetLabel,     "50"},
  {"accelDistance",          analysis::kDistanceLabel,        "100"},
  {"accelMaxAcceleration",   analysis::kMaxAccelerationLabel, ""},
}};
// clang-format on
constexpr std::size_t kCapField = 3;

// The results' rows.
enum Row {
  kFirstMarkTime,
  kTargetTime,
  // From here to kDistanceSpeed the rows alternate time and speed, in the order of the run's
  // distances. ColumnTexts reaches them by arithmetic and not by name, so a row inserted or moved
  // among these eight would put values under the wrong label.
  kSixtyFeetTime,
  kSixtyFeetSpeed,
  kHundredTime,
  kHundredSpeed,
  kEighthTime,
  kEighthSpeed,
  kDistanceTime,
  kDistanceSpeed,
  kLockSpeed,
  kLockTime,
  kLockDistance,
  kHeat,
  kReached,
  kLimit,
  // Not a row but their number, used to size the lists of texts and the table's height; it has to
  // stay last.
  kRows
};

// The pairs' columns.
enum PairColumn { kPinion, kCrown, kRatio, kPairTime, kPairSpeed, kPairTopSpeed, kPairColumns };
// In the order of PairColumn, as is the list that starts each row in showPairs; a new column needs
// its place in all three.
constexpr std::array<std::string_view, kPairColumns> kPairHeaders = {
    analysis::kPinionColumn,     analysis::kCrownColumn,     analysis::kPairRatioColumn,
    analysis::kTimeOverDistance, analysis::kSpeedAtDistance, analysis::kTopSpeedColumn};

constexpr int kFieldWidth = 100;
constexpr int kPairsMinimumHeight = 180;
constexpr QSize kChartMinimumSize(300, 280);
constexpr int kDistanceDecimals = 2;  // m, as the labels write 18,29 m
constexpr int kHeatDecimals = 2;      // kJ

// The rule is given the whole question and not the lone value, so the caller must first have put
// the value into the question it passes.
bool Kept(std::size_t field, const core::AccelerationQuestion& question) {
  return core::kAccelerationFields[field].check(question) == core::QuestionProblem::None;
}

// A reason for having no run comes before what limited one: the second switch is reached only when
// the problem is None. Refused inputs and a start that is not below the speed reached give an
// empty text here, because the message above the table reports them. Neither switch has a default,
// which lets a compiler that checks enumerations point here when a value is added.
QString LimitText(const core::SpeedReached& reached) {
  switch (reached.problem) {
    case core::RunProblem::None:
      break;
    case core::RunProblem::NoCircumference:
      return Text(analysis::kRowNoCircumference);
    case core::RunProblem::NoRatio:
      return Text(analysis::kRowNoRatio);
    case core::RunProblem::OutOfRange:
      return Text(analysis::kRowOutOfRange);
    case core::RunProblem::DoesNotStart:
      return Text(analysis::kDoesNotStart);
    case core::RunProblem::InputsRefused:
    case core::RunProblem::StartNotBelowSpeedReached:
      return {};
  }
  switch (reached.limit) {
    case core::AccelerationLimit::Power:
      return Text(analysis::kLimitPower);
    case core::AccelerationLimit::RevLimiter:
      return Text(analysis::kLimitRevLimiter);
    case core::AccelerationLimit::EndOfCurve:
      return Text(analysis::kLimitEndOfCurve);
    case core::AccelerationLimit::SlippingClutch:
      return Text(analysis::kLimitSlippingClutch);
  }
  return {};
}

}  // namespace

AccelerationTab::AccelerationTab(const ConfigurationReader& inputs,
                                 const ConfigurationWriter& writer, BikePanel& bike,
                                 QWidget* parent)
    : AnalysisTab(parent), m_inputs(inputs), m_writer(writer), m_bike(bike) {
  // The page is the parent handed to each of the building steps, and layOut places what they made,
  // so it has to come after all of them.
  QWidget* page = buildPage();
  buildFields(page);
  buildResults(page);
  buildChartAndPairs(page);
  layOut(page);
  // Before the handlers are connected: what was kept is shown, not written again.
  restore();
  // The chart drawn before it is first laid out, as the top speed's is.
  showChart(core::AnswerAccelerationTab(question()));
  // Up to here only the chart has been filled; the message, the table and the pairs wait for the
  // first call of answer().
  connectHandlers();
}

// Everything is laid out in a page that scrolls, so that the window keeps its size; Tab goes to
// the controls, and the page scrolls to the one it reaches.
QWidget* AccelerationTab::buildPage() {
  auto* page = new QWidget;
  m_page = new ScrollPage(page, this);
  m_page->setObjectName(QStringLiteral("accelPage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_page);
  return page;
}

void AccelerationTab::buildFields(QWidget* page) {
  for (std::size_t i = 0; i < kFieldControls.size(); ++i) {
    m_fields[i] = NumberField(Text(kFieldControls[i].name), Text(kFieldControls[i].text), page);
    m_fields[i]->setFixedWidth(kFieldWidth);
  }
  m_fields[kCapField]->setPlaceholderText(Text(analysis::kMaxAccelerationNote));
  // "Recherche de rapport" has a target speed of its own: a reader tells the two apart.
  m_fields[1]->setAccessibleName(Text(analysis::kAccelTargetName));
  m_message = Message(QStringLiteral("accelMessage"), page);
}

void AccelerationTab::buildResults(QWidget* page) {
  const FieldText& io = m_inputs.io();
  // Puts a number into a label through the same formatter as the results, so that the decimal sign
  // agrees. Despite the parameter's name, the first mark passes a speed.
  const auto at = [&io](std::string_view text, double distance, int decimals) {
    return Text(text).arg(io.readable(distance, decimals));
  };
  // Starts with kRows empty texts, so the rows can be assigned by index in any order; one left out
  // would have a blank header.
  QStringList rows(kRows);
  rows[kFirstMarkTime] = at(analysis::kTimeToFirstMark, core::kFirstMarkSpeed, 0);
  rows[kTargetTime] = Text(analysis::kTimeToTarget);
  rows[kSixtyFeetTime] = at(analysis::kTimeOver, core::kSixtyFeet, kDistanceDecimals);
  rows[kSixtyFeetSpeed] = at(analysis::kSpeedAt, core::kSixtyFeet, kDistanceDecimals);
  // This 100 only writes the label. The values beside it come from the second entry of the run's
  // distances, so the two have to agree.
  rows[kHundredTime] = at(analysis::kTimeOver, 100, 0);
  rows[kHundredSpeed] = at(analysis::kSpeedAt, 100, 0);
  rows[kEighthTime] = at(analysis::kTimeOver, core::kEighthMile, kDistanceDecimals);
  rows[kEighthSpeed] = at(analysis::kSpeedAt, core::kEighthMile, kDistanceDecimals);
  rows[kDistanceTime] = Text(analysis::kTimeOverDistance);
  rows[kDistanceSpeed] = Text(analysis::kSpeedAtDistance);
  rows[kLockSpeed] = Text(analysis::kLockSpeed);
  rows[kLockTime] = Text(analysis::kLockTime);
  rows[kLockDistance] = Text(analysis::kLockDistance);
  rows[kHeat] = Text(analysis::kClutchHeat);
  rows[kReached] = Text(analysis::kSpeedReached);
  rows[kLimit] = Text(analysis::kLimitColumn);
  m_results =
      ConfigurationColumns(QStringLiteral("accelResults"), analysis::kAccelResultsName, rows, page);
  CompactRows(m_results);
  m_results->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Asked for after CompactRows, so that the height is measured on the rows as they are to stay.
  m_results->setFixedHeight(RowsHeight(m_results, kRows));
  CopyWholeTable(m_results);
}

void AccelerationTab::buildChartAndPairs(QWidget* page) {
  // Created without a parent because the chart view takes ownership of it on the next line;
  // m_chart is valid for as long as the view is.
  m_chart = new AccelerationChart(m_inputs.io());
  m_chartView = new QChartView(m_chart, page);
  m_chartView->setObjectName(QStringLiteral("accelChart"));
  m_chartView->setAccessibleName(Text(analysis::kAccelChartName));
  m_chartView->setRenderHint(QPainter::Antialiasing);
  m_chartView->setMinimumSize(kChartMinimumSize);
  new ChartPictures(m_chartView, {.file = QStringLiteral("AccelerationChartImageFile"),
                                  .proposed = Text(analysis::kAccelChartTitle)});

  // Has to exist before the ranked pairs, which are given a reference to it.
  m_pairsChoice =
      new ConfigurationChoice(QStringLiteral("accel"), analysis::kAccelPairsChoiceName, page);
  m_pairsChoice->setObjectName(QStringLiteral("accelConfiguration"));
  m_pairs = new RankedPairs({.table = QStringLiteral("accelPairs"),
                             .apply = QStringLiteral("accelPairsApply"),
                             .read = analysis::kAccelPairsName,
                             .readApply = analysis::kAccelPairsApplyName},
                            kPairHeaders, m_writer, *m_pairsChoice, page);
  QTableWidget* pairs = m_pairs->table();
  CompactRows(pairs);
  pairs->setMinimumHeight(kPairsMinimumHeight);
  CopyWholeTable(pairs);
  m_pairsReport = Message(QStringLiteral("accelPairsReport"), page);
  // Samples of two and three digits stand for the numbers of a real report. The arg with two texts
  // fills the two lowest markers in one pass, and the last one fills the marker that is left.
  m_pairsReport->reserveRoomFor(
      {Text(analysis::kSearchApplied).arg(QStringLiteral("88"), QStringLiteral("888")).arg(2)});
}

// From the top: the bike, the tab's own inputs, the answer for both configurations, the chart,
// then the ranked pairs.
void AccelerationTab::layOut(QWidget* page) {
  auto* fields = new QFormLayout;
  for (std::size_t i = 0; i < kFieldControls.size(); ++i) {
    fields->addRow(Text(kFieldControls[i].label), m_fields[i]);
  }
  auto* pairsChoiceRow = new QFormLayout;
  pairsChoiceRow->addRow(Text(analysis::kConfigurationLabel), m_pairsChoice);

  m_pageLayout = new QVBoxLayout(page);
  m_pageLayout->addWidget(
      WrappedLabel(QStringLiteral("accelHelp"), Text(analysis::kAccelerationHelp), page));
  // The bike's inputs stand here while the tab is shown (showEvent).
  m_pageLayout->addLayout(fields);
  m_pageLayout->addWidget(m_message);
  m_pageLayout->addWidget(m_results);
  // The chart and the pairs' table both have a stretch of 1, so they share the spare height
  // equally while the other widgets keep to what they need.
  m_pageLayout->addWidget(m_chartView, 1);
  m_pageLayout->addWidget(
      WrappedLabel(QStringLiteral("accelPairsHelp"), Text(analysis::kAccelPairsHelp), page));
  m_pageLayout->addLayout(pairsChoiceRow);
  m_pageLayout->addWidget(m_pairs->table(), 1);
  m_pageLayout->addWidget(m_pairs->applyButton(), 0, Qt::AlignLeft);
  m_pageLayout->addWidget(m_pairsReport);
}

void AccelerationTab::showEvent(QShowEvent* event) {
  // Place 1 is just after the help text, which is at 0, and ahead of the fields. Anything added
  // above the help text in layOut would shift it. The panel is asked for at each showing and not
  // once in layOut, since it stands here only while the tab is shown.
  m_bike.showIn(m_pageLayout, 1);
  AnalysisTab::showEvent(event);
}

// A value that was never kept, or no longer passes its rule, leaves the field as it starts; the
// cap kept empty is no cap.
void AccelerationTab::restore() {
  // Begins with the question that the starting texts give, then takes in the kept values one at a
  // time, in field order.
  core::AccelerationQuestion asked = question().question;
  for (std::size_t i = 0; i < core::kAccelerationFields.size(); ++i) {
    const core::AccelerationField& field = core::kAccelerationFields[i];
    if (const std::optional<double> kept = m_kept.number(field.key)) {
      // The value is tried on a copy, together with those accepted before it, so a refused one
      // changes neither the question nor the field. With a target of 60 kept and accepted, the
      // distance is then checked in a question whose target is 60 and no longer the starting 50.
      core::AccelerationQuestion candidate = asked;
      field.set(candidate, *kept);
      if (Kept(i, candidate)) {
        asked = candidate;
        m_inputs.io().write(m_fields[i], *kept);
      }
    }
  }
}

void AccelerationTab::connectHandlers() {
  connect(&m_bike, &BikePanel::changed, this, &AccelerationTab::bikeChange);
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    // The index is captured by value because the handler runs long after the loop has ended.
    // textChanged also fires when code writes to a field, unlike textEdited, which is why restore
    // has to run before this.
    connect(m_fields[i], &QLineEdit::textChanged, this, [this, i] { fieldChange(i); });
  }
  connect(m_pairsChoice, &ConfigurationChoice::changed, this, &AccelerationTab::pairsChoiceChange);
  connect(m_pairs, &RankedPairs::applied, this, &AccelerationTab::pairsApplied);
}

core::AccelerationTabQuestion AccelerationTab::question() const {
  const FieldText& io = m_inputs.io();
  const auto read = [&](std::size_t field) {
    // A field without a readable number becomes NaN, which fails every ordered comparison. The
    // question can then be built whatever was typed, and refusing it is left to the core's rules.
    return io.number(m_fields[field]).value_or(std::numeric_limits<double>::quiet_NaN());
  };
  core::AccelerationQuestion asked{
      .startSpeed = read(0), .targetSpeed = read(1), .distance = read(2), .maxAcceleration = {}};
  // An empty cap is no cap; a text with no number in it is refused.
  if (!m_fields[kCapField]->text().trimmed().isEmpty()) {
    // Unset and NaN are different answers here: unset means no cap, NaN means a text that could
    // not be read. fieldChange relies on the difference to tell a cleared cap from a bad one.
    asked.maxAcceleration = read(kCapField);
  }
  return {.bike = m_bike.inputs(),
          .question = asked,
          .configurations = {m_inputs.read(1), m_inputs.read(2)},
          .ranked = m_pairsChoice->chosen(),
          .pinions = m_inputs.pinions(),
          .crowns = m_inputs.crowns()};
}

// The main window's inputs changed, maybe by "Appliquer" here: what it reported stays.
void AccelerationTab::refresh() {
  answer();
}

// What an action reported is past once the rider changes what it answered from.
void AccelerationTab::bikeChange() {
  m_pairsReport->setMessage(QString());
  answer();
}

void AccelerationTab::fieldChange(std::size_t field) {
  // The question is read afresh from all the fields, so the rule of the changed one sees the
  // others as they stand now.
  const core::AccelerationQuestion asked = question().question;
  const core::AccelerationField& input = core::kAccelerationFields[field];
  if (const std::optional<double> value = input.get(asked); !value) {
    // An emptied cap has its stored value removed; were it left, the old cap would come back at
    // the next restore.
    m_kept.remove(input.key);
  } else if (Kept(field, asked)) {
    // Only a value that passes is stored, so a refused one leaves the last good one in place. If
    // 100 was kept and the text becomes letters, the tab reports the refusal but 100 is what a
    // later restore finds.
    m_kept.setNumber(input.key, *value);
  }
  m_pairsReport->setMessage(QString());
  answer();
}

void AccelerationTab::pairsChoiceChange() {
  m_pairsReport->setMessage(QString());
  answer();
}

void AccelerationTab::pairsApplied(const QString& message) {
  m_pairsReport->setMessage(message);
  // The report is the last widget of the page, so it may be out of sight when the button is
  // pressed.
  m_page->bringIntoView(m_pairsReport);
}

void AccelerationTab::answer() {
  const core::AccelerationTabQuestion asked = question();
  const core::AccelerationTabAnswer answered = core::AnswerAccelerationTab(asked);
  // Set before the chart is shown, because textAlternative reads this text back from the label.
  m_message->setMessage(problemText(asked, answered));
  showResults(answered);
  showPairs(answered);
  showChart(answered);
}

void AccelerationTab::showChart(const core::AccelerationTabAnswer& answer) {
  m_chart->refresh(answer);
  // The description is renewed with the curves, so that a screen reader is told of the same answer
  // as the one drawn.
  m_chartView->setAccessibleDescription(textAlternative(answer));
}

namespace {

// The texts of a run's column.
QStringList ColumnTexts(const core::Acceleration& run, const FieldText& io) {
  // Each text starts empty, so a row that does not apply to this run is blank and carries nothing
  // over from an earlier answer.
  QStringList texts(kRows);
  const core::SpeedReached& reached = run.reached;
  // Filled before the early return below, since a run that failed has its reason in this row and
  // one that succeeded has its limit there.
  texts[kLimit] = LimitText(reached);
  if (!reached.isReached()) {
    // A configuration whose circumference or ratio divides by zero or overflows shows why, as the
    // main window's fields do.
    if (reached.undefined != core::Undefined::None ||
        reached.problem == core::RunProblem::OutOfRange) {
      // A stated cause wins; a run that is out of range without one is shown as too large.
      const core::Undefined why = reached.undefined != core::Undefined::None
                                      ? reached.undefined
                                      : core::Undefined::TooLarge;
      texts[kReached] = io.readable(core::Quantity::undefinedBy(why), 0);
    } else if (reached.problem == core::RunProblem::StartNotBelowSpeedReached) {
      // There is no run, but the speed the configuration reaches is known and explains why: with a
      // start of 60 and 55 reached, this row shows 55.
      texts[kReached] = io.readable(reached.speed, core::kSpeedDecimals);
    }
    return texts;
  }
  const auto seconds = [&io](double value) { return io.readable(value, core::kTimeDecimals); };
  const auto speed = [&io](double value) { return io.readable(value, core::kSpeedDecimals); };
  // Gives a time, a blank or a sentence. A mark at or below the start has nothing to time:
  // starting at 60, the mark of 50 is left blank. A mark above the speed reached falls through to
  // the sentence, which names both speeds.
  const auto mark = [&](const core::SpeedMark& at) {
    switch (at.state) {
      case core::MarkState::Reached:
        return seconds(at.time);
      case core::MarkState::AtOrBelowStart:
        return QString();
      case core::MarkState::NeverReached:
        break;
    }
    return Text(analysis::kNeverReaches).arg(io.readable(at.speed, 0), speed(reached.speed));
  };
  texts[kFirstMarkTime] = mark(run.firstMark);
  texts[kTargetTime] = mark(run.targetMark);
  for (std::size_t i = 0; i < run.distances.size(); ++i) {
    // Entry 0 fills rows 2 and 3, entry 2 fills rows 6 and 7 (the eighth of a mile) and entry 3
    // fills rows 8 and 9 (the typed distance). A fifth entry would land on row 10, where the
    // lock-up begins, so another distance needs two more rows in the enum.
    const auto row = static_cast<qsizetype>(kSixtyFeetTime + 2 * i);
    texts[row] = seconds(run.distances[i].time);
    texts[row + 1] = speed(run.distances[i].speed);
  }
  // Only a lock-up that comes during the run has a time, a distance and a heat. The other two
  // kinds put a sentence in the speed's row and leave the three rows below it blank.
  switch (run.lockUp.kind) {
    case core::LockUpKind::AtSpeed:
      texts[kLockSpeed] = speed(run.lockUp.speed);
      texts[kLockTime] = seconds(run.lockUp.time);
      texts[kLockDistance] = io.readable(run.lockUp.distance, kDistanceDecimals);
      texts[kHeat] = io.readable(run.lockUp.heat, kHeatDecimals);
      break;
    case core::LockUpKind::Never:
      texts[kLockSpeed] = Text(analysis::kNeverLocks).arg(speed(run.lockUp.speed));
      break;
    case core::LockUpKind::FromTheStart:
      texts[kLockSpeed] = Text(analysis::kLockedFromStart);
      break;
  }
  texts[kReached] = speed(reached.speed);
  return texts;
}

}  // namespace

void AccelerationTab::showResults(const core::AccelerationTabAnswer& answer) {
  // Configurations count from 1 and the runs from 0, so configuration 2 is shown from runs[1].
  for (int configuration = 1; configuration <= 2; ++configuration) {
    ShowConfigurationColumn(
        m_results, configuration,
        ColumnTexts(answer.runs[static_cast<std::size_t>(configuration - 1)], m_inputs.io()));
  }
}

void AccelerationTab::showPairs(const core::AccelerationTabAnswer& answer) {
  const FieldText& io = m_inputs.io();
  // Two parallel lists, filled in step: the gear at an index has to be the one written in the row
  // at that index, since the pairs' table is handed both together.
  std::vector<core::GearSpec> gears;
  std::vector<QStringList> rows;
  gears.reserve(answer.pairs.size());
  rows.reserve(answer.pairs.size());
  for (const core::PairAcceleration& pair : answer.pairs) {
    const core::TimeOverDistance& run = pair.run;
    // Pinion, crown and ratio are known for any pair; the three empty cells are filled below when
    // the pair has a run.
    QStringList row = {io.format(pair.gear.Pinion),
                       io.format(pair.gear.Crown),
                       io.readable(core::GearRatio(pair.gear), core::kRatioDecimals),
                       {},
                       {},
                       {}};
    if (run.reached.isReached()) {
      row[kPairTime] = io.readable(run.time, core::kTimeDecimals);
      row[kPairSpeed] = io.readable(run.speed, core::kSpeedDecimals);
      row[kPairTopSpeed] = io.readable(run.reached.speed, core::kSpeedDecimals);
    } else {
      // Only the time's cell gets a text here, so the two speeds of a pair without a run stay
      // blank.
      row[kPairTime] = LimitText(run.reached);
    }
    gears.push_back(pair.gear);
    rows.push_back(row);
  }
  // The quickest pair first. Its times stand right-aligned, as numbers do, and so does the reason
  // of a pair that never gets there, in their place.
  m_pairs->show(std::move(gears), rows);
}

// Every input refused, a line each; then what stops each configuration's run.
QString AccelerationTab::problemText(const core::AccelerationTabQuestion& question,
                                     const core::AccelerationTabAnswer& answer) const {
  const FieldText& io = m_inputs.io();
  QStringList lines = m_bike.refusals();
  // The model's own complaint is added only when the bike panel refused nothing, so that one bad
  // input is not reported twice.
  if (lines.isEmpty() && !answer.model.isUsable()) {
    lines << InputProblemText(answer.model.bike().inputProblem(), question.bike, io);
  }
  for (const core::AccelerationRefusal& refusal : core::CheckEachQuestionField(question.question)) {
    lines << QString::fromStdString(core::QuestionRefusalText(refusal));
  }
  // While an input is refused, the lines on each configuration are held back: they would judge a
  // run on a question that does not stand.
  if (!lines.isEmpty()) {
    return lines.join(QLatin1Char('\n'));
  }
  for (int configuration = 1; configuration <= 2; ++configuration) {
    const core::SpeedReached& reached =
        answer.runs[static_cast<std::size_t>(configuration - 1)].reached;
    const QString number = QString::number(configuration);
    const QString start = io.readable(question.question.startSpeed, core::kSpeedDecimals);
    // Just these two problems get a line, as both depend on the typed start speed, which the line
    // quotes. The others are explained in the table, in the limit's row.
    if (reached.problem == core::RunProblem::DoesNotStart) {
      lines << Text(analysis::kConfigurationDoesNotStart).arg(number, start);
    } else if (reached.problem == core::RunProblem::StartNotBelowSpeedReached) {
      lines << Text(analysis::kStartNotBelowReached)
                   .arg(number, start, io.readable(reached.speed, core::kSpeedDecimals));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

QString AccelerationTab::textAlternative(const core::AccelerationTabAnswer& answer) const {
  // With an unusable model there is no run to describe, so the refusals already on screen are read
  // out instead. The message has to be up to date by now, which answer() sees to by setting it
  // first.
  if (!m_message->text().isEmpty() && !answer.model.isUsable()) {
    return m_message->text();
  }
  const FieldText& io = m_inputs.io();
  QStringList sentences;
  for (std::size_t i = 0; i < answer.runs.size(); ++i) {
    const core::Acceleration& run = answer.runs[i];
    const QString number = QString::number(i + 1);
    if (run.reached.isReached()) {
      // The typed distance is the last of the marks, the same entry that fills the rows
      // kDistanceTime and kDistanceSpeed.
      const core::DistanceMark& typed = run.distances.back();
      sentences << Text(analysis::kAccelAlternative)
                       .arg(number, io.format(typed.distance),
                            io.readable(typed.time, core::kTimeDecimals),
                            io.readable(typed.speed, core::kSpeedDecimals));
    } else {
      sentences << Text(analysis::kNoRunAlternative).arg(number, LimitText(run.reached));
    }
  }
  return sentences.join(QLatin1Char(' '));
}

}  // namespace vorlix::ui
