#include "ui/analysis_window/top_speed_tab.h"

#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <string_view>

#include "core/curve_text.h"
#include "core/drag_calibration.h"
#include "core/number_text.h"
#include "core/readable_number.h"
#include "core/top_speed_answer.h"
#include "storage/bounded_file.h"
#include "ui/analysis_window/analysis_controls.h"
#include "ui/analysis_window/analysis_texts.h"
#include "ui/analysis_window/configuration_choice.h"
#include "ui/analysis_window/power_curve_table.h"
#include "ui/analysis_window/top_speed_chart.h"
#include "ui/analysis_window/top_speed_problems.h"
#include "ui/analysis_window/top_speed_texts.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/configuration/configuration_writer.h"
#include "ui/toolkit/control_look.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"

namespace vorlix::ui {
namespace {

using core::BikeInputs;

// The rider's engine and bike, kept in the user's settings of the program, whatever the
// executable is called, under a group of the tab's own.
constexpr auto kSettingsOrganisation = "Vorlix";
constexpr auto kSettingsApplication = "Vorlix";
constexpr auto kCurveKey = "topSpeed/curve";
constexpr auto kPowerUnitKey = "topSpeed/powerUnit";
constexpr auto kMeasuredSpeedKey = "topSpeed/measuredSpeed";
// The curve is kept as a text the import reads, a point a line, whatever the locale: the period
// as the decimal separator and a semicolon between the engine speed and the power.
constexpr char kKeptSeparator = '.';

// The tab holds many numbers: its fields and its rows are kept short, in pixels.
constexpr int kFieldWidth = 100;
constexpr int kRowMargin = 8;
constexpr int kVisiblePoints = 6;

constexpr int kAirDensityDecimals = 4;  // kg/m³: 1,2041 at 0 m and 20 °C
constexpr int kDragAreaDecimals = 4;    // m²

bool IsFiniteNumber(double value) {
  return std::isfinite(value);
}
bool IsPositive(double value) {
  return value > 0 && std::isfinite(value);
}
bool IsNotNegative(double value) {
  return value >= 0 && std::isfinite(value);
}
bool IsPercentage(double value) {
  return value > 0 && value <= 100;
}
// An altitude or a temperature is usable where, with an ordinary value of the other, there is
// air.
bool IsAltitude(double value) {
  return core::AirAt(value, 0).problem == core::InputProblem::None;
}
bool IsTemperature(double value) {
  return core::AirAt(0, value).problem == core::InputProblem::None;
}

// One input other than the curve: its field, its label, where it is kept, which of the model's
// inputs it is and what makes a value of it worth keeping.
struct InputField {
  std::string_view name;
  std::string_view label;
  std::string_view key;
  double BikeInputs::*value;
  bool (*usable)(double);
};

// clang-format off
constexpr std::array<InputField, TopSpeedTab::kFieldCount> kInputFields = {{
  {"topSpeedRevLimit",    analysis::kRevLimitLabel,    "topSpeed/revLimit",    &BikeInputs::revLimit,          IsPositive},
  {"topSpeedEfficiency",  analysis::kEfficiencyLabel,  "topSpeed/efficiency",  &BikeInputs::efficiencyPercent, IsPercentage},
  {"topSpeedMass",        analysis::kMassLabel,        "topSpeed/mass",        &BikeInputs::mass,              IsPositive},
  {"topSpeedDragArea",    analysis::kDragAreaLabel,    "topSpeed/dragArea",    &BikeInputs::dragArea,          IsNotNegative},
  {"topSpeedRolling",     analysis::kRollingLabel,     "topSpeed/rolling",     &BikeInputs::rolling,           IsNotNegative},
  {"topSpeedAltitude",    analysis::kAltitudeLabel,    "topSpeed/altitude",    &BikeInputs::altitude,          IsAltitude},
  {"topSpeedTemperature", analysis::kTemperatureLabel, "topSpeed/temperature", &BikeInputs::temperature,       IsTemperature},
  {"topSpeedSlope",       analysis::kSlopeLabel,       "topSpeed/slope",       &BikeInputs::slopePercent,      IsFiniteNumber},
  {"topSpeedHeadwind",    analysis::kHeadwindLabel,    "topSpeed/headwind",    &BikeInputs::headwind,          IsFiniteNumber},
}};
// clang-format on

// The results' columns.
enum ResultColumn { kSpeed, kMph, kEngineSpeed, kLimit, kResultColumns };
// The ranked pairs' columns, short enough for the table to stand beside the chart: the ratio is
// the "Rapport" of the best ratio, and the engine speed of each pair is left out, what limits it
// saying more.
enum PairColumn { kPinion, kCrown, kRatio, kPairSpeed, kPairLimit, kPairColumns };

QString Text(std::string_view text) {
  return QString::fromUtf8(text);
}

QPushButton* Button(const QString& name, std::string_view text, QWidget* parent) {
  auto* button = new QPushButton(Text(text), parent);
  button->setObjectName(name);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// Rows as tall as their text needs; the view's default leaves room for a second line.
void CompactRows(QTableView* table) {
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + kRowMargin);
}

// The height of a table that shows its header and `rows` rows.
int RowsHeight(const QTableView* table, int rows) {
  return table->horizontalHeader()->sizeHint().height() +
         rows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth();
}

// Numbers stand on the right, words on the left.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

// A stored value, when it reads as a number the tab can use.
std::optional<double> Stored(const QSettings& settings, std::string_view key,
                             bool (*usable)(double)) {
  bool isNumber = false;
  const double value = settings.value(QLatin1String(key.data(), static_cast<qsizetype>(key.size())))
                           .toDouble(&isNumber);
  if (!isNumber || !usable(value)) {
    return std::nullopt;
  }
  return value;
}

QString KeptCurve(std::span<const core::PowerPoint> points) {
  QStringList lines;
  for (const core::PowerPoint& point : points) {
    lines << QString::fromStdString(core::FormatNumber(point.engineSpeed, kKeptSeparator) + ";" +
                                    core::FormatNumber(point.power, kKeptSeparator));
  }
  return lines.join(QLatin1Char('\n'));
}

// The texts of a configuration's row of results.
std::array<QString, kResultColumns> ResultTexts(const core::TopSpeed& top, const FieldText& io) {
  std::array<QString, kResultColumns> texts;
  if (top.limit == core::TopSpeedLimit::InputsRefused) {
    return texts;
  }
  texts[kLimit] = LimitText(top, io);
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
                         QWidget* parent)
    : AnalysisTab(parent),
      m_inputs(inputs),
      m_writer(writer),
      m_settings(QLatin1String(kSettingsOrganisation), QLatin1String(kSettingsApplication)),
      m_curve(new PowerCurveTable(inputs.io(), this)),
      m_addPoint(Button(QStringLiteral("topSpeedAddPoint"), analysis::kAddPoint, this)),
      m_removePoint(Button(QStringLiteral("topSpeedRemovePoint"), analysis::kRemovePoint, this)),
      m_powerUnit(new QComboBox(this)),
      m_importCurve(Button(QStringLiteral("topSpeedImportCurve"), analysis::kImportCurve, this)) {
  m_curve->setObjectName(QStringLiteral("topSpeedCurve"));
  m_curve->setAccessibleName(Text(analysis::kCurveName));
  CompactRows(m_curve);
  m_curve->setMinimumHeight(RowsHeight(m_curve, kVisiblePoints));
  m_powerUnit->setObjectName(QStringLiteral("topSpeedPowerUnit"));
  for (const analysis::NamedPowerUnit& unit : analysis::kPowerUnits) {
    m_powerUnit->addItem(Text(unit.name));
  }
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    m_fields[i] = NumberField(Text(kInputFields[i].name), QString(), this);
    m_fields[i]->setMaximumWidth(kFieldWidth);
  }
  // The temperature shares its row with the air's density: the form's label names the row, which
  // a reader does not link to the field.
  m_fields[kTemperature]->setAccessibleName(Text(analysis::kTemperatureLabel));
  m_airDensity = new QLabel(this);
  m_airDensity->setObjectName(QStringLiteral("topSpeedAirDensity"));
  m_message = Message(QStringLiteral("topSpeedMessage"), this);
  m_report = Message(QStringLiteral("topSpeedReport"), this);

