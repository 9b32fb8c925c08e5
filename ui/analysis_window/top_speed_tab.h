#pragma once

#include "core/top_speed_answer.h"

#include <QSettings>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/bike_inputs.h"
#include "core/top_speed_search.h"
#include "ui/analysis_window/analysis_tab.h"

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vorlix::ui {

class ConfigurationChoice;
class ConfigurationReader;
class ConfigurationWriter;
class MessageLabel;
class PowerCurveTable;
class TopSpeedChart;

// "Vitesse de pointe": from the engine's power curve and what the bike, the air and the road
// take, the speed each configuration actually reaches and what limits it, the ratio that would
// reach the highest, and every pinion and crown of the lists ranked by the top speed it gives;
// "Appliquer" (or a double click) writes a pair into a configuration's transmission. A measured
// top speed gives the SCx that explains it. Every input is kept for the next run.
class TopSpeedTab : public AnalysisTab {
  Q_OBJECT

 public:
  // The inputs other than the curve, in the order the tab shows them.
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

  // Asks which file to import a curve from, the folder to open given; empty when the rider
  // cancels. The desktop's file dialog, unless a test answers in its place.
  using ImportQuestion = std::function<QString(const QString& folder)>;

  TopSpeedTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
              QWidget* parent);

  void setImportQuestion(ImportQuestion ask) { m_askImport = std::move(ask); }
  // Answers again from the tab's inputs and the main window's current configurations.
  void refresh() override;

  // What a keystroke answers from, read afresh: the tab's inputs and the main window's
  // configurations and lists. With AnswerTopSpeed and showChart, the benchmark's two sides.
  core::TopSpeedQuestion question() const;
  // Draws the answer on the chart, powers in `unit`, and gives the chart its text alternative.
  void showChart(const core::TopSpeedAnswer& answer, core::PowerUnit unit);

  // Handlers, named after what they do.
  void curveChange();
  void queuedCurveAnswer();
  void powerUnitChange();
  void fieldChange(Field field);
  void addPointClick();
  void removePointClick();
  void importCurveClick();
  void pairsApplyClick();
  void pairsDoubleClick(int row);
  void measuredSpeedChange();
  void dragApplyClick();

 private:
  core::BikeInputs readInputs() const;
  void showAnswer(const core::BikeInputs& inputs, const core::TopSpeedAnswer& answer);
  void showResults(const core::TopSpeedAnswer& answer);
  void showPairs(const core::TopSpeedAnswer& answer);
  // Shows the SCx for the measured top speed, or why there is none, and returns it.
  std::optional<double> showCalibration(const core::BikeInputs& inputs);
  QString textAlternative(const core::TopSpeedAnswer& answer) const;
  void applyPair(int row);
  void restore();

  const ConfigurationReader& m_inputs;
  const ConfigurationWriter& m_writer;
  QSettings m_settings;
  ImportQuestion m_askImport;
  QString m_importFolder;  // where the last curve was imported from

  // In reading order, which is the order Tab visits them.
  PowerCurveTable* m_curve;
  QPushButton* m_addPoint;
  QPushButton* m_removePoint;
  QComboBox* m_powerUnit;
  QPushButton* m_importCurve;
  std::array<QLineEdit*, kFieldCount> m_fields{};
  QLabel* m_airDensity;
  MessageLabel* m_message;  // why the inputs give no answer
  MessageLabel* m_report;   // what the last action did
  QTableWidget* m_results;
  std::array<QLabel*, 2> m_bestRatios{};
  TopSpeedChart* m_chart;
  QChartView* m_chartView;
  ConfigurationChoice* m_pairsChoice;
  QTableWidget* m_pairs;
  QPushButton* m_pairsApply;
  ConfigurationChoice* m_dragChoice;
  QLineEdit* m_measuredSpeed;
  MessageLabel* m_dragResult;
  QPushButton* m_dragApply;

  std::vector<core::PairTopSpeed> m_rankedPairs;  // the rows of m_pairs, in order
  bool m_answerQueued = false;                    // a changed curve waits for its answer
};

}  // namespace vorlix::ui
