#include <QtTest>

#include <QAccessible>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>

#include "tests/form1_driver.h"
#include "ui/analysis_window/top_speed/top_speed_tab.h"

using vorlix::test::Localised;
using vorlix::test::ReadNumber;

namespace {

// Texts typed into fields, in this order: the names of the main window's fields are Form1's;
// the others are the tab's own.
using vorlix::test::Typing;
// Cells of the power curve typed through the view: row, column, text.
struct CellTyping {
  int row;
  int column;
  QString text;
};
using Cells = QList<CellTyping>;

// Configuration 1 as the worked example has it: 90/65-6.5 with no correction, pinion 7 and
// crown 58. K = (0.0254 × 6.5 / 2 + 65 × 90 / 100000) × 6.283185308 = 0.886243 m.
const Typing kWorkedExample = {{"Combo1", "90"}, {"Combo2", "65"}, {"Combo3", "6.5"},
                               {"Text2", "0"},   {"Combo4", "7"},  {"Combo5", "58"}};
const double kCircumference = (0.0254 * 6.5 / 2 + 65 * 90 / 100000.0) * 6.283185308;

// The worked example's curve, rev/min and kW.
const QList<QPointF> kExampleCurve = {{7000, 1.3},  {8500, 2.1},  {10000, 2.8},
                                      {11000, 3.1}, {12000, 2.9}, {13000, 2.2}};

// The power the road and the air take at v km/h on the flat with no wind, W, and the power at
// the wheel of the example's curve at n rev/min with 92 % of it reaching the wheel: the model's
// formulas written out afresh.
double RoadPower(double kmh, double dragArea, double rolling) {
  const double v = kmh / 3.6;
  const double density = 101325 / (287.058 * (20 + 273.15));
  return rolling * 98 * 9.80665 * v + 0.5 * density * dragArea * v * v * v;
}

double WheelPower(double engineSpeed) {
  for (qsizetype i = 0; i + 1 < kExampleCurve.size(); ++i) {
    const QPointF a = kExampleCurve[i];
    const QPointF b = kExampleCurve[i + 1];
    if (engineSpeed >= a.x() && engineSpeed <= b.x()) {
      return 0.92 * 1000 * (a.y() + (b.y() - a.y()) * (engineSpeed - a.x()) / (b.x() - a.x()));
    }
  }
  return std::nan("");
}

// A text of the tab with its numbers in this run's locale: a period between two digits is a
// decimal separator, one that ends a sentence is not.
QString Numbers(const QString& text) {
  static const QRegularExpression decimal(QStringLiteral("(?<=[0-9])\\.(?=[0-9])"));
  return QString(text).replace(decimal, vorlix::test::ExpectedSeparator());
}

// A file of the test's own.
QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& contents) {
  const QString path = folder.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}

// Form1 with its analysis window open on "Vitesse de pointe".
class TopSpeedDriver : public vorlix::test::AnalysisWindowDriver {
 public:
  // Types into Form1's fields, clicks "Calculez", then shows the tab.
  explicit TopSpeedDriver(const Typing& form1 = {}) {
    openOn(QStringLiteral("Vitesse de pointe"), form1);
  }

  vorlix::ui::TopSpeedTab* tab() { return in<vorlix::ui::TopSpeedTab>("VitesseDePointe"); }
  QTableWidget* curve() { return in<QTableWidget>("topSpeedCurve"); }

  // A cell of the curve, opened with F2, its text replaced and Enter pressed: the view writes it
  // into the model.
  void typeInCell(int row, int column, const QString& text) {
    QTableWidget* table = curve();
    const QModelIndex index = table->model()->index(row, column);
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(index);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor == nullptr) {
      qFatal("F2 opened no editor in cell %d, %d", row, column);
    }
    retype(editor, Localised(text));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits on its next pass of the event loop, and the tab answers on the one after.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  void typeCells(const Cells& cells) {
    for (const CellTyping& cell : cells) {
      typeInCell(cell.row, cell.column, cell.text);
    }
  }

  // The curve as its cells show it, a point a line.
  QStringList curveTexts() {
    QStringList texts;
    QTableWidget* table = curve();
    for (int row = 0; row < table->rowCount(); ++row) {
      texts << table->item(row, 0)->text() + ";" + table->item(row, 1)->text();
    }
    return texts;
  }

  // A row of the results: km/h, mph, rev/min, what limits it.
  QStringList results(int row) {
    auto* table = in<QTableWidget>("topSpeedResults");
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
      texts << table->item(row, column)->text();
    }
    return texts;
  }

  QString text(const QString& label) { return in<QLabel>(label)->text(); }
  QString message() { return text("topSpeedMessage"); }
  QString report() { return text("topSpeedReport"); }
  QString pairsReport() { return text("topSpeedPairsReport"); }
  QString dragReport() { return text("topSpeedDragReport"); }

  QLineSeries* line(const QString& name) { return find<QLineSeries>(name); }
  QScatterSeries* mark(const QString& name) { return find<QScatterSeries>(name); }

  template <typename Series>
  Series* find(const QString& name) {
    for (QAbstractSeries* series : in<QChartView>("topSpeedChart")->chart()->series()) {
      if (series->objectName() == name) {
        return qobject_cast<Series*>(series);
      }
    }
    qFatal("no series %s", qPrintable(name));
  }

  // The page the tab scrolls, and whether the whole of a control shows in its view.
  QScrollArea* page() { return in<QScrollArea>("topSpeedPage"); }
  bool inView(const QWidget* control) {
    const QWidget* view = page()->viewport();
    return view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size()));
  }
  // Where a control stands on the page, whatever the page's scroll.
  QRect placeOnPage(const QWidget* control) {
    return {control->mapTo(page()->widget(), QPoint(0, 0)), control->size()};
  }

  // The window at a size, as the rider leaves it, laid out.
  void resize(QSize size) {
    window()->resize(size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
  }

  // The page scrolled by its scroll bar's arrows, as a rider clicks them: up to its top, then
  // down until the whole of `control` shows, at the bottom of the view.
  void scrollUntilShown(const QWidget* control) {
    QScrollBar* bar = page()->verticalScrollBar();
    const QPoint up(bar->width() / 2, bar->width() / 2);
    const QPoint down(bar->width() / 2, bar->height() - bar->width() / 2);
    for (int i = 0; i < 500 && bar->value() > bar->minimum(); ++i) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, up);
    }
    for (int i = 0; i < 500 && !inView(control); ++i) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, down);
    }
    if (!inView(control)) {
      qFatal("%s never came into view", qPrintable(control->objectName()));
    }
  }
  void scrollToEnd() {
    QScrollBar* bar = page()->verticalScrollBar();
    const QPoint down(bar->width() / 2, bar->height() - bar->width() / 2);
    for (int i = 0; i < 500 && bar->value() < bar->maximum(); ++i) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, down);
    }
  }

  // Imports a file through "Importer une courbe…", the dialog answered with its path.
  void importCurve(const QString& path) {
    openFile("CurveImportFile")->setQuestion([path](const QString&) { return path; });
    clickIn("topSpeedImportCurve");
  }
};

}  // namespace

Q_DECLARE_METATYPE(Cells)

class TopSpeedTabTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void workedExample();
  void answersTheInputsTyped_data();
  void answersTheInputsTyped();
  void powerInEachUnit_data();
  void powerInEachUnit();
  void pointsAddedAndRemoved();
  void rowsBeingTyped_data();
  void rowsBeingTyped();
  void cellsReadAsFieldsRead_data();
  void cellsReadAsFieldsRead();
  void chartMarksWhereTheCurvesCross();
  void refusals_data();
  void refusals();
  void configurationWithoutAnAnswer_data();
  void configurationWithoutAnAnswer();
  void pairsRankedAndApplied();
  void importGoodFiles_data();
  void importGoodFiles();
  void importRefusesBadFiles_data();
  void importRefusesBadFiles();
  void importRefusesWhatIsNotAFile();
  void inputsSurviveARestart();
  void storedValuesThatDoNotRead();
  void cellLeftOpenAtTheEnd();
  void dragCalibration();
  void dragRefusals_data();
  void dragRefusals();
  void measuredSpeedToType();
  void exampleNoteWhileTheExample();
  void pasteIntoTheCurve_data();
  void pasteIntoTheCurve();
  void copyWholeTables_data();
  void copyWholeTables();
  void keyboardBringsItsControlIntoView();
  void reportsComeIntoView_data();
  void reportsComeIntoView();
  void nothingMovesWhenATextComes_data();
  void nothingMovesWhenATextComes();
  void smallWindows_data();
  void smallWindows();

 private:
  vorlix::test::SettingsSandbox m_settings;
  QTemporaryDir m_files;
};