  m_results = new QTableWidget(2, kResultColumns, this);
  m_results->setObjectName(QStringLiteral("topSpeedResults"));
  m_results->setAccessibleName(Text(analysis::kTopSpeedResultsName));
  m_results->setHorizontalHeaderLabels({Text(analysis::kTopSpeedColumn), Text(analysis::kMphColumn),
                                        Text(analysis::kEngineSpeedLabel),
                                        Text(analysis::kLimitColumn)});
  for (int row = 0; row < 2; ++row) {
    auto* header = new QTableWidgetItem(Text(configuration::kConfiguration).arg(row + 1));
    header->setBackground(ToQColor(ConfigurationColour(row + 1)));
    header->setForeground(Qt::black);
    m_results->setVerticalHeaderItem(row, header);
    for (int column = 0; column < kResultColumns; ++column) {
      m_results->setItem(row, column,
                         Cell(QString(), column == kLimit ? Qt::AlignLeft : Qt::AlignRight));
    }
  }
  m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  CompactRows(m_results);
  m_results->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_results->horizontalHeader()->setSectionResizeMode(kLimit, QHeaderView::Stretch);
  // Two rows: the table is as tall as they are.
  m_results->setFixedHeight(RowsHeight(m_results, 2));
  m_results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  for (std::size_t i = 0; i < m_bestRatios.size(); ++i) {
    m_bestRatios[i] =
        WrappedLabel(QStringLiteral("topSpeedBestRatio%1").arg(i + 1), QString(), this);
  }
  m_chart = new TopSpeedChart(inputs.io());
  m_chartView = new QChartView(m_chart, this);
  m_chartView->setObjectName(QStringLiteral("topSpeedChart"));
  m_chartView->setAccessibleName(Text(analysis::kPowerChartName));
  m_chartView->setRenderHint(QPainter::Antialiasing);
  m_chartView->setMinimumSize(300, 280);

