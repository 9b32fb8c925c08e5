#pragma once

#include <vector>

#include "core/analysis.h"
#include "ui/analysis_window/analysis_tab.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vorlix::ui {

class ConfigurationChoice;
class ConfigurationReader;
class ConfigurationWriter;
class MessageLabel;

// "Recherche de rapport": every pinion and crown on offer, ranked by how close they bring the
// chosen configuration's tyre to a target speed at an engine speed. Double-clicking a row, or
// "Appliquer", writes its pair into that configuration's transmission.
class GearSearchTab : public AnalysisTab {
  Q_OBJECT

 public:
  GearSearchTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
                QWidget* parent);

  // Ranks the pairs again from the tab's fields and the main window's current inputs.
  void refresh() override;
  // Handlers of "Appliquer" and of a double click on a row of the results.
  void applyClick();
  void resultsDoubleClick(int row);

 private:
  void apply(int row);

  const ConfigurationReader& m_inputs;
  const ConfigurationWriter& m_writer;
  ConfigurationChoice* m_choice;
  QLineEdit* m_targetSpeed;
  QLineEdit* m_engineSpeed;
  QLabel* m_hint;  // what to type, in place of the message while a speed is still empty
  MessageLabel* m_message;
  QTableWidget* m_results;
  QPushButton* m_apply;
  std::vector<core::GearCandidate> m_candidates;  // the table's rows, in order
};

}  // namespace vorlix::ui
