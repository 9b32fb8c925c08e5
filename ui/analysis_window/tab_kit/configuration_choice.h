#pragma once

#include <QWidget>
#include <string_view>

class QRadioButton;

namespace vorlix::ui {

// Two radio buttons, "Configuration 1" and "Configuration 2", in the colours of their frames
// in the main window. The buttons are named <prefix>Configuration1 and <prefix>Configuration2;
// a screen reader names each by what the choice is for, the configuration's number for "%1" in
// accessibleName.
class ConfigurationChoice : public QWidget {
  Q_OBJECT

 public:
  ConfigurationChoice(const QString& prefix, std::string_view accessibleName, QWidget* parent);

  // 1 or 2.
  int chosen() const;

 signals:
  void changed();

 private:
  QRadioButton* m_one;
  QRadioButton* m_two;
};

}  // namespace vorlix::ui