  m_pairsChoice =
      new ConfigurationChoice(QStringLiteral("topSpeed"), analysis::kPairsChoiceName, this);
  m_pairsChoice->setObjectName(QStringLiteral("topSpeedConfiguration"));
  m_pairs = new QTableWidget(0, kPairColumns, this);
  m_pairs->setObjectName(QStringLiteral("topSpeedPairs"));
  m_pairs->setAccessibleName(Text(analysis::kPairsName));
  m_pairs->setHorizontalHeaderLabels({Text(analysis::kPinionColumn), Text(analysis::kCrownColumn),
                                      Text(analysis::kPairRatioColumn),
                                      Text(analysis::kTopSpeedColumn),
                                      Text(analysis::kLimitColumn)});
  m_pairs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  CompactRows(m_pairs);
  m_pairs->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pairs->setSelectionMode(QAbstractItemView::SingleSelection);
  m_pairs->verticalHeader()->hide();
  m_pairs->horizontalHeader()->setStretchLastSection(true);
  m_pairs->setMinimumHeight(180);
  m_pairsApply = ApplyButton(QStringLiteral("topSpeedPairsApply"), this);
  m_pairsApply->setAccessibleName(Text(analysis::kPairsApplyName));

  m_dragChoice =
      new ConfigurationChoice(QStringLiteral("topSpeedDrag"), analysis::kDragChoiceName, this);
  m_measuredSpeed = NumberField(QStringLiteral("topSpeedMeasuredSpeed"), QString(), this);
  m_measuredSpeed->setMaximumWidth(kFieldWidth);
  m_dragResult = Message(QStringLiteral("topSpeedDragResult"), this);
  m_dragApply = ApplyButton(QStringLiteral("topSpeedDragApply"), this);
  m_dragApply->setAccessibleName(Text(analysis::kDragApplyName));

  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  m_importFolder =
      documents.isEmpty() || !QFileInfo(documents).isDir() ? QDir::homePath() : documents;
  m_askImport = [this](const QString& folder) {
    return QFileDialog::getOpenFileName(this, Text(analysis::kImportCurveTitle), folder,
                                        Text(analysis::kCurveFileFilter));
  };