// The tab keeps its inputs in the user's settings: the tests keep theirs in a folder of their
// own, never in the user's.
void TopSpeedTabTest::initTestCase() {
  QVERIFY(m_files.isValid());
  m_settings.open();
}

// Every test starts as on a first run.
void TopSpeedTabTest::init() {
  vorlix::test::SettingsSandbox::start();
  // A text given a number it has no place for is a text the tab got wrong.
  QTest::failOnWarning(QRegularExpression(QStringLiteral("^QString::arg")));
}

// The worked example, as a rider meets it: the tab's defaults, configuration 1 typed as the
// example has it. Configuration 2 keeps Form1's 110/50-6.5, -4 %, 6 × 68, which reaches the
// limiter: at 13 000 rev/min, 61.86 km/h, the road takes some 1780 W of the wheel's 2024 W.
void TopSpeedTabTest::workedExample() {
  TopSpeedDriver w(kWorkedExample);
  QCOMPARE(w.results(0),
           (QStringList{Localised("72.86"), Localised("45.27"), "11 353", "la puissance"}));
  const double limiter =
      vorlix::core::Gearing({.Tyre = {110, 50, 6.5, -4}, .Gear = {6, 68}}).roadSpeed(13000).value();
  QCOMPARE(w.results(1), (QStringList{vorlix::test::Readable(limiter, 2),
                                      vorlix::test::Readable(limiter / 1.609344, 2), "13 000",
                                      "le régime maxi"}));
  QCOMPARE(w.message(), QString());
  // The tab says the curve is an example, and shows the example's inputs in this locale.
  QVERIFY(w.text("topSpeedExampleNote")
              .contains("est un exemple : remplacez-la par celle de votre moteur"));
  QCOMPARE(w.curveTexts(), (QStringList{"7000;" + Localised("1.3"), "8500;" + Localised("2.1"),
                                        "10000;" + Localised("2.8"), "11000;" + Localised("3.1"),
                                        "12000;" + Localised("2.9"), "13000;" + Localised("2.2")}));
  QStringList fields;
  for (const char* name :
       {"topSpeedRevLimit", "topSpeedEfficiency", "topSpeedMass", "topSpeedDragArea",
        "topSpeedRolling", "topSpeedAltitude", "topSpeedTemperature", "topSpeedSlope",
        "topSpeedHeadwind", "clutchStallSpeed", "engineInertia", "wheelInertia"}) {
    fields << w.in<QLineEdit>(name)->text();
  }
  QCOMPARE(fields, (QStringList{"13000", "92", "98", Localised("0.5"), Localised("0.015"), "0",
                                "20", "0", "0", "9000", "15", "250"}));
  auto* unit = w.in<QComboBox>("topSpeedPowerUnit");
  QCOMPARE(unit->currentText(), "kW");
  QCOMPARE((QStringList{unit->itemText(0), unit->itemText(1), unit->itemText(2)}),
           (QStringList{"kW", "ch", "hp"}));
  QCOMPARE(w.text("topSpeedAirDensity"), Numbers("air : 1.2041 kg/m³"));
  // The chart's text alternative gives both top speeds.
  const QString described = w.in<QChartView>("topSpeedChart")->accessibleDescription();
  QVERIFY2(
      described.contains(Numbers("Configuration 1 : vitesse de pointe 72.86 km/h à 11 353 tr/min, "
                                 "limitée par la puissance.")),
      qPrintable(described));
  QVERIFY2(described.contains(QStringLiteral("Configuration 2 : vitesse de pointe %1 km/h à "
                                             "13 000 tr/min, limitée par le régime maxi.")
                                  .arg(vorlix::test::Readable(limiter, 2))),
           qPrintable(described));
}

void TopSpeedTabTest::answersTheInputsTyped_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<QStringList>("results");  // configuration 1's row
  // clang-format off
  // 0.886243 × 10500 × 60 / 1000 / (58 / 7) = 67.3850 km/h, 41.8711 mph.
  QTest::newRow("limiter below the crossing") << Typing{{"topSpeedRevLimit", "10500"}}
      << QStringList{"67.39", "41.87", "10 500", "le régime maxi"};
  // The curve's end below the limiter: at 13 000 rev/min, 83.43 km/h, no SCx leaves the power
  // only rolling takes (0.015 × 98 × 9.80665 × 23.17 = 334 W of 2024 W).
  QTest::newRow("no drag: the curve's end") << Typing{{"topSpeedRevLimit", "14000"},
                                                     {"topSpeedDragArea", "0"}}
      << QStringList{"83.43", "51.84", "13 000", "la fin de la courbe"};
  // On 7/58 the clutch slipping at 9000 rev/min passes on 0.92 × 2333 W / 16.04 m/s = 133.8 N;
  // up a 25 % slope the road takes 98 × 9.80665 × (0.015 cos θ + sin θ) = 247 N at rest.
  QTest::newRow("too steep to start") << Typing{{"topSpeedSlope", "25"}}
      << QStringList{"", "", "", "ne démarre pas"};
  // Slipping to 12 500 rev/min it would lock at 80.2 km/h: its 105.3 N meet the road's
  // 14.42 + 0.30102·v² N at 17.374 m/s first, and the engine stays at 12 500 rev/min.
  QTest::newRow("a clutch that never locks") << Typing{{"clutchStallSpeed", "12500"}}
      << QStringList{"62.55", "38.86", "12 500", "l'embrayage qui patine"};
  // clang-format on
}

// Every keystroke answers again: the figures follow the fields as they are typed.
void TopSpeedTabTest::answersTheInputsTyped() {
  QFETCH(Typing, typing);
  QFETCH(QStringList, results);
  TopSpeedDriver w(kWorkedExample);
  w.typeAll(typing);
  for (QString& text : results) {
    text = Localised(text);
  }
  QCOMPARE(w.results(0), results);
  QCOMPARE(w.message(), QString());
}

void TopSpeedTabTest::powerInEachUnit_data() {
  QTest::addColumn<int>("unit");
  QTest::addColumn<double>("wattsPerUnit");
  QTest::newRow("ch") << 1 << 735.49875;
  QTest::newRow("hp") << 2 << 745.69987;
}

// The unit says what the typed powers are: the example's watts typed in ch or hp give the
// example's answer, and the chart's axis says which unit it shows.
void TopSpeedTabTest::powerInEachUnit() {
  QFETCH(int, unit);
  QFETCH(double, wattsPerUnit);
  TopSpeedDriver w(kWorkedExample);
  auto* units = w.in<QComboBox>("topSpeedPowerUnit");
  const auto powerHeader = [&w] { return w.curve()->horizontalHeaderItem(1)->text(); };
  QCOMPARE(powerHeader(), "Puissance (kW)");
  const QStringList typed = w.curveTexts();
  units->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < unit; ++i) {
    QTest::keyClick(units, Qt::Key_Down);
  }
  // The same numbers in a smaller unit are less power: a lower top speed. The header names the
  // unit, and the rider is told that the numbers typed stay as they are, read in it.
  QVERIFY(ReadNumber(w.results(0)[0]) < 72.86);
  QCOMPARE(powerHeader(), "Puissance (" + units->currentText() + ")");
  QCOMPARE(w.report(), "Les puissances de la courbe sont maintenant lues en " +
                           units->currentText() +
                           " : les nombres tapés restent les mêmes, ils ne sont pas convertis.");
  QCOMPARE(w.curveTexts(), typed);
  for (qsizetype row = 0; row < kExampleCurve.size(); ++row) {
    const double power = kExampleCurve[row].y() * 1000 / wattsPerUnit;
    w.typeInCell(static_cast<int>(row), 1,
                 QString::fromStdString(vorlix::core::FormatNumber(power, '.')));
  }
  QCOMPARE(w.results(0),
           (QStringList{Localised("72.86"), Localised("45.27"), "11 353", "la puissance"}));
  const QString axis = units->currentText();
  bool titled = false;
  for (QAbstractAxis* each : w.in<QChartView>("topSpeedChart")->chart()->axes()) {
    titled = titled || each->titleText() == "Puissance (" + axis + ")";
  }
  QVERIFY(titled);
}

