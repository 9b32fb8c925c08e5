// Thousands of random user actions on Form1, then a check that the window still tells the truth.
// Set VORLIX_MONKEY_SEED to replay a run; every run prints the seed it used.

#include <QtTest>

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSlider>
#include <QValueAxis>
#include <QXYSeries>
#include <cfloat>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/transmission.h"
#include "tests/form1_driver.h"

using namespace vorlix;
using vorlix::test::ExpectedSeparator;
using vorlix::test::Form1Driver;
using vorlix::test::ReadNumber;

namespace {

constexpr int kActions = 3000;
constexpr qsizetype kLongestPaste = 100000;

// Magnitudes at the edges of a double, typed whole: beside ordinary inputs they give speeds and
// spans beyond a double, and values too large for one that a formula could take for zero.
// clang-format off
const QStringList kExtremes = {
    "1e300", "1e-300", "5e-305",
    "1.7976931348623157e308",   // the largest double
    "2.2250738585072014e-308",  // the smallest normal one
    "1e-310", "4.9e-324",       // subnormal, the second the smallest of all
};
// The same input of both configurations, which get the magnitude with opposite signs, so that
// their speeds meet on one chart axis from both ends; the two inputs that only one field holds.
const QList<QStringList> kExtremeFields = {
    {"Combo1", "Combo6"}, {"Combo2", "Combo7"}, {"Combo3", "Combo8"}, {"Combo4", "Combo9"},
    {"Combo5", "Combo10"}, {"Text2", "Text23"}, {"Text20"}, {"Text43"},
};
// Both bikes as the window starts.
const QList<std::pair<QString, QString>> kOrdinaryBikes = {
    {"Combo1", "110"}, {"Combo2", "50"}, {"Combo3", "6.5"}, {"Combo4", "6"}, {"Combo5", "68"},
    {"Text2", "-4"},
    {"Combo6", "110"}, {"Combo7", "50"}, {"Combo8", "6.5"}, {"Combo9", "6"}, {"Combo10", "68"},
    {"Text23", "-4"},
};
// clang-format on

// Columns of the speed table: engine speed (0 for the custom one) and the three result fields.
struct Column {
  int engineSpeed;
  int speed1;
  int speed2;
  int difference;
};
constexpr std::array<Column, 19> kColumns = {{
    {1000, 5, 26, 44},   {2000, 6, 27, 45},   {3000, 7, 28, 46},   {4000, 8, 29, 47},
    {5000, 9, 30, 48},   {6000, 10, 31, 49},  {7000, 11, 32, 50},  {8000, 12, 33, 51},
    {9000, 13, 34, 52},  {10000, 14, 35, 53}, {11000, 15, 36, 54}, {12000, 16, 37, 55},
    {13000, 17, 38, 56}, {14000, 18, 39, 57}, {15000, 19, 40, 58}, {16000, 60, 61, 62},
    {17000, 63, 64, 65}, {18000, 66, 67, 68}, {0, 21, 41, 59},
}};

QString TextName(int number) {
  return QStringLiteral("Text%1").arg(number);
}

char Separator() {
  return ExpectedSeparator().toLatin1();
}

QString Write(core::Quantity value) {
  return QString::fromStdString(core::FormatNumber(value, Separator()));
}

// A text the program can have written: empty, a placeholder, or a number in its own form.
bool IsProgramText(const QString& text) {
  if (text.isEmpty() || text == QLatin1String(core::kDivisionByZeroText.data()) ||
      text == QLatin1String(core::kTooLargeText.data())) {
    return true;
  }
  // The largest doubles round to 1.79769313486232E+308, which lies beyond them and so reads back
  // as infinity.
  if (text == Write(DBL_MAX) || text == Write(-DBL_MAX)) {
    return true;
  }
  return Write(ReadNumber(text)) == text;
}

class Monkey : public Form1Driver {
 public:
  explicit Monkey(quint32 seed) : m_random(seed) {
    for (int n = 1; n <= 10; ++n) {
      m_editable << QStringLiteral("Combo%1").arg(n);
    }
    m_editable << "Text2"
               << "Text23"
               << "Text20"
               << "Text43";
    for (const Column& column : kColumns) {
      for (int field : {column.speed1, column.speed2, column.difference}) {
        m_editable << TextName(field);
        m_tableFields << TextName(field);
      }
    }
  }

  // One random action; returns what it did, for the failure message.
  QString act() {
    switch (m_random.bounded(11)) {
      case 0:
        calculate();
        return "Calculez";
      case 8:
        // The analysis window, once open, follows every later "Calculez" with whatever the
        // inputs then hold.
        click("Command4");
        pointAtTheChart();
        return "Analyse";
      case 9:
      case 10:
        return typeExtremes();
      case 1:
      case 2:
        return mouseOnSlider(1 + static_cast<int>(m_random.bounded(2)));
      case 3:
        return keyOnSlider(1 + static_cast<int>(m_random.bounded(2)));
      case 4:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &widget(),
                        Qt::Key_Tab);
        return "Tab";
      case 5:
      case 6:
        return typeText();
      default:
        return pasteText();
    }
  }

