#include "ui/analysis_window/bike/bike_panel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <string_view>

#include "core/curve_text.h"
#include "storage/bounded_file.h"
#include "ui/analysis_window/bike/bike_problems.h"
#include "ui/analysis_window/bike/bike_texts.h"
#include "ui/analysis_window/bike/power_curve_table.h"
#include "ui/analysis_window/tab_kit/analysis_controls.h"
#include "ui/toolkit/control_text.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/message_label.h"
#include "ui/toolkit/open_file.h"
#include "ui/toolkit/reserved_label.h"
#include "ui/toolkit/scroll_page.h"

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
  {"clutchStallSpeed",    analysis::kStallSpeedLabel},
  {"engineInertia",       analysis::kEngineInertiaLabel},
  {"wheelInertia",        analysis::kWheelInertiaLabel},
}};
// clang-format on
static_assert(kFieldControls.size() == core::kBikeInputFields.size());

// The panel holds many numbers: its fields are kept short, in pixels, all as wide, and the curve
// shows a few points before it scrolls.
constexpr int kFieldWidth = 100;
constexpr int kVisiblePoints = 6;
constexpr int kColumnSpacing = 6;
constexpr int kAirDensityDecimals = 4;  // kg/m³: 1,2041 at 0 m and 20 °C
// What a paste reads at most, as an import does.
constexpr qsizetype kMaxPastedBytes = 1024 * 1024;

// Numbers as wide as those the texts show, for the room kept for them.
const QString kWideCount = QStringLiteral("1000");
const QString kSampleFile = QStringLiteral("Courbe du banc moteur.csv");

core::PowerUnit UnitAt(int index) {
  return analysis::kPowerUnits[static_cast<std::size_t>(std::max(0, index))].unit;
}

int UnitIndex(core::PowerUnit unit) {
  const auto named =
      std::find_if(analysis::kPowerUnits.begin(), analysis::kPowerUnits.end(),
                   [unit](const analysis::NamedPowerUnit& each) { return each.unit == unit; });
  return static_cast<int>(named - analysis::kPowerUnits.begin());
}

// What the panel's report may say, for the room it keeps.
QStringList ReportTexts() {
  QStringList texts;
  const auto atLine = [](std::string_view why) {
    return Text(analysis::kAtLine).arg(kWideCount, Text(why));
  };
  for (const std::string_view why : {analysis::kMissingColumns, analysis::kMoreCellsThanHeader,
                                     analysis::kBadQuotes, analysis::kPowerUnitNotRead}) {
    texts << Text(analysis::kCurveNotImported).arg(kSampleFile, atLine(why));
    texts << Text(analysis::kNothingPasted).arg(atLine(why));
  }
  texts << Text(analysis::kCurveImported).arg(kWideCount, kSampleFile, QStringLiteral("kW"));
  texts << Text(analysis::kPowerUnitChanged).arg(QStringLiteral("kW"));
  texts << Text(analysis::kPastedConverted)
               .arg(Text(analysis::kPointsPasted).arg(kWideCount, kWideCount, kWideCount),
                    QStringLiteral("ch"), QStringLiteral("kW"));
  return texts;
}

// A text pasted that fills one cell: a number alone, read whole. A blank, a tab or a semicolon
// inside would part two cells of a row, which a field would read as one number.
bool IsOneNumber(const QString& text, const FieldText& io) {
  const QString trimmed = text.trimmed();
  const bool oneCell = std::none_of(trimmed.begin(), trimmed.end(),
                                    [](QChar c) { return c.isSpace() || c == QLatin1Char(';'); });
  return oneCell && io.number(trimmed).has_value() && io.readingNote(trimmed).isEmpty();
}

QString PasteRefusal(const core::CurveText& read) {
  if (read.problem == core::CurveTextProblem::NotACurve &&
      read.curveProblem == core::CurveProblem::TooFewPoints) {
    return Text(analysis::kPasteHasNoPoint);
  }
  return CurveTextProblemText(read);
}

