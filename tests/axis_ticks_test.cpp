/*
 * Checks axis ticks for a value range by comparing their formatted text with a table of expected
 * strings. Qt Test runs the check once per row, and a range that gets no ticks is expected as an
 * empty string.
 */
#include <QtTest>

#include <cfloat>
#include <limits>

#include "core/axis_ticks.h"
#include "core/number_text.h"

using namespace vorlix::core;

class AxisTicksTest : public QObject {
  Q_OBJECT

 private slots:
  void roundTicks_data();
  void roundTicks();
};

void AxisTicksTest::roundTicks_data() {
  // Rows stream their values in column order, and QFETCH finds them by these names and types.
  QTest::addColumn<double>("lowest");
  QTest::addColumn<double>("highest");
  QTest::addColumn<QString>("ticks");  // as the fields write them; empty: no axis
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // clang-format off
  QTest::newRow("default bike") << 0.0 << 95.1694120249429 << "0 20 40 60 80 100";
  // From -100 to 60 in steps of 20 makes 8 intervals, as many as the call's last argument.
  QTest::newRow("both signs") << -95.1694120249429 << 47.6 << "-100 -80 -60 -40 -20 0 20 40 60";
  QTest::newRow("flat at zero") << 0.0 << 1.0 << "0 0.2 0.4 0.6 0.8 1";
  QTest::newRow("tenths: sums of steps would read 0.15000000000000002")
      << 0.0 << 0.3 << "0 0.05 0.1 0.15 0.2 0.25 0.3";
  QTest::newRow("huge, in exponent form")
      << 0.0 << 6.4e306 << "0 1E+306 2E+306 3E+306 4E+306 5E+306 6E+306 7E+306";
  QTest::newRow("tiny") << -1e-300 << 0.0 << "-1E-300 -8E-301 -6E-301 -4E-301 -2E-301 0";
  // The rounded upper end, 2E+308, is beyond the range of a double.
  QTest::newRow("top rounds beyond") << 0.0 << 1.7e308 << "";
  // Both ends are finite, but their difference, 2.6E+308, overflows to infinity.
  QTest::newRow("span beyond: 1.3E+308 each way") << -1.3e308 << 1.3e308 << "";
  QTest::newRow("infinite") << 0.0 << std::numeric_limits<double>::infinity() << "";
  QTest::newRow("nan") << nan << 1.0 << "";
  QTest::newRow("no span") << 5.0 << 5.0 << "";
  QTest::newRow("reversed") << 1.0 << 0.0 << "";
  // An eighth of the smallest subnormal rounds to zero.
  QTest::newRow("subnormal span, no share per interval") << 0.0 << 4.9e-324 << "";
  // Every tick would read 1E+300.
  QTest::newRow("too fine for the magnitude") << 1e300 << 1.000000000000001e300 << "";
  QTest::newRow("largest double both ways") << -DBL_MAX << DBL_MAX << "";
  // clang-format on
}

void AxisTicksTest::roundTicks() {
  QFETCH(double, lowest);
  QFETCH(double, highest);
  QFETCH(QString, ticks);
  const std::optional<AxisTicks> round = RoundTicks(lowest, highest, 8);
  QStringList texts;
  // Without ticks the list stays empty and joins to the empty string those rows expect.
  if (round) {
    QVERIFY(round->at(0) <= lowest);
    QVERIFY(round->at(round->count - 1) >= highest);
    for (int i = 0; i < round->count; ++i) {
      texts << QString::fromStdString(FormatNumber(round->at(i), '.'));
    }
  }
  QCOMPARE(texts.join(' '), ticks);
}

// No application object is created, so tests here cannot rely on an event loop.
QTEST_APPLESS_MAIN(AxisTicksTest)
#include "axis_ticks_test.moc"