  // From the top: the inputs, then the answer for both configurations, then the chart beside the
  // ranked pairs, and the calibration. Everything is laid out in a page that scrolls, so that the
  // window keeps its size.
  auto* content = new QWidget(this);
  auto* curveLabel = new QLabel(Text(analysis::kCurveLabel), content);
  curveLabel->setBuddy(m_curve);
  auto* pointButtons = new QHBoxLayout;
  pointButtons->addWidget(m_addPoint);
  pointButtons->addWidget(m_removePoint);
  pointButtons->addStretch();
  auto* unitLabel = new QLabel(Text(analysis::kPowerUnitLabel), content);
  unitLabel->setBuddy(m_powerUnit);
  auto* unitRow = new QHBoxLayout;
  unitRow->addWidget(unitLabel);
  unitRow->addWidget(m_powerUnit);
  unitRow->addStretch();
  unitRow->addWidget(m_importCurve);
  auto* curveColumn = new QVBoxLayout;
  curveColumn->addWidget(curveLabel);
  curveColumn->addWidget(m_curve);
  curveColumn->addLayout(pointButtons);
  curveColumn->addLayout(unitRow);
  // What an import, or "Appliquer", did: in the room the curve leaves beside the fields.
  curveColumn->addWidget(m_report);
  curveColumn->addStretch();
  auto* fields = new QFormLayout;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    if (i == kTemperature) {
      auto* temperature = new QHBoxLayout;
      temperature->addWidget(m_fields[i]);
      temperature->addWidget(m_airDensity);
      fields->addRow(Text(kInputFields[i].label), temperature);
    } else {
      fields->addRow(Text(kInputFields[i].label), m_fields[i]);
    }
  }
  auto* inputRow = new QHBoxLayout;
  inputRow->addLayout(curveColumn);
  inputRow->addSpacing(12);
  inputRow->addLayout(fields);
  inputRow->addStretch();

  auto* pairsChoiceRow = new QFormLayout;
  pairsChoiceRow->addRow(Text(analysis::kConfigurationLabel), m_pairsChoice);
  auto* pairsColumn = new QVBoxLayout;
  pairsColumn->addWidget(
      WrappedLabel(QStringLiteral("topSpeedPairsHelp"), Text(analysis::kPairsHelp), content));
  pairsColumn->addLayout(pairsChoiceRow);
  pairsColumn->addWidget(m_pairs, 1);
  pairsColumn->addWidget(m_pairsApply, 0, Qt::AlignLeft);
  auto* chartAndPairs = new QHBoxLayout;
  chartAndPairs->addWidget(m_chartView, 1);
  chartAndPairs->addLayout(pairsColumn, 1);

  auto* calibration = new QGroupBox(Text(analysis::kDragCalibrationTitle), content);
  calibration->setObjectName(QStringLiteral("topSpeedDragCalibration"));
  // A screen reader names a control whose parent is a group box by the box's title, before its
  // own text: the calibration's message would be read as "Étalonner la traînée". Its controls
  // stand on a page of their own inside the box.
  auto* calibrationPage = new QWidget(calibration);
  auto* box = new QVBoxLayout(calibration);
  box->addWidget(calibrationPage);
  auto* dragFields = new QFormLayout;
  dragFields->addRow(Text(analysis::kConfigurationLabel), m_dragChoice);
  dragFields->addRow(Text(analysis::kMeasuredTopSpeedLabel), m_measuredSpeed);
  auto* calibrationLayout = new QVBoxLayout(calibrationPage);
  calibrationLayout->setContentsMargins(0, 0, 0, 0);
  calibrationLayout->addWidget(WrappedLabel(QStringLiteral("topSpeedDragHelp"),
                                            Text(analysis::kDragCalibrationHelp), calibrationPage));
  calibrationLayout->addLayout(dragFields);
  calibrationLayout->addWidget(m_dragResult);
  calibrationLayout->addWidget(m_dragApply, 0, Qt::AlignLeft);

  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->addWidget(
      WrappedLabel(QStringLiteral("topSpeedHelp"), Text(analysis::kTopSpeedHelp), content));
  contentLayout->addLayout(inputRow);
  contentLayout->addWidget(m_message);
  contentLayout->addWidget(m_results);
  for (QLabel* best : m_bestRatios) {
    contentLayout->addWidget(best);
  }
  contentLayout->addLayout(chartAndPairs, 1);
  contentLayout->addWidget(calibration);

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("topSpeedPage"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Tab goes to the controls, and the page scrolls to the one it reaches.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(content);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);

