#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXYSeries>
#include <cmath>
#include <string_view>

#include "core/number_text.h"
#include "core/readable_number.h"
#include "core/transmission.h"
#include "tests/form1_driver.h"

using vorlix::core::kEngineSpeedDecimals;
using vorlix::core::kSpeedDecimals;
using vorlix::core::Sign;
using vorlix::test::ContextMenuEntries;
using vorlix::test::ExpectedSeparator;
using vorlix::test::Form1Driver;
using vorlix::test::kSpeed1;
using vorlix::test::kSpeed2;
using vorlix::test::Localised;
using vorlix::test::Readable;
using vorlix::test::ReadableShown;
using vorlix::test::ReadNumber;

namespace {

bool SameTo12Digits(double actual, double expected) {
  return std::fabs(actual - expected) <= 1e-12 * std::fabs(expected);
}

// Texts typed into the main window's fields, in this order: field name, text.
using vorlix::test::Typing;

// Form1 with its analysis window, and what the tests of its analyses type and read.
class AnalysisDriver : public vorlix::test::AnalysisWindowDriver {
 public:
  void typeAll(const Typing& typing) {
    for (const auto& [name, text] : typing) {
      type(name, text);
    }
  }

  void typeIn(const QString& name, const QString& text) { retype(in<QLineEdit>(name), text); }

  // Replaces the edit text of a combo box of the analysis window, as a user does.
  void typeInCombo(const QString& name, const QString& text) {
    retype(in<QComboBox>(name)->lineEdit(), text);
  }

  // A curve, the table's engine speed, or a part of the readout's mark.
  QXYSeries* series(const QString& name) {
    for (QAbstractSeries* series : in<QChartView>("Chart")->chart()->series()) {
      if (series->objectName() == name) {
        return qobject_cast<QXYSeries*>(series);
      }
    }
    qFatal("no series %s", qPrintable(name));
  }

  // The road speed the curve shows at an engine speed; nan when it has no point there.
  double curveAt(const QString& name, double engineSpeed) {
    for (const QPointF& point : series(name)->points()) {
      if (point.x() == engineSpeed) {
        return point.y();
      }
    }
    return std::nan("");
  }

  // The labels of both axes as the chart shows them: the texts that are numbers, which the
  // titles and the legend's entries are not.
  QStringList axisLabels() {
    static const QRegularExpression number(
        QStringLiteral("^-?[0-9][0-9 ]*([.,][0-9]+)?(E[-+][0-9]+)?$"));
    auto* view = in<QChartView>("Chart");
    // The axes are laid out again once the events that a refresh posts are handled.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QStringList labels;
    for (QGraphicsItem* item : view->scene()->items()) {
      auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
      if (text != nullptr && text->isVisible() && number.match(text->toPlainText()).hasMatch()) {
        labels << text->toPlainText();
      }
    }
    return labels;
  }

  // Moves the pointer over the chart at an engine speed, halfway up the plot.
  void pointAt(double engineSpeed) {
    // The chart's queued layout, if any, comes first: the plot is where it will be painted.
    QCoreApplication::sendPostedEvents();
    auto* view = in<QChartView>("Chart");
    QChart* chart = view->chart();
    const QRectF plot = chart->plotArea();
    const double x = chart->mapToPosition(QPointF(engineSpeed, 0), series("Vitesse1")).x();
    const QPoint at = view->mapFromScene(chart->mapToScene(QPointF(x, plot.center().y())));
    // From the view's corner first: a pointer already at that place would report no move, as
    // when the chart of the test before laid its plot out alike.
    QTest::mouseMove(window()->windowHandle(), view->viewport()->mapTo(window(), QPoint(1, 1)));
    QTest::mouseMove(window()->windowHandle(), view->viewport()->mapTo(window(), at));
  }

  QString cell(int row, int column) {
    return in<QTableWidget>("SearchResults")->item(row, column)->text();
  }

  // The chain tab's results, configuration 1's row then configuration 2's.
  QStringList chainResults() {
    auto* results = in<QTableWidget>("ChainResults");
    QStringList texts;
    for (int row = 0; row < results->rowCount(); ++row) {
      for (int column = 0; column < results->columnCount(); ++column) {
        texts << results->item(row, column)->text();
      }
    }
    return texts;
  }

  // Opens the chain tab with its three fields typed; an empty text leaves a field as it is.
  void openChain(const QString& pitch, const QString& centreDistance, const QString& links) {
    open();
    showTab("Chaîne");
    if (!pitch.isEmpty()) {
      typeInCombo("ChainPitch", pitch);
    }
    if (!centreDistance.isEmpty()) {
      typeIn("ChainCentreDistance", centreDistance);
    }
    if (!links.isEmpty()) {
      typeIn("ChainLinks", links);
    }
  }
};

}  // namespace

Q_DECLARE_METATYPE(Typing)

class AnalysisWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void opensBesideTheMainWindow();
  void curvesFollowTheTable_data();
  void curvesFollowTheTable();
  void refreshesOnCalculezAndOnOpening();
  void pointerShowsTheDifference_data();
  void pointerShowsTheDifference();
  void chartOfExtremeSpeeds_data();
  void chartOfExtremeSpeeds();
  void calibrationReproducesTheMeasuredSpeed_data();
  void calibrationReproducesTheMeasuredSpeed();
  void calibrationRefusesBadInput_data();
  void calibrationRefusesBadInput();
  void emptySpeedsAreNotRefusedYet_data();
  void emptySpeedsAreNotRefusedYet();
  void searchRanksAndApplies();
  void searchKeepsTheExactOrder();
  void chainAnswers_data();
  void chainAnswers();
  void chainPitchFromTheList_data();
  void chainPitchFromTheList();
  void chainRefusals_data();
  void chainRefusals();
  void chainSaysWhatToType();
  void chainKeptBetweenRuns();
  void chainStoredValuesThatDoNotRead_data();
  void chainStoredValuesThatDoNotRead();
  void closingTheMainWindowEndsTheProgram();
  void tabFollowsEachTabsReadingOrder_data();
  void tabFollowsEachTabsReadingOrder();
  void ctrlTabLeavesTheRankedTable();
  void typingLeavesTheReaderInTheField();
  void keysMoveTheChartReadout();
  void readoutMarkIsDrawn();
  void chartTextAlternative_data();
  void chartTextAlternative();
  void escapeClosesTheWindow();
  void chartMenuSavesAndCopies_data();
  void chartMenuSavesAndCopies();

 private:
  vorlix::test::SettingsSandbox m_settings;
  QTemporaryDir m_pictures;
};

// The chain tab keeps the rider's bike in the user's settings: the tests keep theirs in a folder
// of their own, never in the user's.
void AnalysisWindowTest::initTestCase() {
  m_settings.open();
}

// Every test starts as on a first run.
void AnalysisWindowTest::init() {
  vorlix::test::SettingsSandbox::start();
}

void AnalysisWindowTest::opensBesideTheMainWindow() {
  AnalysisDriver w;
  QWidget* analysis = w.open();
  QCOMPARE(analysis->windowTitle(), "Analyse — Vorlix");
  QVERIFY(analysis->isWindow());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  // On the screen, no larger than it, and on a screen of 1366×768 or more clear of the main
  // window's tyres and transmissions, whose fields the calibration and the search edit; on one
  // of 1920×1080, to the right of the whole main window.
  QVERIFY(vorlix::test::IsOnItsScreen(w.widget()));
  QVERIFY(vorlix::test::IsOnItsScreen(*analysis));
  const QRect placed = analysis->frameGeometry();
  const QRect available = analysis->screen()->availableGeometry();
  QVERIFY(placed.width() <= available.width() && placed.height() <= available.height());
  if (available.width() >= 1366 && available.height() >= 768) {
    for (const char* frame : {"Frame1", "Frame2", "Frame4", "Frame5"}) {
      QWidget* inputs = w.find<QWidget>(frame);
      const QRect onScreen(inputs->mapToGlobal(QPoint(0, 0)), inputs->size());
      QVERIFY2(!placed.intersects(onScreen), frame);
    }
  }
  if (available.width() >= 1920 && available.height() >= 1080) {
    QVERIFY(placed.left() > w.widget().frameGeometry().right());
  }
  auto* tabs = w.in<QTabWidget>("Onglets");
  QCOMPARE(tabs->count(), 8);
  QCOMPARE(tabs->tabText(0), "Graphique");
  QCOMPARE(tabs->tabText(1), "Étalonnage");
  QCOMPARE(tabs->tabText(2), "Recherche de rapport");
  QCOMPARE(tabs->tabText(4), "Chaîne");
  QCOMPARE(tabs->tabText(3), "Réglages");
  QCOMPARE(tabs->tabText(5), "Vitesse de pointe");
  QCOMPARE(tabs->tabText(6), "Accélération");
  QCOMPARE(tabs->tabText(7), "Relevé");
  // The main window goes on taking input while the analysis is open.
  w.type("Combo10", "58");
  w.click("Command1");
  QCOMPARE(w.shown("Text25"), Localised("9.66666666666667"));
  // A second click brings back the same window.
  w.click("Command4");
  QCOMPARE(w.widget().findChildren<QWidget*>("Analyse").size(), 1);
}