// "Ajouter un point" opens a new point for typing after the current one. Until both its cells are
// typed the point is left out of the curve: the answer stays that of the others, and the tab says
// what to type there, in a hint it does not announce, rather than a fault. "Supprimer le point"
// takes out the current one.
void TopSpeedTabTest::pointsAddedAndRemoved() {
  TopSpeedDriver w(kWorkedExample);
  QTableWidget* curve = w.curve();
  const QStringList example = w.results(0);
  curve->setCurrentCell(5, 0);
  w.clickIn("topSpeedAddPoint");
  QCOMPARE(curve->rowCount(), 7);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(editor != nullptr);
  QTRY_COMPARE(w.text("topSpeedCurveHint"),
               "Tapez les tours moteur et la puissance du point 7 : d'ici là, la courbe est faite "
               "des autres points.");
  auto* hint = w.in<QLabel>("topSpeedCurveHint");
  QVERIFY(hint->isVisible());
  QCOMPARE(QAccessible::queryAccessibleInterface(hint)->role(), QAccessible::StaticText);
  QCOMPARE(w.message(), QString());
  QCOMPARE(w.results(0), example);
  QTest::keyClicks(editor, "13500");
  QTest::keyClick(editor, Qt::Key_Return);
  QTRY_COMPARE(w.text("topSpeedCurveHint"),
               "Tapez la puissance du point 7 : d'ici là, la courbe est faite des autres points.");
  QCOMPARE(w.message(), QString());
  QCOMPARE(w.results(0), example);
  w.typeInCell(6, 1, "1.9");
  QVERIFY(!hint->isVisible());
  // Past the crossing at 11 353 rev/min, a point above the limiter changes nothing.
  QCOMPARE(w.results(0)[0], Localised("72.86"));
  QCOMPARE(w.message(), QString());
  curve->setCurrentCell(3, 1);
  w.clickIn("topSpeedRemovePoint");
  QCOMPARE(curve->rowCount(), 6);
  QCOMPARE(curve->item(3, 0)->text(), "12000");
  // Without 11 000 rev/min, the line from 10 000 to 12 000 rev/min lies below the example's
  // where it crosses the road's.
  QVERIFY(ReadNumber(w.results(0)[0]) < 72.86);
  QCOMPARE(w.message(), QString());
}

void TopSpeedTabTest::rowsBeingTyped_data() {
  QTest::addColumn<Cells>("cells");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<QString>("message");
  const QString meanwhile = " : d'ici là, la courbe est faite des autres points.";
  // clang-format off
  QTest::newRow("a power emptied") << Cells{{4, 1, ""}}
      << "Tapez la puissance du point 5" + meanwhile << QString();
  QTest::newRow("an engine speed emptied") << Cells{{2, 0, "  "}}
      << "Tapez les tours moteur du point 3" + meanwhile << QString();
  // What is typed and is no number is refused at once, the row still being typed.
  QTest::newRow("a word, the power still to type") << Cells{{5, 1, ""}, {5, 0, "treize mille"}}
      << "Tapez la puissance du point 6" + meanwhile
      << "Les tours moteur du point 6 ne sont pas un nombre.";
  // clang-format on
}

// A row with a blank cell is still being typed: the curve is made of the others, which answer.
void TopSpeedTabTest::rowsBeingTyped() {
  QFETCH(Cells, cells);
  QFETCH(QString, hint);
  QFETCH(QString, message);
  TopSpeedDriver w(kWorkedExample);
  w.typeCells(cells);
  QCOMPARE(w.text("topSpeedCurveHint"), hint);
  QCOMPARE(w.message(), message);
  QCOMPARE(w.results(0)[3], "la puissance");
  QVERIFY(!w.results(0)[0].isEmpty());
  QCOMPARE(w.mark("Pointe1")->points().size(), 1);
  QVERIFY(w.in<QTableWidget>("topSpeedPairs")->rowCount() > 0);
}

void TopSpeedTabTest::cellsReadAsFieldsRead_data() {
  QTest::addColumn<Cells>("cells");
  QTest::addColumn<Typing>("typing");
  // clang-format off
  QTest::newRow("a power with its unit") << Cells{{3, 1, "3.1 kW"}} << Typing{};
  QTest::newRow("an engine speed with its unit") << Cells{{3, 0, "11000 tr/min"}} << Typing{};
  QTest::newRow("a field with its unit") << Cells{} << Typing{{"topSpeedMass", "98 kg"}};
  // clang-format on
}

// A cell is read as a field is, by the number it begins with: the example's values with their
// units give the example's answer.
void TopSpeedTabTest::cellsReadAsFieldsRead() {
  QFETCH(Cells, cells);
  QFETCH(Typing, typing);
  TopSpeedDriver w(kWorkedExample);
  w.typeCells(cells);
  w.typeAll(typing);
  QCOMPARE(w.message(), QString());
  QCOMPARE(w.results(0),
           (QStringList{Localised("72.86"), Localised("45.27"), "11 353", "la puissance"}));
}

// The chart draws each configuration's power at the wheel over its usable engine speeds, the
// road's power, and marks each top speed where they meet.
void TopSpeedTabTest::chartMarksWhereTheCurvesCross() {
  TopSpeedDriver w(kWorkedExample);
  // Per rev/min, configuration 1 covers K × 60 / 1000 / (58 / 7) km/h.
  const double kmhPerRevMin = kCircumference * 60 / 1000 / (58.0 / 7);
  // From rest the clutch slips up to its stall speed, 9000 rev/min, where the wheel's power
  // grows in a straight line with the speed; then the curve's points above it.
  QList<QPointF> expected = {{0, 0}, {9000 * kmhPerRevMin, WheelPower(9000) / 1000}};
  for (const QPointF& point : kExampleCurve) {
    if (point.x() > 9000) {
      expected.append({point.x() * kmhPerRevMin, 0.92 * point.y()});
    }
  }
  const QList<QPointF> wheel = w.line("Roue1")->points();
  QCOMPARE(wheel.size(), expected.size());
  for (qsizetype i = 0; i < wheel.size(); ++i) {
    QVERIFY(std::fabs(wheel[i].x() - expected[i].x()) < 1e-9);
    QVERIFY(std::fabs(wheel[i].y() - expected[i].y()) < 1e-12);
  }
  const QList<QPointF> top = w.mark("Pointe1")->points();
  QCOMPARE(top.size(), 1);
  QCOMPARE(vorlix::test::Readable(top[0].x(), 2), Localised("72.86"));
  // On the wheel's curve, and on the road's: the power there is what the road takes.
  QVERIFY(std::fabs(top[0].y() * 1000 - WheelPower(top[0].x() / kmhPerRevMin)) < 1e-4);
  QVERIFY(std::fabs(top[0].y() * 1000 - RoadPower(top[0].x(), 0.5, 0.015)) < 1e-4);
  // The road's curve starts at standstill and rises through the crossing.
  const QList<QPointF> road = w.line("Route")->points();
  QCOMPARE(road.first(), QPointF(0, 0));
  QVERIFY(road.last().x() > top[0].x() && road.last().y() > top[0].y());
  // Configuration 2 reaches the limiter: marked at the end of its curve.
  const QList<QPointF> limiter = w.mark("Pointe2")->points();
  QCOMPARE(limiter.size(), 1);
  const QPointF end = w.line("Roue2")->points().last();
  QVERIFY(std::fabs(limiter[0].x() - end.x()) < 1e-9 &&
          std::fabs(limiter[0].y() - end.y()) < 1e-12);
  QCOMPARE(w.line("Roue1")->pen().color(), QColor(255, 255, 128));
  QCOMPARE(w.line("Roue2")->pen().color(), QColor(255, 192, 128));
}