  // Before the handlers are connected: what was kept is shown, not written again.
  restore();
  // The chart drawn before it is first laid out, which the window does when it shows the tab, so
  // that the answer the window then asks for leaves its axes as they are: a layout measures every
  // text of the chart.
  const core::TopSpeedQuestion restored = question();
  showChart(core::AnswerTopSpeed(restored), restored.bike.powerUnit);
  connect(m_curve, &PowerCurveTable::curveChanged, this, &TopSpeedTab::curveChange);
  connect(m_addPoint, &QPushButton::clicked, this, &TopSpeedTab::addPointClick);
  connect(m_removePoint, &QPushButton::clicked, this, &TopSpeedTab::removePointClick);
  connect(m_powerUnit, &QComboBox::currentIndexChanged, this, &TopSpeedTab::powerUnitChange);
  connect(m_importCurve, &QPushButton::clicked, this, &TopSpeedTab::importCurveClick);
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    connect(m_fields[i], &QLineEdit::textChanged, this,
            [this, i] { fieldChange(static_cast<Field>(i)); });
  }
  connect(m_pairsChoice, &ConfigurationChoice::changed, this, &TopSpeedTab::refresh);
  connect(m_pairs, &QTableWidget::cellDoubleClicked, this, &TopSpeedTab::pairsDoubleClick);
  connect(m_pairsApply, &QPushButton::clicked, this, &TopSpeedTab::pairsApplyClick);
  connect(m_dragChoice, &ConfigurationChoice::changed, this, &TopSpeedTab::measuredSpeedChange);
  connect(m_measuredSpeed, &QLineEdit::textChanged, this, &TopSpeedTab::measuredSpeedChange);
  connect(m_dragApply, &QPushButton::clicked, this, &TopSpeedTab::dragApplyClick);
}

core::BikeInputs TopSpeedTab::readInputs() const {
  BikeInputs inputs;
  inputs.curve = m_curve->points();
  inputs.powerUnit =
      analysis::kPowerUnits[static_cast<std::size_t>(std::max(0, m_powerUnit->currentIndex()))]
          .unit;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    inputs.*kInputFields[i].value = m_inputs.read(m_fields[i]);
  }
  return inputs;
}

core::TopSpeedQuestion TopSpeedTab::question() const {
  return {.bike = readInputs(),
          .configurations = {m_inputs.read(1), m_inputs.read(2)},
          .ranked = m_pairsChoice->chosen(),
          .pinions = m_inputs.pinions(),
          .crowns = m_inputs.crowns(),
          .measured = std::nullopt};
}

void TopSpeedTab::refresh() {
  m_answerQueued = false;
  // What an action reported is past once anything changes.
  m_report->setMessage(QString());
  const core::TopSpeedQuestion asked = question();
  showAnswer(asked.bike, core::AnswerTopSpeed(asked));
}

void TopSpeedTab::showAnswer(const core::BikeInputs& inputs, const core::TopSpeedAnswer& answer) {
  const FieldText& io = m_inputs.io();
  const core::Air air = core::AirAt(inputs.altitude, inputs.temperature);
  m_airDensity->setText(
      air.problem == core::InputProblem::None
          ? Text(analysis::kAirDensity).arg(io.readable(air.density, kAirDensityDecimals))
          : QString());
  const core::TopSpeedModel& model = answer.model;
  m_message->setMessage(model.curveCheck().problem != core::CurveProblem::None
                            ? CurveProblemText(model.curveCheck())
                            : InputProblemText(model.inputProblem(), inputs, io));
  showResults(answer);
  showPairs(answer);
  showChart(answer, inputs.powerUnit);
  showCalibration(inputs);
}

void TopSpeedTab::showChart(const core::TopSpeedAnswer& answer, core::PowerUnit unit) {
  m_chart->refresh(answer, unit);
  m_chartView->setAccessibleDescription(textAlternative(answer));
}

void TopSpeedTab::showResults(const core::TopSpeedAnswer& answer) {
  const FieldText& io = m_inputs.io();
  for (int row = 0; row < 2; ++row) {
    const auto i = static_cast<std::size_t>(row);
    const std::array<QString, kResultColumns> texts = ResultTexts(answer.topSpeeds[i], io);
    for (int column = 0; column < kResultColumns; ++column) {
      m_results->item(row, column)->setText(texts[static_cast<std::size_t>(column)]);
    }
    m_bestRatios[i]->setText(BestRatioText(row + 1, answer.bestRatios[i], answer.model, io));
  }
}