void AnalysisWindowTest::curvesFollowTheTable_data() {
  QTest::addColumn<Typing>("typing");
  // clang-format off
  QTest::newRow("defaults") << Typing{};
  QTest::newRow("crown 58 and a smaller correction")
      << Typing{{"Combo10", "58"}, {"Text2", "-2"}, {"Text20", "15500"}};
  QTest::newRow("two different bikes")
      << Typing{{"Combo1", "90"}, {"Combo3", "5"},   {"Combo4", "7"},  {"Combo8", "8"},
                {"Combo9", "5"},  {"Combo10", "78"}, {"Text20", "250"}};
  // clang-format on
}

// After "Calculez", the curves pass through the speeds of the table.
void AnalysisWindowTest::curvesFollowTheTable() {
  QFETCH(Typing, typing);
  AnalysisDriver w;
  w.open();
  w.typeAll(typing);
  w.click("Command1");
  for (int column : {1, 2, 9, 10, 18}) {
    const double engineSpeed = 1000.0 * column;
    const qsizetype k = column - 1;
    QVERIFY2(SameTo12Digits(w.curveAt("Vitesse1", engineSpeed), ReadNumber(w.shown(kSpeed1[k]))),
             qPrintable(kSpeed1[k]));
    QVERIFY2(SameTo12Digits(w.curveAt("Vitesse2", engineSpeed), ReadNumber(w.shown(kSpeed2[k]))),
             qPrintable(kSpeed2[k]));
  }
  // From standstill to the top of the converter's range.
  const QList<QPointF> points = w.series("Vitesse1")->points();
  QCOMPARE(points.first(), QPointF(0, 0));
  QCOMPARE(points.last().x(), 20000.0);
  // The custom engine speed stands out as a vertical line across the plot.
  const QList<QPointF> marker = w.series("ToursMoteurTableau")->points();
  QCOMPARE(marker.size(), 2);
  QCOMPARE(marker[0].x(), ReadNumber(w.shown("Text20")));
  QCOMPARE(marker[1].x(), marker[0].x());
  QVERIFY(marker[0].y() <= 0 && marker[1].y() >= points.last().y());
  QCOMPARE(w.series("ToursMoteurTableau")->name(),
           QStringLiteral("Tours moteur du tableau : %1 tr/min")
               .arg(ReadableShown(w.shown("Text20"), kEngineSpeedDecimals)));
}

void AnalysisWindowTest::refreshesOnCalculezAndOnOpening() {
  AnalysisDriver w;
  w.open();
  const double before = w.curveAt("Vitesse1", 10000);
  // Editing an input changes nothing until a command, as in the main window.
  w.type("Combo5", "58");
  QCOMPARE(w.curveAt("Vitesse1", 10000), before);
  w.click("Command1");
  const double calculated = w.curveAt("Vitesse1", 10000);
  QVERIFY(calculated > before);
  QVERIFY(SameTo12Digits(calculated, ReadNumber(w.shown("Text14"))));
  // Closed, then opened again: it reads the inputs as they are now.
  w.window()->close();
  w.type("Combo5", "78");
  w.open();
  QVERIFY(w.curveAt("Vitesse1", 10000) < before);
  QCOMPARE(w.series("Vitesse2")->pen().color(), QColor(255, 192, 128));
  QCOMPARE(w.series("Vitesse1")->pen().color(), QColor(255, 255, 128));
}

void AnalysisWindowTest::pointerShowsTheDifference_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<int>("points2");
  // At 10 000 rev/min, where the table shows 47.5847060124714 km/h for 6 × 68.
  QTest::addColumn<QString>("readout");
  // clang-format off
  QTest::newRow("same bikes") << Typing{} << 21
      << "À 10 000 tr/min : vitesse 1 47.58 km/h, vitesse 2 47.58 km/h, différence 0.00 km/h";
  // 55.789 km/h, 8.204 km/h faster.
  QTest::newRow("crown 58") << Typing{{"Combo10", "58"}} << 21
      << "À 10 000 tr/min : vitesse 1 47.58 km/h, vitesse 2 55.79 km/h, différence +8.20 km/h";
  // 41.484 km/h, 6.101 km/h slower.
  QTest::newRow("crown 78") << Typing{{"Combo10", "78"}} << 21
      << "À 10 000 tr/min : vitesse 1 47.58 km/h, vitesse 2 41.48 km/h, différence -6.10 km/h";
  // Configuration 2 divides by zero: no curve, and the readout says why, as the table does.
  QTest::newRow("pinion 0") << Typing{{"Combo9", "0"}} << 0
      << "À 10 000 tr/min : vitesse 1 47.58 km/h, vitesse 2 #DIV/0! km/h, différence #DIV/0! km/h";
  // clang-format on
}

void AnalysisWindowTest::pointerShowsTheDifference() {
  QFETCH(Typing, typing);
  QFETCH(int, points2);
  QFETCH(QString, readout);
  AnalysisDriver w;
  w.typeAll(typing);
  w.click("Command1");
  w.open();
  QCOMPARE(w.series("Vitesse2")->count(), points2);
  auto* view = w.in<QChartView>("Chart");
  auto* shown = w.in<QLabel>("ChartReadout");
  const QString hint = shown->text();
  QChart* chart = view->chart();
  const QPointF inChart = chart->mapToPosition(QPointF(10000, 20), w.series("Vitesse1"));
  const QPoint at = view->mapFromScene(chart->mapToScene(inChart));
  // Through the window, as the platform delivers a move: the chart follows the pointer without
  // any button pressed.
  QWindow* window = w.window()->windowHandle();
  QTest::mouseMove(window, view->viewport()->mapTo(w.window(), at));
  // The speeds and the difference of the table's column at 10 000 rev/min, rounded to be read
  // at a glance, the difference signed.
  QCOMPARE(shown->text(), Localised(readout));
  // Marked on the chart: a line across the plot at that engine speed, and a dot on each curve
  // drawn at its speed there.
  const QList<QPointF> line = w.series("LectureToursMoteur")->points();
  QCOMPARE(line.size(), 2);
  QCOMPARE(line[0].x(), 10000.0);
  QCOMPARE(line[1].x(), 10000.0);
  for (const char* curve : {"Vitesse1", "Vitesse2"}) {
    for (const QPointF& point : w.series(curve)->points()) {
      QVERIFY(line[0].y() <= point.y() && point.y() <= line[1].y());
    }
  }
  const auto dotAt = [&](const QString& curve, double engineSpeed) {
    return QList<QPointF>{{engineSpeed, w.curveAt(curve, engineSpeed)}};
  };
  QCOMPARE(w.series("LectureVitesse1")->points(), dotAt("Vitesse1", 10000));
  QCOMPARE(w.series("LectureVitesse2")->points(),
           points2 > 0 ? dotAt("Vitesse2", 10000) : QList<QPointF>());
  // In each configuration's colour, and never in the legend.
  for (const char* number : {"1", "2"}) {
    QCOMPARE(w.series(QStringLiteral("LectureVitesse") + number)->color(),
             w.series(QStringLiteral("Vitesse") + number)->pen().color());
  }
  for (const char* mark : {"LectureToursMoteur", "LectureVitesse1", "LectureVitesse2"}) {
    for (QLegendMarker* entry : chart->legend()->markers(w.series(mark))) {
      QVERIFY2(!entry->isVisible(), mark);
    }
  }
  QTest::mouseMove(window, view->viewport()->mapTo(w.window(), QPoint(2, 2)));
  QCOMPARE(shown->text(), hint);
  for (const char* mark : {"LectureToursMoteur", "LectureVitesse1", "LectureVitesse2"}) {
    QVERIFY2(w.series(mark)->points().isEmpty(), mark);
  }
}