bool SameCurve(const std::optional<LoggedCurve>& a, const std::optional<LoggedCurve>& b) {
  if (!a || !b) {
    return a.has_value() == b.has_value();
  }
  const auto samePoint = [](const core::PowerPoint& p, const core::PowerPoint& q) {
    return p.engineSpeed == q.engineSpeed && p.power == q.power;
  };
  return a->unit == b->unit && a->efficiencyPercent == b->efficiencyPercent &&
         a->configuration == b->configuration &&
         std::equal(a->points.begin(), a->points.end(), b->points.begin(), b->points.end(),
                    samePoint);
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
  // The note and the hint take turns in one place, which keeps its room.
  const QStringList notes = {Text(analysis::kExampleCurveNote),
                             Text(analysis::kTypeBoth).arg(kWideCount)};
  m_exampleNote = ReservedLine(QStringLiteral("topSpeedExampleNote"), notes, this);
  m_curveHint = ReservedLine(QStringLiteral("topSpeedCurveHint"), notes, this);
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
    m_fields[i]->setFixedWidth(kFieldWidth);
  }
  // The temperature shares its row with the air's density: the form's label names the row, which
  // a reader does not link to the field.
  m_fields[kTemperature]->setAccessibleName(Text(analysis::kTemperatureLabel));
  m_airDensity = new ReservedLabel(this);
  m_airDensity->setObjectName(QStringLiteral("topSpeedAirDensity"));
  // Gone where the altitude or the temperature is refused: the row keeps its width.
  m_airDensity->reserveRoomFor(
      {Text(analysis::kAirDensity).arg(m_io.readable(8.8888, kAirDensityDecimals))});
  m_report = Message(QStringLiteral("topSpeedReport"), this);
  m_report->reserveRoomFor(ReportTexts());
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
  // The import on a line of its own: the column stays as narrow as its two buttons, and the
  // panel fits the window's first width on a screen of 1366 × 768.
  auto* curveColumn = new QVBoxLayout;
  curveColumn->addWidget(curveLabel);
  curveColumn->addWidget(m_curve);
  curveColumn->addLayout(pointButtons);
  curveColumn->addLayout(unitRow);
  curveColumn->addWidget(m_importCurve, 0, Qt::AlignLeft);
  curveColumn->addStretch();

  auto* fields = new QFormLayout;
  // A label longer than the bike's older ones wraps rather than widen the panel past the window's
  // first width; the field it names keeps its whole text for a screen reader.
  const int labelWidth = fontMetrics().horizontalAdvance(Text(analysis::kEfficiencyLabel));
  for (std::size_t i = 0; i < kFieldControls.size(); ++i) {
    auto* label = new QLabel(Text(kFieldControls[i].label), this);
    label->setBuddy(m_fields[i]);
    if (label->sizeHint().width() > labelWidth) {
      label->setWordWrap(true);
      label->setFixedWidth(labelWidth);
      label->setMinimumHeight(label->heightForWidth(labelWidth));
      m_fields[i]->setAccessibleName(label->text());
    }
    if (i == kTemperature) {
      auto* temperature = new QHBoxLayout;
      temperature->addWidget(m_fields[i]);
      temperature->addWidget(m_airDensity);
      fields->addRow(label, temperature);
    } else {
      fields->addRow(label, m_fields[i]);
    }
  }
  // The clutch's and the inertias' defaults are no measure of the rider's bike.
  auto* estimates =
      WrappedLabel(QStringLiteral("bikeEstimatesNote"), Text(analysis::kEstimatesNote), this);
  fields->addRow(estimates);
  auto* columns = new QHBoxLayout;
  columns->addLayout(curveColumn);
  columns->addSpacing(kColumnSpacing);
  columns->addLayout(fields);
  columns->addStretch();
  // Above the curve, what it is; below the inputs, what an import, a paste or a change of unit
  // did, beside the buttons that do them.
  auto* note = new QGridLayout;
  note->addWidget(m_exampleNote, 0, 0);
  note->addWidget(m_curveHint, 0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(note);
  layout->addLayout(columns);
  layout->addWidget(m_report);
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
      if (core::CheckBikeInput(field, candidate) == core::InputProblem::None) {
        bike = candidate;
      }
    }
  }
  m_curve->setPoints(bike.curve);
  m_powerUnit->setCurrentIndex(
      std::max(0, m_powerUnit->findText(m_kept.text(core::kPowerUnitKey))));
  m_curve->setPowerUnitName(m_powerUnit->currentText());
  // Written as the program writes fields: a long number shows its start.
  for (std::size_t i = 0; i < core::kBikeInputFields.size(); ++i) {
    m_io.write(m_fields[i], bike.*core::kBikeInputFields[i].value);
  }
  showAirDensity(bike);
  showCurveNote();
}

