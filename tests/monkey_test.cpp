// Thousands of random user actions on Form1, then a check that the window still tells the truth.
// Set VORLIX_MONKEY_SEED to replay a run; every run prints the seed it used.

#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSlider>
#include <string>

#include "form1_driver.h"
#include "number_text.h"
#include "transmission.h"

using namespace vorlix;
using vorlix::test::ExpectedSeparator;
using vorlix::test::Form1Driver;
using vorlix::test::ReadNumber;

namespace {

constexpr int kActions = 3000;
constexpr qsizetype kLongestPaste = 100000;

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
    switch (m_random.bounded(9)) {
      case 0:
        click("Command1");
        m_typedByUser.intersect({"Text43"});
        return "Calculez";
      case 8:
        // The analysis window, once open, follows every later "Calculez" with whatever the
        // inputs then hold.
        click("Command4");
        return "Analyse";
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
    if (number == 2 && slider->value() != before) {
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