void TopSpeedTabTest::refusals_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<Cells>("cells");
  QTest::addColumn<int>("pointsRemoved");  // from the top
  QTest::addColumn<QString>("message");
  // clang-format off
  // The curve's one point, 13 000 rev/min, leaves the limiter refused too.
  QTest::newRow("one point") << Typing{} << Cells{} << 5
      << "La courbe de puissance doit compter au moins 2 points.\nLe régime maxi doit dépasser les tours moteur du premier point de la courbe, 13 000 tr/min.";
  QTest::newRow("engine speed not increasing") << Typing{} << Cells{{1, 0, "7000"}} << 0
      << "Les tours moteur du point 2 doivent dépasser ceux du point 1.";
  QTest::newRow("engine speed zero") << Typing{} << Cells{{0, 0, "0"}} << 0
      << "Les tours moteur du point 1 doivent être supérieurs à zéro.";
  QTest::newRow("engine speed not a number") << Typing{} << Cells{{2, 0, "dix mille"}} << 0
      << "Les tours moteur du point 3 ne sont pas un nombre.";
  QTest::newRow("power negative") << Typing{} << Cells{{1, 1, "-1"}} << 0
      << "La puissance du point 2 ne peut pas être négative.";
  QTest::newRow("power beyond a double") << Typing{} << Cells{{4, 1, "1E400"}} << 0
      << "La puissance du point 5 n'est pas un nombre.";
  QTest::newRow("limiter at the first point") << Typing{{"topSpeedRevLimit", "7000"}} << Cells{} << 0
      << "Le régime maxi doit dépasser les tours moteur du premier point de la courbe, 7000 tr/min.";
  QTest::newRow("efficiency 0") << Typing{{"topSpeedEfficiency", "0"}} << Cells{} << 0
      << "Le rendement de la transmission doit être supérieur à 0 % et d'au plus 100 %.";
  QTest::newRow("efficiency above 100") << Typing{{"topSpeedEfficiency", "100.5"}} << Cells{} << 0
      << "Le rendement de la transmission doit être supérieur à 0 % et d'au plus 100 %.";
  QTest::newRow("mass 0") << Typing{{"topSpeedMass", "0"}} << Cells{} << 0
      << "La masse doit être supérieure à zéro.";
  QTest::newRow("mass beyond a double") << Typing{{"topSpeedMass", "1E400"}} << Cells{} << 0
      << "Ces valeurs dépassent les limites du calcul.";
  QTest::newRow("SCx negative") << Typing{{"topSpeedDragArea", "-0.1"}} << Cells{} << 0
      << "Le SCx ne peut pas être négatif.";
  QTest::newRow("rolling negative") << Typing{{"topSpeedRolling", "-0.01"}} << Cells{} << 0
      << "Le coefficient de roulement ne peut pas être négatif.";
  // 1 − 2.25577E-5 × h is zero at 44 330.8 m.
  QTest::newRow("altitude without air") << Typing{{"topSpeedAltitude", "44331"}} << Cells{} << 0
      << "À cette altitude, il n'y aurait plus d'air : l'altitude doit rester sous 44 330 m.";
  QTest::newRow("absolute zero") << Typing{{"topSpeedTemperature", "-273.15"}} << Cells{} << 0
      << Numbers("La température doit dépasser -273.15 °C, le zéro absolu.");
  // A field that holds no number is said to be none, not to break its rule.
  QTest::newRow("mass not a number") << Typing{{"topSpeedMass", "abc"}} << Cells{} << 0
      << "La masse n'est pas un nombre.";
  QTest::newRow("mass emptied") << Typing{{"topSpeedMass", ""}} << Cells{} << 0
      << "La masse n'est pas un nombre.";
  // Every refusal is said, each on its line, the curve's first.
  QTest::newRow("two fields") << Typing{{"topSpeedMass", "abc"}, {"topSpeedDragArea", "-1"}} << Cells{} << 0
      << "La masse n'est pas un nombre.\nLe SCx ne peut pas être négatif.";
  QTest::newRow("the curve and a field") << Typing{{"topSpeedTemperature", "-300"}}
      << Cells{{2, 0, "dix mille"}, {4, 1, "-1"}} << 0
      << Numbers("Les tours moteur du point 3 ne sont pas un nombre.\nLa puissance du point 5 ne peut pas être négative.\nLa température doit dépasser -273.15 °C, le zéro absolu.");
  // clang-format on
}

// Each refusal says why on the tab, and empties every answer: no figure of inputs refused, and
// never inf or nan.
void TopSpeedTabTest::refusals() {
  QFETCH(Typing, typing);
  QFETCH(Cells, cells);
  QFETCH(int, pointsRemoved);
  QFETCH(QString, message);
  TopSpeedDriver w(kWorkedExample);
  for (int i = 0; i < pointsRemoved; ++i) {
    w.curve()->setCurrentCell(0, 0);
    w.clickIn("topSpeedRemovePoint");
  }
  w.typeCells(cells);
  w.typeAll(typing);
  QCOMPARE(w.message(), message);
  QCOMPARE(w.results(0), QStringList(4));
  QCOMPARE(w.results(1), QStringList(4));
  QCOMPARE(w.text("topSpeedBestRatio1"), QString());
  QCOMPARE(w.text("topSpeedBestRatio2"), QString());
  QCOMPARE(w.in<QTableWidget>("topSpeedPairs")->rowCount(), 0);
  QVERIFY(!w.in<QPushButton>("topSpeedPairsApply")->isEnabled());
  for (const char* series : {"Roue1", "Roue2", "Route"}) {
    QVERIFY2(w.line(series)->points().isEmpty(), series);
  }
  QVERIFY(w.mark("Pointe1")->points().isEmpty());
  QCOMPARE(w.in<QChartView>("topSpeedChart")->accessibleDescription(), message);
  static const QRegularExpression notANumber(QStringLiteral("\\b(inf|nan)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
  for (QLabel* label : w.tab()->findChildren<QLabel*>()) {
    QVERIFY2(!notANumber.match(label->text()).hasMatch(), qPrintable(label->text()));
  }
}

void TopSpeedTabTest::configurationWithoutAnAnswer_data() {
  QTest::addColumn<Typing>("typing");  // into configuration 1
  QTest::addColumn<QStringList>("results");
  QTest::addColumn<QString>("bestRatio");
  // clang-format off
  QTest::newRow("pinion 0") << Typing{{"Combo4", "0"}}
      << QStringList{"#DIV/0!", "#DIV/0!", "#DIV/0!", "pas de couple de transmission"}
      << "limitée par la puissance.";
  QTest::newRow("crown beyond a double") << Typing{{"Combo5", "1E400"}}
      << QStringList{"#NOMBRE!", "#NOMBRE!", "#NOMBRE!", "pas de couple de transmission"}
      << "limitée par la puissance.";
  // A correction of 100 % leaves no circumference at all: no best ratio either.
  QTest::newRow("correction 100 %") << Typing{{"Text2", "100"}}
      << QStringList{"", "", "", "pas de bande de roulement corrigée"}
      << "Meilleur rapport de la configuration 1 : aucun, la bande de roulement corrigée de son "
         "pneumatique est nulle ou négative.";
  // clang-format on
}

// A configuration with no circumference or ratio says so in its row, as the main window's
// fields do; the other still answers.
void TopSpeedTabTest::configurationWithoutAnAnswer() {
  QFETCH(Typing, typing);
  QFETCH(QStringList, results);
  QFETCH(QString, bestRatio);
  TopSpeedDriver w(typing);
  QCOMPARE(w.results(0), results);
  QVERIFY2(w.text("topSpeedBestRatio1").endsWith(bestRatio),
           qPrintable(w.text("topSpeedBestRatio1")));
  QCOMPARE(w.results(1)[3], "le régime maxi");
  QVERIFY(w.text("topSpeedBestRatio2").startsWith("Meilleur rapport de la configuration 2 : "));
  QCOMPARE(w.message(), QString());
  QCOMPARE(w.mark("Pointe1")->points().size(), 0);
  QCOMPARE(w.mark("Pointe2")->points().size(), 1);
}

// The pairs of the lists, fastest first; a double click, or "Appliquer" on the row chosen, writes
// the pair into the transmission of the configuration whose tyre ranked them.
void TopSpeedTabTest::pairsRankedAndApplied() {
  TopSpeedDriver w(kWorkedExample);
  w.clickIn("topSpeedConfiguration2");
  auto* pairs = w.in<QTableWidget>("topSpeedPairs");
  // Pinions 5 to 10 and the typed 7; crowns 58 to 78.
  QCOMPARE(pairs->rowCount(), 6 * 21);
  // Those whose clutch locks, fastest first, then those whose clutch never locks, fastest first
  // again, each saying so: none comes back to a locking one.
  double previous = 1e9;
  int slipping = 0;
  for (int row = 0; row < pairs->rowCount(); ++row) {
    const QString speed = pairs->item(row, 3)->text();
    const QString limit = pairs->item(row, 4)->text();
    QVERIFY2(!speed.isEmpty(), qPrintable(QString::number(row)));
    if (limit == "l'embrayage qui patine") {
      if (slipping++ == 0) {
        previous = 1e9;
      }
    } else {
      QCOMPARE(slipping, 0);
    }
    QVERIFY2(ReadNumber(speed) <= previous, qPrintable(QString::number(row)));
    previous = ReadNumber(speed);
  }
  QVERIFY(slipping > 0);
  // The rider goes on typing elsewhere: the fastest pair is chosen, the reader left alone.
  QVERIFY(!pairs->currentIndex().isValid());
  QCOMPARE(pairs->selectionModel()->selectedRows(), {pairs->model()->index(0, 0)});
  // The fastest is within a rounding of configuration 2's best ratio.
  const QString best = w.text("topSpeedBestRatio2");
  QVERIFY2(ReadNumber(pairs->item(0, 3)->text()) <=
               ReadNumber(best.section(" pour ", 1).section(" km/h", 0, 0)),
           qPrintable(best));

  const QString pinion = pairs->item(0, 0)->text();
  const QString crown = pairs->item(0, 1)->text();
  const QRect first = pairs->visualRect(pairs->model()->index(0, 3));
  QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseDClick(pairs->viewport(), Qt::LeftButton, {}, first.center());
  QCOMPARE(w.shown("Combo9"), pinion);
  QCOMPARE(w.shown("Combo10"), crown);
  QCOMPARE(w.pairsReport(),
           QStringLiteral("Pignon %1 et couronne %2 reportés dans la transmission 2. "
                          "Cliquez sur « Calculez » pour mettre le tableau à jour.")
               .arg(pinion, crown));
  // The row of configuration 2 shows the pair applied at once, and what an unrelated change
  // brings is the same answer.
  const QString speed = pairs->item(0, 3)->text();
  QTRY_COMPARE(w.results(1)[0], speed);
  const QStringList applied = w.results(1);
  w.click("Command1");
  QCOMPARE(w.results(1), applied);
  w.clickIn("topSpeedConfiguration1");
  QCOMPARE(w.results(1), applied);
  // What "Appliquer" said stays beside it until the rider changes what the pairs answer from.
  QVERIFY(w.pairsReport().isEmpty());
  w.clickIn("topSpeedConfiguration2");

  const QRect fourth = pairs->visualRect(pairs->model()->index(3, 0));
  QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {}, fourth.center());
  const QString pinion4 = pairs->item(3, 0)->text();
  const QString crown4 = pairs->item(3, 1)->text();
  w.clickIn("topSpeedPairsApply");
  QCOMPARE(w.shown("Combo9"), pinion4);
  QCOMPARE(w.shown("Combo10"), crown4);
  // Configuration 1 is left as it was.
  QCOMPARE(w.shown("Combo4"), "7");
  QCOMPARE(w.shown("Combo5"), "58");
}

void TopSpeedTabTest::importGoodFiles_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("unit");
  const QByteArray decimal = QByteArray(1, vorlix::test::ExpectedSeparator().toLatin1());
  QByteArray semicolons =
      "Tours moteur (tr/min);Puissance (kW)\r\n7000;1,3\r\n8500;2,1\r\n"
      "10000;2,8\r\n11000;3,1\r\n12000;2,9\r\n13000;2,2\r\n";
  semicolons.replace(',', decimal);
  QTest::newRow("semicolons, the locale's decimals, a header") << semicolons << "kW";
  QTest::newRow("CSV with commas and periods")
      << QByteArray("rpm,kW\n7000,1.3\n8500,2.1\n10000,2.8\n11000,3.1\n12000,2.9\n13000,2.2\n")
      << "kW";
  QTest::newRow("tabs, blank lines")
      << QByteArray("\n7000\t1.3\n8500\t2.1\n\n10000\t2.8\n11000\t3.1\n12000\t2.9\n13000\t2.2")
      << "kW";
  QTest::newRow("blanks")
      << QByteArray("7000  1.3\n 8500 2.1\n10000 2.8\n11000 3.1\n12000 2.9\n13000 2.2\n") << "kW";
  // The example's powers in metric horsepower (735.49875 W), as a dyno sheet of three columns
  // writes them, grouped and quoted as a spreadsheet exports them: the header's unit is taken.
  QByteArray horsepower = "\"Régime (tr/min)\";\"Puissance (ch)\";\"Couple (Nm)\"\n";
  for (const auto& [engineSpeed, kilowatts] : std::initializer_list<std::pair<int, double>>{
           {7000, 1.3}, {8500, 2.1}, {10000, 2.8}, {11000, 3.1}, {12000, 2.9}, {13000, 2.2}}) {
    const double ch = kilowatts * 1000 / 735.49875;
    horsepower += QStringLiteral("\"%1 %2\";\"%3\";\"1,0\"\n")
                      .arg(engineSpeed / 1000)
                      .arg(engineSpeed % 1000, 3, 10, QLatin1Char('0'))
                      .arg(QString::number(ch, 'f', 12).replace('.', ','))
                      .toUtf8();
  }
  QTest::newRow("three columns with a header, powers in ch") << horsepower << "ch";
}