  // Something the chart shows that no plot can place, or nothing: every axis end and point a
  // double, every axis span too.
  QString chartProblem() {
    auto* analysis = widget().findChild<QWidget*>("Analyse");
    if (analysis == nullptr) {
      return {};
    }
    QChart* chart = analysis->findChild<QChartView*>("Chart")->chart();
    for (QAbstractAxis* axis : chart->axes()) {
      const auto* values = qobject_cast<QValueAxis*>(axis);
      if (values != nullptr &&
          !(values->min() < values->max() && std::isfinite(values->max() - values->min()))) {
        return QStringLiteral("an axis from %1 to %2").arg(values->min()).arg(values->max());
      }
    }
    for (QAbstractSeries* series : chart->series()) {
      for (const QPointF& point : static_cast<QXYSeries*>(series)->points()) {
        if (!std::isfinite(point.x()) || !std::isfinite(point.y())) {
          return QStringLiteral("a point at %1, %2").arg(point.x()).arg(point.y());
        }
      }
    }
    return {};
  }

  // The fields that must hold a text the program wrote.
  QStringList programFields() const {
    QStringList fields = {"Text1", "Text3", "Text4", "Text22", "Text24", "Text25", "Text42"};
    for (const QString& name : m_tableFields + QStringList{"Text43"}) {
      if (!m_typedByUser.contains(name)) {
        fields << name;
      }
    }
    return fields;
  }

 private:
  // Keys a user types; a paste may bring any character.
  QString randomText(qsizetype length, bool typed) {
    static const QString keys = QStringLiteral(
        "0123456789012345678901234567890123456789"
        "+-.,,.  eEdD&HhOoabcxyz%");
    static const QString pasted = keys + QStringLiteral("\t\n\r\u00e9\u066b\u00a0\u2212");
    const QString& alphabet = typed ? keys : pasted;
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
      text += alphabet.at(m_random.bounded(static_cast<int>(alphabet.size())));
    }
    return text;
  }

  QWidget* editTarget(const QString& name) {
    if (auto* combo = widget().findChild<QComboBox*>(name)) {
      return combo->lineEdit();
    }
    return text(name);
  }

  void markTyped(const QString& name) {
    if (m_tableFields.contains(name) || name == "Text43") {
      m_typedByUser.insert(name);
    }
  }

  QString typeText() {
    const QString name = m_editable.at(m_random.bounded(static_cast<int>(m_editable.size())));
    const QString keys = randomText(m_random.bounded(40), true);
    QWidget* target = editTarget(name);
    if (m_random.bounded(2) == 0) {
      QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    }
    QTest::keyClicks(target, keys);
    markTyped(name);
    return "type \"" + keys + "\" into " + name;
  }

  QString pasteText() {
    const QString name = m_editable.at(m_random.bounded(static_cast<int>(m_editable.size())));
    const qsizetype length = m_random.bounded(10) == 0 ? kLongestPaste : m_random.bounded(300);
    QGuiApplication::clipboard()->setText(randomText(length, false));
    QWidget* target = editTarget(name);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    markTyped(name);
    return QStringLiteral("paste %1 characters into %2").arg(length).arg(name);
  }

  QString typeExtremes() {
    const QStringList& fields =
        kExtremeFields.at(m_random.bounded(static_cast<int>(kExtremeFields.size())));
    const QString magnitude = kExtremes.at(m_random.bounded(static_cast<int>(kExtremes.size())));
    // Random typing soon leaves no bike whose speeds an extreme input could carry to the edge of
    // a double: half the time the extreme goes into ordinary bikes.
    const bool ordinary = m_random.bounded(2) == 0;
    if (ordinary) {
      for (const auto& [name, text] : kOrdinaryBikes) {
        type(name, text);
      }
    }
    QStringList typed;
    bool negative = m_random.bounded(2) == 0;
    for (const QString& name : fields) {
      const QString value = (negative ? "-" : "") + magnitude;
      negative = !negative;
      type(name, value);
      markTyped(name);
      typed << value + " into " + name;
    }
    // As a rider would, to see what they give.
    calculate();
    return QStringLiteral("type %1%2, Calculez")
        .arg(ordinary ? "ordinary bikes, then " : "", typed.join(", "));
  }

  void calculate() {
    click("Command1");
    m_typedByUser.intersect({"Text43"});
  }

  // The readout under the chart follows the pointer.
  void pointAtTheChart() {
    QWidget* analysis = find<QWidget>("Analyse");
    auto* view = analysis->findChild<QChartView*>("Chart");
    const QPoint at(static_cast<int>(m_random.bounded(view->viewport()->width())),
                    static_cast<int>(m_random.bounded(view->viewport()->height())));
    QTest::mouseMove(analysis->windowHandle(), view->viewport()->mapTo(analysis, at));
  }

  QString mouseOnSlider(int number) {
    auto* slider = find<QSlider>(QStringLiteral("Slider%1").arg(number));
    const auto at = [&] {
      return QPoint(static_cast<int>(m_random.bounded(slider->width())), slider->height() / 2);
    };
    QPoint point = at();
    QTest::mousePress(slider, Qt::LeftButton, {}, point);
    const int moves = static_cast<int>(m_random.bounded(6));
    for (int i = 0; i < moves; ++i) {
      point = at();
      QTest::mouseMove(slider, point);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, point);
    m_typedByUser.remove("Text43");
    return QStringLiteral("mouse on Slider%1, %2 moves").arg(number).arg(moves);
  }

  QString keyOnSlider(int number) {
    static const std::array<Qt::Key, 6> keys = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
                                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Down};
    const Qt::Key key = keys.at(m_random.bounded(static_cast<int>(keys.size())));
    auto* slider = find<QSlider>(QStringLiteral("Slider%1").arg(number));
    const int before = slider->value();
    QTest::keyClick(slider, key);
    // A step of either slider writes the road speed.
    if (slider->value() != before) {
      m_typedByUser.remove("Text43");
    }
    return QStringLiteral("key %1 on Slider%2").arg(key).arg(number);
  }

  QRandomGenerator m_random;
  QStringList m_editable;
  QStringList m_tableFields;
  QSet<QString> m_typedByUser;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void randomUse();
};