void BikePanel::connectHandlers() {
  connect(m_curve, &PowerCurveTable::curveChanged, this, &BikePanel::curveChange);
  connect(m_curve, &PowerCurveTable::pasteAsked, this, &BikePanel::curvePaste);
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
  return read(core::ReadTypedCurve(m_curve->rows()));
}

core::BikeInputs BikePanel::read(const core::TypedCurve& curve) const {
  core::BikeInputs bike;
  bike.curve = curve.points;
  bike.powerUnit = UnitAt(m_powerUnit->currentIndex());
  for (std::size_t i = 0; i < core::kBikeInputFields.size(); ++i) {
    bike.*core::kBikeInputFields[i].value =
        m_io.number(m_fields[i]).value_or(std::numeric_limits<double>::quiet_NaN());
  }
  return bike;
}

QStringList BikePanel::refusals() const {
  const core::TypedCurve curve = core::ReadTypedCurve(m_curve->rows());
  return BikeRefusals(curve, read(curve), m_io);
}

void BikePanel::write(Field field, double value) {
  m_io.write(m_fields[field], value);
}

void BikePanel::write(Field field, const QString& text) {
  WriteText(m_fields[field], text);
}

void BikePanel::setCurve(std::span<const core::PowerPoint> points, core::PowerUnit unit) {
  setPowerUnit(unit);
  // The table's change keeps the curve, as a curve typed.
  m_curve->setPoints(points);
  answerNow();
}

// A ride log answers again at each change of the bike, most often with the same curve: the
// charts that draw it are redrawn only when it changes.
void BikePanel::setLoggedCurve(std::optional<LoggedCurve> curve) {
  if (SameCurve(m_loggedCurve, curve)) {
    return;
  }
  m_loggedCurve = std::move(curve);
  emit loggedCurveChanged();
}

void BikePanel::showIn(QBoxLayout* layout, int index) {
  if (layout->indexOf(this) != index) {
    layout->insertWidget(index, this);
  }
  show();
}