// A curve read from a file replaces the table's: the example's curve, imported over another one,
// gives the example's answer again.
void TopSpeedTabTest::importGoodFiles() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, unit);
  TopSpeedDriver w(kWorkedExample);
  // Without 11 000 rev/min, another top speed.
  w.curve()->setCurrentCell(3, 0);
  w.clickIn("topSpeedRemovePoint");
  QVERIFY(w.results(0)[0] != Localised("72.86"));
  w.importCurve(WriteFile(m_files, "moteur.csv", contents));
  QCOMPARE(w.report(), "Courbe de 6 points importée de moteur.csv, puissance lue en " + unit + ".");
  QCOMPARE(w.in<QComboBox>("topSpeedPowerUnit")->currentText(), unit);
  QCOMPARE(w.curve()->rowCount(), 6);
  QCOMPARE(w.curve()->item(1, 0)->text(), "8500");
  QCOMPARE(w.results(0),
           (QStringList{Localised("72.86"), Localised("45.27"), "11 353", "la puissance"}));
}

void TopSpeedTabTest::importRefusesBadFiles_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("reason");
  // clang-format off
  QTest::newRow("one cell") << QByteArray("rpm;kW\n7000;1.3\n8500\n") << "ligne 3, il faut deux colonnes, les tours moteur puis la puissance";
  QTest::newRow("three cells") << QByteArray("7000;1.3;x\n8500;2.1\n") << "ligne 1, il faut deux colonnes, les tours moteur puis la puissance";
  QTest::newRow("a word") << QByteArray("7000;1.3\n8500;beaucoup\n") << "ligne 2, une case n'est pas un nombre";
  QTest::newRow("a second header") << QByteArray("rpm;kW\ntr/min;ch\n7000;1.3\n") << "ligne 2, une case n'est pas un nombre";
  QTest::newRow("engine speeds falling") << QByteArray("7000;1.3\n8500;2.1\n\n8000;2.8\n") << "ligne 4, les tours moteur doivent dépasser ceux du point d'avant";
  QTest::newRow("engine speed zero") << QByteArray("0;1.3\n8500;2.1\n") << "ligne 1, les tours moteur doivent être supérieurs à zéro";
  QTest::newRow("power negative") << QByteArray("7000;1.3\n8500;-2.1\n") << "ligne 2, la puissance est négative";
  QTest::newRow("one point") << QByteArray("rpm;kW\n7000;1.3\n") << "le fichier compte moins de 2 points";
  QTest::newRow("empty") << QByteArray() << "le fichier compte moins de 2 points";
  // 1 MiB and one byte of a valid curve.
  QByteArray large = "7000;1.3\n8500;2.1\n";
  large.append(QByteArray(1024 * 1024 + 1 - large.size(), '\n'));
  QTest::newRow("above 1 MiB") << large << "le fichier dépasse 1 Mio";
  // clang-format on
}

// A file that is not a curve is refused with its line and the reason, and the curve is left as
// it was.
void TopSpeedTabTest::importRefusesBadFiles() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, reason);
  TopSpeedDriver w(kWorkedExample);
  w.typeInCell(3, 1, "3.2");
  const QStringList before = w.curveTexts();
  const QStringList results = w.results(0);
  w.importCurve(WriteFile(m_files, "banc.txt", contents));
  QCOMPARE(w.report(),
           "Aucune courbe importée de banc.txt : " + reason + ". La courbe reste celle d'avant.");
  QCOMPARE(w.curveTexts(), before);
  QCOMPARE(w.results(0), results);
}

// A folder, or a file gone since it was chosen, is refused as the setups' import refuses it.
void TopSpeedTabTest::importRefusesWhatIsNotAFile() {
  TopSpeedDriver w(kWorkedExample);
  const QStringList before = w.curveTexts();
  QVERIFY(QDir(m_files.path()).mkpath("courbes"));
  w.importCurve(m_files.filePath("courbes"));
  QCOMPARE(w.report(),
           "Aucune courbe importée de courbes : ce n'est pas un fichier ordinaire. "
           "La courbe reste celle d'avant.");
  w.importCurve(m_files.filePath("partie.csv"));
  QCOMPARE(w.report(),
           "Aucune courbe importée de partie.csv : le fichier n'existe pas. "
           "La courbe reste celle d'avant.");
  QCOMPARE(w.curveTexts(), before);
  // A dialog cancelled imports nothing and says nothing new.
  const QString said = w.report();
  w.importCurve(QString());
  QCOMPARE(w.report(), said);
  QCOMPARE(w.curveTexts(), before);
}

