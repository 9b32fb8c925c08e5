#include <QtTest>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QSet>

#include "form1_driver.h"

using vorlix::test::Form1Driver;

namespace {

// The name a screen reader announces for every element that takes the focus, found by walking
// the window's accessible interfaces, keyed by the control it belongs to: a combo box takes the
// focus in its edit field.
void CollectFocusable(QAccessibleInterface* node, QMap<QString, QString>& announced) {
  QObject* object = node->object();
  if (node->state().focusable && node->role() != QAccessible::ComboBox && object != nullptr) {
    QString control = object->objectName();
    if (auto* combo = qobject_cast<QComboBox*>(object->parent())) {
      control = combo->objectName();
    }
    if (!control.isEmpty()) {  // not a part inside a control, such as a combo box's list
      announced.insert(control, node->text(QAccessible::Name));
    }
  }
  for (int i = 0; i < node->childCount(); ++i) {
    if (QAccessibleInterface* child = node->child(i)) {
      CollectFocusable(child, announced);
    }
  }
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFocusableControlHasAName();
  void names_data();
  void names();
};

void AccessibilityTest::everyFocusableControlHasAName() {
  Form1Driver w;
  QMap<QString, QString> announced;
  CollectFocusable(QAccessible::queryAccessibleInterface(&w.widget()), announced);
  // 68 text boxes, 10 combo boxes, 2 sliders and 4 buttons.
  QCOMPARE(announced.size(), 84);
  QSet<QString> names;
  for (auto it = announced.cbegin(); it != announced.cend(); ++it) {
    QVERIFY2(!it.value().isEmpty(), qPrintable(it.key() + " has no accessible name"));
    names.insert(it.value());
  }
  // Each control says which one it is, not merely which frame it stands in.
  QCOMPARE(names.size(), announced.size());
}

void AccessibilityTest::names_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  // clang-format off
  QTest::newRow("table cell") << "Text9" << "Vitesse 1 à 5000 tours par minute";
  QTest::newRow("row 2, column 16") << "Text61" << "Vitesse 2 à 16000 tours par minute";
  QTest::newRow("custom difference") << "Text59" << "Différence de vitesse au régime personnalisé";
  QTest::newRow("pinion") << "Combo4" << "Pignon, transmission 1";
  QTest::newRow("crown 2") << "Combo10" << "Couronne, transmission 2";
  QTest::newRow("correction 2") << "Text23" << "Pourcentage de correction, pneumatique 2";
  QTest::newRow("engine speed slider")
      << "Slider1" << "Curseur des tours moteur, de 0 à 20000 tours par minute";
  QTest::newRow("road speed") << "Text43" << "Vitesse en km/h";
  QTest::newRow("about") << "Command3" << "À propos de Vorlix";
  // clang-format on
}

void AccessibilityTest::names() {
  QFETCH(QString, control);
  Form1Driver w;
  QWidget* widget = w.widget().findChild<QWidget*>(control);
  QVERIFY(widget != nullptr);
  // A combo box is announced through its edit field, which takes the focus.
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    widget = combo->lineEdit();
  }
  QTEST(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), "name");
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
