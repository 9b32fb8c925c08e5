/*
 * Sets accessible names in three passes, finding each control in the form by its name in the
 * layout tables. The configuration fields take their names from form1::kConfigurationFields, the
 * single controls from kNames, and the speed table's results from a name built for each column.
 * The form's controls must exist before this runs.
 */
#include "ui/main_window/form1_accessibility.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <array>
#include <string_view>

#include "ui/main_window/form1_layout.h"
#include "ui/toolkit/form.h"

namespace vorlix::ui {
namespace {

// Pairs a control's name in the form with the words to be read out for it, in UTF-8.
struct AccessibleName {
  std::string_view control;
  std::string_view name;
};

// clang-format off
constexpr auto kNames = std::to_array<AccessibleName>({
  {"Text20",   "Régime personnalisé du tableau, en tours par minute"},
  {"Slider1",  "Curseur des tours moteur, de 0 à 20000 tours par minute"},
  {"Text42",   "Tours moteur par minute"},
  {"Slider2",  "Curseur de vitesse, de 0 à 150 km/h"},
  {"Text43",   "Vitesse en km/h"},
  {"Command1", "Calculez"},
  {"Command2", "Quittez"},
  {"Command3", "À propos de Vorlix"},
  {"Command4", "Analyse : graphique, étalonnage, recherche de rapport, réglages, chaîne et vitesse de pointe"},
  {"Image1",   "Bannière : ouvre le site de pocket-bike dans le navigateur"},
});
// clang-format on

// Names a control; a combo box has the focus for its edit field, where an assistive tool types:
// both say what the box is for.
void Name(QWidget* control, const QString& name) {
  // The combo box needs its own name as well as its edit field's. It must already be editable
  // here, since lineEdit() is null otherwise.
  control->setAccessibleName(name);
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    combo->lineEdit()->setAccessibleName(name);
  }
}

}  // namespace

void NameForm1Controls(const Form& form) {
  for (const form1::ConfigurationFieldRow& row : form1::kConfigurationFields) {
    for (std::size_t i = 0; i < row.controls.size(); ++i) {
      // Index 0 is configuration 1, so i + 1 fills the "%1": the row of Width names Combo1
      // "Largeur en millimètres, pneumatique 1" and Combo6 the same with 2.
      Name(form.widget(row.controls[i]), QString::fromUtf8(row.accessibleName).arg(i + 1));
    }
  }
  for (const AccessibleName& entry : kNames) {
    Name(form.widget(entry.control), QString::fromUtf8(entry.name));
  }
  for (const form1::SpeedColumn& column : form1::kSpeedColumns) {
    // The custom column's engine speed can change as the rider types, so its fields are named
    // without a number.
    const QString at = column.isCustom()
                           ? QStringLiteral("au régime personnalisé")
                           : QStringLiteral("à %1 tours par minute").arg(column.engineSpeed);
    // For the 5000 column this makes "Vitesse 1 à 5000 tours par minute" on Text9. The column's
    // header is not named here; the custom one, Text20, has its name in kNames.
    form.widget(column.speed1)->setAccessibleName(QStringLiteral("Vitesse 1 ") + at);
    form.widget(column.speed2)->setAccessibleName(QStringLiteral("Vitesse 2 ") + at);
    form.widget(column.difference)
        ->setAccessibleName(QStringLiteral("Différence de vitesse ") + at);
  }
}

}  // namespace vorlix::ui