// The tab keeps every input for the next run: a second window in the same home shows what the
// first was left with, a value the tab refused not kept.
void TopSpeedTabTest::inputsSurviveARestart() {
  {
    TopSpeedDriver w(kWorkedExample);
    w.typeInCell(3, 1, "3.4");
    w.typeAll({{"topSpeedRevLimit", "12500"},
               {"topSpeedEfficiency", "94"},
               {"topSpeedMass", "80"},
               {"topSpeedDragArea", "0.532343943891798"},
               {"topSpeedRolling", "0.012"},
               {"topSpeedAltitude", "850"},
               {"topSpeedTemperature", "31.5"},
               {"topSpeedSlope", "-1"},
               {"topSpeedHeadwind", "-8"},
               {"topSpeedMeasuredSpeed", "76.5"}});
    // Refused, so not kept: the mass typed before stays.
    w.typeIn("topSpeedMass", "-3");
    QCOMPARE(w.message(), "La masse doit être supérieure à zéro.");
    auto* units = w.in<QComboBox>("topSpeedPowerUnit");
    units->setFocus(Qt::TabFocusReason);
    QTest::keyClick(units, Qt::Key_Down);
    QCOMPARE(units->currentText(), "ch");
  }
  TopSpeedDriver w(kWorkedExample);
  QCOMPARE(w.curve()->item(3, 1)->text(), Localised("3.4"));
  QCOMPARE(w.curve()->rowCount(), 6);
  QCOMPARE(w.in<QComboBox>("topSpeedPowerUnit")->currentText(), "ch");
  const QList<std::pair<const char*, QString>> kept = {
      {"topSpeedRevLimit", "12500"},
      {"topSpeedEfficiency", "94"},
      {"topSpeedMass", "80"},
      {"topSpeedDragArea", Localised("0.532343943891798")},
      {"topSpeedRolling", Localised("0.012")},
      {"topSpeedAltitude", "850"},
      {"topSpeedTemperature", Localised("31.5")},
      {"topSpeedSlope", "-1"},
      {"topSpeedHeadwind", "-8"},
      {"topSpeedMeasuredSpeed", Localised("76.5")}};
  for (const auto& [name, text] : kept) {
    auto* field = w.in<QLineEdit>(name);
    QCOMPARE(field->text(), text);
    // Written by the program, a number shows from its start, not its end: a field too narrow
    // for "0,532343943891798" shows ",532343943891798" behind its first digit otherwise.
    QVERIFY2(field->cursorPosition() == 0, name);
  }
  QCOMPARE(w.message(), QString());
  QVERIFY(!w.results(0)[0].isEmpty());
}

// What is kept but does not read as a value the tab can use gives the example's.
void TopSpeedTabTest::storedValuesThatDoNotRead() {
  {
    QSettings settings(QStringLiteral("Vorlix"), QStringLiteral("Vorlix"));
    settings.setValue("topSpeed/curve", "7000;1.3\n6000;2.1");
    settings.setValue("topSpeed/powerUnit", "CV");
    settings.setValue("topSpeed/revLimit", "nan");
    settings.setValue("topSpeed/efficiency", "120");
    settings.setValue("topSpeed/mass", "0");
    settings.setValue("topSpeed/dragArea", "-1");
    settings.setValue("topSpeed/rolling", "beaucoup");
    settings.setValue("topSpeed/altitude", "1e999");
    settings.setValue("topSpeed/temperature", "-300");
    settings.setValue("topSpeed/slope", "inf");
    settings.setValue("topSpeed/headwind", "-inf");
    settings.setValue("topSpeed/measuredSpeed", "-70");
  }
  TopSpeedDriver w(kWorkedExample);
  QCOMPARE(w.curve()->rowCount(), 6);
  QCOMPARE(w.curve()->item(1, 0)->text(), "8500");
  QCOMPARE(w.in<QComboBox>("topSpeedPowerUnit")->currentText(), "kW");
  QCOMPARE(w.in<QLineEdit>("topSpeedMeasuredSpeed")->text(), QString());
  QCOMPARE(w.results(0),
           (QStringList{Localised("72.86"), Localised("45.27"), "11 353", "la puissance"}));
}

// The view commits a cell still open when its window goes, which the windows being taken down at
// the end of the program do: the value is kept, and nothing reads the main window's fields gone
// by then (the sanitizer build sees any such read).
void TopSpeedTabTest::cellLeftOpenAtTheEnd() {
  {
    TopSpeedDriver w(kWorkedExample);
    QTableWidget* table = w.curve();
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(table->model()->index(3, 1));
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    w.retype(editor, Localised("3.4"));
  }
  TopSpeedDriver w(kWorkedExample);
  QCOMPARE(w.curve()->item(3, 1)->text(), Localised("3.4"));
}

// A top speed measured on configuration 1 gives the SCx with which the model reaches it exactly;
// "Appliquer" writes it into "SCx", and the tab then answers that speed.
void TopSpeedTabTest::dragCalibration() {
  TopSpeedDriver w(kWorkedExample);
  w.typeIn("topSpeedMeasuredSpeed", "70");
  // At 70 km/h, 19.44 m/s, configuration 1 turns at 70 / (K × 60 / 1000 / (58 / 7)) rev/min;
  // the wheel's power there, less what rolling takes, is what the drag takes: ½·ρ·SCx·v³.
  const double engineSpeed = 70 / (kCircumference * 60 / 1000 / (58.0 / 7));
  const double dragArea = (WheelPower(engineSpeed) - RoadPower(70, 0, 0.015)) /
                          (RoadPower(70, 1, 0) - RoadPower(70, 0, 0));
  QCOMPARE(w.text("topSpeedDragResult"),
           Numbers("SCx qui donne 70.00 km/h : ") + vorlix::test::Readable(dragArea, 4) + " m²");
  w.clickIn("topSpeedDragApply");
  // Written as shown, to 4 decimals, from its start: 0.00005 m² of some 0.5 moves the top speed
  // by a third of 0.01 %, a few thousandths of a km/h.
  auto* field = w.in<QLineEdit>("topSpeedDragArea");
  QCOMPARE(field->text(), vorlix::test::Readable(dragArea, 4));
  QCOMPARE(field->cursorPosition(), 0);
  QCOMPARE(w.results(0)[0], Localised("70.00"));
  QCOMPARE(w.dragReport(),
           "SCx de " + vorlix::test::Readable(dragArea, 4) +
               " m² reporté dans « SCx » : la vitesse de pointe est calculée avec lui.");
  // Measured on configuration 2, 110/50-6.5 at -4 % with 6 × 68, which reaches the limiter at
  // 61.86 km/h: a measured 70 km/h is the limiter's, not the drag's.
  w.clickIn("topSpeedDragConfiguration2");
  QVERIFY(w.text("topSpeedDragResult")
              .startsWith(Numbers("La configuration 2 atteint le régime maxi à 61.86 km/h")));
  QVERIFY(!w.in<QPushButton>("topSpeedDragApply")->isEnabled());
}

void TopSpeedTabTest::dragRefusals_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<Cells>("cells");
  QTest::addColumn<QString>("result");
  // On 7/58 the curve's first point, 7000 rev/min, is 44.92 km/h, and the limiter 83.43 km/h.
  // clang-format off
  QTest::newRow("above the limiter's speed") << Typing{{"topSpeedMeasuredSpeed", "90"}} << Cells{}
      << "La configuration 1 atteint le régime maxi à 83.43 km/h : à 90.00 km/h, c'est le limiteur qui a fixé la vitesse, pas la traînée.";
  QTest::newRow("beyond the curve's end") << Typing{{"topSpeedRevLimit", "14000"}, {"topSpeedMeasuredSpeed", "83.5"}} << Cells{}
      << "La configuration 1 atteint le dernier point de la courbe à 83.43 km/h : la courbe ne dit rien de la puissance à 83.50 km/h.";
  // 30 / (0.886243 × 60 / 1000 / (58 / 7)) = 4674.6 rev/min.
  QTest::newRow("below the curve") << Typing{{"topSpeedMeasuredSpeed", "30"}} << Cells{}
      << "À 30.00 km/h, la configuration 1 tourne à 4675 tr/min, sous le premier point de la courbe : cette vitesse ne vient pas de cette courbe.";
  // 50 km/h is 7791 rev/min on 7/58, below the clutch's 9000: it slips there.
  QTest::newRow("below the clutch's lock-up") << Typing{{"topSpeedMeasuredSpeed", "50"}} << Cells{}
      << "À 50.00 km/h, la configuration 1 tourne à 7791 tr/min, sous le régime de patinage de l'embrayage : l'embrayage y patine, et la traînée ne se déduit pas de cette vitesse.";
  QTest::newRow("zero") << Typing{{"topSpeedMeasuredSpeed", "0"}} << Cells{}
      << "La vitesse mesurée doit être supérieure à zéro.";
  QTest::newRow("not a number") << Typing{{"topSpeedMeasuredSpeed", "vite"}} << Cells{}
      << "La vitesse de pointe mesurée n'est pas un nombre.";
  // At 70 km/h rolling at 0.2 takes 0.2 × 98 × 9.80665 × 19.44 = 3737 W of the wheel's 2826.
  QTest::newRow("rolling takes it all") << Typing{{"topSpeedRolling", "0.2"}, {"topSpeedMeasuredSpeed", "70"}} << Cells{}
      << "À 70.00 km/h, le roulement prend déjà toute la puissance qui arrive à la roue : aucun SCx positif ne donne cette vitesse.";
  // A hole between 8500 and 10 500 rev/min: the SCx that balances 75 km/h stops the bike in it.
  QTest::newRow("past a dip") << Typing{{"topSpeedMeasuredSpeed", "75"}}
      << Cells{{2, 0, "9500"}, {2, 1, "1.2"}, {3, 0, "10500"}, {3, 1, "3.5"}, {4, 1, "3.6"}, {5, 1, "3"}}
      << "Aucun SCx ne donne cette vitesse de pointe : avec celui qui équilibre la puissance à 75.00 km/h, la moto s'arrête plus tôt, dans un creux de la courbe.";
  QTest::newRow("inputs refused") << Typing{{"topSpeedMass", "0"}, {"topSpeedMeasuredSpeed", "70"}} << Cells{}
      << "Corrigez d'abord la courbe ou la donnée refusée ci-dessus.";
  // The calibration needs no SCx of its own: one refused leaves it answering.
  QTest::newRow("SCx refused") << Typing{{"topSpeedDragArea", "-1"}, {"topSpeedMeasuredSpeed", "70"}} << Cells{}
      << "SCx qui donne 70.00 km/h : ";
  // clang-format on
}

