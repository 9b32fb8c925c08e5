#pragma once

#include <QWidget>
#include <array>

#include "field_text.h"
#include "form.h"
#include "speed_converter.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {

class AnalysisView;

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
  void command4Click();
  void image1Click();

 signals:
  // "Calculez" has written every result.
  void calculated();

 private:
  struct ColumnFields {
    double engineSpeed;      // the fixed columns' speed, rev/min
    QLineEdit* customSpeed;  // the custom column's header field; null for a fixed column
    QLineEdit* speed1;
    QLineEdit* speed2;
    QLineEdit* difference;
  };

  void connectHandlers();
  QLineEdit* text(int number) const;
  QComboBox* combo(int number) const;
  QPushButton* command(int number) const;

  Form m_form;
  FieldText m_io;
  ConfigurationFields m_configuration1;
  ConfigurationFields m_configuration2;
  std::array<ColumnFields, 19> m_columns;
  SpeedConverter* m_converter = nullptr;
  AnalysisView* m_analysis = nullptr;  // created when first opened, then kept
};

}  // namespace vorlix::ui
