#include <QtTest>

#include <QAccessible>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "core/number_text.h"
#include "core/transmission.h"
#include "tests/form1_driver.h"

using vorlix::test::ExpectedSeparator;
using vorlix::test::Form1Driver;
using vorlix::test::Localised;

namespace {

QPoint HandleCentre(QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.subControls = QStyle::SC_All;
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.singleStep = slider->singleStep();
  option.pageStep = slider->pageStep();
  option.upsideDown = slider->invertedAppearance();
  return slider->style()
      ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
      .center();
}

// The engine speed the converter shows for a road speed with the default configuration 1.
QString DefaultEngineSpeed(double roadSpeed) {
  using namespace vorlix::core;
  const TyreSpec tyre{110, 50, 6.5, -4};
  return QString::fromStdString(
      FormatNumber(EngineSpeed(CorrectedCircumference(tyre), GearRatio({6, 68}), roadSpeed),
                   ExpectedSeparator().toLatin1()));
}

class Converter : public Form1Driver {
 public:
  QSlider* slider(int number) { return find<QSlider>(QStringLiteral("Slider%1").arg(number)); }

  // Press and release on the handle, without moving.
  void pressHandle(int number) {
    QTest::mousePress(slider(number), Qt::LeftButton, {}, HandleCentre(slider(number)));
  }
  void release(int number) {
    QTest::mouseRelease(slider(number), Qt::LeftButton, {}, HandleCentre(slider(number)));
  }
  // Drags the handle by some pixels to the right and keeps the button down.
  void drag(int number, int pixels) {
    const QPoint from = HandleCentre(slider(number));
    QTest::mousePress(slider(number), Qt::LeftButton, {}, from);
    for (int step = 1; step <= pixels; ++step) {
      QTest::mouseMove(slider(number), from + QPoint(step, 0));
    }
  }
  // Puts a slider at a position before the user takes it, as if it had been left there: the
  // program itself never moves a slider.
  void place(int number, int position) {
    const QSignalBlocker quiet(slider(number));
    slider(number)->setValue(position);
  }
};

// One move of Slider1 that no mouse button holds, and what the converter then shows.
struct Step {
  enum class Source { Key, Wheel, Assistant };
  Source source;
  int argument;  // the key, the wheel's angle in eighths of a degree, or the value set
  int position;
  QString roadSpeed;    // Text43, in a period locale
  QString engineSpeed;  // Text42
};
using Steps = QList<Step>;

void Take(QSlider* slider, const Step& step) {
  switch (step.source) {
    case Step::Source::Key:
      QTest::keyClick(slider, static_cast<Qt::Key>(step.argument));
      break;
    case Step::Source::Wheel: {
      const QPointF at = slider->rect().center();
      QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, step.argument),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(slider, &wheel);
      break;
    }
    case Step::Source::Assistant:
      // What a screen reader does through the desktop's accessibility bus.
      QAccessible::queryAccessibleInterface(slider)->valueInterface()->setCurrentValue(
          step.argument);
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(Steps)

class SpeedConverterTest : public QObject {
  Q_OBJECT

 private slots:
  void slider1PressEmptiesTheRoadSpeed();
  void slider1PressWithEmptyRoadSpeed();
  void slider1Drag();
  void slider1Release_data();
  void slider1Release();
  void slider1TrackClick();
  void slider2Press();
  void slider2Drag();
  void slider2Release();
  void typingARoadSpeed_data();
  void typingARoadSpeed();
  void slider1StepsWithoutMouse_data();
  void slider1StepsWithoutMouse();
  void slider1DragAfterASteppedMove();
  void slider2Keyboard();
  void refreshesConfiguration1Only();
  void zeroDivisors();
};

void SpeedConverterTest::slider1PressEmptiesTheRoadSpeed() {
  Converter c;
  c.type("Text43", "50");
  c.place(1, 3000);
  c.pressHandle(1);
  // Emptying Text43 ran its change handler, which wrote the engine speed for 0 km/h.
  QCOMPARE(c.shown("Text43"), "");
  QCOMPARE(c.shown("Text42"), "0");
  c.release(1);
}

void SpeedConverterTest::slider1PressWithEmptyRoadSpeed() {
  Converter c;
  c.place(1, 3000);
  c.pressHandle(1);
  // Text43 was empty already: writing it empty again changes nothing, so no handler ran.
  QCOMPARE(c.shown("Text42"), "3000");
  QCOMPARE(c.shown("Text43"), "");
  c.release(1);
}

void SpeedConverterTest::slider1Drag() {
  Converter c;
  c.drag(1, 40);
  const int position = c.slider(1)->value();
  QVERIFY(position > 0);
  QCOMPARE(c.shown("Text42"), QString::number(position));
  QCOMPARE(c.shown("Text43"), "");
  QTest::mouseRelease(c.slider(1), Qt::LeftButton, {}, HandleCentre(c.slider(1)));
  QCOMPARE(c.slider(1)->value(), position);
  QVERIFY(!c.shown("Text43").isEmpty());
}

void SpeedConverterTest::slider1Release_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("roadSpeed");
  QTest::addColumn<QString>("engineSpeed");
  // The engine speed is read back from the road speed text the converter has just written.
  // clang-format off
  QTest::newRow("5000") << 5000 << "23.7923530062357" << "5000";
  QTest::newRow("1000") << 1000 << "4.75847060124714" << "999.999999999999";
  QTest::newRow("0") << 0 << "0" << "0";
  QTest::newRow("20000") << 20000 << "95.1694120249429" << "20000";
  // clang-format on
}

void SpeedConverterTest::slider1Release() {
  QFETCH(int, position);
  Converter c;
  c.place(1, position);
  c.pressHandle(1);
  c.release(1);
  QCOMPARE(c.slider(1)->value(), position);
  QFETCH(QString, roadSpeed);
  QFETCH(QString, engineSpeed);
  QCOMPARE(c.shown("Text43"), Localised(roadSpeed));
  QCOMPARE(c.shown("Text42"), Localised(engineSpeed));
}

void SpeedConverterTest::slider1TrackClick() {
  Converter c;
  c.type("Text43", "12");
  QSlider* slider = c.slider(1);
  const QPoint track(slider->width() - 5, slider->height() / 2);
  QTest::mousePress(slider, Qt::LeftButton, {}, track);
  const int position = slider->value();
  QVERIFY(position > 0);
  QCOMPARE(c.shown("Text42"), QString::number(position));
  QCOMPARE(c.shown("Text43"), "");
  QTest::mouseRelease(slider, Qt::LeftButton, {}, track);
  QVERIFY(!c.shown("Text43").isEmpty());
}

void SpeedConverterTest::slider2Press() {
  Converter c;
  c.place(2, 50);
  c.pressHandle(2);
  QCOMPARE(c.shown("Text43"), "50");
  QCOMPARE(c.shown("Text42"), "");
  c.release(2);
  QCOMPARE(c.shown("Text42"), Localised("10507.5777891526"));
}

void SpeedConverterTest::slider2Drag() {
  Converter c;
  QSlider* slider = c.slider(2);
  const QPoint from = HandleCentre(slider);
  QTest::mousePress(slider, Qt::LeftButton, {}, from);
  QCOMPARE(c.shown("Text42"), "");
  int seen = 0;
  for (int step = 1; step <= 30; ++step) {
    QTest::mouseMove(slider, from + QPoint(step, 0));
    const int position = slider->value();
    // Every new position shows its engine speed at once.
    QCOMPARE(c.shown("Text43"), QString::number(position));
    QCOMPARE(c.shown("Text42"), DefaultEngineSpeed(position));
    seen = position;
  }
  QVERIFY(seen > 0);
  QTest::mouseRelease(slider, Qt::LeftButton, {}, from + QPoint(30, 0));
  QCOMPARE(c.shown("Text42"), DefaultEngineSpeed(seen));
}

void SpeedConverterTest::slider2Release() {
  Converter c;
  c.place(2, 150);
  c.pressHandle(2);
  c.release(2);
  QCOMPARE(c.shown("Text43"), "150");
  // Above the engine speed slider's maximum, and shown as computed.
  QCOMPARE(c.shown("Text42"), Localised("31522.7333674577"));
  QCOMPARE(c.slider(1)->value(), 0);
}

void SpeedConverterTest::typingARoadSpeed_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QStringList>("engineSpeeds");  // after each key
  // clang-format off
  QTest::newRow("50") << "50" << QStringList{"1050.75777891526", "10507.5777891526"};
  QTest::newRow("letters") << "ab" << QStringList{"0", "0"};
  QTest::newRow("decimal") << "2.5" << QStringList{"420.303111566103", "420.303111566103",
                                                   "525.378889457629"};
  // clang-format on
}

