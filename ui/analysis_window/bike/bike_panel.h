#pragma once

#include <QWidget>
#include <array>

#include "core/bike_inputs.h"
#include "storage/kept_inputs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {

class FieldText;
class MessageLabel;
class OpenFile;
class PowerCurveTable;

// The bike's inputs, typed once for every tab that follows the bike's motion: the engine's power
// curve and its unit, with "Ajouter un point", "Supprimer le point" and "Importer une courbe…",
// and the limiter, the drivetrain, the bike and rider, the air and the road, each number in a
// field of its own. Every input is kept for the next run as the rider types it, once the model can
// use it. A tab that shows the bike lays the panel out among its own controls and answers again
// when it changes.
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
    kFieldCount
  };

  BikePanel(const FieldText& io, QWidget* parent);

  // The bike as its inputs read now.
  core::BikeInputs inputs() const;
  // Writes a number into a field as the fields write numbers, which the rider sees and which is
  // kept as if typed.
  void write(Field field, double value);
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

 signals:
  // An input changed: the tabs that show the bike answer again.
  void changed();

 private:
  // Builders, in the order the panel shows them.
  void buildCurve();
  void buildFields();
  void layOut();
  void restore();
  void connectHandlers();
  // Answers now, for a click or a field: a change of the curve queued before is answered with it.
  void answerNow();
  void showAirDensity(const core::BikeInputs& bike);

  const FieldText& m_io;
  storage::KeptInputs m_kept;
  OpenFile* m_curveFile;  // where curves are imported from

  // In reading order, which is the order Tab visits them.
  PowerCurveTable* m_curve;
  QPushButton* m_addPoint;
  QPushButton* m_removePoint;
  QComboBox* m_powerUnit;
  QPushButton* m_importCurve;
  std::array<QLineEdit*, kFieldCount> m_fields{};
  QLabel* m_airDensity;
  MessageLabel* m_report;  // what the last action did

  bool m_answerQueued = false;  // a changed curve waits for its answer
};

}  // namespace vorlix::ui