void TopSpeedTabTest::dragRefusals() {
  QFETCH(Typing, typing);
  QFETCH(Cells, cells);
  QFETCH(QString, result);
  TopSpeedDriver w(kWorkedExample);
  w.typeCells(cells);
  w.typeAll(typing);
  const QString shown = w.text("topSpeedDragResult");
  QVERIFY2(shown.startsWith(Numbers(result)), qPrintable(shown));
  QCOMPARE(w.in<QPushButton>("topSpeedDragApply")->isEnabled(), shown.startsWith("SCx qui"));
}

// While the speed measured is empty, the calibration says what to type there, read where it
// stands but not announced; "abc" is no number, and 0 no speed.
void TopSpeedTabTest::measuredSpeedToType() {
  TopSpeedDriver w(kWorkedExample);
  auto* hint = w.in<QLabel>("topSpeedDragHint");
  auto* result = w.in<QLabel>("topSpeedDragResult");
  const QString toType = "Tapez la vitesse de pointe relevée : le SCx qui la donne s'affiche ici.";
  QCOMPARE(hint->text(), toType);
  QVERIFY(hint->isVisible() && result->isHidden());
  QCOMPARE(QAccessible::queryAccessibleInterface(hint)->role(), QAccessible::StaticText);
  w.typeIn("topSpeedMeasuredSpeed", "abc");
  QVERIFY(hint->isHidden() && result->isVisible());
  QCOMPARE(result->text(), "La vitesse de pointe mesurée n'est pas un nombre.");
  w.typeIn("topSpeedMeasuredSpeed", "0");
  QCOMPARE(result->text(), "La vitesse mesurée doit être supérieure à zéro.");
  w.typeIn("topSpeedMeasuredSpeed", "");
  QCOMPARE(hint->text(), toType);
  QVERIFY(hint->isVisible() && result->isHidden());
  QVERIFY(!w.in<QPushButton>("topSpeedDragApply")->isEnabled());
}

// The note that the curve is an example shows while it is, points and unit, and only then.
void TopSpeedTabTest::exampleNoteWhileTheExample() {
  TopSpeedDriver w(kWorkedExample);
  auto* note = w.in<QLabel>("topSpeedExampleNote");
  QVERIFY(note->isVisible());
  QVERIFY(!w.text("topSpeedHelp").contains("exemple"));
  w.typeInCell(3, 1, "3.2");
  QVERIFY(note->isHidden());
  w.typeInCell(3, 1, "3.1");
  QVERIFY(note->isVisible());
  auto* units = w.in<QComboBox>("topSpeedPowerUnit");
  units->setFocus(Qt::TabFocusReason);
  QTest::keyClick(units, Qt::Key_Down);
  QVERIFY(note->isHidden());
  QTest::keyClick(units, Qt::Key_Up);
  QVERIFY(note->isVisible());
  // A curve imported is the rider's own, restored at the next run as well.
  w.importCurve(WriteFile(m_files, "banc.csv", "7000;1\n9000;2\n12000;3\n"));
  QVERIFY(note->isHidden());
  TopSpeedDriver again(kWorkedExample);
  QVERIFY(again.in<QLabel>("topSpeedExampleNote")->isHidden());
}

void TopSpeedTabTest::pasteIntoTheCurve_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QPoint>("cell");  // the current one: column, row
  QTest::addColumn<QStringList>("curve");
  QTest::addColumn<QString>("report");
  const QStringList example = {"7000;1.3",  "8500;2.1",  "10000;2.8",
                               "11000;3.1", "12000;2.9", "13000;2.2"};
  QStringList one = example;
  one.insert(4, "11500;3");
  QStringList two = example;
  two.insert(6, "14000;1.5");
  two.insert(6, "13500;2");
  QStringList single = example;
  single[2] = "10000;2.9";
  // 2 ch are 1.4709975 kW.
  QStringList converted = example;
  converted.insert(1, "7500;1.4709975");
  // clang-format off
  // Cells copied from a spreadsheet: tab between the columns, a line a row.
  QTest::newRow("a row after the current one") << "11500\t3\n" << QPoint(0, 3) << one
      << "Point collé dans la courbe, ligne 5.";
  QTest::newRow("rows with their header") << "tr/min\tkW\r\n13500\t2\r\n14000\t1.5\r\n" << QPoint(1, 5) << two
      << "2 points collés dans la courbe, lignes 7 à 8.";
  QTest::newRow("powers of another unit") << "Régime (tr/min);Puissance (ch)\n7500;2\n" << QPoint(0, 0) << converted
      << "Point collé dans la courbe, ligne 2. Puissances lues en ch, converties en kW.";
  // One number fills the cell it is pasted into, as if typed there.
  QTest::newRow("one number into a cell") << " 2.9\n" << QPoint(1, 2) << single << QString();
  QTest::newRow("a word") << "11500\tbeaucoup\n" << QPoint(0, 3) << example
      << "Rien n'est collé dans la courbe : ligne 1, une case n'est pas un nombre.";
  QTest::newRow("one column") << "11500\n12500\n" << QPoint(0, 3) << example
      << "Rien n'est collé dans la courbe : ligne 1, il faut deux colonnes, les tours moteur puis la puissance.";
  QTest::newRow("no point") << "tr/min\tkW\n" << QPoint(0, 3) << example
      << "Rien n'est collé dans la courbe : le texte copié ne contient aucun point.";
  QTest::newRow("beyond 1 MiB") << QString(1024 * 1024 + 1, '\n') << QPoint(0, 3) << example
      << "Rien n'est collé dans la courbe : le texte copié dépasse 1 Mio.";
  // clang-format on
}

// Ctrl+V in the curve's table, no cell open: rows copied elsewhere are put in as points, read as
// a file's lines are read; what does not read as points changes nothing, and says why.
void TopSpeedTabTest::pasteIntoTheCurve() {
  QFETCH(QString, clipboard);
  QFETCH(QPoint, cell);
  QFETCH(QStringList, curve);
  QFETCH(QString, report);
  TopSpeedDriver w(kWorkedExample);
  QApplication::clipboard()->setText(Localised(clipboard));
  QTableWidget* table = w.curve();
  table->setFocus(Qt::TabFocusReason);
  table->setCurrentCell(cell.y(), cell.x());
  QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
  QCoreApplication::processEvents();
  for (QString& point : curve) {
    point = Localised(point);
  }
  QCOMPARE(w.curveTexts(), curve);
  QCOMPARE(w.report(), report);
  QCOMPARE(w.message(), QString());
}

void TopSpeedTabTest::copyWholeTables_data() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<QString>("headers");
  QTest::newRow("results")
      << "topSpeedResults"
      << "\tVitesse de pointe (km/h)\t(mph)\tTours moteur (tr/min)\tLimitée par";
  QTest::newRow("pairs") << "topSpeedPairs"
                         << "Pignon\tCouronne\tRapport\tVitesse de pointe (km/h)\tLimitée par";
}