void TopSpeedTab::showPairs(const core::TopSpeedAnswer& answer) {
  m_rankedPairs = answer.pairs;
  const FieldText& io = m_inputs.io();
  // Filled on every keystroke: the columns are fitted to their texts once, at the end.
  m_pairs->setUpdatesEnabled(false);
  m_pairs->setRowCount(static_cast<int>(m_rankedPairs.size()));
  for (int row = 0; row < m_pairs->rowCount(); ++row) {
    const core::PairTopSpeed& pair = m_rankedPairs[static_cast<std::size_t>(row)];
    const std::array<QString, kResultColumns> top = ResultTexts(pair.topSpeed, io);
    m_pairs->setItem(row, kPinion, Cell(io.format(pair.gear.Pinion)));
    m_pairs->setItem(row, kCrown, Cell(io.format(pair.gear.Crown)));
    m_pairs->setItem(row, kRatio,
                     Cell(io.readable(core::GearRatio(pair.gear), core::kRatioDecimals)));
    m_pairs->setItem(row, kPairSpeed, Cell(top[kSpeed]));
    m_pairs->setItem(row, kPairLimit, Cell(top[kLimit], Qt::AlignLeft));
  }
  m_pairs->resizeColumnsToContents();
  m_pairs->setUpdatesEnabled(true);
  // The fastest pair.
  ChooseFirstRow(m_pairs);
  m_pairsApply->setEnabled(m_pairs->rowCount() > 0);
}

std::optional<double> TopSpeedTab::showCalibration(const core::BikeInputs& inputs) {
  std::optional<double> dragArea;
  QString result;
  // Nothing typed yet is not a speed refused.
  if (!m_measuredSpeed->text().trimmed().isEmpty()) {
    const FieldText& io = m_inputs.io();
    const int configuration = m_dragChoice->chosen();
    const core::Configuration bike = m_inputs.read(configuration);
    const double measured = m_inputs.read(m_measuredSpeed);
    const core::DragCalibration calibration = core::CalibrateDrag(inputs, bike, measured);
    if (calibration.problem == core::DragProblem::None) {
      dragArea = calibration.dragArea;
      result = Text(analysis::kCalibratedDragArea)
                   .arg(io.readable(measured, core::kSpeedDecimals),
                        io.readable(calibration.dragArea, kDragAreaDecimals));
    } else {
      result = DragProblemText(calibration, inputs, bike, configuration, measured, io);
    }
  }
  m_dragResult->setMessage(result);
  m_dragApply->setEnabled(dragArea.has_value());
  return dragArea;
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
                                 LimitText(top, io))
                      : Text(analysis::kNoTopSpeedAlternative).arg(number, LimitText(top, io)));
  }
  return sentences.join(QLatin1Char(' '));
}

// The view commits an edit when the focus leaves its cell, which happens too when the windows
// are taken down at the end of the program, after the main window's fields are gone. The curve is
// kept at once; the answer, which reads those fields, comes from the event loop, which no longer
// runs by then. Clicks answer at once.
void TopSpeedTab::curveChange() {
  const std::vector<core::PowerPoint> points = m_curve->points();
  if (core::CheckCurve(points).problem == core::CurveProblem::None) {
    m_settings.setValue(QLatin1String(kCurveKey), KeptCurve(points));
  }
  m_removePoint->setEnabled(m_curve->rowCount() > 0);
  if (!m_answerQueued) {
    m_answerQueued = true;
    QMetaObject::invokeMethod(this, &TopSpeedTab::queuedCurveAnswer, Qt::QueuedConnection);
  }
}

void TopSpeedTab::queuedCurveAnswer() {
  // A click may have answered since.
  if (m_answerQueued) {
    refresh();
  }
}

void TopSpeedTab::powerUnitChange() {
  m_settings.setValue(QLatin1String(kPowerUnitKey), m_powerUnit->currentText());
  refresh();
}

void TopSpeedTab::fieldChange(Field field) {
  const InputField& input = kInputFields[field];
  const double value = m_inputs.read(m_fields[field]);
  if (input.usable(value)) {
    m_settings.setValue(QLatin1String(input.key.data(), static_cast<qsizetype>(input.key.size())),
                        value);
  }
  refresh();
}