void AnalysisWindowTest::chartOfExtremeSpeeds_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<bool>("drawn1");
  QTest::addColumn<bool>("drawn2");
  QTest::addColumn<QStringList>("speedLabels");
  QTest::addColumn<QString>("customSpeed");  // in the legend
  const QString largest = "1.7976931348623157e308";
  const QStringList upTo100 = {"0", "20", "40", "60", "80", "100"};
  const QStringList flat = {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
  // clang-format off
  // An engine speed is read whole; 15500.5 lies halfway, and goes to the even 15 500.
  QTest::newRow("defaults, a custom speed with decimals")
      << Typing{{"Text20", Localised("15500.5")}} << true << true << upTo100 << "15 500";
  // Speeds up to 6.5E+303 km/h: labels in exponent form, as the fields write them.
  QTest::newRow("crown 1e-300") << Typing{{"Combo5", "1e-300"}} << true << true
      << QStringList{"0", "2E+303", "4E+303", "6E+303", "8E+303"} << "19 000";
  // Both curves fit in a double, but an axis holding both would span 2.6E+308.
  QTest::newRow("opposite speeds of 1.3E+308")
      << Typing{{"Combo5", "5e-305"}, {"Combo10", "-5e-305"}} << false << false << flat
      << "19 000";
  QTest::newRow("speeds too large for a double") << Typing{{"Combo5", "1e-306"}} << false << true
      << upTo100 << "19 000";
  // 4E-305 km/h and subnormal speeds: flat at zero.
  QTest::newRow("speeds next to zero")
      << Typing{{"Combo5", largest}, {"Combo10", largest}, {"Combo8", "0"}, {"Combo7", "1e-9"}}
      << true << true << flat << "19 000";
  // Up to 0.065 km/h: as many decimals as the step needs.
  QTest::newRow("crowns of 100 000 teeth") << Typing{{"Combo5", "1e5"}, {"Combo10", "1e5"}}
      << true << true << QStringList{"0.00", "0.02", "0.04", "0.06", "0.08"} << "19 000";
  // Up to 6.5E-05 km/h: a step of 2E-05 would need five decimals, it is written as a field
  // writes it.
  QTest::newRow("crowns of 1E+8 teeth") << Typing{{"Combo5", "1e8"}, {"Combo10", "1e8"}}
      << true << true << QStringList{"0", "2E-05", "4E-05", "6E-05", "8E-05"} << "19 000";
  // The legend writes the table's engine speed whole, in exponent form: -1.7E+308 is -2E+308.
  QTest::newRow("engine speed of the table far off the axis")
      << Typing{{"Text20", "-1.7e308"}} << true << true << upTo100 << "-2E+308";
  // clang-format on
}

// Whatever the inputs, the chart draws what a double holds, writes its numbers to be read at a
// glance, or as the fields do where those would be long, and says which configuration it cannot
// draw.
void AnalysisWindowTest::chartOfExtremeSpeeds() {
  QFETCH(Typing, typing);
  QFETCH(bool, drawn1);
  QFETCH(bool, drawn2);
  QFETCH(QStringList, speedLabels);
  QFETCH(QString, customSpeed);
  AnalysisDriver w;
  w.typeAll(typing);
  w.click("Command1");
  w.open();
  QCOMPARE(w.series("Vitesse1")->count(), drawn1 ? 21 : 0);
  QCOMPARE(w.series("Vitesse2")->count(), drawn2 ? 21 : 0);

  // Every label of both axes, each short enough to leave the plot its room.
  QStringList expected = {"0", "5000", "10 000", "15 000", "20 000"};
  for (const QString& label : speedLabels) {
    expected << Localised(label);
  }
  QStringList labels = w.axisLabels();
  expected.sort();
  labels.sort();
  QCOMPARE(labels, expected);
  for (const QString& label : labels) {
    QVERIFY2(label.size() <= 12, qPrintable(label));
  }
  QChart* chart = w.in<QChartView>("Chart")->chart();
  QVERIFY(chart->plotArea().width() > chart->size().width() / 2);
  QVERIFY(chart->plotArea().height() > chart->size().height() / 3);
  QCOMPARE(w.series("ToursMoteurTableau")->name(),
           QStringLiteral("Tours moteur du tableau : %1 tr/min").arg(customSpeed));

  // The readout says which speeds the chart does not hold, as "Calculez" says it of a field.
  w.pointAt(10000);
  const QString tooLarge = QString::fromUtf8(vorlix::core::kTooLargeText.data());
  const auto speed = [&](bool drawn, const QString& field, Sign sign = Sign::NegativeOnly) {
    return drawn ? ReadableShown(w.shown(field), kSpeedDecimals, sign) : tooLarge;
  };
  QCOMPARE(
      w.in<QLabel>("ChartReadout")->text(),
      QStringLiteral("À 10 000 tr/min : vitesse 1 %1 km/h, vitesse 2 %2 km/h, différence %3 km/h")
          .arg(speed(drawn1, "Text14"), speed(drawn2, "Text35"),
               speed(drawn1 && drawn2, "Text53", Sign::Always)));
}

void AnalysisWindowTest::calibrationReproducesTheMeasuredSpeed_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<int>("configuration");
  QTest::addColumn<QString>("engineSpeed");
  QTest::addColumn<QString>("measuredSpeed");
  // The percentage and the corrected circumference found, rounded to 2 and 4 decimals, and the
  // measured speed as the computed one then reads.
  QTest::addColumn<QString>("percent");
  QTest::addColumn<QString>("circumference");
  QTest::addColumn<QString>("computed");
  // clang-format off
  // -14.3056342215174 %, 0.987888888888889 m
  QTest::newRow("GPS faster, bike 1") << Typing{} << 1 << "10000" << "52.3"
      << "-14.31" << "0.9879" << "52.30";
  // 11.1761898219624 %, 0.795566502463054 m
  QTest::newRow("GPS slower, bike 2")
      << Typing{{"Combo6", "120"}, {"Combo9", "7"}, {"Text23", "1.5"}} << 2 << "14500" << "71.25"
      << "11.18" << "0.7956" << "71.25";
  // -15.4811193785371 %, 0.964126746007946 m
  QTest::newRow("odd speeds, typed tyre")
      << Typing{{"Combo1", "107"}, {"Combo3", "6.25"}} << 1 << "3333" << "17.0123"
      << "-15.48" << "0.9641" << "17.01";
  // clang-format on
}

// Calibrate, apply, then "Calculez" shows the measured speed at that engine speed: the tab shows
// the percentage rounded, and writes it whole.
void AnalysisWindowTest::calibrationReproducesTheMeasuredSpeed() {
  QFETCH(Typing, typing);
  QFETCH(int, configuration);
  QFETCH(QString, engineSpeed);
  QFETCH(QString, measuredSpeed);
  QFETCH(QString, percent);
  QFETCH(QString, circumference);
  QFETCH(QString, computed);
  measuredSpeed = Localised(measuredSpeed);
  AnalysisDriver w;
  w.typeAll(typing);
  const QString otherCorrection = w.shown(configuration == 1 ? "Text23" : "Text2");
  w.open();
  w.showTab(1);
  w.clickIn(QStringLiteral("CalibrationConfiguration%1").arg(configuration));
  w.typeIn("CalibrationEngineSpeed", engineSpeed);
  w.typeIn("CalibrationMeasuredSpeed", measuredSpeed);
  const QString result = Localised(QStringLiteral("Pourcentage de correction : %1 %\n"
                                                  "Bande de roulement corrigée : %2 mètres")
                                       .arg(percent, circumference));
  QCOMPARE(w.in<QLabel>("CalibrationResult")->text(), result);
  w.clickIn("CalibrationApply");

  const QString correction = configuration == 1 ? "Text2" : "Text23";
  QVERIFY2(w.shown(correction).size() > percent.size(), qPrintable(w.shown(correction)));
  QCOMPARE(ReadableShown(w.shown(correction), vorlix::core::kPercentDecimals), Localised(percent));
  QCOMPARE(w.in<QLabel>("CalibrationResult")->text(), result);
  QCOMPARE(w.in<QLabel>("CalibrationReport")->text(),
           QStringLiteral("Pourcentage de correction du pneumatique %1 remplacé. Cliquez sur "
                          "« Calculez » pour mettre le tableau à jour.")
               .arg(configuration));
  w.type("Text20", engineSpeed);
  w.click("Command1");
  const QString speed = configuration == 1 ? "Text21" : "Text41";
  QVERIFY2(SameTo12Digits(ReadNumber(w.shown(speed)), ReadNumber(measuredSpeed)),
           qPrintable(w.shown(speed)));
  QCOMPARE(w.shown(configuration == 1 ? "Text23" : "Text2"), otherCorrection);
  // Asked again, the tab now finds the model agreeing with the measure.
  QCOMPARE(w.in<QLabel>("CalibrationComputed")->text(),
           QStringLiteral("Vitesse calculée avec la correction actuelle : %1 km/h")
               .arg(Localised(computed)));
}

