#pragma once

#include "core/analysis.h"
#include "ui/analysis_window/tab_kit/analysis_tab.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {

class ConfigurationChoice;
class ConfigurationReader;
class ConfigurationWriter;
class MessageLabel;

// "Étalonnage": from an engine speed and the road speed measured at it, the correction
// percentage that makes the computed speed match, and "Appliquer" to put it into the chosen
// tyre's "Pourcentage de correction".
class CalibrationTab : public AnalysisTab {
  Q_OBJECT

 public:
  CalibrationTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer,
                 QWidget* parent);

  void refresh() override;
  // Handler of "Appliquer": writes the percentage into Text2 or Text23, unless the inputs
  // have a problem, in which case it changes nothing.
  void applyClick();
  // Handler of the tab's own fields: what "Appliquer" reported is past.
  void fieldChange();

 private:
  core::Calibration calibrate(int configuration) const;

  const ConfigurationReader& m_inputs;
  const ConfigurationWriter& m_writer;
  ConfigurationChoice* m_choice;
  QLineEdit* m_engineSpeed;
  QLineEdit* m_measuredSpeed;
  QLabel* m_computed;
  QLabel* m_hint;  // what to type, in place of the message while a speed is still empty
  MessageLabel* m_result;
  QPushButton* m_apply;
  MessageLabel* m_report;  // what "Appliquer" did, beside it
};

}  // namespace vorlix::ui
