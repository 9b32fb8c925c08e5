#pragma once

#include <QWidget>

class QRadioButton;

namespace vorlix::ui {

// Two radio buttons, "Configuration 1" and "Configuration 2", in the colours of their frames
// in the main window. The buttons are named <prefix>Configuration1 and <prefix>Configuration2.
class ConfigurationChoice : public QWidget {
  Q_OBJECT

 public:
  ConfigurationChoice(const QString& prefix, QWidget* parent);

  // 1 or 2.
  int chosen() const;

 signals:
  void changed();

 private:
  QRadioButton* m_one;
  QRadioButton* m_two;
};

}  // namespace vorlix::ui