void AnalysisWindowTest::calibrationRefusesBadInput_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<QString>("engineSpeed");
  QTest::addColumn<QString>("measuredSpeed");
  QTest::addColumn<QString>("message");
  // clang-format off
  // Not typed yet: nothing is refused (the tab says what to type instead), and "Appliquer"
  // still changes nothing.
  QTest::newRow("no measured speed") << Typing{} << "10000"
                                     << ""
                                     << "";
  QTest::newRow("measured speed in words") << Typing{} << "10000"
                                           << "abc"
                                           << "La vitesse mesurée n'est pas un nombre.";
  QTest::newRow("measured speed negative") << Typing{} << "10000"
                                           << "-40"
                                           << "La vitesse mesurée doit être supérieure à zéro.";
  QTest::newRow("engine speed 0") << Typing{} << "0"
                                  << "40"
                                  << "Les tours moteur doivent être supérieurs à zéro.";
  QTest::newRow("engine speed in words") << Typing{} << "tr/min"
                                         << "40"
                                         << "Les tours moteur ne sont pas un nombre.";
  QTest::newRow("no tyre") << Typing{{"Combo1", "0"}, {"Combo2", "0"}, {"Combo3", "0"}} << "10000"
                           << "40"
                           << "La bande de roulement théorique du pneumatique 1 est nulle ou "
                              "négative : vérifiez sa largeur, son rapport L/ hauteur et sa "
                              "taille.";
  QTest::newRow("pinion 0") << Typing{{"Combo4", "0"}} << "10000"
                            << "40"
                            << "Le couple de transmission 1 n'est pas défini : le pignon et la "
                               "couronne doivent être supérieurs à zéro.";
  // Values too large for a double are out of range, not zero or negative.
  QTest::newRow("width 1e308") << Typing{{"Combo1", "1e308"}} << "10000"
                               << "40"
                               << "Ces valeurs dépassent les limites du calcul.";
  QTest::newRow("pinion 1e-308") << Typing{{"Combo4", "1e-308"}} << "10000"
                                 << "40"
                                 << "Ces valeurs dépassent les limites du calcul.";
  // clang-format on
}

void AnalysisWindowTest::calibrationRefusesBadInput() {
  QFETCH(Typing, typing);
  QFETCH(QString, engineSpeed);
  QFETCH(QString, measuredSpeed);
  QFETCH(QString, message);
  AnalysisDriver w;
  w.typeAll(typing);
  w.open();
  w.showTab(1);
  w.typeIn("CalibrationEngineSpeed", engineSpeed);
  w.typeIn("CalibrationMeasuredSpeed", measuredSpeed);
  w.clickIn("CalibrationApply");
  QCOMPARE(w.in<QLabel>("CalibrationResult")->text(), message);
  QCOMPARE(w.shown("Text2"), "-4");
  QCOMPARE(w.shown("Text23"), "-4");
}

void AnalysisWindowTest::emptySpeedsAreNotRefusedYet_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("speed");  // the field of the speed measured or aimed at
  QTest::addColumn<QString>("engineSpeed");
  QTest::addColumn<QString>("hint");     // the line of what to type
  QTest::addColumn<QString>("message");  // the line of what the tab answers or refuses
  QTest::addColumn<QString>("speedHint");
  QTest::addColumn<QString>("speedRefused");
  QTest::addColumn<QString>("speedNotANumber");
  QTest::addColumn<QString>("engineSpeedHint");
  // clang-format off
  QTest::newRow("Étalonnage") << 1 << "CalibrationMeasuredSpeed" << "CalibrationEngineSpeed"
      << "CalibrationHint" << "CalibrationResult"
      << "Tapez la vitesse mesurée à ces tours moteur : le pourcentage de correction qui la "
         "donne s'affichera ici."
      << "La vitesse mesurée doit être supérieure à zéro."
      << "La vitesse mesurée n'est pas un nombre."
      << "Tapez les tours moteur auxquels la vitesse a été mesurée.";
  QTest::newRow("Recherche de rapport") << 2 << "SearchTargetSpeed" << "SearchEngineSpeed"
      << "SearchHint" << "SearchMessage"
      << "Tapez la vitesse visée : les pignons et les couronnes seront classés du plus proche "
         "au plus éloigné."
      << "La vitesse visée doit être supérieure à zéro."
      << "La vitesse visée n'est pas un nombre."
      << "Tapez les tours moteur auxquels la vitesse visée doit être atteinte.";
  // clang-format on
}

// A tab opened with its speed still empty says what to type; it refuses what was typed and does
// not read as a speed above zero, in its own words when it holds no number at all, and says what
// to type again once the field is emptied. The engine speed, typed already, is treated alike when
// the rider empties it.
void AnalysisWindowTest::emptySpeedsAreNotRefusedYet() {
  QFETCH(int, tab);
  QFETCH(QString, speed);
  QFETCH(QString, engineSpeed);
  QFETCH(QString, hint);
  QFETCH(QString, message);
  QFETCH(QString, speedHint);
  QFETCH(QString, speedRefused);
  QFETCH(QString, speedNotANumber);
  QFETCH(QString, engineSpeedHint);
  AnalysisDriver w;
  w.open();
  w.showTab(tab);
  auto* hintLine = w.in<QLabel>(hint);
  auto* messageLine = w.in<QLabel>(message);
  // What the rider sees: the one line or the other, never both.
  const auto shown = [&] {
    if (!hintLine->isVisible()) {
      return messageLine->text();
    }
    return messageLine->text().isEmpty() ? hintLine->text() : QStringLiteral("both lines");
  };
  QCOMPARE(shown(), speedHint);
  // "Calculez" brings the tab up to date, and the field is still to be typed.
  w.click("Command1");
  QCOMPARE(shown(), speedHint);
  const QList<std::pair<QString, QString>> refusals = {
      {"abc", speedNotANumber}, {"-", speedNotANumber}, {"km/h 40", speedNotANumber},
      {"0", speedRefused},      {"-40", speedRefused},  {"0abc", speedRefused}};
  for (const auto& [refused, said] : refusals) {
    w.typeIn(speed, refused);
    QCOMPARE(shown(), said);
    w.typeIn(speed, QString());
    QCOMPARE(shown(), speedHint);
  }
  // Blanks are not a speed typed.
  w.typeIn(speed, "   ");
  QCOMPARE(shown(), speedHint);
  w.typeIn(speed, Localised("40.5"));
  QVERIFY(!hintLine->isVisible());
  QVERIFY2(messageLine->text() != speedRefused, qPrintable(messageLine->text()));
  w.typeIn(engineSpeed, QString());
  QCOMPARE(shown(), engineSpeedHint);
  w.typeIn(engineSpeed, "0");
  QCOMPARE(shown(), "Les tours moteur doivent être supérieurs à zéro.");
  w.typeIn(engineSpeed, "abc");
  QCOMPARE(shown(), "Les tours moteur ne sont pas un nombre.");
}

void AnalysisWindowTest::searchRanksAndApplies() {
  AnalysisDriver w;
  w.type("Combo9", "11");  // a pinion that is not in the list
  w.type("Combo6", "120");
  w.open();
  w.showTab(2);
  w.clickIn("SearchConfiguration2");
  w.typeIn("SearchTargetSpeed", "75");
  w.typeIn("SearchEngineSpeed", "14000");
  auto* results = w.in<QTableWidget>("SearchResults");
  // Pinions 5 to 10 and the typed 11, each with the 21 crowns.
  QCOMPARE(results->rowCount(), 7 * 21);
  QStringList pinions;
  double previous = 0;
  for (int row = 0; row < results->rowCount(); ++row) {
    pinions << w.cell(row, 0);
    const double difference = std::fabs(ReadNumber(w.cell(row, 4)));
    QVERIFY2(difference >= previous, qPrintable(QString::number(row)));
    previous = difference;
  }
  QVERIFY(pinions.contains("11"));
  // Tooth counts as typed, the results rounded: 73/7 = 10.4285714285714 gives 75.0299911656973
  // km/h, then 63/6 gives 74.5195830625293 km/h.
  const QList<QStringList> closest = {{"7", "73", "10.429", "75.03", "+0.03", "+0.04"},
                                      {"6", "63", "10.500", "74.52", "-0.48", "-0.64"}};
  for (int row = 0; row < closest.size(); ++row) {
    for (int column = 0; column < 6; ++column) {
      QCOMPARE(w.cell(row, column), Localised(closest[row][column]));
    }
  }

  // The best pair, double-clicked, goes into transmission 2, and the table then shows its speed.
  const QString pinion = w.cell(0, 0);
  const QString crown = w.cell(0, 1);
  const QRect first = results->visualRect(results->model()->index(0, 3));
  // A double click arrives as a press and release, then a second press that is the double click.
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, first.center());
  QCOMPARE(w.shown("Combo9"), pinion);
  QCOMPARE(w.shown("Combo10"), crown);
  QCOMPARE(w.shown("Combo5"), "68");
  w.type("Text20", "14000");
  w.click("Command1");
  QCOMPARE(ReadableShown(w.shown("Text41"), kSpeedDecimals), w.cell(0, 3));
  QVERIFY(std::fabs(ReadNumber(w.shown("Text41")) - 75) < 1);

  // Another row picked with the mouse, then "Appliquer".
  const QRect fourth = results->visualRect(results->model()->index(3, 0));
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, fourth.center());
  const QString pinion4 = w.cell(3, 0);
  const QString crown4 = w.cell(3, 1);
  w.clickIn("SearchApply");
  QCOMPARE(w.shown("Combo9"), pinion4);
  QCOMPARE(w.shown("Combo10"), crown4);
  QCOMPARE(w.shown("Combo4"), "6");
}

