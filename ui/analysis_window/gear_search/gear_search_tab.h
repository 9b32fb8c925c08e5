#pragma once

#include "ui/analysis_window/tab_kit/analysis_tab.h"

class QLabel;
class QLineEdit;

namespace vorlix::ui {

class ConfigurationChoice;
class ConfigurationReader;
class ConfigurationWriter;
class MessageLabel;
class RankedPairs;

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
  // Handler of the tab's own fields: what "Appliquer" reported is past.
  void fieldChange();

 private:
  void layOut();
  void connectHandlers();

  const ConfigurationReader& m_inputs;
  ConfigurationChoice* m_choice;
  QLineEdit* m_targetSpeed;
  QLineEdit* m_engineSpeed;
  QLabel* m_hint;  // what to type, in place of the message while a speed is still empty
  MessageLabel* m_message;
  RankedPairs* m_results;
  MessageLabel* m_report;  // what "Appliquer" did, beside it
};

}  // namespace vorlix::ui
