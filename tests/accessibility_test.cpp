/*
 * Checks what a screen reader is told about the main, analysis and about windows, by asking Qt's
 * accessible interfaces instead of reading widget properties. Two recursive walks do the
 * collecting: one gathers the controls Tab stops on with their names and values, the other gathers
 * the objects that can be reached at all. The tests then compare these results, or the interface
 * of a single widget, with what is expected. Each test builds its own driver, so no state passes
 * between them. A test that reads the analysis window calls open() and then showEveryTab() before
 * it looks anything up.
 */
#include <QtTest>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include "tests/form1_driver.h"
#include "ui/about_window/about_window.h"
#include "ui/site_address.h"

using vorlix::test::AddressRecorder;
using vorlix::test::AnalysisWindowDriver;
using vorlix::test::Form1Driver;

namespace {

// What a screen reader announces for a control Tab stops on.
struct Announced {
  // The widget's object name, used only to say in a failure message which control is at fault.
  QString control;
  QString name;
  QString value;
};

// The value interface is asked first, so a control that holds a number gives that number as text;
// other nodes fall back on their Value text.
QString ValueOf(QAccessibleInterface* node) {
  if (QAccessibleValueInterface* value = node->valueInterface()) {
    return value->currentValue().toString();
  }
  // Qt answers every text of a table with the table's name; a table has no value of its own.
  return node->role() == QAccessible::Table ? QString() : node->text(QAccessible::Value);
}

// The controls of a window that Tab stops on, found as a reader finds them: by walking the
// window's accessible interfaces. A combo box's edit field is part of the box, which holds the
// focus for it; the box's list opens in a window of its own.
void CollectTabStops(QAccessibleInterface* node, const QWidget* window, QList<Announced>& stops) {
  // An interface need not stand for a QObject. The cast then gives null and the node is not
  // recorded, but its children are still walked.
  auto* widget = qobject_cast<QWidget*>(node->object());
  // All conditions must hold. The window test leaves out widgets living in another window. The
  // mask keeps StrongFocus (3 & 1 = 1) and drops ClickFocus (2 & 1 = 0). A widget with a focus
  // proxy hands its focus on, so counting it would list one stop twice.
  if (widget != nullptr && widget->window() == window && node->state().focusable &&
      (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr) {
    stops.append({widget->objectName(), node->text(QAccessible::Name), ValueOf(node)});
  }
  // The walk goes on below a node whether or not it was recorded: the stops lie under containers
  // that are not stops themselves.
  for (int i = 0; i < node->childCount(); ++i) {
    if (QAccessibleInterface* child = node->child(i)) {
      CollectTabStops(child, window, stops);
    }
  }
}

// The window serves twice, as the root of the walk and as the filter each widget's own window is
// compared with.
QList<Announced> TabStops(QWidget* window) {
  QList<Announced> stops;
  CollectTabStops(QAccessible::queryAccessibleInterface(window), window, stops);
  return stops;
}

// Every object a reader can reach from a node by its children.
void CollectListed(QAccessibleInterface* node, QSet<QObject*>& listed) {
  // A node without an object adds nothing but is still walked through. Since the result is a set,
  // an object reached by two paths counts once.
  if (node->object() != nullptr) {
    listed.insert(node->object());
  }
  for (int i = 0; i < node->childCount(); ++i) {
    if (QAccessibleInterface* child = node->child(i)) {
      CollectListed(child, listed);
    }
  }
}

// Qt keeps the interface in its own cache and owns it: callers must not delete it.
QAccessibleInterface* Describe(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs each private slot as a test, except names_data(), which it pairs with names() by
  // the suffix and calls first to get the rows.
  void everyTabStopHasItsOwnName();
  void names_data();
  void names();
  void gridLinesAreNotListed();
  void bannerIsPressedByItsAction();
  void windowsAreWindowsWithTheirTitles();
  void tabMessagesAreNotifications();
};

void AccessibilityTest::everyTabStopHasItsOwnName() {
  AnalysisWindowDriver w;
  QWidget* analysis = w.open();
  w.showEveryTab();
  // Declared after the driver, so destroyed before it: the window leaves its parent's children
  // while the main window still exists, and is never deleted by it.
  vorlix::ui::AboutWindow about(&w.widget());
  about.show();
  // Counted apart from the other windows so that the total is the main window's own: 68 + 10 + 2 +
  // 4 = 84. Adding or removing a Tab stop there means changing this number.
  const QList<Announced> main = TabStops(&w.widget());
  // 68 text boxes, 10 combo boxes, 2 sliders and 4 buttons.
  QCOMPARE(main.size(), 84);
  // Names must differ across the three windows together, not just within one window or one tab.
  const QList<Announced> all = main + TabStops(analysis) + TabStops(&about);
  QSet<QString> names;
  for (const Announced& stop : all) {
    // Tested before the comparison with the value: an empty name beside an empty value would
    // otherwise be reported as a control named by its value.
    QVERIFY2(!stop.name.isEmpty(), qPrintable(stop.control + " has no accessible name"));
    // "110, combo box" says which value, not which of five boxes holding 110.
    QVERIFY2(stop.name != stop.value, qPrintable(stop.control + " is named by its value"));
    // The first repeated name ends the test, and the message gives the second control that bears
    // it.
    QVERIFY2(!names.contains(stop.name),
             qPrintable(stop.control + " shares its name " + stop.name));
    names.insert(stop.name);
  }
}

void AccessibilityTest::names_data() {
  // Chooses the window that is searched: false for the main window, true for the analysis window.
  QTest::addColumn<bool>("inAnalysis");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  // clang-format off
  QTest::newRow("table cell") << false << "Text9" << "Vitesse 1 à 5000 tours par minute";
  // A column stands for its number times 1000 rev/min, so column 16 is announced as 16000.
  QTest::newRow("row 2, column 16") << false << "Text61" << "Vitesse 2 à 16000 tours par minute";
  QTest::newRow("custom difference") << false << "Text59" << "Différence de vitesse au régime personnalisé";
  QTest::newRow("width 1") << false << "Combo1" << "Largeur en millimètres, pneumatique 1";
  QTest::newRow("crown 2") << false << "Combo10" << "Couronne, transmission 2";
  QTest::newRow("correction 2") << false << "Text23" << "Pourcentage de correction, pneumatique 2";
  QTest::newRow("engine speed slider")
      << false << "Slider1" << "Curseur des tours moteur, de 0 à 20000 tours par minute";
  // The banner takes no focus, so the walk over Tab stops passes it by; its name is checked here
  // instead.
  QTest::newRow("banner")
      << false << "Image1" << "Bannière : ouvre le site de pocket-bike dans le navigateur";
  QTest::newRow("tabs") << true << "Onglets" << "Onglets de l'analyse";
  QTest::newRow("chart page") << true << "PageGraphique" << "Graphique";
  QTest::newRow("setups page") << true << "PageReglages" << "Réglages";
  QTest::newRow("chart") << true << "Chart" << "Graphique de la vitesse selon les tours moteur";
  QTest::newRow("ranked table")
      << true << "SearchResults"
      << "Pignons et couronnes, du plus proche au plus éloigné de la vitesse visée";
  QTest::newRow("chain's combo box, by its label") << true << "ChainPitch" << "Pas de la chaîne";
  QTest::newRow("calibration's choice")
      << true << "CalibrationConfiguration2" << "Étalonner la configuration 2";
  QTest::newRow("power curve")
      << true << "topSpeedCurve" << "Courbe de puissance, un point par ligne : tours moteur et puissance";
  QTest::newRow("power unit, by its label") << true << "topSpeedPowerUnit" << "Unité de puissance";
  QTest::newRow("mass, by its label") << true << "topSpeedMass" << "Masse, pilote compris (kg)";
  QTest::newRow("temperature, beside the air's density")
      << true << "topSpeedTemperature" << "Température (°C)";
  QTest::newRow("top speed chart")
      << true << "topSpeedChart"
      << "Graphique de la puissance à la roue et de celle que prend la route, selon la vitesse";
  QTest::newRow("drag calibration's choice")
      << true << "topSpeedDragConfiguration1" << "Étalonner la traînée sur la configuration 1";
  QTest::newRow("clutch's stall speed, by its label")
      << true << "clutchStallSpeed" << "Régime de patinage de l'embrayage (tr/min)";
  // This field and the search's target speed sit on two tabs of one window, and the test of unique
  // names compares them.
  QTest::newRow("acceleration's target, told from the search's")
      << true << "accelTargetSpeed" << "Vitesse visée en accélérant (km/h)";
  QTest::newRow("acceleration's cap, by its label")
      << true << "accelMaxAcceleration" << "Accélération maximale (g)";
  QTest::newRow("acceleration's results")
      << true << "accelResults" << "Temps et vitesses de chaque configuration sur la ligne droite";
  QTest::newRow("acceleration chart")
      << true << "accelChart" << "Graphique de la vitesse selon la distance, de chaque configuration";
  QTest::newRow("acceleration's pairs")
      << true << "accelPairs" << "Pignons et couronnes, du plus rapide au plus lent sur la distance";
  QTest::newRow("ride log's speed unit, by its label")
      << true << "rideLogSpeedUnit" << "Vitesses en, si le fichier ne le dit pas";
  QTest::newRow("ride log's configuration")
      << true << "rideLogConfiguration2" << "Le relevé est celui de la configuration 2";
  QTest::newRow("coast marked from") << true << "rideLogCoastFrom" << "Début de la roue libre marquée (s)";
  QTest::newRow("ride log's chart")
      << true << "rideLogChart"
      << "Graphique de la vitesse relevée selon le régime moteur, sur la ligne de la configuration";
  QTest::newRow("ride log's curve")
      << true << "rideLogCurve" << "Courbe de puissance tirée du relevé : tours moteur et puissance";
  // clang-format on
}

void AccessibilityTest::names() {
  QFETCH(bool, inAnalysis);
  QFETCH(QString, control);
  AnalysisWindowDriver w;
  // Rows about the main window never open the analysis window.
  QWidget* window = inAnalysis ? w.open() : &w.widget();
  if (inAnalysis) {
    w.showEveryTab();
  }
  // Searches all descendants by object name. The null check comes before Describe(), whose result
  // is used at once.
  auto* widget = window->findChild<QWidget*>(control);
  QVERIFY(widget != nullptr);
  // QTEST fetches the expected text from the "name" column itself, which is why that column has no
  // QFETCH above.
  QTEST(Describe(widget)->text(QAccessible::Name), "name");
}

void AccessibilityTest::gridLinesAreNotListed() {
  Form1Driver w;
  QSet<QObject*> listed;
  CollectListed(Describe(&w.widget()), listed);
  // The pattern is anchored at both ends: Line7 matches, while a name such as LineEdit7 does not.
  const QList<QWidget*> lines =
      w.widget().findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Line[0-9]+$")));
  // Guards the loop below, which would pass without checking anything if no line were found.
  QCOMPARE(lines.size(), 22);
  // The lines are expected to be direct children of this frame: the last check subtracts them from
  // its direct children.
  auto* table = w.find<QWidget>("Frame3");
  QAccessibleInterface* frame = Describe(table);
  for (QWidget* line : lines) {
    // Not reachable from the window's root by any path, whereas the index check below covers the
    // frame's own children.
    QVERIFY2(!listed.contains(line), qPrintable(line->objectName()));
    // Still drawn, and asked for directly, an invisible thing with nothing to say.
    QVERIFY(line->isVisible());
    QAccessibleInterface* described = Describe(line);
    QVERIFY(described->state().invisible);
    QCOMPARE(described->text(QAccessible::Name), QString());
    QCOMPARE(frame->indexOfChild(described), -1);
    // A reader reviewing the window under the pointer never lands on a line.
    const QPoint onLine = line->mapToGlobal(line->rect().center());
    // childAt() takes screen coordinates, hence the mapping to global above. Finding nothing
    // there, or another control, is accepted; only the line itself is refused.
    QAccessibleInterface* atPoint = frame->childAt(onLine.x(), onLine.y());
    QVERIFY(atPoint == nullptr || atPoint->object() != line);
  }
  // Everything else on the table's frame is listed: its labels and its fields.
  QCOMPARE(frame->childCount(),
           table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() - lines.size());
}

void AccessibilityTest::bannerIsPressedByItsAction() {
  Form1Driver w;
  // Must exist before the action is triggered, since the address the banner asks for is read from
  // its list afterwards.
  AddressRecorder browser;
  QWidget* before = QApplication::focusWidget();
  // Without a focused widget at the start, the comparison at the end would prove nothing about the
  // keyboard staying put.
  QVERIFY(before != nullptr);
  auto* banner = w.find<QWidget>("Image1");
  QAccessibleInterface* described = Describe(banner);
  QCOMPARE(described->role(), QAccessible::Link);
  QVERIFY(!described->state().focusable);
  QAccessibleActionInterface* actions = described->actionInterface();
  QVERIFY(actions != nullptr);
  // The whole list is compared, so an extra action, such as one that sets the focus, fails too.
  QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Comparing lists also checks the count: one press must ask for the address exactly once.
  QCOMPARE(browser.requests, QList<QUrl>{QUrl(QString::fromUtf8(kSiteAddress))});
  // The keyboard stays where it was: the banner is not a stop of the window's focus order.
  QCOMPARE(QApplication::focusWidget(), before);
  QCOMPARE(banner->focusPolicy(), Qt::NoFocus);
}

void AccessibilityTest::windowsAreWindowsWithTheirTitles() {
  AnalysisWindowDriver w;
  QWidget* analysis = w.open();
  w.showEveryTab();
  vorlix::ui::AboutWindow about(&w.widget());
  about.show();
  // The cast gives both elements the type QWidget*, which a braced list in a range-for needs. The
  // about window stays out because its expected role differs.
  for (QWidget* window : {static_cast<QWidget*>(&w.widget()), analysis}) {
    QCOMPARE(Describe(window)->role(), QAccessible::Window);
    QCOMPARE(Describe(window)->text(QAccessible::Name), window->windowTitle());
  }
  // A modal window is a dialog, which readers present as a window that waits for an answer.
  QCOMPARE(Describe(&about)->role(), QAccessible::Dialog);
  QCOMPARE(Describe(&about)->text(QAccessible::Name), about.windowTitle());
}

void AccessibilityTest::tabMessagesAreNotifications() {
  AnalysisWindowDriver w;
  QWidget* analysis = w.open();
  w.showEveryTab();
  for (const char* name :
       {"CalibrationResult", "CalibrationReport", "SearchMessage", "SearchReport", "SetupMessage",
        "ChainMessage", "ChartReadout", "topSpeedMessage", "topSpeedReport", "topSpeedPairsReport",
        "topSpeedDragResult", "topSpeedDragReport", "accelMessage", "accelPairsReport",
        "rideLogImportReport", "rideLogCircumferenceReport", "rideLogStallSpeedReport",
        "rideLogCoastReport", "rideLogCurveReport"}) {
    // Looked up as a QLabel: a widget of another class bearing this name gives null and fails,
    // with the name as the message.
    auto* message = analysis->findChild<QLabel*>(QLatin1String(name));
    QVERIFY2(message != nullptr, name);
    // A reader speaks a notification when it shows, and reads it as its text.
    QCOMPARE(Describe(message)->role(), QAccessible::Notification);
    // Holds for a message that is still empty as well: its accessible name must then be empty, not
    // some fixed caption.
    QCOMPARE(Describe(message)->text(QAccessible::Name), message->text());
  }
}

// The test class is declared in this .cpp with Q_OBJECT, so the moc output has to be included
// here, after the class.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