// At 100 rev/min the pairs' speeds lie thousandths of a km/h apart, and many round to the same
// difference: the rows still go by the exact difference, which the list's order of the pairs
// would not give.
void AnalysisWindowTest::searchKeepsTheExactOrder() {
  AnalysisDriver w;
  w.open();
  w.showTab(2);
  w.typeIn("SearchTargetSpeed", Localised("0.5"));
  w.typeIn("SearchEngineSpeed", "100");
  const vorlix::core::Quantity circumference = vorlix::core::CorrectedCircumference(
      {.Width = 110, .AspectRatio = 50, .RimSize = 6.5, .CorrectionPercent = -4});
  const int rows = w.in<QTableWidget>("SearchResults")->rowCount();
  QCOMPARE(rows, 6 * 21);
  double previous = 0;
  int roundedAlike = 0;
  for (int row = 0; row < rows; ++row) {
    const vorlix::core::GearSpec gear{.Pinion = ReadNumber(w.cell(row, 0)),
                                      .Crown = ReadNumber(w.cell(row, 1))};
    const double difference = std::fabs(
        vorlix::core::RoadSpeed(circumference, vorlix::core::GearRatio(gear), 100).value() - 0.5);
    QVERIFY2(difference >= previous, qPrintable(QString::number(row)));
    if (row > 0 && w.cell(row, 4) == w.cell(row - 1, 4) && difference != previous) {
      ++roundedAlike;
    }
    previous = difference;
  }
  QVERIFY(roundedAlike > 10);
  // -0.004 km/h: no sign before a difference that rounds to zero.
  QCOMPARE(w.cell(0, 4), Localised("0.00"));
}

void AnalysisWindowTest::chainAnswers_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<QString>("centreDistance");
  QTest::addColumn<QString>("links");
  // Configuration 1's row, then configuration 2's: theoretical links, chain to fit, centre
  // distance with the bike's chain, move of the wheel.
  QTest::addColumn<QStringList>("results");
  // When the chain typed is more than half a link away from configuration 1's theoretical links
  // at the centre distance measured: that distance, those links and the chain typed, as the
  // message writes them. Empty when it fits.
  QTest::addColumn<QStringList>("doesNotFit");
  const Typing pair7x72 = {{"Combo9", "7"}, {"Combo10", "72"}};
  // clang-format off
  // The direction said once, in words.
  QTest::newRow("worked example") << pair7x72 << "330" << ""
      << QStringList{"121.86", "122", "330.6 mm", "",
                     "124.59", "126", "319.3 mm", "11.3 mm vers l'avant"} << QStringList{};
  // 121.86 links at 330 mm: the chain of 122 fits within half a link.
  QTest::newRow("chain typed, the one configuration 1 needs") << pair7x72 << "330" << "122"
      << QStringList{"121.86", "122", "330.6 mm", "",
                     "124.59", "126", "319.3 mm", "11.3 mm vers l'avant"} << QStringList{};
  // The move is between the two distances with that chain, not from the measured 330 mm; a
  // chain that cannot be taut at 330 mm on 6 × 68 says the rider measured or counted wrong.
  QTest::newRow("chain longer than configuration 1 needs") << pair7x72 << "330" << "130"
      << QStringList{"121.86", "122", "363.4 mm", "",
                     "124.59", "126", "352.3 mm", "11.1 mm vers l'avant"}
      << QStringList{"330.0", "121.86", "130"};
  QTest::newRow("smaller crown: the wheel goes back") << Typing{{"Combo10", "60"}} << "330" << ""
      << QStringList{"121.86", "122", "330.6 mm", "",
                     "117.29", "118", "349.2 mm", "18.7 mm vers l'arrière"} << QStringList{};
  QTest::newRow("same pair, centre distance in hexadecimal") << Typing{} << "&H14A" << ""
      << QStringList{"121.86", "122", "330.6 mm", "",
                     "121.86", "122", "330.6 mm", "0.0 mm"} << QStringList{};
  QTest::newRow("too short for configuration 2")
      << Typing{{"Combo9", "7"}, {"Combo10", "120"}} << "330" << "80"
      << QStringList{"121.86", "122", "151.4 mm", "",
                     "153.84", "154", "chaîne trop courte", ""}
      << QStringList{"330.0", "121.86", "80"};
  QTest::newRow("too short for configuration 1")
      << Typing{{"Combo4", "7"}, {"Combo5", "120"}} << "330" << "80"
      << QStringList{"153.84", "154", "chaîne trop courte", "",
                     "121.86", "122", "151.4 mm", ""}
      << QStringList{"330.0", "153.84", "80"};
  // clang-format on
}

void AnalysisWindowTest::chainAnswers() {
  QFETCH(Typing, typing);
  QFETCH(QString, centreDistance);
  QFETCH(QString, links);
  QFETCH(QStringList, results);
  QFETCH(QStringList, doesNotFit);
  AnalysisDriver w;
  w.typeAll(typing);
  w.openChain(QString(), centreDistance, links);
  QString message;
  if (!doesNotFit.isEmpty()) {
    message =
        QStringLiteral(
            "À %1 mm d'entraxe, une chaîne tendue sur la configuration 1 compte %2 "
            "maillons, et non %3 : l'entraxe a été mal mesuré, ou les maillons mal comptés. Les "
            "entraxes et le déplacement de la roue sont calculés avec les %3 maillons "
            "tapés ; videz « Maillons de la chaîne » pour les calculer avec la chaîne qu'il "
            "faut à la configuration 1.")
            .arg(Localised(doesNotFit[0]), Localised(doesNotFit[1]), doesNotFit[2]);
  }
  QCOMPARE(w.in<QLabel>("ChainMessage")->text(), message);
  for (QString& text : results) {
    text = Localised(text);
  }
  QCOMPARE(w.chainResults(), results);
  // Emptied, the chain is the one configuration 1 needs, which fits by its making.
  w.typeIn("ChainLinks", QString());
  QCOMPARE(w.in<QLabel>("ChainMessage")->text(), QString());
}

void AnalysisWindowTest::chainPitchFromTheList_data() {
  QTest::addColumn<int>("downKeys");  // pressed on the list before anything is typed
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("links1");
  // clang-format off
  QTest::newRow("T8F, the default")    << 0 << ""            << "T8F (8 mm)"                << "121.86";
  // The item's own pitch, 6.35 mm, in either locale: its text read as a number would be 25.
  QTest::newRow("25H picked")          << 1 << ""            << "25H (6,35 mm)"             << "142.81";
  QTest::newRow("415 picked")          << 2 << ""            << "415 / 420 / 428 (12,7 mm)" << "92.72";
  QTest::newRow("25H typed as listed") << 0 << "25H (6,35 mm)" << "25H (6,35 mm)"           << "142.81";
  QTest::newRow("pitch typed")         << 0 << "9.525"       << "9.525"                     << "109.10";
  // clang-format on
}

void AnalysisWindowTest::chainPitchFromTheList() {
  QFETCH(int, downKeys);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(QString, links1);
  AnalysisDriver w;
  w.openChain(QString(), "330", QString());
  auto* pitch = w.in<QComboBox>("ChainPitch");
  for (int i = 0; i < downKeys; ++i) {
    QTest::keyClick(pitch, Qt::Key_Down);
  }
  // The list's items keep their own comma; a pitch typed is written in the locale's form.
  const bool listed = pitch->findText(shown) >= 0;
  if (!typed.isEmpty()) {
    w.typeInCombo("ChainPitch", listed ? typed : Localised(typed));
  }
  QCOMPARE(pitch->currentText(), listed ? shown : Localised(shown));
  QCOMPARE(w.chainResults().first(), Localised(links1));
  // Typed or picked, the list stays the three chains.
  QCOMPARE(pitch->count(), 3);
}

