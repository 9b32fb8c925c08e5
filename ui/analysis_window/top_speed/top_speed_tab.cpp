#include "ui/analysis_window/top_speed/top_speed_tab.h"

#include <QChartView>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <string_view>

#include "core/readable_number.h"
#include "ui/analysis_window/bike/bike_panel.h"
#include "ui/analysis_window/bike/bike_problems.h"
#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/analysis_window/tab_kit/analysis_texts.h"
#include "ui/analysis_window/tab_kit/configuration_choice.h"
#include "ui/analysis_window/tab_kit/configuration_results.h"
#include "ui/analysis_window/tab_kit/problem_text.h"
#include "ui/analysis_window/tab_kit/ranked_pairs.h"
#include "ui/analysis_window/top_speed/top_speed_chart.h"
#include "ui/analysis_window/top_speed/top_speed_problems.h"
#include "ui/analysis_window/top_speed/top_speed_texts.h"
#include "ui/charts/chart_pictures.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/reserved_label.h"
#include "ui/toolkit/scroll_page.h"
#include "ui/toolkit/table_copy.h"

namespace vorlix::ui {
namespace {

// Where the speed measured for the drag calibration is kept.
constexpr std::string_view kMeasuredSpeedKey = "topSpeed/measuredSpeed";

// The results' columns.
enum ResultColumn { kSpeed, kMph, kEngineSpeed, kLimit, kResultColumns };
constexpr std::array<std::string_view, kResultColumns> kResultHeaders = {
    analysis::kTopSpeedColumn, analysis::kMphColumn, analysis::kEngineSpeedLabel,
    analysis::kLimitColumn};
// The ranked pairs' columns, short enough for the table to stand beside the chart: the ratio is
// the "Rapport" of the best ratio, and the engine speed of each pair is left out, what limits it
// saying more.
enum PairColumn { kPinion, kCrown, kRatio, kPairSpeed, kPairLimit, kPairColumns };
constexpr std::array<std::string_view, kPairColumns> kPairHeaders = {
    analysis::kPinionColumn, analysis::kCrownColumn, analysis::kPairRatioColumn,
    analysis::kTopSpeedColumn, analysis::kLimitColumn};
constexpr std::array<int, 1> kResultWords = {kLimit};
constexpr std::array<int, 1> kPairWords = {kPairLimit};

constexpr int kFieldWidth = 100;
constexpr int kDragAreaDecimals = 4;  // m²
// Around the legend's names, in lines of its font: the marker, and the room between entries; and
// the chart's margins and the page's, px.
constexpr int kLegendMarkerRoom = 3;
constexpr int kChartMargins = 60;
constexpr int kPageMargins = 12;
constexpr int kPairsMinimumHeight = 180;
constexpr QSize kChartMinimumSize(300, 280);

bool IsSpeed(double value) {
  return value > 0 && std::isfinite(value);
}

// Numbers as wide as those the texts show, for the room kept for them.
const QString kWideSpeed = QStringLiteral("888,88");
const QString kWideEngineSpeed = QStringLiteral("88 888");

// What the line of the inputs refused may say, one refusal, for the room it keeps.
QStringList RefusalTexts() {
  QStringList texts;
  for (const core::InputRefusal& refusal : core::kInputRefusals) {
    const QString text = Text(refusal.message);
    texts << (text.contains(QLatin1String("%1")) ? text.arg(kWideEngineSpeed) : text);
  }
  for (const core::BikeInputField& field : core::kBikeInputFields) {
    texts << Text(field.notANumber);
  }
  for (const core::CurveProblem problem :
       {core::CurveProblem::TooManyPoints, core::CurveProblem::EngineSpeedNotIncreasing,
        core::CurveProblem::EngineSpeedNotPositive}) {
    texts << CurveProblemText(
        {.problem = problem, .point = 999, .pointCount = 1000, .before = 998});
  }
  return texts;
}

QStringList BestRatioTexts(int configuration) {
  const QString none = Text(analysis::kBestRatioNone).arg(configuration);
  return {Text(analysis::kBestRatio)
              .arg(QString::number(configuration), QStringLiteral("88,8888"), kWideSpeed,
                   kWideSpeed, kWideEngineSpeed, Text(analysis::kLimitEndOfCurve)),
          QString(none).arg(Text(analysis::kBestNoCircumference)),
          QString(none).arg(Text(analysis::kBestUnbounded)),
          QString(none).arg(Text(analysis::kBestNoRatioHolds).arg(kWideEngineSpeed))};
}

// What the calibration's line may say, or what to type in its place.
QStringList DragResultTexts() {
  const QString two = QStringLiteral("2");
  return {Text(analysis::kCalibratedDragArea).arg(kWideSpeed, QStringLiteral("8,8888")),
          Text(analysis::kDragInputsRefused),
          Text(analysis::kDragBelowCurve).arg(kWideSpeed, two, kWideEngineSpeed),
          Text(analysis::kDragBelowStallSpeed).arg(kWideSpeed, two, kWideEngineSpeed),
          Text(analysis::kDragSetByLimiter).arg(two, kWideSpeed, kWideSpeed),
          Text(analysis::kDragBeyondCurve).arg(two, kWideSpeed, kWideSpeed),
          Text(analysis::kDragNoPositiveArea).arg(kWideSpeed),
          Text(analysis::kDragStopsEarlier).arg(kWideSpeed),
          Text(analysis::kNoCorrectedCircumference).arg(two),
          Text(analysis::kNoRatio).arg(two),
          Text(analysis::kMeasuredNotPositive),
          Text(analysis::kMeasuredTopSpeedNotANumber),
          Text(analysis::kMeasuredTopSpeedHint)};
}

// The texts of a configuration's row of results.
QStringList ResultTexts(const core::TopSpeed& top, const FieldText& io) {
  QStringList texts(kResultColumns);
  if (top.limit == core::TopSpeedLimit::InputsRefused) {
    return texts;
  }
  texts[kLimit] = LimitText(top);
  if (top.isReached()) {
    texts[kSpeed] = io.readable(top.speed, core::kSpeedDecimals);
    texts[kMph] = io.readable(core::MilesPerHour(top.speed), core::kSpeedDecimals);
    texts[kEngineSpeed] = io.readable(top.engineSpeed, core::kEngineSpeedDecimals);
    return texts;
  }
  // A configuration whose circumference or ratio divides by zero or overflows shows why, as the
  // main window's fields do.
  core::Undefined undefined = top.undefined;
  if (top.limit == core::TopSpeedLimit::OutOfRange) {
    undefined = core::Undefined::TooLarge;
  }
  if (undefined != core::Undefined::None) {
    const QString shown = io.readable(core::Quantity::undefinedBy(undefined), 0);
    texts[kSpeed] = shown;
    texts[kMph] = shown;
    texts[kEngineSpeed] = shown;
  }
  return texts;
}

}  // namespace

TopSpeedTab::TopSpeedTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
                         BikePanel& bike, QWidget* parent)
    : AnalysisTab(parent), m_inputs(inputs), m_writer(writer), m_bike(bike) {
  QWidget* page = buildPage();
  buildResults(page);
  buildChartAndPairs(page);
  buildDragCalibration(page);
  layOut(page);
  // Before the handlers are connected: what was kept is shown, not written again.
  restore();
  // The chart drawn before it is first laid out, which the window does when it shows the tab, so
  // that the answer the window then asks for leaves its axes as they are: a layout measures every
  // text of the chart.
  const core::TopSpeedQuestion restored = question();
  showChart(core::AnswerTopSpeed(restored), restored.bike.powerUnit);
  connectHandlers();
}

