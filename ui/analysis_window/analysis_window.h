#pragma once

#include <QWidget>
#include <array>

#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_writer.h"

class QTabWidget;

namespace vorlix::ui {

class AnalysisTab;
class BikePanel;

// "Analyse — Vorlix", beside the main window and not modal: the two configurations as curves,
// the tyre calibration from one measured speed, the search for a pinion and crown, the
// rider's saved setups, the chain each configuration needs, the top speed and the acceleration
// each reaches, and what a ride log gives. It
// reads the main window's inputs whenever it answers and writes only what the rider applies or
// loads.
//
// A tab is made the first time it is shown, so that the first "Analyse" builds and lays out the
// chart alone; every tab made is kept, and answers again on each refresh.
class AnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  // What the tabs are made from: what they read of the main window, and what the tabs that
  // apply an answer may write there.
  struct Inputs {
    ConfigurationReader reader;
    ConfigurationWriter writer;
  };

  // What every tab is made from: what the window was given, and the bike's inputs, which the
  // tabs that follow the bike's motion share, made with the first of them.
  struct Tabs {
    ConfigurationReader reader;
    ConfigurationWriter writer;
    BikePanel* bikePanel = nullptr;  // none until a tab needs it

    // The bike's inputs, made in `page` the first time.
    BikePanel& bike(QWidget* page);
  };

  AnalysisWindow(const Inputs& inputs, QWidget* parent);

  // Answers every tab made so far again from the main window's current inputs.
  void refresh();
  // The main window's inputs changed, typed there or written by a tab: every tab made answers
  // again once the change is whole (a pair applied is a pinion and a crown), so that what a tab
  // shows always follows the inputs, whoever changed them.
  void inputsChange();
  // Shows "Réglages" and offers to import the setups of a .vorlix file.
  void offerImport(const QString& path);

 private:
  static constexpr std::size_t kTabCount = 8;

  // Makes the tab at `index` in its page, unless it is made already.
  void makeTab(int index);

  Tabs m_tabs;
  // Made before the tabs, so that Tab reaches the tab bar first, then the page's controls in
  // their reading order.
  QTabWidget* m_tabWidget;
  std::array<AnalysisTab*, kTabCount> m_made{};
  bool m_refreshQueued = false;
};

}  // namespace vorlix::ui