void AnalysisWindowTest::chainRefusals_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<QString>("pitch");
  QTest::addColumn<QString>("centreDistance");
  QTest::addColumn<QString>("links");
  QTest::addColumn<QString>("message");
  const QString pitch = "Le pas de la chaîne doit être un nombre supérieur à zéro.";
  const QString centre =
      "L'entraxe doit être un nombre supérieur à zéro : mesurez-le sur la "
      "moto, configuration 1 montée.";
  const QString links =
      "Le nombre de maillons doit être un nombre entier supérieur à zéro, ou "
      "rester vide pour la chaîne qu'il faut à la configuration 1.";
  const QString pinion =
      "Le pignon de la configuration %1 doit être un nombre entier d'au "
      "moins 3 dents.";
  const QString crown =
      "La couronne de la configuration %1 doit être un nombre entier d'au "
      "moins 3 dents.";
  const QString overlap =
      "À cet entraxe, le pignon et la couronne de la configuration %1 se "
      "chevauchent : l'entraxe doit dépasser la somme de leurs rayons.";
  const QString range = "Ces valeurs dépassent les limites du calcul.";
  // clang-format off
  QTest::newRow("centre distance negative")  << Typing{} << ""   << "-330"   << ""       << centre;
  QTest::newRow("centre distance 0abc")      << Typing{} << ""   << "0abc"   << ""       << centre;
  // What holds no number is said to be none.
  QTest::newRow("centre distance in words")  << Typing{} << ""   << "abc"    << ""       << "L'entraxe n'est pas un nombre.";
  QTest::newRow("pitch 0")                   << Typing{} << "0"  << "330"    << ""       << pitch;
  QTest::newRow("pitch as a chain's name")   << Typing{} << "T8" << "330"    << ""       << "Le pas de la chaîne n'est pas un nombre.";
  QTest::newRow("links in words")            << Typing{} << ""   << "330"    << "maillons" << "Les maillons de la chaîne ne sont pas un nombre.";
  QTest::newRow("links 0")                   << Typing{} << ""   << "330"    << "0"      << links;
  QTest::newRow("links not whole")           << Typing{} << ""   << "330"    << "121.5"  << links;
  QTest::newRow("links negative")            << Typing{} << ""   << "330"    << "-122"   << links;
  QTest::newRow("pinion 6.5")                << Typing{{"Combo4", "6.5"}}  << "" << "330" << "" << pinion.arg(1);
  QTest::newRow("pinion 2, configuration 2") << Typing{{"Combo9", "2"}}    << "" << "330" << "" << pinion.arg(2);
  QTest::newRow("crown 0, configuration 2")  << Typing{{"Combo10", "0"}}   << "" << "330" << "" << crown.arg(2);
  QTest::newRow("crown empty")               << Typing{{"Combo5", ""}}     << "" << "330" << "" << crown.arg(1);
  QTest::newRow("pinion beyond a double")    << Typing{{"Combo9", "1e400"}} << "" << "330" << "" << range;
  QTest::newRow("overlap, configuration 1")  << Typing{} << ""   << "90"     << ""       << overlap.arg(1);
  // 94.62 mm clears the radii of 6 × 68 (94.61 mm), not those of 7 × 72 (100.92 mm).
  QTest::newRow("overlap, configuration 2")  << Typing{{"Combo9", "7"}, {"Combo10", "72"}} << "" << "94.62" << "" << overlap.arg(2);
  QTest::newRow("centre distance 1e300")     << Typing{} << ""   << "1e300"  << ""       << range;
  QTest::newRow("chain of 1e13 links")       << Typing{} << ""   << "330"    << "1e13"   << range;
  // clang-format on
}

// A message in the tab, its results emptied, and nothing of the main window touched.
void AnalysisWindowTest::chainRefusals() {
  QFETCH(Typing, typing);
  QFETCH(QString, pitch);
  QFETCH(QString, centreDistance);
  QFETCH(QString, links);
  QFETCH(QString, message);
  AnalysisDriver w;
  Typing localised = typing;
  for (auto& [name, text] : localised) {
    text = Localised(text);
  }
  w.typeAll(localised);
  const QStringList mainFields = {"Text1", "Text3", "Text4", "Text22", "Text24", "Text25"};
  QStringList before;
  for (const QString& name : mainFields) {
    before << w.shown(name);
  }
  // A chain tab that answered first, so that emptying its results shows.
  w.openChain(QString(), "330", QString());
  w.openChain(Localised(pitch), Localised(centreDistance), Localised(links));
  QCOMPARE(w.in<QLabel>("ChainMessage")->text(), message);
  QVERIFY(!w.in<QLabel>("ChainHint")->isVisible());
  QCOMPARE(w.chainResults(), QStringList(8, QString()));
  QStringList after;
  for (const QString& name : mainFields) {
    after << w.shown(name);
  }
  QCOMPARE(after, before);
}

// The tab opens, on a first run, with the centre distance still to be measured: it says what to
// type, in a line a reader reads where it stands but does not announce, and refuses nothing until
// something is typed; emptied again, a field brings what to type back. The pitch alike.
void AnalysisWindowTest::chainSaysWhatToType() {
  AnalysisDriver w;
  w.openChain(QString(), QString(), QString());
  auto* hint = w.in<QLabel>("ChainHint");
  auto* message = w.in<QLabel>("ChainMessage");
  // What the rider sees: the one line or the other, never both.
  const auto shown = [&] {
    if (!hint->isVisible()) {
      return message->text();
    }
    return message->text().isEmpty() ? hint->text() : QStringLiteral("both lines");
  };
  const QString centreHint =
      "Tapez l'entraxe mesuré sur la moto, configuration 1 montée : la chaîne de chaque "
      "configuration s'affichera ici.";
  QCOMPARE(shown(), centreHint);
  QVERIFY(QAccessible::queryAccessibleInterface(hint)->role() != QAccessible::Notification);
  QCOMPARE(w.chainResults(), QStringList(8, QString()));
  // Blanks are nothing typed, nor is a chain left empty.
  w.typeIn("ChainCentreDistance", "   ");
  QCOMPARE(shown(), centreHint);
  w.typeIn("ChainCentreDistance", "abc");
  QCOMPARE(shown(), "L'entraxe n'est pas un nombre.");
  w.typeIn("ChainCentreDistance", QString());
  QCOMPARE(shown(), centreHint);
  w.typeIn("ChainCentreDistance", "330");
  QCOMPARE(shown(), QString());
  QCOMPARE(w.chainResults().first(), Localised("121.86"));

  w.typeInCombo("ChainPitch", QString());
  QCOMPARE(shown(),
           "Choisissez la chaîne de la moto dans la liste, ou tapez son pas en mm : la "
           "chaîne de chaque configuration s'affichera ici.");
  QCOMPARE(w.chainResults(), QStringList(8, QString()));
  w.typeInCombo("ChainPitch", "-8");
  QCOMPARE(shown(), "Le pas de la chaîne doit être un nombre supérieur à zéro.");
}

