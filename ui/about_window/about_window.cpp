#include "ui/about_window/about_window.h"

#include <QPushButton>

#include "ui/about_window/form2_layout.h"
#include "ui/toolkit/fixed_window.h"
#include "ui/vorlix_version.h"

namespace vorlix::ui {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent), m_form(this) {
  SetUpFixedWindow(this, form2::kWindow,
                   QStringLiteral("à propos de Vorlix   V") + QLatin1String(kVersionText));

  m_form.build(form2::kControls);

  connect(m_form.get<QPushButton>("Command1"), &QPushButton::clicked, this,
          &AboutWindow::command1Click);
}

void AboutWindow::command1Click() {
  // Closing ends the modal showing the main window started; its close box does the same.
  close();
}

}  // namespace vorlix::ui
