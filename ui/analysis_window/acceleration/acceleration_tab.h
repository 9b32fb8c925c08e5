#pragma once

#include <QWidget>
#include <array>

#include "core/acceleration_search.h"
#include "storage/kept_inputs.h"
#include "ui/analysis_window/tab_kit/analysis_tab.h"

class QChartView;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;

namespace vorlix::ui {

class AccelerationChart;
class BikePanel;
class ConfigurationChoice;
class ConfigurationReader;
class ConfigurationWriter;
class MessageLabel;
class RankedPairs;
class ScrollPage;

// "Accélération": from the bike's inputs (shown in the tab, the same as in "Vitesse de pointe":
// the curve, the bike, the air and the road, the clutch's stall speed and the inertias) and the
// tab's own (the speed the run starts at, the speed aimed at, the rider's straight and a cap on
// the acceleration), each configuration's times and speeds over the straight, its clutch's
// lock-up, the speed it reaches; every pinion and crown of the lists ranked by the time over the
// distance, which "Appliquer" (or a double click) writes into a configuration's transmission;
// and a chart of the speed against the distance.
class AccelerationTab : public AnalysisTab {
  Q_OBJECT

 public:
  // The tab lays out `bike` at the top of its page while it is shown.
  AccelerationTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
                  BikePanel& bike, QWidget* parent);

  // Answers again from the bike's inputs, the tab's own and the main window's configurations.
  void refresh() override;

  // What an answer is computed from, read afresh. With core::AnswerAccelerationTab and
  // showChart, the benchmark's two sides.
  core::AccelerationTabQuestion question() const;
  void showChart(const core::AccelerationTabAnswer& answer);

  // Handlers, named after what they do.
  void bikeChange();
  void fieldChange(std::size_t field);
  void pairsChoiceChange();
  void pairsApplied(const QString& message);

 protected:
  // The bike's inputs are shown in every tab that follows the bike's motion: this one takes
  // them when it is shown.
  void showEvent(QShowEvent* event) override;

 private:
  // Builders, in the order the page shows them.
  QWidget* buildPage();
  void buildFields(QWidget* page);
  void buildResults(QWidget* page);
  void buildChartAndPairs(QWidget* page);
  void layOut(QWidget* page);
  void restore();
  void connectHandlers();

  void answer();
  void showResults(const core::AccelerationTabAnswer& answer);
  void showPairs(const core::AccelerationTabAnswer& answer);
  QString problemText(const core::AccelerationTabQuestion& question,
                      const core::AccelerationTabAnswer& answer) const;
  QString textAlternative(const core::AccelerationTabAnswer& answer) const;

  const ConfigurationReader& m_inputs;
  const ConfigurationWriter& m_writer;
  BikePanel& m_bike;
  storage::KeptInputs m_kept;

  // In reading order, which is the order Tab visits them.
  ScrollPage* m_page;
  QVBoxLayout* m_pageLayout;
  std::array<QLineEdit*, core::kAccelerationFields.size()> m_fields{};
  MessageLabel* m_message;  // why the inputs give no answer
  QTableWidget* m_results;
  AccelerationChart* m_chart;
  QChartView* m_chartView;
  ConfigurationChoice* m_pairsChoice;
  RankedPairs* m_pairs;
  MessageLabel* m_pairsReport;  // what "Appliquer" did
};

}  // namespace vorlix::ui
