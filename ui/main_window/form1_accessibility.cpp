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

struct AccessibleName {
  std::string_view control;
  std::string_view name;
};

// clang-format off
constexpr auto kNames = std::to_array<AccessibleName>({
  {"Combo1",   "Largeur en millimètres, pneumatique 1"},
  {"Combo2",   "Rapport largeur sur hauteur en pourcentage, pneumatique 1"},
  {"Combo3",   "Taille de jante en pouces, pneumatique 1"},
  {"Text1",    "Bande de roulement théorique en mètres, pneumatique 1"},
  {"Text2",    "Pourcentage de correction, pneumatique 1"},
  {"Text3",    "Bande de roulement corrigée en mètres, pneumatique 1"},
  {"Combo6",   "Largeur en millimètres, pneumatique 2"},
  {"Combo7",   "Rapport largeur sur hauteur en pourcentage, pneumatique 2"},
  {"Combo8",   "Taille de jante en pouces, pneumatique 2"},
  {"Text22",   "Bande de roulement théorique en mètres, pneumatique 2"},
  {"Text23",   "Pourcentage de correction, pneumatique 2"},
  {"Text24",   "Bande de roulement corrigée en mètres, pneumatique 2"},
  {"Combo4",   "Pignon, transmission 1"},
  {"Combo5",   "Couronne, transmission 1"},
  {"Text4",    "Couple de transmission 1"},
  {"Combo9",   "Pignon, transmission 2"},
  {"Combo10",  "Couronne, transmission 2"},
  {"Text25",   "Couple de transmission 2"},
  {"Text20",   "Régime personnalisé du tableau, en tours par minute"},
  {"Slider1",  "Curseur des tours moteur, de 0 à 20000 tours par minute"},
  {"Text42",   "Tours moteur par minute"},
  {"Slider2",  "Curseur de vitesse, de 0 à 150 km/h"},
  {"Text43",   "Vitesse en km/h"},
  {"Command1", "Calculez"},
  {"Command2", "Quittez"},
  {"Command3", "À propos de Vorlix"},
  {"Command4", "Analyse : graphique, étalonnage, recherche de rapport, réglages et chaîne"},
  {"Image1",   "Bannière : ouvre le site de pocket-bike dans le navigateur"},
});
// clang-format on

}  // namespace

void NameForm1Controls(const Form& form) {
  for (const AccessibleName& entry : kNames) {
    QWidget* control = form.widget(entry.control);
    control->setAccessibleName(QString::fromUtf8(entry.name));
    // The box has the focus for its edit field, where an assistive tool types: both say what
    // the box is for.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      combo->lineEdit()->setAccessibleName(QString::fromUtf8(entry.name));
    }
  }
  for (const form1::SpeedColumn& column : form1::kSpeedColumns) {
    const QString at = column.isCustom()
                           ? QStringLiteral("au régime personnalisé")
                           : QStringLiteral("à %1 tours par minute").arg(column.engineSpeed);
    form.widget(column.speed1)->setAccessibleName(QStringLiteral("Vitesse 1 ") + at);
    form.widget(column.speed2)->setAccessibleName(QStringLiteral("Vitesse 2 ") + at);
    form.widget(column.difference)
        ->setAccessibleName(QStringLiteral("Différence de vitesse ") + at);
  }
}

}  // namespace vorlix::ui
