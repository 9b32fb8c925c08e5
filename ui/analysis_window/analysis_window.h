#pragma once

#include <QWidget>

#include "analysis_inputs.h"

namespace vorlix::ui {

class CalibrationTab;
class ChainTab;
class ChartTab;
class GearSearchTab;

// "Analyse — Vorlix", beside the main window and not modal: the two configurations as curves,
// the tyre calibration from one measured speed, the search for a pinion and crown, and the
// chain each configuration needs. It
// reads the main window's inputs whenever it answers and writes only what the rider applies.
class AnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  AnalysisWindow(const AnalysisInputs& inputs, QWidget* parent);

  // Answers every tab again from the main window's current inputs.
  void refresh();

 private:
  AnalysisInputs m_inputs;
  ChartTab* m_chart;
  CalibrationTab* m_calibration;
  GearSearchTab* m_search;
  ChainTab* m_chain;
};

}  // namespace vorlix::ui
