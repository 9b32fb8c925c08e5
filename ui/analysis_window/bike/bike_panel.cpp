#include "ui/analysis_window/bike/bike_panel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "core/curve_text.h"
#include "storage/bounded_file.h"
#include "ui/analysis_window/bike/bike_problems.h"
#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/bike/power_curve_table.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/open_file.h"

namespace vorlix::ui {
namespace {

// A field of the bike: its objectName and the label of its row, beside the core's row of the
// same place in core::kBikeInputFields, which keeps its key and its rule.
struct FieldControl {
  std::string_view name;
  std::string_view label;
};

// clang-format off
constexpr std::array<FieldControl, BikePanel::kFieldCount> kFieldControls = {{
  {"topSpeedRevLimit",    analysis::kRevLimitLabel},
  {"topSpeedEfficiency",  analysis::kEfficiencyLabel},
  {"topSpeedMass",        analysis::kMassLabel},
  {"topSpeedDragArea",    analysis::kDragAreaLabel},
  {"topSpeedRolling",     analysis::kRollingLabel},
  {"topSpeedAltitude",    analysis::kAltitudeLabel},
  {"topSpeedTemperature", analysis::kTemperatureLabel},
  {"topSpeedSlope",       analysis::kSlopeLabel},
  {"topSpeedHeadwind",    analysis::kHeadwindLabel},
}};
// clang-format on
static_assert(kFieldControls.size() == core::kBikeInputFields.size());

// The panel holds many numbers: its fields are kept short, in pixels, and the curve shows a few
// points before it scrolls.
constexpr int kFieldWidth = 100;
constexpr int kVisiblePoints = 6;
constexpr int kColumnSpacing = 12;
constexpr int kAirDensityDecimals = 4;  // kg/m³: 1,2041 at 0 m and 20 °C

core::PowerUnit UnitAt(int index) {
  return analysis::kPowerUnits[static_cast<std::size_t>(std::max(0, index))].unit;
}

}  // namespace

BikePanel::BikePanel(const FieldText& io, QWidget* parent)
    : QWidget(parent),
      m_io(io),
      m_curveFile(new OpenFile(QStringLiteral("CurveImportFile"), analysis::kImportCurveTitle,
                               analysis::kCurveFileFilter, this)) {
  buildCurve();
  buildFields();
  layOut();
  // Before the handlers are connected: what was kept is shown, not written again.
  restore();
  connectHandlers();
}

void BikePanel::buildCurve() {
  m_curve = new PowerCurveTable(m_io, this);
  m_curve->setObjectName(QStringLiteral("topSpeedCurve"));
  m_curve->setAccessibleName(Text(analysis::kCurveName));
  CompactRows(m_curve);
  m_curve->setMinimumHeight(RowsHeight(m_curve, kVisiblePoints));
  m_addPoint = Button(QStringLiteral("topSpeedAddPoint"), Text(analysis::kAddPoint), this);
  m_removePoint = Button(QStringLiteral("topSpeedRemovePoint"), Text(analysis::kRemovePoint), this);
  m_powerUnit = new QComboBox(this);
  m_powerUnit->setObjectName(QStringLiteral("topSpeedPowerUnit"));
  for (const analysis::NamedPowerUnit& unit : analysis::kPowerUnits) {
    m_powerUnit->addItem(Text(unit.name));
  }
  m_importCurve = Button(QStringLiteral("topSpeedImportCurve"), Text(analysis::kImportCurve), this);
}

void BikePanel::buildFields() {
  for (std::size_t i = 0; i < kFieldControls.size(); ++i) {
    m_fields[i] = NumberField(Text(kFieldControls[i].name), QString(), this);
    m_fields[i]->setMaximumWidth(kFieldWidth);
  }
  // The temperature shares its row with the air's density: the form's label names the row, which
  // a reader does not link to the field.
  m_fields[kTemperature]->setAccessibleName(Text(analysis::kTemperatureLabel));
  m_airDensity = new QLabel(this);
  m_airDensity->setObjectName(QStringLiteral("topSpeedAirDensity"));
  m_report = Message(QStringLiteral("topSpeedReport"), this);
}

void BikePanel::layOut() {
  auto* curveLabel = new QLabel(Text(analysis::kCurveLabel), this);
  curveLabel->setBuddy(m_curve);
  auto* pointButtons = new QHBoxLayout;
  pointButtons->addWidget(m_addPoint);
  pointButtons->addWidget(m_removePoint);
  pointButtons->addStretch();
  auto* unitLabel = new QLabel(Text(analysis::kPowerUnitLabel), this);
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
  for (std::size_t i = 0; i < kFieldControls.size(); ++i) {
    if (i == kTemperature) {
      auto* temperature = new QHBoxLayout;
      temperature->addWidget(m_fields[i]);
      temperature->addWidget(m_airDensity);
      fields->addRow(Text(kFieldControls[i].label), temperature);
    } else {
      fields->addRow(Text(kFieldControls[i].label), m_fields[i]);
    }
  }
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(curveColumn);
  layout->addSpacing(kColumnSpacing);
  layout->addLayout(fields);
  layout->addStretch();
}

// A value that was never kept, or no longer passes its rule, leaves the example's.
void BikePanel::restore() {
  core::BikeInputs bike = core::ExampleBikeInputs();
  if (std::optional<std::vector<core::PowerPoint>> curve = m_kept.curve(core::kCurveKey)) {
    bike.curve = std::move(*curve);
  }
  for (const core::BikeInputField& field : core::kBikeInputFields) {
    if (const std::optional<double> kept = m_kept.number(field.key)) {
      core::BikeInputs candidate = bike;
      candidate.*field.value = *kept;
      if (field.check(candidate) == core::InputProblem::None) {
        bike = candidate;
      }
    }
  }
  m_curve->setPoints(bike.curve);
  m_powerUnit->setCurrentIndex(
      std::max(0, m_powerUnit->findText(m_kept.text(core::kPowerUnitKey))));
  for (std::size_t i = 0; i < core::kBikeInputFields.size(); ++i) {
    m_fields[i]->setText(m_io.format(bike.*core::kBikeInputFields[i].value));
  }
  showAirDensity(bike);
}

void BikePanel::connectHandlers() {
  connect(m_curve, &PowerCurveTable::curveChanged, this, &BikePanel::curveChange);
  connect(m_addPoint, &QPushButton::clicked, this, &BikePanel::addPointClick);
  connect(m_removePoint, &QPushButton::clicked, this, &BikePanel::removePointClick);
  connect(m_powerUnit, &QComboBox::currentIndexChanged, this, &BikePanel::powerUnitChange);
  connect(m_importCurve, &QPushButton::clicked, this, &BikePanel::importCurveClick);
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    connect(m_fields[i], &QLineEdit::textChanged, this,
            [this, i] { fieldChange(static_cast<Field>(i)); });
  }
}

