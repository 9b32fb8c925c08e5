#include "about_window.h"

#include <QIcon>
#include <QPushButton>

#include "form2_layout.h"
#include "vorlix_version.h"

namespace vorlix::ui {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent), m_form(this) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("à propos de Vorlix   V") + QLatin1String(kVersionText));
  setWindowIcon(QIcon(QStringLiteral(":/vorlix/icon.png")));
  SetBackColour(this, QColor(form2::kDarkGrey.red, form2::kDarkGrey.green, form2::kDarkGrey.blue));
  setFixedSize(TwipsToPixels(form2::kClientWidth), TwipsToPixels(form2::kClientHeight));
  move(TwipsToPixels(form2::kStoredLeft), TwipsToPixels(form2::kStoredTop));

  m_form.build(form2::kControls);

  connect(m_form.get<QPushButton>("Command1"), &QPushButton::clicked, this,
          &AboutWindow::command1Click);
}

void AboutWindow::command1Click() {
  // Closing ends the modal showing the main window started; its close box does the same.
  close();
}

}  // namespace vorlix::ui
