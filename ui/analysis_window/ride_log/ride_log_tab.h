#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "core/ride_log.h"
#include "core/ride_log_fit.h"
#include "storage/kept_inputs.h"
#include "ui/analysis_window/tab_kit/analysis_tab.h"

class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vorlix::ui {

class BikePanel;
class ConfigurationChoice;
class ConfigurationReader;
class ConfigurationWriter;
class MessageLabel;
class OpenFile;
class ReservedLabel;
class RideLogLineChart;
class RideLogTimeChart;
class ScrollPage;

// "Relevé": a ride log imported from a GPS logger's file (a launch at full throttle from rest and
// a coast), what was read of it, and what it gives for the configuration the logged bike is: two
// charts of it, the speed against the engine speed over the configuration's line and both against
// the time with the clutch's phases, and the fits, each with its "Appliquer": the tyre's real
// circumference (into that configuration's correction percentage), the clutch's stall speed,
// rolling and drag from the coast, and the engine's power curve (into the bike's inputs). The
// fits answer again whenever the configuration or the bike changes. Only the log's file name is
// kept for the next run, never its samples.
class RideLogTab : public AnalysisTab {
  Q_OBJECT

 public:
  // The bike's inputs are read and written through `bike`, which the tabs that follow the bike's
  // motion show: this one does not.
  RideLogTab(const ConfigurationReader& inputs, const ConfigurationWriter& writer, BikePanel& bike,
             QWidget* parent);

  // Fits the log again for the main window's configuration and the bike as they are now.
  void refresh() override;

  // Handlers, named after what they do.
  void importClick();
  void speedUnitChoice();
  void configurationChange();
  void markChange();
  void bikeChange();
  void curveFromCoastChange();
  void circumferenceApplyClick();
  void stallSpeedApplyClick();
  void coastApplyClick();
  void curveApplyClick();

 private:
  // Builders, in the order the page shows them, which is the order Tab visits them.
  QWidget* buildPage();
  void buildImport(QWidget* page);
  void buildCharts(QWidget* page);
  void buildMark(QWidget* page);
  void buildFits(QWidget* page);
  void layOut(QWidget* page);
  void restore();
  void connectHandlers();

  // Reads the log at `path` with the speed unit chosen, in place of the one shown; or says why
  // not, and keeps the one shown. True when it was read.
  bool readLog(const QString& path);
  std::optional<core::SpeedUnit> chosenUnit() const;
  // The coast the rider marked, where both its ends read as numbers.
  std::optional<core::MarkedStretch> marked() const;

  // Fits the log as it is now and shows what it gives, what an action reported left as it is.
  void answer();
  void showCharts();
  void showFits();
  void showCurve(core::PowerUnit unit);
  void showMarkHint();
  QString lineAlternative() const;
  QString timeAlternative() const;
  // Clears what the fits' buttons reported.
  void clearReports();

  const ConfigurationReader& m_inputs;
  const ConfigurationWriter& m_writer;
  BikePanel& m_bike;
  storage::KeptInputs m_kept;
  OpenFile* m_file;  // where logs are imported from

  std::optional<core::RideLog> m_log;
  QString m_path;             // the log's file
  bool m_unitChosen = false;  // the rider chose the speed unit, or the one kept is theirs
  std::optional<core::RideLogFits> m_fits;
  // What the charts were drawn from, none once a log is read: they show the log as the
  // configuration's line reads it, and the coast marked, whatever the bike, whose every keystroke
  // answers again.
  struct Drawn {
    int configuration = 0;
    double line = 0;
    double circumference = 0;  // which the line's description names
    std::optional<core::MarkedStretch> marked;
    std::size_t coasts = 0;
  };
  std::optional<Drawn> m_drawn;

  // In reading order, which is the order Tab visits them.
  ScrollPage* m_page;
  QPushButton* m_import;
  MessageLabel* m_importReport;  // what the import did, or why it read nothing
  QLabel* m_summary;
  QComboBox* m_speedUnit;
  ConfigurationChoice* m_configuration;
  RideLogLineChart* m_lineChart;
  QChartView* m_lineView;
  RideLogTimeChart* m_timeChart;
  QChartView* m_timeView;
  QLineEdit* m_markStart;
  QLineEdit* m_markEnd;
  ReservedLabel* m_markNote;
  ReservedLabel* m_markHint;  // a half-typed mark, where the note stands
  ReservedLabel* m_circumference;
  QPushButton* m_circumferenceApply;
  MessageLabel* m_circumferenceReport;
  ReservedLabel* m_stallSpeed;
  QPushButton* m_stallSpeedApply;
  MessageLabel* m_stallSpeedReport;
  ReservedLabel* m_coastRolling;
  ReservedLabel* m_coastDragArea;
  QPushButton* m_coastApply;
  MessageLabel* m_coastReport;
  QCheckBox* m_curveFromCoast;
  ReservedLabel* m_curveResult;
  QTableWidget* m_curve;
  QPushButton* m_curveApply;
  MessageLabel* m_curveReport;
};

}  // namespace vorlix::ui