void TopSpeedTab::measuredSpeedChange() {
  if (m_measuredSpeed->text().trimmed().isEmpty()) {
    m_settings.remove(QLatin1String(kMeasuredSpeedKey));
  } else if (const double measured = m_inputs.read(m_measuredSpeed); IsPositive(measured)) {
    m_settings.setValue(QLatin1String(kMeasuredSpeedKey), measured);
  }
  showCalibration(readInputs());
}

void TopSpeedTab::addPointClick() {
  m_curve->addPoint();
  refresh();
}

void TopSpeedTab::removePointClick() {
  m_curve->removePoint();
  refresh();
}

void TopSpeedTab::importCurveClick() {
  const QString path = m_askImport(m_importFolder);
  if (path.isEmpty()) {
    return;
  }
  const QFileInfo info(path);
  m_importFolder = info.absolutePath();
  const QString file = info.fileName();
  const storage::FileBytes bytes = storage::ReadBoundedFile(path, storage::FileOrigin::Foreign);
  if (!bytes.problem.isEmpty()) {
    m_report->setMessage(Text(analysis::kCurveNotImported).arg(file, bytes.problem));
    return;
  }
  const core::CurveText read = core::ReadCurveText(
      std::string_view(bytes.bytes.constData(), static_cast<std::size_t>(bytes.bytes.size())),
      m_inputs.io().decimalSeparator());
  if (read.problem != core::CurveTextProblem::None) {
    m_report->setMessage(Text(analysis::kCurveNotImported).arg(file, CurveTextProblemText(read)));
    return;
  }
  m_curve->setPoints(read.points);
  refresh();
  m_report->setMessage(
      Text(analysis::kCurveImported)
          .arg(QString::number(read.points.size()), file, m_powerUnit->currentText()));
}

void TopSpeedTab::pairsApplyClick() {
  applyPair(ChosenRow(m_pairs));
}

void TopSpeedTab::pairsDoubleClick(int row) {
  applyPair(row);
}

void TopSpeedTab::applyPair(int row) {
  if (row < 0 || row >= static_cast<int>(m_rankedPairs.size())) {
    return;
  }
  const core::GearSpec& gear = m_rankedPairs[static_cast<std::size_t>(row)].gear;
  m_report->setMessage(ApplyGear(m_writer, m_pairsChoice->chosen(), gear));
}

void TopSpeedTab::dragApplyClick() {
  // The main window's configuration may have changed since the SCx was shown.
  const std::optional<double> dragArea = showCalibration(readInputs());
  if (!dragArea) {
    return;
  }
  m_inputs.io().write(m_fields[kDragArea], *dragArea);
  m_report->setMessage(
      Text(analysis::kDragAreaApplied).arg(m_inputs.io().readable(*dragArea, kDragAreaDecimals)));
}

// A value that was never kept, or no longer reads as one the tab can use, leaves the example's.
void TopSpeedTab::restore() {
  const FieldText& io = m_inputs.io();
  const BikeInputs example = core::ExampleBikeInputs();
  std::vector<core::PowerPoint> curve = example.curve;
  const QByteArray kept = m_settings.value(QLatin1String(kCurveKey)).toString().toUtf8();
  if (!kept.isEmpty()) {
    core::CurveText read = core::ReadCurveText(
        std::string_view(kept.constData(), static_cast<std::size_t>(kept.size())), kKeptSeparator);
    if (read.problem == core::CurveTextProblem::None) {
      curve = std::move(read.points);
    }
  }
  m_curve->setPoints(curve);
  const int unit = m_powerUnit->findText(m_settings.value(QLatin1String(kPowerUnitKey)).toString());
  m_powerUnit->setCurrentIndex(std::max(0, unit));
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    const InputField& input = kInputFields[i];
    m_fields[i]->setText(
        io.format(Stored(m_settings, input.key, input.usable).value_or(example.*input.value)));
  }
  if (const std::optional<double> measured = Stored(m_settings, kMeasuredSpeedKey, IsPositive)) {
    m_measuredSpeed->setText(io.format(*measured));
  }
}

}  // namespace vorlix::ui