void MonkeyTest::randomUse() {
  const QByteArray given = qgetenv("VORLIX_MONKEY_SEED");
  const quint32 seed = given.isEmpty() ? QRandomGenerator::system()->generate() : given.toUInt();
  qInfo("VORLIX_MONKEY_SEED=%u", seed);
  Monkey monkey(seed);
  // Open from the start, the analysis window follows every "Calculez" of the random inputs.
  monkey.click("Command4");
  monkey.widget().activateWindow();

  for (int i = 0; i < kActions; ++i) {
    const QString action = monkey.act();
    for (const QString& name : monkey.programFields()) {
      const QString shown = monkey.shown(name);
      QVERIFY2(IsProgramText(shown),
               qPrintable(QStringLiteral("after action %1 (%2): %3 shows \"%4\"")
                              .arg(i)
                              .arg(action, name, shown.left(80))));
    }
    const QString chart = monkey.chartProblem();
    QVERIFY2(
        chart.isEmpty(),
        qPrintable(
            QStringLiteral("after action %1 (%2): the chart shows %3").arg(i).arg(action, chart)));
  }

  // One last "Calculez" shows what the formulas give for the inputs on screen.
  monkey.click("Command1");
  const double customSpeed = ReadNumber(monkey.shown("Text20"));
  std::array<core::Configuration, 2> configurations;
  std::array<core::Quantity, 2> corrected;
  std::array<core::Quantity, 2> ratios;
  const std::array<std::array<int, 5>, 2> combos = {{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}};
  const std::array<std::array<int, 4>, 2> fields = {{{2, 1, 3, 4}, {23, 22, 24, 25}}};
  for (std::size_t c = 0; c < 2; ++c) {
    const auto combo = [&](std::size_t i) {
      return ReadNumber(monkey.shown(QStringLiteral("Combo%1").arg(combos[c][i])));
    };
    core::Configuration& configuration = configurations[c];
    configuration.Tyre = {combo(0), combo(1), combo(2),
                          ReadNumber(monkey.shown(TextName(fields[c][0])))};
    configuration.Gear = {combo(3), combo(4)};
    corrected[c] = core::CorrectedCircumference(configuration.Tyre);
    ratios[c] = core::GearRatio(configuration.Gear);
    QCOMPARE(monkey.shown(TextName(fields[c][1])),
             Write(core::RollingCircumference(configuration.Tyre)));
    QCOMPARE(monkey.shown(TextName(fields[c][2])), Write(corrected[c]));
    QCOMPARE(monkey.shown(TextName(fields[c][3])), Write(ratios[c]));
  }
  for (const Column& column : kColumns) {
    const double engineSpeed = column.engineSpeed == 0 ? customSpeed : column.engineSpeed;
    const core::Quantity speed1 = core::RoadSpeed(corrected[0], ratios[0], engineSpeed);
    const core::Quantity speed2 = core::RoadSpeed(corrected[1], ratios[1], engineSpeed);
    QCOMPARE(monkey.shown(TextName(column.speed1)), Write(speed1));
    QCOMPARE(monkey.shown(TextName(column.speed2)), Write(speed2));
    QCOMPARE(monkey.shown(TextName(column.difference)),
             Write(core::SpeedDifference(speed1, speed2)));
  }
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
