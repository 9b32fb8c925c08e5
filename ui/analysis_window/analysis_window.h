#pragma once

#include <QWidget>

#include "analysis_inputs.h"

class QTabWidget;

namespace vorlix::ui {

class CalibrationTab;
class ChainTab;
class ChartTab;
class GearSearchTab;
class SetupsTab;

// "Analyse — Vorlix", beside the main window and not modal: the two configurations as curves,
// the tyre calibration from one measured speed, the search for a pinion and crown, and the
// rider's saved setups and the chain each configuration needs. It reads the main window's inputs
// whenever it answers and writes only what the rider applies or loads.
class AnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  AnalysisWindow(const AnalysisInputs& inputs, QWidget* parent);

  // Answers every tab again from the main window's current inputs.
  void refresh();
  // Shows "Réglages" and offers to import the setups of a .vorlix file.
  void offerImport(const QString& path);

 private:
  AnalysisInputs m_inputs;
  // Made before the tabs' controls, so that Tab reaches the tabs first, then the page's controls
  // in their reading order.
  QTabWidget* m_tabs;
  ChartTab* m_chart;
  CalibrationTab* m_calibration;
  GearSearchTab* m_search;
  ChainTab* m_chain;
  SetupsTab* m_setups;
};

}  // namespace vorlix::ui