void AnalysisWindowTest::chainKeptBetweenRuns() {
  {
    AnalysisDriver w;
    w.openChain(QString(), Localised("330.5"), "124");
    QTest::keyClick(w.in<QComboBox>("ChainPitch"), Qt::Key_Down);
    QCOMPARE(w.in<QComboBox>("ChainPitch")->currentText(), "25H (6,35 mm)");
  }
  QVERIFY(QFile::exists(m_settings.file()));
  {
    AnalysisDriver w;
    w.openChain(QString(), QString(), QString());
    QCOMPARE(w.in<QComboBox>("ChainPitch")->currentText(), "25H (6,35 mm)");
    QCOMPARE(w.in<QLineEdit>("ChainCentreDistance")->text(), Localised("330.5"));
    QCOMPARE(w.in<QLineEdit>("ChainLinks")->text(), "124");
    QCOMPARE(w.chainResults()[2], Localised("268.9 mm"));
    // A pitch typed, a centre distance the tab refuses typed over the kept one, the chain
    // emptied.
    w.typeInCombo("ChainPitch", Localised("9.525"));
    auto* centre = w.in<QLineEdit>("ChainCentreDistance");
    QTest::keyClick(centre, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(centre, "-5");
    w.typeIn("ChainLinks", QString());
  }
  AnalysisDriver w;
  w.openChain(QString(), QString(), QString());
  QCOMPARE(w.in<QComboBox>("ChainPitch")->currentText(), Localised("9.525"));
  QCOMPARE(w.in<QLineEdit>("ChainCentreDistance")->text(), Localised("330.5"));
  QCOMPARE(w.in<QLineEdit>("ChainLinks")->text(), QString());
}

void AnalysisWindowTest::chainStoredValuesThatDoNotRead_data() {
  QTest::addColumn<QString>("pitch");
  QTest::addColumn<QString>("centreDistance");
  QTest::addColumn<QString>("links");
  QTest::addColumn<QString>("shownCentreDistance");
  // clang-format off
  QTest::newRow("words")           << "T8F"  << "abc"   << "maillons" << "";
  QTest::newRow("nan")             << "nan"  << "nan"   << "nan"      << "";
  QTest::newRow("infinite")        << "inf"  << "-inf"  << "inf"      << "";
  QTest::newRow("beyond a double") << "1e999" << "1e999" << "1e999"   << "";
  QTest::newRow("not above zero")  << "0"    << "-330"  << "-122"     << "";
  QTest::newRow("chain not whole") << "8"    << "330"   << "121.5"    << "330";
  // clang-format on
}

// What is kept but does not read as a number the tab can use gives the defaults.
void AnalysisWindowTest::chainStoredValuesThatDoNotRead() {
  QFETCH(QString, pitch);
  QFETCH(QString, centreDistance);
  QFETCH(QString, links);
  QFETCH(QString, shownCentreDistance);
  {
    QSettings settings(QStringLiteral("Vorlix"), QStringLiteral("Vorlix"));
    settings.setValue("chain/pitch", pitch);
    settings.setValue("chain/centreDistance", centreDistance);
    settings.setValue("chain/links", links);
  }
  AnalysisDriver w;
  w.openChain(QString(), QString(), QString());
  QCOMPARE(w.in<QComboBox>("ChainPitch")->currentText(), "T8F (8 mm)");
  QCOMPARE(w.in<QLineEdit>("ChainCentreDistance")->text(), shownCentreDistance);
  QCOMPARE(w.in<QLineEdit>("ChainLinks")->text(), QString());
}

// The analysis window belongs to the main window: it does not keep the program running.
void AnalysisWindowTest::closingTheMainWindowEndsTheProgram() {
  AnalysisDriver w;
  w.open();
  QTimer::singleShot(0, &w.widget(), [&w] { w.widget().close(); });
  QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
  QCOMPARE(QCoreApplication::exec(), 0);
}

void AnalysisWindowTest::tabFollowsEachTabsReadingOrder_data() {
  QTest::addColumn<QString>("tab");
  QTest::addColumn<Typing>("typing");  // in the tab's own fields
  QTest::addColumn<QStringList>("stops");
  const QString tabs = QStringLiteral("qt_tabwidget_tabbar");
  // Disabled buttons are passed over; of a choice's two buttons, Tab stops on the checked one.
  // clang-format off
  QTest::newRow("Graphique") << "Graphique" << Typing{} << QStringList{"Chart", tabs};
  QTest::newRow("Étalonnage") << "Étalonnage" << Typing{{"CalibrationMeasuredSpeed", "40"}}
      << QStringList{"CalibrationConfiguration1", "CalibrationEngineSpeed",
                     "CalibrationMeasuredSpeed", "CalibrationApply", tabs};
  // Through the 126 rows of the ranked table in one press.
  QTest::newRow("Recherche de rapport") << "Recherche de rapport"
      << Typing{{"SearchTargetSpeed", "75"}}
      << QStringList{"SearchConfiguration1", "SearchTargetSpeed", "SearchEngineSpeed",
                     "SearchResults", "SearchApply", tabs};
  QTest::newRow("Réglages") << "Réglages" << Typing{}
      << QStringList{"SetupList", "SaveConfiguration1", "SaveConfiguration2", "ImportSetups",
                     tabs};
  QTest::newRow("Chaîne") << "Chaîne" << Typing{{"ChainCentreDistance", "300"}}
      << QStringList{"ChainPitch", "ChainCentreDistance", "ChainLinks", "ChainResults", tabs};
  // Through the curve's and the pairs' tables in one press each; the chart before the pairs
  // beside it. Configuration 1 reaches 55 km/h at 11 558 rev/min: an SCx to apply.
  QTest::newRow("Vitesse de pointe") << "Vitesse de pointe"
      << Typing{{"topSpeedMeasuredSpeed", "55"}}
      << QStringList{"topSpeedCurve", "topSpeedAddPoint", "topSpeedRemovePoint",
                     "topSpeedPowerUnit", "topSpeedImportCurve", "topSpeedRevLimit",
                     "topSpeedEfficiency", "topSpeedMass", "topSpeedDragArea", "topSpeedRolling",
                     "topSpeedAltitude", "topSpeedTemperature", "topSpeedSlope",
                     "topSpeedHeadwind", "clutchStallSpeed", "engineInertia", "wheelInertia",
                     "topSpeedResults", "topSpeedChart",
                     "topSpeedConfiguration1", "topSpeedPairs", "topSpeedPairsApply",
                     "topSpeedDragConfiguration1", "topSpeedMeasuredSpeed", "topSpeedDragApply",
                     tabs};
  // The bike's inputs first, the same controls as in "Vitesse de pointe", then the tab's own.
  QTest::newRow("Accélération") << "Accélération" << Typing{}
      << QStringList{"topSpeedCurve", "topSpeedAddPoint", "topSpeedRemovePoint",
                     "topSpeedPowerUnit", "topSpeedImportCurve", "topSpeedRevLimit",
                     "topSpeedEfficiency", "topSpeedMass", "topSpeedDragArea", "topSpeedRolling",
                     "topSpeedAltitude", "topSpeedTemperature", "topSpeedSlope",
                     "topSpeedHeadwind", "clutchStallSpeed", "engineInertia", "wheelInertia",
                     "accelStartSpeed", "accelTargetSpeed", "accelDistance",
                     "accelMaxAcceleration", "accelResults", "accelChart", "accelConfiguration1",
                     "accelPairs", "accelPairsApply", tabs};
  // Before a log, its fits have nothing to apply; the bike's inputs are not on this tab.
  QTest::newRow("Relevé") << "Relevé" << Typing{}
      << QStringList{"rideLogImport", "rideLogSpeedUnit", "rideLogConfiguration1", "rideLogChart",
                     "rideLogTimeChart", "rideLogCoastFrom", "rideLogCoastTo",
                     "rideLogCurveFromCoast", "rideLogCurve", tabs};
  // clang-format on
}

// From the tabs, Tab visits the page's controls from the top, each once, leaving every table
// with one press, and comes back to the tabs.
void AnalysisWindowTest::tabFollowsEachTabsReadingOrder() {
  QFETCH(QString, tab);
  QFETCH(Typing, typing);
  QFETCH(QStringList, stops);
  AnalysisDriver w;
  QWidget* analysis = w.open();
  analysis->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(analysis));
  QTabBar* tabs = w.in<QTabWidget>("Onglets")->tabBar();
  // The window opens where its reading starts.
  QCOMPARE(QApplication::focusWidget(), tabs);
  w.showTab(tab);
  for (const auto& [field, text] : typing) {
    w.typeIn(field, text);
  }
  tabs->setFocus(Qt::TabFocusReason);
  QStringList visited;
  for (qsizetype i = 0; i < stops.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, stops);
}

// Ctrl+Tab turns the page, from a table as from any control of the window.
void AnalysisWindowTest::ctrlTabLeavesTheRankedTable() {
  AnalysisDriver w;
  w.open();
  w.showTab("Recherche de rapport");
  w.typeIn("SearchTargetSpeed", "75");
  auto* results = w.in<QTableWidget>("SearchResults");
  results->setFocus(Qt::TabFocusReason);
  const QModelIndex current = results->currentIndex();
  QTest::keyClick(results, Qt::Key_Tab, Qt::ControlModifier);
  QVERIFY(QApplication::focusWidget() != results);
  QCOMPARE(results->currentIndex(), current);
  QCOMPARE(w.in<QTabWidget>("Onglets")->currentWidget()->objectName(), "PageReglages");
}

// A screen reader goes where the table's current cell goes: typing selects the closest pair
// without moving it there, and the keyboard reaches the table only by Tab.
void AnalysisWindowTest::typingLeavesTheReaderInTheField() {
  AnalysisDriver w;
  QWidget* analysis = w.open();
  analysis->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(analysis));
  w.showTab("Recherche de rapport");
  auto* target = w.in<QLineEdit>("SearchTargetSpeed");
  target->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(target, "75");
  auto* results = w.in<QTableWidget>("SearchResults");
  QVERIFY(results->rowCount() > 1);
  QCOMPARE(QApplication::focusWidget(), target);
  QVERIFY(!results->currentIndex().isValid());
  QCOMPARE(results->selectionModel()->selectedRows(), {results->model()->index(0, 0)});
  // Tab past the engine speed: the reader starts on the closest pair, and Down picks the next.
  QTest::keyClick(target, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), results);
  QCOMPARE(results->currentIndex().row(), 0);
  QTest::keyClick(results, Qt::Key_Down);
  QCOMPARE(results->selectionModel()->selectedRows(), {results->model()->index(1, 0)});
  const QString pinion = w.cell(1, 0);
  const QString crown = w.cell(1, 1);
  w.clickIn("SearchApply");
  QCOMPARE(w.shown("Combo4"), pinion);
  QCOMPARE(w.shown("Combo5"), crown);
}