void BikePanel::report(const QString& message) {
  m_report->setMessage(message);
  if (!message.isEmpty()) {
    BringIntoView(m_report);
  }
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

void BikePanel::showCurveNote() {
  const std::vector<core::TypedPoint> rows = m_curve->rows();
  const core::TypedCurve curve = core::ReadTypedCurve(rows);
  const bool example = curve.beingTyped.empty() &&
                       core::IsExampleCurve(curve.points, UnitAt(m_powerUnit->currentIndex()));
  m_exampleNote->setText(example ? Text(analysis::kExampleCurveNote) : QString());
  m_exampleNote->setVisible(example);
  // A hint is no news: it is read where it stands, not announced.
  QString hint;
  if (!curve.beingTyped.empty()) {
    const std::size_t row = curve.beingTyped.front();
    const core::TypedPoint& typed = rows[row];
    const std::string_view text = !typed.engineSpeed && !typed.power ? analysis::kTypeBoth
                                  : !typed.power                     ? analysis::kTypePower
                                                                     : analysis::kTypeEngineSpeed;
    hint = Text(text).arg(row + 1);
  }
  m_curveHint->setText(hint);
  m_curveHint->setVisible(!hint.isEmpty());
}

// The view commits an edit when the focus leaves its cell, which happens too when the windows
// are taken down at the end of the program, after the main window's fields are gone. The curve is
// kept at once; the answer, which reads those fields, comes from the event loop, which no longer
// runs by then. Clicks answer at once.
void BikePanel::curveChange() {
  const std::vector<core::PowerPoint> points = core::ReadTypedCurve(m_curve->rows()).points;
  if (core::CheckCurve(points).problem == core::CurveProblem::None) {
    m_kept.setCurve(core::kCurveKey, points);
  }
  m_removePoint->setEnabled(m_curve->rowCount() > 0);
  showCurveNote();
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

// The numbers typed stay as they are, read in the new unit: the rider is told so.
void BikePanel::powerUnitChange() {
  m_kept.setText(core::kPowerUnitKey, m_powerUnit->currentText());
  m_curve->setPowerUnitName(m_powerUnit->currentText());
  showCurveNote();
  answerNow();
  report(Text(analysis::kPowerUnitChanged).arg(m_powerUnit->currentText()));
}

void BikePanel::setPowerUnit(core::PowerUnit unit) {
  const QSignalBlocker quiet(m_powerUnit);
  m_powerUnit->setCurrentIndex(UnitIndex(unit));
  m_kept.setText(core::kPowerUnitKey, m_powerUnit->currentText());
  m_curve->setPowerUnitName(m_powerUnit->currentText());
}

void BikePanel::fieldChange(Field field) {
  const core::BikeInputField& input = core::kBikeInputFields[field];
  const core::BikeInputs bike = inputs();
  if (core::CheckBikeInput(input, bike) == core::InputProblem::None) {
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
    setPowerUnit(*read.unit);
  }
  m_curve->setPoints(read.points);
  answerNow();
  report(Text(analysis::kCurveImported)
             .arg(QString::number(read.points.size()), file, m_powerUnit->currentText()));
}

// One number fills the cell it is pasted into, as if typed; rows, from a spreadsheet or a file,
// are points put in after the current one.
void BikePanel::curvePaste() {
  const QString text = QApplication::clipboard()->text();
  const QModelIndex at = m_curve->currentIndex();
  if (at.isValid() && IsOneNumber(text, m_io)) {
    if (QTableWidgetItem* cell = m_curve->item(at.row(), at.column())) {
      cell->setText(text.trimmed());
    }
    return;
  }
  const QString said = paste(text);
  answerNow();
  report(said);
}

QString BikePanel::paste(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  if (utf8.size() > kMaxPastedBytes) {
    return Text(analysis::kNothingPasted).arg(Text(analysis::kPasteTooLarge));
  }
  const core::CurveText read =
      core::ReadCurveRows(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                          m_io.decimalSeparator());
  if (read.problem != core::CurveTextProblem::None) {
    return Text(analysis::kNothingPasted).arg(PasteRefusal(read));
  }
  const std::size_t count = static_cast<std::size_t>(m_curve->rowCount()) + read.points.size();
  if (count > core::kMaxCurvePoints) {
    return Text(analysis::kNothingPasted)
        .arg(Text(analysis::kPasteTooManyPoints)
                 .arg(QString::number(count), QString::number(core::kMaxCurvePoints)));
  }
  // Powers a header gives in another unit than the curve's are converted into the curve's.
  std::vector<core::PowerPoint> points = read.points;
  const core::PowerUnit unit = UnitAt(m_powerUnit->currentIndex());
  const bool converted = read.unit && *read.unit != unit;
  for (core::PowerPoint& point : points) {
    point.power =
        converted ? core::FromWatts(core::ToWatts(point.power, *read.unit), unit) : point.power;
  }
  const int first = m_curve->insertPoints(points) + 1;
  const int last = first + static_cast<int>(points.size()) - 1;
  const QString pasted = first == last ? Text(analysis::kPointPasted).arg(first)
                                       : Text(analysis::kPointsPasted)
                                             .arg(QString::number(points.size()),
                                                  QString::number(first), QString::number(last));
  return converted ? Text(analysis::kPastedConverted)
                         .arg(pasted, Text(analysis::PowerUnitName(*read.unit)),
                              Text(analysis::PowerUnitName(unit)))
                   : pasted;
}

}  // namespace vorlix::ui