void SpeedConverterTest::typingARoadSpeed() {
  QFETCH(QString, keys);
  QFETCH(QStringList, engineSpeeds);
  Converter c;
  QLineEdit* field = c.text("Text43");
  for (qsizetype i = 0; i < keys.size(); ++i) {
    QTest::keyClick(field, keys.at(i).toLatin1());
    QCOMPARE(c.shown("Text42"), Localised(engineSpeeds.at(i)));
  }
  // Typing never moves the road speed slider.
  QCOMPARE(c.slider(2)->value(), 0);
}

void SpeedConverterTest::slider1StepsWithoutMouse_data() {
  QTest::addColumn<int>("releasedAt");  // below zero: Slider1 not taken before the steps
  QTest::addColumn<QString>("typed");   // into Text43 before the steps
  QTest::addColumn<Steps>("steps");
  using S = Step::Source;
  // Each move runs the scroll handler, then what a release at the new place does: the road
  // speed, read back into the engine speed.
  // A notch of the wheel moves by three, as the desktop's scroll lines say, and never by more
  // than a page.
  // clang-format off
  QTest::newRow("keys") << -1 << "" << Steps{
      {S::Key, Qt::Key_Right,    1,     "0.00475847060124714", "0.999999999999999"},
      {S::Key, Qt::Key_PageUp,   6,     "0.0285508236074829",  "6.00000000000001"},
      {S::Key, Qt::Key_End,      20000, "95.1694120249429",    "20000"},
      {S::Key, Qt::Key_PageDown, 19995, "95.1456196719367",    "19995"},
      {S::Key, Qt::Key_Left,     19994, "95.1408612013354",    "19994"},
      {S::Key, Qt::Key_Home,     0,     "0",                   "0"}};
  // Released at 5000, then End: the road speed follows the engine speed.
  QTest::newRow("end after a release at 5000") << 5000 << "" << Steps{
      {S::Key, Qt::Key_End,      20000, "95.1694120249429",    "20000"}};
  QTest::newRow("wheel") << -1 << "" << Steps{
      {S::Wheel, 120,            3,     "0.0142754118037414",  "2.99999999999999"},
      {S::Wheel, 240,            8,     "0.0380677648099772",  "8.00000000000001"},
      {S::Wheel, -120,           5,     "0.0237923530062357",  "5"}};
  // A stale road speed typed earlier is replaced.
  QTest::newRow("screen reader") << -1 << "11" << Steps{
      {S::Assistant, 12000,      12000, "57.1016472149657",    "12000"},
      {S::Assistant, 5000,       5000,  "23.7923530062357",    "5000"}};
  // clang-format on
}