// Focused, the chart reads out as under the pointer: Left and Right by 500 rev/min, Home and End
// at the ends of the axis; what the readout says is what a screen reader hears of the chart.
void AnalysisWindowTest::keysMoveTheChartReadout() {
  AnalysisDriver w;
  w.type("Combo10", "58");
  w.click("Command1");
  w.open();
  auto* view = w.in<QChartView>("Chart");
  auto* readout = w.in<QLabel>("ChartReadout");
  const auto underPointer = [&](double engineSpeed) {
    w.pointAt(engineSpeed);
    const QString text = readout->text();
    QTest::mouseMove(w.window()->windowHandle(), QPoint(2, 2));
    return text;
  };
  const auto keyed = [&](const QList<Qt::Key>& keys) {
    for (Qt::Key key : keys) {
      QTest::keyClick(view, key);
    }
    return readout->text();
  };
  view->setFocus(Qt::TabFocusReason);
  QCOMPARE(keyed({Qt::Key_Right, Qt::Key_Right}), underPointer(1000));
  // A reader speaks the focused chart's description as it changes.
  QCOMPARE(view->accessibleDescription(), readout->text());
  QCOMPARE(keyed({Qt::Key_End, Qt::Key_Left}), underPointer(19500));
  QCOMPARE(view->accessibleDescription(), readout->text());
  QCOMPARE(keyed(QList<Qt::Key>{Qt::Key_Home} + QList<Qt::Key>(20, Qt::Key_Right)),
           underPointer(10000));
  // Not beyond the ends of the axis.
  QCOMPARE(keyed({Qt::Key_Home, Qt::Key_Left}), keyed({Qt::Key_Home}));
  QCOMPARE(keyed({Qt::Key_End, Qt::Key_Right}), keyed({Qt::Key_End}));
}

// The mark is seen on the chart as the rider sees it, where the pointer or the keys put the
// readout, and is gone with the hint or when the curves are drawn again.
void AnalysisWindowTest::readoutMarkIsDrawn() {
  AnalysisDriver w;
  w.type("Combo10", "58");
  w.click("Command1");
  w.open();
  auto* view = w.in<QChartView>("Chart");
  QChart* chart = view->chart();
  // The colour drawn just inside a dot on a curve at 12 000 rev/min, up and to the left of its
  // centre: clear of the curve, of the mark's line and of the grid.
  const auto besideTheCurve = [&](const QString& curve) {
    QCoreApplication::sendPostedEvents();
    const QPointF centre =
        chart->mapToPosition(QPointF(12000, w.curveAt(curve, 12000)), w.series(curve));
    const QPoint at = view->mapFromScene(chart->mapToScene(centre)) + QPoint(-2, -3);
    const QImage image = view->grab().toImage();
    return image.pixelColor((QPointF(at) * image.devicePixelRatio()).toPoint());
  };
  const QColor background(64, 64, 64);
  QCOMPARE(besideTheCurve("Vitesse1"), background);
  QCOMPARE(besideTheCurve("Vitesse2"), background);
  w.pointAt(12000);
  QVERIFY(w.in<QLabel>("ChartReadout")->text().startsWith(QStringLiteral("À 12 000 tr/min")));
  QCOMPARE(besideTheCurve("Vitesse1"), w.series("Vitesse1")->pen().color());
  QCOMPARE(besideTheCurve("Vitesse2"), w.series("Vitesse2")->pen().color());
  // The pointer leaves the chart: the hint, and nothing marked.
  QTest::mouseMove(w.window()->windowHandle(), QPoint(2, 2));
  QCOMPARE(besideTheCurve("Vitesse1"), background);
  QCOMPARE(besideTheCurve("Vitesse2"), background);

  // The keys mark where they put the readout.
  view->setFocus(Qt::TabFocusReason);
  QTest::keyClick(view, Qt::Key_End);
  QTest::keyClick(view, Qt::Key_Left);
  QCOMPARE(w.series("LectureToursMoteur")->points().first().x(), 19500.0);
  const QList<QPointF> dot = w.series("LectureVitesse2")->points();
  QCOMPARE(dot.size(), 1);
  QCOMPARE(dot[0], QPointF(19500, w.series("Vitesse2")->points().last().y() * 19500 / 20000));
  // "Calculez" draws the curves again: the readout is the hint, and the mark is gone.
  w.type("Combo10", "78");
  w.click("Command1");
  QCOMPARE(w.in<QLabel>("ChartReadout")->text(),
           "Passez la souris sur le graphique pour lire l'écart de vitesse entre les deux "
           "configurations.");
  for (const char* mark : {"LectureToursMoteur", "LectureVitesse1", "LectureVitesse2"}) {
    QVERIFY2(w.series(mark)->points().isEmpty(), mark);
  }
}

void AnalysisWindowTest::chartTextAlternative_data() {
  QTest::addColumn<Typing>("typing");
  QTest::addColumn<QString>("engineSpeed");  // the table's own, as the alternative writes it
  // clang-format off
  QTest::newRow("at start") << Typing{} << "19 000";
  QTest::newRow("crown 58 at 14000") << Typing{{"Combo10", "58"}, {"Text20", "14000"}} << "14 000";
  // The alternative says what the readout says of a configuration without a curve.
  QTest::newRow("pinion 2 is 0") << Typing{{"Combo9", "0"}} << "19 000";
  // clang-format on
}

// A screen reader hears both configurations' speeds at the table's own engine speed and at
// 20 000 rev/min, rounded to two decimals.
void AnalysisWindowTest::chartTextAlternative() {
  QFETCH(Typing, typing);
  QFETCH(QString, engineSpeed);
  AnalysisDriver w;
  w.typeAll(typing);
  w.click("Command1");
  w.open();
  const QString described = w.in<QChartView>("Chart")->accessibleDescription();
  const char separator = ExpectedSeparator().toLatin1();
  const auto readable = [&](const QString& field, double factor) {
    const QString shown = w.shown(field);
    return shown.startsWith('#') ? shown
                                 : QString::fromStdString(vorlix::core::FormatReadable(
                                       ReadNumber(shown) * factor, 2, separator));
  };
  // The table's custom column, and twice its column at 10 000 rev/min.
  for (const auto& [custom, at10000] : {std::pair{"Text21", "Text14"}, {"Text41", "Text35"}}) {
    const QString atTable = readable(custom, 1) + " km/h à " + engineSpeed + " tr/min";
    const QString atEnd = readable(at10000, 2) + " km/h à 20 000 tr/min";
    QVERIFY2(described.contains(atTable), qPrintable(described + " / " + atTable));
    QVERIFY2(described.contains(atEnd), qPrintable(described + " / " + atEnd));
  }
}

void AnalysisWindowTest::escapeClosesTheWindow() {
  AnalysisDriver w;
  QWidget* analysis = w.open();
  w.showTab("Recherche de rapport");
  w.typeIn("SearchTargetSpeed", "7");
  QTest::keyClick(w.in<QLineEdit>("SearchTargetSpeed"), Qt::Key_Escape);
  QVERIFY(!analysis->isVisible());
  QVERIFY(w.widget().isVisible());
  // Kept, and shown again as it was left.
  QCOMPARE(w.open(), analysis);
  QCOMPARE(w.in<QLineEdit>("SearchTargetSpeed")->text(), "7");
}

void AnalysisWindowTest::chartMenuSavesAndCopies_data() {
  QTest::addColumn<QString>("tab");
  QTest::addColumn<QString>("chart");
  QTest::addColumn<QString>("file");  // where its picture is saved
  QTest::addColumn<QString>("proposed");
  QTest::newRow("Graphique") << "Graphique"
                             << "Chart"
                             << "ChartImageFile"
                             << "Graphique.png";
  QTest::newRow("Vitesse de pointe") << "Vitesse de pointe"
                                     << "topSpeedChart"
                                     << "PowerChartImageFile"
                                     << "Puissance selon la vitesse.png";
}

// Each chart's context menu saves its picture or copies it to the clipboard, the same picture:
// the chart as the screen shows it, at the screen's pixel ratio.
void AnalysisWindowTest::chartMenuSavesAndCopies() {
  QFETCH(QString, tab);
  QFETCH(QString, chart);
  QFETCH(QString, file);
  QFETCH(QString, proposed);
  QVERIFY(m_pictures.isValid());
  AnalysisDriver w;
  QWidget* analysis = w.open();
  analysis->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(analysis));
  w.showTab(tab);
  auto* view = w.in<QChartView>(chart);
  // Tab brings the chart into view, where it stands down a page that scrolls.
  view->setFocus(Qt::TabFocusReason);
  const QPoint centre = view->viewport()->rect().center();
  const QString path = m_pictures.filePath(chart + ".png");
  QString asked;
  w.saveFile(file)->setQuestion([&](const QString& offered) {
    asked = offered;
    return path;
  });
  QCOMPARE(ContextMenuEntries(view->viewport(), centre, "Enregistrer l'image…"),
           (QStringList{"Enregistrer l'image…", "Copier l'image"}));
  QCOMPARE(QFileInfo(asked).fileName(), proposed);
  QImage saved;
  QVERIFY(saved.load(path, "PNG"));
  QApplication::clipboard()->clear();
  ContextMenuEntries(view->viewport(), centre, "Copier l'image");
  const QImage copied = QApplication::clipboard()->image();
  QCOMPARE(copied.size(), view->size() * view->devicePixelRatioF());
  QCOMPARE(copied.convertToFormat(QImage::Format_ARGB32),
           saved.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(AnalysisWindowTest)
#include "analysis_window_test.moc"