// Everything is laid out in a page that scrolls, so that the window keeps its size; Tab goes to
// the controls, and the page scrolls to the one it reaches.
QWidget* TopSpeedTab::buildPage() {
  auto* page = new QWidget;
  m_page = new ScrollPage(page, this);
  m_page->setObjectName(QStringLiteral("topSpeedPage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_page);
  // The bike's inputs come first, as Tab reaches them.
  m_bike.setParent(page);
  return page;
}

void TopSpeedTab::buildResults(QWidget* page) {
  m_message = Message(QStringLiteral("topSpeedMessage"), page);
  // Room for one refusal, the most a rider meets at once; more take more lines.
  m_message->reserveRoomFor(RefusalTexts());
  m_results =
      ConfigurationResults(QStringLiteral("topSpeedResults"), analysis::kTopSpeedResultsName,
                           kResultHeaders, kResultWords, page);
  CompactRows(m_results);
  m_results->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_results->horizontalHeader()->setSectionResizeMode(kLimit, QHeaderView::Stretch);
  m_results->setFixedHeight(RowsHeight(m_results, 2));
  CopyWholeTable(m_results);
  for (std::size_t i = 0; i < m_bestRatios.size(); ++i) {
    m_bestRatios[i] = ReservedLine(QStringLiteral("topSpeedBestRatio%1").arg(i + 1),
                                   BestRatioTexts(static_cast<int>(i) + 1), page);
  }
}

void TopSpeedTab::buildChartAndPairs(QWidget* page) {
  m_chart = new TopSpeedChart(m_inputs.io());
  m_chartView = new QChartView(m_chart, page);
  m_chartView->setObjectName(QStringLiteral("topSpeedChart"));
  m_chartView->setAccessibleName(Text(analysis::kPowerChartName));
  m_chartView->setRenderHint(QPainter::Antialiasing);
  m_chartView->setMinimumSize(kChartMinimumSize);
  new ChartPictures(m_chartView, {.file = QStringLiteral("PowerChartImageFile"),
                                  .proposed = Text(analysis::kPowerChartTitle)});

  m_pairsHelp = WrappedLabel(QStringLiteral("topSpeedPairsHelp"), Text(analysis::kPairsHelp), page);
  m_pairsChoice =
      new ConfigurationChoice(QStringLiteral("topSpeed"), analysis::kPairsChoiceName, page);
  m_pairsChoice->setObjectName(QStringLiteral("topSpeedConfiguration"));
  m_pairs = new RankedPairs({.table = QStringLiteral("topSpeedPairs"),
                             .apply = QStringLiteral("topSpeedPairsApply"),
                             .read = analysis::kPairsName,
                             .readApply = analysis::kPairsApplyName},
                            kPairHeaders, m_writer, *m_pairsChoice, page);
  QTableWidget* pairs = m_pairs->table();
  CompactRows(pairs);
  pairs->setMinimumHeight(kPairsMinimumHeight);
  CopyWholeTable(pairs);
  // What "Appliquer" did, beside it.
  m_pairsReport = Message(QStringLiteral("topSpeedPairsReport"), page);
  m_pairsReport->reserveRoomFor(
      {Text(analysis::kSearchApplied).arg(QStringLiteral("88"), QStringLiteral("888")).arg(2)});
}

void TopSpeedTab::buildDragCalibration(QWidget* page) {
  m_calibration = new QGroupBox(Text(analysis::kDragCalibrationTitle), page);
  m_calibration->setObjectName(QStringLiteral("topSpeedDragCalibration"));
  // A screen reader names a control whose parent is a group box by the box's title, before its
  // own text: the calibration's message would be read as "Étalonner la traînée". Its controls
  // stand on a page of their own inside the box.
  auto* inside = new QWidget(m_calibration);
  auto* box = new QVBoxLayout(m_calibration);
  box->addWidget(inside);
  m_dragChoice =
      new ConfigurationChoice(QStringLiteral("topSpeedDrag"), analysis::kDragChoiceName, inside);
  m_measuredSpeed = NumberField(QStringLiteral("topSpeedMeasuredSpeed"), QString(), inside);
  m_measuredSpeed->setFixedWidth(kFieldWidth);
  m_dragResult = Message(QStringLiteral("topSpeedDragResult"), inside);
  m_dragResult->reserveRoomFor(DragResultTexts());
  m_dragHint = ReservedLine(QStringLiteral("topSpeedDragHint"), DragResultTexts(), inside);
  m_dragApply = ApplyButton(QStringLiteral("topSpeedDragApply"), inside);
  m_dragApply->setAccessibleName(Text(analysis::kDragApplyName));
  m_dragReport = Message(QStringLiteral("topSpeedDragReport"), inside);
  m_dragReport->reserveRoomFor(
      {Text(analysis::kDragAreaApplied).arg(m_inputs.io().readable(8.8888, kDragAreaDecimals))});

  auto* dragFields = new QFormLayout;
  dragFields->addRow(Text(analysis::kConfigurationLabel), m_dragChoice);
  dragFields->addRow(Text(analysis::kMeasuredTopSpeedLabel), m_measuredSpeed);
  auto* layout = new QVBoxLayout(inside);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(WrappedLabel(QStringLiteral("topSpeedDragHelp"),
                                 Text(analysis::kDragCalibrationHelp), inside));
  layout->addLayout(dragFields);
  // The result, or what to type while the speed is empty, in one place.
  auto* result = new QGridLayout;
  result->addWidget(m_dragResult, 0, 0);
  result->addWidget(m_dragHint, 0, 0);
  layout->addLayout(result);
  layout->addWidget(m_dragApply, 0, Qt::AlignLeft);
  layout->addWidget(m_dragReport);
}

// From the top: the bike, then the answer for both configurations, then the chart beside the
// ranked pairs, and the calibration.
void TopSpeedTab::layOut(QWidget* page) {
  auto* pairsChoiceRow = new QFormLayout;
  pairsChoiceRow->addRow(Text(analysis::kConfigurationLabel), m_pairsChoice);
  auto* pairsColumn = new QVBoxLayout;
  pairsColumn->addWidget(m_pairsHelp);
  pairsColumn->addLayout(pairsChoiceRow);
  pairsColumn->addWidget(m_pairs->table(), 1);
  pairsColumn->addWidget(m_pairs->applyButton(), 0, Qt::AlignLeft);
  pairsColumn->addWidget(m_pairsReport);
  m_chartAndPairs = new QBoxLayout(QBoxLayout::LeftToRight);
  m_chartAndPairs->addWidget(m_chartView, 1);
  m_chartAndPairs->addLayout(pairsColumn, 1);

  auto* layout = new QVBoxLayout(page);
  m_pageLayout = layout;
  layout->addWidget(
      WrappedLabel(QStringLiteral("topSpeedHelp"), Text(analysis::kTopSpeedHelp), page));
  layout->addWidget(&m_bike);
  layout->addWidget(m_message);
  layout->addWidget(m_results);
  for (QLabel* best : m_bestRatios) {
    layout->addWidget(best);
  }
  layout->addLayout(m_chartAndPairs, 1);
  layout->addWidget(m_calibration);
}

void TopSpeedTab::restore() {
  if (const std::optional<double> measured = m_kept.number(kMeasuredSpeedKey, IsSpeed)) {
    m_inputs.io().write(m_measuredSpeed, *measured);
  }
}

void TopSpeedTab::connectHandlers() {
  connect(&m_bike, &BikePanel::changed, this, &TopSpeedTab::bikeChange);
  connect(&m_bike, &BikePanel::loggedCurveChanged, this, &TopSpeedTab::loggedCurveChange);
  connect(m_pairsChoice, &ConfigurationChoice::changed, this, &TopSpeedTab::pairsChoiceChange);
  connect(m_pairs, &RankedPairs::applied, this, &TopSpeedTab::pairsApplied);
  connect(m_dragChoice, &ConfigurationChoice::changed, this, &TopSpeedTab::measuredSpeedChange);
  connect(m_measuredSpeed, &QLineEdit::textChanged, this, &TopSpeedTab::measuredSpeedChange);
  connect(m_dragApply, &QPushButton::clicked, this, &TopSpeedTab::dragApplyClick);
}

core::TopSpeedQuestion TopSpeedTab::question() const {
  std::optional<core::MeasuredTopSpeed> measured;
  // Nothing typed yet is not a speed refused, and a text with no number is no speed: the tab
  // says so itself.
  if (const std::optional<double> speed = m_inputs.io().number(m_measuredSpeed)) {
    measured = core::MeasuredTopSpeed{.configuration = m_dragChoice->chosen(), .speed = *speed};
  }
  return {.bike = m_bike.inputs(),
          .configurations = {m_inputs.read(1), m_inputs.read(2)},
          .ranked = m_pairsChoice->chosen(),
          .pinions = m_inputs.pinions(),
          .crowns = m_inputs.crowns(),
          .measured = measured};
}

// The main window's inputs changed, maybe by "Appliquer" here: what it reported stays.
void TopSpeedTab::refresh() {
  answer();
}

// What an action reported is past once the rider changes what it answered from.
void TopSpeedTab::bikeChange() {
  m_pairsReport->setMessage(QString());
  m_dragReport->setMessage(QString());
  answer();
}

// Drawn beside the typed curve, the logged one names itself in the legend, which may no longer
// leave room for the pairs beside the chart.
void TopSpeedTab::loggedCurveChange() {
  answer();
  arrangeChartAndPairs();
}

void TopSpeedTab::pairsChoiceChange() {
  m_pairsReport->setMessage(QString());
  answer();
}

void TopSpeedTab::pairsApplied(const QString& message) {
  m_pairsReport->setMessage(message);
  m_page->bringIntoView(m_pairsReport);
}

void TopSpeedTab::answer() {
  const core::TopSpeedQuestion asked = question();
  showAnswer(asked, core::AnswerTopSpeed(asked));
}

void TopSpeedTab::showAnswer(const core::TopSpeedQuestion& question,
                             const core::TopSpeedAnswer& answer) {
  m_message->setMessage(problemText(question, answer));
  showResults(answer);
  showPairs(answer);
  showChart(answer, question.bike.powerUnit);
  showCalibration(question, answer);
}

// Every input refused, a line each; where the bike's inputs pass their rules, what the model
// met in computing with them (a power beyond a double's range).
QString TopSpeedTab::problemText(const core::TopSpeedQuestion& question,
                                 const core::TopSpeedAnswer& answer) const {
  QStringList lines = m_bike.refusals();
  if (lines.isEmpty() && !answer.model.isUsable()) {
    lines << InputProblemText(answer.model.inputProblem(), question.bike, m_inputs.io());
  }
  return lines.join(QLatin1Char('\n'));
}

void TopSpeedTab::showChart(const core::TopSpeedAnswer& answer, core::PowerUnit unit) {
  m_chart->refresh(answer, unit, m_bike.loggedCurve() ? &*m_bike.loggedCurve() : nullptr);
  m_chartView->setAccessibleDescription(textAlternative(answer));
}

void TopSpeedTab::showResults(const core::TopSpeedAnswer& answer) {
  const FieldText& io = m_inputs.io();
  for (int configuration = 1; configuration <= 2; ++configuration) {
    const auto i = static_cast<std::size_t>(configuration - 1);
    ShowConfigurationRow(m_results, configuration, ResultTexts(answer.topSpeeds[i], io));
    m_bestRatios[i]->setText(BestRatioText(configuration, answer.bestRatios[i], answer.model, io));
  }
}

void TopSpeedTab::showPairs(const core::TopSpeedAnswer& answer) {
  const FieldText& io = m_inputs.io();
  std::vector<core::GearSpec> gears;
  std::vector<QStringList> rows;
  gears.reserve(answer.pairs.size());
  rows.reserve(answer.pairs.size());
  for (const core::PairTopSpeed& pair : answer.pairs) {
    const QStringList top = ResultTexts(pair.topSpeed, io);
    gears.push_back(pair.gear);
    rows.push_back({io.format(pair.gear.Pinion), io.format(pair.gear.Crown),
                    io.readable(core::GearRatio(pair.gear), core::kRatioDecimals), top[kSpeed],
                    top[kLimit]});
  }
  // The fastest pair first.
  m_pairs->show(std::move(gears), rows, kPairWords);
}

void TopSpeedTab::showCalibration(const core::TopSpeedQuestion& question,
                                  const core::TopSpeedAnswer& answer) {
  m_calibratedDragArea.reset();
  QString result;
  const bool typed = !m_measuredSpeed->text().trimmed().isEmpty();
  if (typed && !question.measured) {
    result = Text(analysis::kMeasuredTopSpeedNotANumber);
  } else if (question.measured && answer.drag) {
    const FieldText& io = m_inputs.io();
    const core::MeasuredTopSpeed& measured = *question.measured;
    if (answer.drag->problem == core::DragProblem::None) {
      m_calibratedDragArea = answer.drag->dragArea;
      result = Text(analysis::kCalibratedDragArea)
                   .arg(io.readable(measured.speed, core::kSpeedDecimals),
                        io.readable(answer.drag->dragArea, kDragAreaDecimals));
    } else {
      result = DragProblemText(*answer.drag, question.bike,
                               question.configurations[measured.configuration == 2 ? 1 : 0],
                               measured.configuration, measured.speed, io);
    }
  }
  // Until a speed is typed, what to type there, read where it stands but not announced.
  ShowMessageOrHint(m_dragResult, m_dragHint, result,
                    typed ? QString() : Text(analysis::kMeasuredTopSpeedHint));
  m_dragApply->setEnabled(m_calibratedDragArea.has_value());
}

QString TopSpeedTab::textAlternative(const core::TopSpeedAnswer& answer) const {
  if (!answer.model.isUsable()) {
    return m_message->text();
  }
  const FieldText& io = m_inputs.io();
  QStringList sentences;
  for (std::size_t i = 0; i < answer.topSpeeds.size(); ++i) {
    const core::TopSpeed& top = answer.topSpeeds[i];
    const QString number = QString::number(i + 1);
    sentences << (top.isReached()
                      ? Text(analysis::kTopSpeedAlternative)
                            .arg(number, io.readable(top.speed, core::kSpeedDecimals),
                                 io.readable(top.engineSpeed, core::kEngineSpeedDecimals),
                                 LimitText(top))
                      : Text(analysis::kNoTopSpeedAlternative).arg(number, LimitText(top)));
  }
  if (const QList<QPointF> logged = m_chart->loggedCurve()->points(); !logged.isEmpty()) {
    sentences << Text(analysis::kLoggedAlternative)
                     .arg(QString::number(m_bike.loggedCurve()->configuration),
                          io.readable(logged.front().x(), core::kSpeedDecimals),
                          io.readable(logged.back().x(), core::kSpeedDecimals));
  }
  return sentences.join(QLatin1Char(' '));
}

void TopSpeedTab::measuredSpeedChange() {
  m_dragReport->setMessage(QString());
  if (m_measuredSpeed->text().trimmed().isEmpty()) {
    m_kept.remove(kMeasuredSpeedKey);
  } else if (const double measured = m_inputs.read(m_measuredSpeed); IsSpeed(measured)) {
    m_kept.setNumber(kMeasuredSpeedKey, measured);
  }
  answer();
}

void TopSpeedTab::dragApplyClick() {
  // The main window's configuration may have changed since the SCx was shown.
  answer();
  if (!m_calibratedDragArea) {
    return;
  }
  // Written as the rider reads it, to its 4 decimals.
  const QString dragArea = m_inputs.io().readable(*m_calibratedDragArea, kDragAreaDecimals);
  m_bike.write(BikePanel::kDragArea, dragArea);
  m_dragReport->setMessage(Text(analysis::kDragAreaApplied).arg(dragArea));
  m_page->bringIntoView(m_dragReport);
}

void TopSpeedTab::showEvent(QShowEvent* event) {
  m_bike.showIn(m_pageLayout, 1);
  AnalysisTab::showEvent(event);
}

void TopSpeedTab::resizeEvent(QResizeEvent* event) {
  AnalysisTab::resizeEvent(event);
  arrangeChartAndPairs();
}

void TopSpeedTab::arrangeChartAndPairs() {
  // The tab's width, which a scroll bar coming or going leaves as it is.
  const QBoxLayout::Direction direction =
      width() >= sideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (m_chartAndPairs->direction() != direction) {
    m_chartAndPairs->setDirection(direction);
  }
}

int TopSpeedTab::sideBySideWidth() const {
  // The chart's legend on one line, the pairs' columns whole, and the page's margins.
  const QFontMetrics legend(m_chart->legend()->font());
  int chart = 0;
  for (const QLegendMarker* marker : m_chart->legend()->markers()) {
    if (marker->isVisible()) {
      chart += legend.horizontalAdvance(marker->label()) + kLegendMarkerRoom * legend.height();
    }
  }
  // The pairs' headers whole, and the longest of what limits a pair: the width does not follow
  // the answers, so that the page keeps its arrangement while the rider types.
  const QTableWidget* pairs = m_pairs->table();
  const QFontMetrics cells = pairs->fontMetrics();
  int columns = 2 * pairs->frameWidth() + pairs->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < pairs->columnCount(); ++column) {
    columns += pairs->horizontalHeader()->sectionSizeHint(column);
  }
  columns += cells.horizontalAdvance(Text(analysis::kLimitSlippingClutch)) -
             cells.horizontalAdvance(Text(analysis::kLimitColumn));
  return 2 * (std::max(chart + kChartMargins, columns) + kPageMargins);
}

}  // namespace vorlix::ui
