/*
 * Offers configurations 1 and 2 as a row of two coloured radio buttons and signals when the choice
 * switches. Exactly one is checked from construction on, so the state of the second button alone
 * carries the choice: its toggling triggers the signal and chosen() reads it.
 */
#include "ui/analysis_window/tab_kit/configuration_choice.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/toolkit/control_look.h"

namespace vorlix::ui {
namespace {

QRadioButton* ConfigurationButton(const QString& prefix, std::string_view accessibleName,
                                  int number, QWidget* parent) {
  auto* button =
      new QRadioButton(QString::fromUtf8(configuration::kConfiguration).arg(number), parent);
  // The prefix keeps names distinct between tabs: "gear" gives "gearConfiguration1" and
  // "gearConfiguration2".
  button->setObjectName(prefix + QStringLiteral("Configuration%1").arg(number));
  button->setAccessibleName(QString::fromUtf8(accessibleName).arg(number));
  // Inside a tab a widget would take the tab page's role, drawn in the button colour.
  button->setBackgroundRole(QPalette::Window);
  SetBackColour(button, ToQColor(ConfigurationColour(number)));
  // Dark text on the light frame colours, whatever the desktop's theme.
  QPalette palette = button->palette();
  // Without a colour group, setColor covers the active, inactive and disabled states alike.
  palette.setColor(QPalette::WindowText, Qt::black);
  button->setPalette(palette);
  return button;
}

}  // namespace

ConfigurationChoice::ConfigurationChoice(const QString& prefix, std::string_view accessibleName,
                                         QWidget* parent)
    : QWidget(parent),
      m_one(ConfigurationButton(prefix, accessibleName, 1, this)),
      m_two(ConfigurationButton(prefix, accessibleName, 2, this)) {
  // A button group is exclusive by default, so checking one button unchecks the other. It does not
  // own them; this widget does.
  auto* group = new QButtonGroup(this);
  group->addButton(m_one);
  group->addButton(m_two);
  m_one->setChecked(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_one);
  layout->addWidget(m_two);
  layout->addStretch();
  // Every switch, in either direction, toggles m_two once. Connecting m_one as well would announce
  // each switch twice.
  connect(m_two, &QRadioButton::toggled, this, &ConfigurationChoice::changed);
}

int ConfigurationChoice::chosen() const {
  return m_two->isChecked() ? 2 : 1;
}

}  // namespace vorlix::ui
