#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/top_speed_answer.h"
#include "storage/kept_inputs.h"
#include "ui/analysis_window/tab_kit/analysis_tab.h"

class QBoxLayout;
class QChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace vorlix::ui {

class BikePanel;
class ConfigurationChoice;
class ConfigurationReader;
class ConfigurationWriter;
class MessageLabel;
class RankedPairs;
class ReservedLabel;
class ScrollPage;
class TopSpeedChart;

// "Vitesse de pointe": from the bike's inputs (its power curve and what the bike, the air and the
// road take), the speed each configuration actually reaches and what limits it, the ratio that
// would reach the highest, and every pinion and crown of the lists ranked by the top speed it
// gives; "Appliquer" (or a double click) writes a pair into a configuration's transmission. A
// measured top speed gives the SCx that explains it, which "Appliquer" writes into the bike's.
class TopSpeedTab : public AnalysisTab {
  Q_OBJECT

 public:
  // The tab lays out `bike` at the top of its page.
  TopSpeedTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer, BikePanel& bike,
              QWidget* parent);

  // Answers again from the bike's inputs, the tab's own and the main window's configurations.
  void refresh() override;

  // What an answer is computed from, read afresh: the bike, the tab's inputs and the main
  // window's configurations and lists. With core::AnswerTopSpeed and showChart, the benchmark's
  // two sides.
  core::TopSpeedQuestion question() const;
  // Draws the answer on the chart, powers in `unit`, and gives the chart its text alternative.
  void showChart(const core::TopSpeedAnswer& answer, core::PowerUnit unit);

  // Handlers, named after what they do.
  void bikeChange();
  void pairsChoiceChange();
  void pairsApplied(const QString& message);
  void measuredSpeedChange();
  void dragApplyClick();
  void loggedCurveChange();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The bike's inputs are shared with the acceleration tab: the tab shown takes them back.
  void showEvent(QShowEvent* event) override;

 private:
  // Builders, in the order the page shows them.
  QWidget* buildPage();
  void buildResults(QWidget* page);
  void buildChartAndPairs(QWidget* page);
  void buildDragCalibration(QWidget* page);
  void layOut(QWidget* page);
  void restore();
  void connectHandlers();

  // Answers from the inputs as they are, what an action reported left as it is.
  void answer();
  void showAnswer(const core::TopSpeedQuestion& question, const core::TopSpeedAnswer& answer);
  void showResults(const core::TopSpeedAnswer& answer);
  void showPairs(const core::TopSpeedAnswer& answer);
  void showCalibration(const core::TopSpeedQuestion& question, const core::TopSpeedAnswer& answer);
  QString problemText(const core::TopSpeedQuestion& question,
                      const core::TopSpeedAnswer& answer) const;
  QString textAlternative(const core::TopSpeedAnswer& answer) const;
  // The chart and the pairs side by side where the tab is wide enough for both whole, from the
  // width sideBySideWidth gives, and the pairs under the chart where it is not.
  void arrangeChartAndPairs();
  int sideBySideWidth() const;

  const ConfigurationReader& m_inputs;
  const ConfigurationWriter& m_writer;
  BikePanel& m_bike;
  storage::KeptInputs m_kept;

  ScrollPage* m_page;
  QVBoxLayout* m_pageLayout;
  QBoxLayout* m_chartAndPairs;
  // In reading order, which is the order Tab visits them.
  MessageLabel* m_message;  // why the inputs give no answer, a line each
  QTableWidget* m_results;
  std::array<ReservedLabel*, 2> m_bestRatios{};
  TopSpeedChart* m_chart;
  QChartView* m_chartView;
  ConfigurationChoice* m_pairsChoice;
  RankedPairs* m_pairs;
  MessageLabel* m_pairsReport;  // what "Appliquer" did
  QLabel* m_pairsHelp;
  QGroupBox* m_calibration;
  ConfigurationChoice* m_dragChoice;
  QLineEdit* m_measuredSpeed;
  MessageLabel* m_dragResult;
  ReservedLabel* m_dragHint;  // what to type, where the result stands
  QPushButton* m_dragApply;
  MessageLabel* m_dragReport;                  // what "Appliquer" did
  std::optional<double> m_calibratedDragArea;  // the SCx shown, which "Appliquer" writes as shown
};

}  // namespace vorlix::ui
