#pragma once

#include <QDialog>

#include "ui/toolkit/form.h"

namespace vorlix::ui {

// Form2, the about window: four lines on the tool and "Retour". The main window creates one for
// each showing and runs it modally, so every showing starts from the stored texts.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  // Handlers, named after their control and event.
  void command1Click();

 private:
  Form m_form;
};

}  // namespace vorlix::ui
