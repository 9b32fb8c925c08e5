#pragma once

#include <QWidget>

#include "ui/analysis_window/analysis_inputs.h"

class QTabWidget;

namespace vorlix::ui {

class CalibrationTab;
class ChainTab;
class ChartTab;
class GearSearchTab;
class SetupsTab;

// "Analyse — Vorlix", beside the main window and not modal: the two configurations as curves,
// the tyre calibration from one measured speed, the search for a pinion and crown, the
// rider's saved setups and the chain each configuration needs. It reads the main window's inputs
// whenever it answers and writes only what the rider applies or loads.
//
// A tab is made the first time it is shown, so that the first "Analyse" builds and lays out the
// chart alone; every tab made is kept, and answers again on each refresh.
class AnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  AnalysisWindow(const AnalysisInputs& inputs, QWidget* parent);

  // Answers every tab made so far again from the main window's current inputs.
  void refresh();
  // Shows "Réglages" and offers to import the setups of a .vorlix file.
  void offerImport(const QString& path);

 private:
  enum TabIndex { kChart, kCalibration, kSearch, kSetups, kChain, kTabCount };

  // Makes the tab at `index` in its page, unless it is made already, and answers it.
  void makeTab(int index);
  // Makes `tab` in the page at `index` from the inputs and the further arguments its
  // constructor takes; false when it is made already.
  template <typename Tab, typename... Arguments>
  bool make(Tab*& tab, int index, const Arguments&... arguments);

  AnalysisInputs m_inputs;
  // Made before the tabs, so that Tab reaches the tab bar first, then the page's controls in
  // their reading order.
  QTabWidget* m_tabs;
  ChartTab* m_chart = nullptr;
  CalibrationTab* m_calibration = nullptr;
  GearSearchTab* m_search = nullptr;
  SetupsTab* m_setups = nullptr;
  ChainTab* m_chain = nullptr;
};

}  // namespace vorlix::ui