core::BikeInputs BikePanel::inputs() const {
  core::BikeInputs bike;
  bike.curve = m_curve->points();
  bike.powerUnit = UnitAt(m_powerUnit->currentIndex());
  for (std::size_t i = 0; i < core::kBikeInputFields.size(); ++i) {
    bike.*core::kBikeInputFields[i].value = m_io.read(m_fields[i]);
  }
  return bike;
}

void BikePanel::write(Field field, double value) {
  m_io.write(m_fields[field], value);
}

void BikePanel::report(const QString& message) {
  m_report->setMessage(message);
}

void BikePanel::answerNow() {
  m_answerQueued = false;
  // What an action reported is past once the bike changes.
  m_report->setMessage(QString());
  showAirDensity(inputs());
  emit changed();
}

void BikePanel::showAirDensity(const core::BikeInputs& bike) {
  const core::Air air = core::AirAt(bike.altitude, bike.temperature);
  m_airDensity->setText(
      air.problem == core::InputProblem::None
          ? Text(analysis::kAirDensity).arg(m_io.readable(air.density, kAirDensityDecimals))
          : QString());
}

// The view commits an edit when the focus leaves its cell, which happens too when the windows
// are taken down at the end of the program, after the main window's fields are gone. The curve is
// kept at once; the answer, which reads those fields, comes from the event loop, which no longer
// runs by then. Clicks answer at once.
void BikePanel::curveChange() {
  const std::vector<core::PowerPoint> points = m_curve->points();
  if (core::CheckCurve(points).problem == core::CurveProblem::None) {
    m_kept.setCurve(core::kCurveKey, points);
  }
  m_removePoint->setEnabled(m_curve->rowCount() > 0);
  if (!m_answerQueued) {
    m_answerQueued = true;
    QMetaObject::invokeMethod(this, &BikePanel::queuedCurveChange, Qt::QueuedConnection);
  }
}

void BikePanel::queuedCurveChange() {
  // A click may have answered since.
  if (m_answerQueued) {
    answerNow();
  }
}

void BikePanel::powerUnitChange() {
  m_kept.setText(core::kPowerUnitKey, m_powerUnit->currentText());
  answerNow();
}

void BikePanel::fieldChange(Field field) {
  const core::BikeInputField& input = core::kBikeInputFields[field];
  const core::BikeInputs bike = inputs();
  if (input.check(bike) == core::InputProblem::None) {
    m_kept.setNumber(input.key, bike.*input.value);
  }
  answerNow();
}

void BikePanel::addPointClick() {
  m_curve->addPoint();
  answerNow();
}

void BikePanel::removePointClick() {
  m_curve->removePoint();
  answerNow();
}

void BikePanel::importCurveClick() {
  const QString path = m_curveFile->ask(this);
  if (path.isEmpty()) {
    return;
  }
  const QString file = QFileInfo(path).fileName();
  const storage::FileBytes bytes = storage::ReadBoundedFile(path, storage::FileOrigin::Foreign);
  if (!bytes.problem.isEmpty()) {
    report(Text(analysis::kCurveNotImported).arg(file, bytes.problem));
    return;
  }
  const core::CurveText read = core::ReadCurveText(
      std::string_view(bytes.bytes.constData(), static_cast<std::size_t>(bytes.bytes.size())),
      m_io.decimalSeparator());
  if (read.problem != core::CurveTextProblem::None) {
    report(Text(analysis::kCurveNotImported).arg(file, CurveTextProblemText(read)));
    return;
  }
  // The unit a header names is the one the powers are in.
  if (read.unit) {
    const auto named = std::find_if(
        analysis::kPowerUnits.begin(), analysis::kPowerUnits.end(),
        [&read](const analysis::NamedPowerUnit& unit) { return unit.unit == *read.unit; });
    const QSignalBlocker quiet(m_powerUnit);
    m_powerUnit->setCurrentIndex(static_cast<int>(named - analysis::kPowerUnits.begin()));
    m_kept.setText(core::kPowerUnitKey, m_powerUnit->currentText());
  }
  m_curve->setPoints(read.points);
  answerNow();
  report(Text(analysis::kCurveImported)
             .arg(QString::number(read.points.size()), file, m_powerUnit->currentText()));
}

}  // namespace vorlix::ui