// Ctrl+C in a table of results copies the whole of it, headers first, as a spreadsheet reads a
// paste, every cell as the table shows it.
void TopSpeedTabTest::copyWholeTables() {
  QFETCH(QString, table);
  QFETCH(QString, headers);
  TopSpeedDriver w(kWorkedExample);
  auto* view = w.in<QTableWidget>(table);
  view->setFocus(Qt::TabFocusReason);
  view->setCurrentCell(1, 2);
  QApplication::clipboard()->clear();
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  QCOMPARE(lines.size(), view->rowCount() + 2);  // and the empty one after the last line break
  QCOMPARE(lines.first(), headers);
  QCOMPARE(lines.last(), QString());
  const bool rowHeaders = !view->verticalHeader()->isHidden();
  for (int row = 0; row < view->rowCount(); ++row) {
    QStringList cells;
    if (rowHeaders) {
      cells << QStringLiteral("Configuration %1").arg(row + 1);
    }
    for (int column = 0; column < view->columnCount(); ++column) {
      cells << view->item(row, column)->text();
    }
    QCOMPARE(lines[row + 1], cells.join('\t'));
  }
}

// Scrolled to the calibration at the bottom, Tab from its field goes round by the tabs to the
// curve's table at the top: the page follows the keyboard there, and the arrows move in sight.
void TopSpeedTabTest::keyboardBringsItsControlIntoView() {
  TopSpeedDriver w(kWorkedExample);
  w.resize({812, 600});
  QTableWidget* curve = w.curve();
  auto* speed = w.in<QLineEdit>("topSpeedMeasuredSpeed");
  w.scrollToEnd();
  QVERIFY(!w.inView(curve));
  QTest::mouseClick(speed, Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), speed);
  QTest::keyClick(speed, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget()->objectName(), "qt_tabwidget_tabbar");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), curve);
  QVERIFY(w.inView(curve));
  QTest::keyClick(curve, Qt::Key_Down);
  QTest::keyClick(curve, Qt::Key_Down);
  QCOMPARE(curve->currentRow(), 2);
  QVERIFY(w.inView(curve));
  // And back down by Shift+Tab, from the tabs to the last control of the page.
  QTest::keyClick(curve, Qt::Key_Backtab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), speed);
  QVERIFY(w.inView(speed));
}

void TopSpeedTabTest::reportsComeIntoView_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("report");
  QTest::addColumn<Typing>("typing");
  QTest::newRow("a pair") << "topSpeedPairsApply"
                          << "topSpeedPairsReport" << Typing{};
  QTest::newRow("the SCx") << "topSpeedDragApply"
                           << "topSpeedDragReport" << Typing{{"topSpeedMeasuredSpeed", "70"}};
}

// "Appliquer" clicked at the bottom of the view says what it did beside it, and the page brings
// what it says into view.
void TopSpeedTabTest::reportsComeIntoView() {
  QFETCH(QString, button);
  QFETCH(QString, report);
  QFETCH(Typing, typing);
  TopSpeedDriver w(kWorkedExample);
  w.resize({812, 600});
  w.typeAll(typing);
  auto* apply = w.in<QPushButton>(button);
  auto* said = w.in<QLabel>(report);
  w.scrollUntilShown(apply);
  QVERIFY(!w.inView(said));
  QTest::mouseClick(apply, Qt::LeftButton);
  QVERIFY(!said->text().isEmpty());
  QTRY_VERIFY(w.inView(said));
  QVERIFY(w.inView(apply));
}

void TopSpeedTabTest::nothingMovesWhenATextComes_data() {
  QTest::addColumn<QSize>("window");
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<QStringList>("clicks");
  const QString speed = QStringLiteral("topSpeedMeasuredSpeed");
  for (const QSize window : {QSize(812, 600), QSize(1366, 768)}) {
    const auto row = [window](const char* name) -> QTestData& {
      return QTest::addRow("%s, %dx%d", name, window.width(), window.height()) << window;
    };
    // clang-format off
    row("a refusal") << Typing{{"topSpeedMass", "abc"}} << QStringList{};
    row("the air's density gone") << Typing{{"topSpeedAltitude", "44331"}} << QStringList{};
    row("a result for the SCx") << Typing{{speed, "70"}} << QStringList{};
    row("a longer one") << Typing{{speed, "90"}} << QStringList{};
    row("the SCx applied") << Typing{{speed, "70"}} << QStringList{"topSpeedDragApply"};
    row("a pair applied") << Typing{} << QStringList{"topSpeedPairsApply"};
    row("a point being typed") << Typing{} << QStringList{"topSpeedAddPoint"};
    row("the best ratios gone") << Typing{{"topSpeedEfficiency", "0"}} << QStringList{};
    // clang-format on
  }
}

// A message, a hint or a label that comes, goes or takes more lines keeps its room: no control
// of the page moves, down or sideways.
void TopSpeedTabTest::nothingMovesWhenATextComes() {
  QFETCH(QSize, window);
  QFETCH(Typing, typing);
  QFETCH(QStringList, clicks);
  TopSpeedDriver w(kWorkedExample);
  w.resize(window);
  const QStringList controls = {"topSpeedCurve",
                                "topSpeedAddPoint",
                                "topSpeedRevLimit",
                                "topSpeedMass",
                                "topSpeedTemperature",
                                "topSpeedSlope",
                                "topSpeedHeadwind",
                                "clutchStallSpeed",
                                "wheelInertia",
                                "topSpeedResults",
                                "topSpeedChart",
                                "topSpeedConfiguration1",
                                "topSpeedConfiguration2",
                                "topSpeedPairs",
                                "topSpeedPairsApply",
                                "topSpeedDragConfiguration1",
                                "topSpeedDragConfiguration2",
                                "topSpeedMeasuredSpeed",
                                "topSpeedDragApply"};
  const auto places = [&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList placed;
    for (const QString& name : controls) {
      const QRect place = w.placeOnPage(w.in<QWidget>(name));
      placed << QStringLiteral("%1 %2,%3 %4x%5")
                    .arg(name)
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height());
    }
    return placed;
  };
  const QStringList before = places();
  w.typeAll(typing);
  for (const QString& click : clicks) {
    w.clickIn(click);
  }
  QCoreApplication::processEvents();
  QCOMPARE(places(), before);
}

void TopSpeedTabTest::smallWindows_data() {
  QTest::addColumn<QSize>("window");
  // Beside Form1 on a screen of 1366 × 768 the window opens 654 px wide, and 860 px where there
  // is room.
  QTest::newRow("beside the main window") << QSize(654, 600);
  QTest::newRow("the window's first size") << QSize(812, 600);
  QTest::newRow("its own") << QSize(860, 600);
  QTest::newRow("a laptop's screen") << QSize(1366, 768);
}

// In a small window everything shows whole, or the page scrolls as one: the chart's legend reads
// whole, the columns of the tables fill them with none behind a scroll bar, and the bike's fields
// are all as wide.
void TopSpeedTabTest::smallWindows() {
  QFETCH(QSize, window);
  TopSpeedDriver w(kWorkedExample);
  w.resize(window);
  // As the tables are once the rider types: each answer fills them again.
  w.typeIn("topSpeedMeasuredSpeed", "70");
  QCOMPARE(w.page()->horizontalScrollBar()->isVisible(), false);
  QStringList legend;
  for (QGraphicsItem* item : w.in<QChartView>("topSpeedChart")->scene()->items()) {
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
      legend << text->toPlainText();
    }
  }
  for (const char* name : {"Configuration 1", "Configuration 2", "Route et air"}) {
    QVERIFY2(legend.contains(name), qPrintable(legend.join(" | ")));
  }
  for (const char* name : {"topSpeedPairs", "topSpeedResults"}) {
    auto* table = w.in<QTableWidget>(name);
    QVERIFY2(!table->horizontalScrollBar()->isVisible(), name);
    QHeaderView* header = table->horizontalHeader();
    QCOMPARE(header->length(), table->viewport()->width());
    // The last column, what limits each, whole in sight.
    const int last = header->count() - 1;
    QVERIFY2(header->sectionViewportPosition(last) + header->sectionSize(last) <=
                 table->viewport()->width(),
             name);
    QVERIFY2(header->sectionSize(last) >= header->sectionSizeHint(last), name);
  }
  const int width = w.in<QLineEdit>("topSpeedMass")->width();
  for (const char* name : {"topSpeedRevLimit", "topSpeedTemperature", "topSpeedHeadwind"}) {
    QCOMPARE(w.in<QLineEdit>(name)->width(), width);
  }
}

QTEST_MAIN(TopSpeedTabTest)
#include "top_speed_tab_test.moc"