void SpeedConverterTest::slider1StepsWithoutMouse() {
  QFETCH(int, releasedAt);
  QFETCH(QString, typed);
  QFETCH(Steps, steps);
  Converter c;
  QSlider* slider = c.slider(1);
  if (releasedAt >= 0) {
    c.place(1, releasedAt);
    c.pressHandle(1);
    c.release(1);
  }
  if (!typed.isEmpty()) {
    c.type("Text43", typed);
  }
  for (const Step& step : steps) {
    Take(slider, step);
    QCOMPARE(slider->value(), step.position);
    QCOMPARE(c.shown("Text43"), Localised(step.roadSpeed));
    QCOMPARE(c.shown("Text42"), Localised(step.engineSpeed));
  }
  // The road speed slider is not moved by any of it.
  QCOMPARE(c.slider(2)->value(), 0);
}

// The press empties the road speed that a key has written, and the drag keeps it empty.
void SpeedConverterTest::slider1DragAfterASteppedMove() {
  Converter c;
  QTest::keyClick(c.slider(1), Qt::Key_PageUp);
  QVERIFY(!c.shown("Text43").isEmpty());
  c.drag(1, 40);
  const int position = c.slider(1)->value();
  QVERIFY(position > 5);
  QCOMPARE(c.shown("Text42"), QString::number(position));
  QCOMPARE(c.shown("Text43"), "");
  c.release(1);
  QVERIFY(!c.shown("Text43").isEmpty());
}

// Slider2's steps already recompute through Text43.
void SpeedConverterTest::slider2Keyboard() {
  Converter c;
  QSlider* slider2 = c.slider(2);
  QTest::keyClick(slider2, Qt::Key_PageUp);
  QCOMPARE(c.shown("Text43"), "5");
  QCOMPARE(c.shown("Text42"), Localised("1050.75777891526"));
  QTest::keyClick(slider2, Qt::Key_Left);
  QCOMPARE(c.shown("Text43"), "4");
  QCOMPARE(c.shown("Text42"), DefaultEngineSpeed(4));
  QCOMPARE(c.slider(1)->value(), 0);
}

void SpeedConverterTest::refreshesConfiguration1Only() {
  Converter c;
  c.type("Combo1", "120");
  c.type("Combo6", "90");
  c.place(1, 5000);
  c.pressHandle(1);
  c.release(1);
  // Configuration 1's circumferences and ratio follow the edit without "Calculez".
  QCOMPARE(c.shown("Text1"), Localised("0.8956680656554"));
  QCOMPARE(c.shown("Text3"), Localised("0.931494788281616"));
  QCOMPARE(c.shown("Text4"), Localised("11.3333333333333"));
  // The speed table and configuration 2 are not touched.
  for (const char* name : {"Text5", "Text9", "Text21", "Text22", "Text24", "Text25", "Text44"}) {
    QVERIFY2(c.shown(name).isEmpty(), name);
  }
}

void SpeedConverterTest::zeroDivisors() {
  Converter c;
  c.type("Combo4", "0");
  c.type("Text43", "50");
  QCOMPARE(c.shown("Text42"), "#DIV/0!");
  QCOMPARE(c.shown("Text4"), "#DIV/0!");
  c.place(1, 5000);
  c.pressHandle(1);
  c.release(1);
  QCOMPARE(c.shown("Text43"), "#DIV/0!");
  QCOMPARE(c.shown("Text42"), "#DIV/0!");

  c.type("Combo4", "6");
  c.type("Text2", "100");
  c.pressHandle(1);
  c.release(1);
  // No circumference: the road speed is 0 and no engine speed gives it back.
  QCOMPARE(c.shown("Text3"), "0");
  QCOMPARE(c.shown("Text43"), "0");
  QCOMPARE(c.shown("Text42"), "#DIV/0!");
}

QTEST_MAIN(SpeedConverterTest)
#include "speed_converter_test.moc"
