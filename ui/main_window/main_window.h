#pragma once

#include <QWidget>
#include <array>

#include "ui/configuration/configuration_fields.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_writer.h"
#include "ui/configuration/setup_origins.h"
#include "ui/main_window/table_window.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {

class AnalysisWindow;
class LastSession;
class SpeedConverter;
class SpeedSheetActions;

// Form1, the program's window: two configurations, the speed table and the converter.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Handlers, named after their control and event.
  void form1Load();
  void calculateCommand();
  void command2Click();
  void command3Click();
  void image1Click();
  // "Analyse", a button of our own.
  void analyseClick();
  // Any input of a configuration, or the table's own engine speed, changed, typed or written by
  // the analysis window: the analysis answers again.
  void configurationInputChange();
  // A .vorlix file the program was started with: the analysis window offers to import it into
  // the saved setups. Form1's own fields keep what they hold.
  void offerSetupImport(const QString& path);

 signals:
  // "Calculez" has written every result.
  void calculated();

 private:
  struct ColumnFields {
    double engineSpeed;  // a fixed column's speed, rev/min
    bool isCustom;       // the last column, at the speed typed in its header Text20
    QLineEdit* speed1;
    QLineEdit* speed2;
    QLineEdit* difference;
  };

  // A configuration's fields, numbered 1 and 2, found in the window by the fields' table.
  ConfigurationFields configurationFields(int configuration) const;
  void connectHandlers();
  // What the table's and the sheet's entries may ask of this window.
  TableWindow tableWindow();
  // Puts the analysis window where it leaves this window's inputs in sight.
  void placeAnalysis();
  QLineEdit* text(int number) const;
  QComboBox* combo(int number) const;
  QPushButton* command(int number) const;

  Form m_form;
  FieldText m_io;
  ConfigurationFields m_configuration1;
  ConfigurationFields m_configuration2;
  SetupOrigins m_origins;
  // What the analysis window and the printed sheet read of both configurations, and what the
  // analysis window may write into them.
  ConfigurationReader m_reader;
  ConfigurationWriter m_writer;
  std::array<ColumnFields, 19> m_columns;
  SpeedConverter* m_converter = nullptr;
  SpeedSheetActions* m_sheet = nullptr;
  AnalysisWindow* m_analysis = nullptr;  // made when first opened, then kept
  LastSession* m_lastSession = nullptr;
};

}  // namespace vorlix::ui
