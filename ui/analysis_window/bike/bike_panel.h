#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <span>

#include "core/bike_inputs.h"
#include "storage/kept_inputs.h"
#include "ui/analysis_window/bike/logged_curve.h"

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {

class FieldText;
class MessageLabel;
class OpenFile;
class PowerCurveTable;
class ReservedLabel;

// The bike's inputs, typed once for every tab that follows the bike's motion: the engine's power
// curve and its unit, with "Ajouter un point", "Supprimer le point" and "Importer une courbe…",
// and the limiter, the drivetrain, the bike and rider, the air and the road, each number in a
// field of its own. Every input is kept for the next run as the rider types it, once the model can
// use it. A row of the curve still being typed is left out of it, and the panel says what to type
// there; while the curve is the example, it says so. A tab that shows the bike lays the panel out
// among its own controls, says its refusals and answers again when it changes.
class BikePanel : public QWidget {
  Q_OBJECT

 public:
  // The fields, in the order of core::kBikeInputFields.
  enum Field {
    kRevLimit,
    kEfficiency,
    kMass,
    kDragArea,
    kRolling,
    kAltitude,
    kTemperature,
    kSlope,
    kHeadwind,
    kStallSpeed,
    kEngineInertia,
    kWheelInertia,
    kFieldCount
  };

  BikePanel(const FieldText& io, QWidget* parent);

  // The bike as its inputs read now: the curve of the rows typed whole, a field that holds no
  // number as nan.
  core::BikeInputs inputs() const;
  // Every input the model cannot use, a line each in the rider's words: the curve's faults, at
  // their rows, then the fields'. Empty where it can use them all.
  QStringList refusals() const;
  // Writes a number into a field as the fields write numbers, or a text as it is, which the rider
  // sees from its start and which is kept as if typed.
  void write(Field field, double value);
  void write(Field field, const QString& text);
  // Puts `points` in place of the curve, their powers in `unit`, kept as if typed.
  void setCurve(std::span<const core::PowerPoint> points, core::PowerUnit unit);
  // The curve a ride log gave, which the tabs that draw the curve show beside the typed one;
  // none until a log gives one. Setting another says so (loggedCurveChanged).
  const std::optional<LoggedCurve>& loggedCurve() const { return m_loggedCurve; }
  void setLoggedCurve(std::optional<LoggedCurve> curve);
  // Lays the panel out at `index` of a tab's page, where it is not already: the tabs that show
  // the bike take it in turn, each as it is shown, and Tab reaches the panel's controls before
  // the tab's own in every one of them.
  void showIn(QBoxLayout* layout, int index);
  // Says in the panel what the last action did; an empty text clears it.
  void report(const QString& message);

  // Handlers, named after what they do.
  void curveChange();
  void queuedCurveChange();
  void powerUnitChange();
  void fieldChange(Field field);
  void addPointClick();
  void removePointClick();
  void importCurveClick();
  void curvePaste();

 signals:
  // An input changed: the tabs that show the bike answer again.
  void changed();
  // The curve a ride log gave changed, or went.
  void loggedCurveChanged();

 private:
  // Builders, in the order the panel shows them.
  void buildCurve();
  void buildFields();
  void layOut();
  void restore();
  void connectHandlers();
  // Answers now, for a click or a field: a change of the curve queued before is answered with it.
  void answerNow();
  core::BikeInputs read(const core::TypedCurve& curve) const;
  void showAirDensity(const core::BikeInputs& bike);
  // The example's note while the curve is the example, or what to type in a row being typed.
  void showCurveNote();
  void setPowerUnit(core::PowerUnit unit);
  // What a paste of `text` put into the curve, or why it put nothing.
  QString paste(const QString& text);

  const FieldText& m_io;
  storage::KeptInputs m_kept;
  OpenFile* m_curveFile;  // where curves are imported from

  // In reading order, which is the order Tab visits them.
  ReservedLabel* m_exampleNote;  // while the curve is the example
  ReservedLabel* m_curveHint;    // what to type in a row being typed, where the note stands
  PowerCurveTable* m_curve;
  QPushButton* m_addPoint;
  QPushButton* m_removePoint;
  QComboBox* m_powerUnit;
  QPushButton* m_importCurve;
  std::array<QLineEdit*, kFieldCount> m_fields{};
  ReservedLabel* m_airDensity;
  MessageLabel* m_report;  // what the last action did

  bool m_answerQueued = false;  // a changed curve waits for its answer
  std::optional<LoggedCurve> m_loggedCurve;
};

}  // namespace vorlix::ui
