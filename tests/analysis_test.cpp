/*
 * Checks two calculations built on the gearing model: Calibrate, which finds the tyre correction
 * that explains a measured speed, and FindGears, which ranks pinion and crown pairs by how near
 * they come to a target speed. Calibration is tested by feeding its answer back through the
 * forward model, and against known figures. The ranking is tested for its order, then for the size
 * and sign of the differences. For each calculation, a table of unusable inputs fixes which
 * AnalysisProblem is reported.
 */
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

#include "core/analysis.h"
#include "core/transmission.h"

using namespace vorlix::core;

namespace {

// With C the plain circumference, K the corrected one and P the correction, K = C × (1 - P / 100).
// Here C is about 0.86425 m and -4 gives K = 1.04 × C, about 0.89882 m: a negative correction
// makes the tyre larger and the bike faster.
const TyreSpec kDefaultTyre{110, 50, 6.5, -4};
// The ratio is 68 / 6, about 11.33. At 10000 rev/min the default tyre then gives 0.89882 × 10000 ×
// 60 / 1000 / 11.33, about 47.58 km/h.
const GearSpec kDefaultGear{6, 68};

// Equal to twelve significant digits.
bool SameTo12Digits(double actual, double expected) {
  // The tolerance scales with the expected value: 5e-11 at 50, and nothing but an exact match at
  // 0. A NaN fails, since comparing with it is false.
  return std::fabs(actual - expected) <= 1e-12 * std::fabs(expected);
}

// One string such as "6/68 5/58" checks the order and the number of pairs at once, and a failure
// prints the whole ranking.
QString Pairs(const std::vector<GearCandidate>& candidates) {
  QStringList pairs;
  for (const GearCandidate& candidate : candidates) {
    pairs << QStringLiteral("%1/%2").arg(candidate.gear.Pinion).arg(candidate.gear.Crown);
  }
  return pairs.join(' ');
}

}  // namespace

Q_DECLARE_METATYPE(AnalysisProblem)
Q_DECLARE_METATYPE(std::vector<double>)

class AnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  void calibrationReproducesTheObservation_data();
  void calibrationReproducesTheObservation();
  void calibrationKnownValues_data();
  void calibrationKnownValues();
  void calibrationProblems_data();
  void calibrationProblems();
  void ranking_data();
  void ranking();
  void closestPairInFigures();
  void searchProblems_data();
  void searchProblems();
};

void AnalysisTest::calibrationReproducesTheObservation_data() {
  QTest::addColumn<double>("width");
  QTest::addColumn<double>("aspect");
  QTest::addColumn<double>("rim");
  QTest::addColumn<double>("correction");  // the tyre's own, which the answer must ignore
  QTest::addColumn<double>("pinion");
  QTest::addColumn<double>("crown");
  QTest::addColumn<double>("engineSpeed");
  QTest::addColumn<double>("measuredSpeed");
  // clang-format off
  QTest::newRow("GPS faster than the model")
      << 110.0 << 50.0 << 6.5 << -4.0 << 6.0 << 68.0 << 10000.0 << 50.0;
  // The model gives about 97 km/h for this bike, so 61.3 needs a positive correction, about 36.8
  // percent.
  QTest::newRow("GPS slower, small tyre")
      << 90.0 << 40.0 << 5.0 << 0.0 << 10.0 << 58.0 << 15000.0 << 61.3;
  QTest::newRow("odd engine speed, large tyre")
      << 130.0 << 60.0 << 8.0 << 12.5 << 5.0 << 78.0 << 1234.5 << 3.21;
  // With its own -4 this bike does about 14.28 km/h. Twice the speed needs twice K, 2.08 × C
  // instead of 1.04 × C, so the answer is about -108 percent.
  QTest::newRow("far off: twice the model")
      << 110.0 << 50.0 << 6.5 << -4.0 << 6.0 << 68.0 << 3000.0 << 28.55;
  QTest::newRow("typed tooth counts")
      << 107.0 << 52.0 << 6.25 << 3.0 << 6.5 << 66.5 << 17777.0 << 83.0;
  // clang-format on
}

// The percentage, put into the tyre, makes the model give the observed speed again.
void AnalysisTest::calibrationReproducesTheObservation() {
  QFETCH(double, width);
  QFETCH(double, aspect);
  QFETCH(double, rim);
  QFETCH(double, correction);
  QFETCH(double, pinion);
  QFETCH(double, crown);
  QFETCH(double, engineSpeed);
  QFETCH(double, measuredSpeed);
  TyreSpec tyre{width, aspect, rim, correction};
  const GearSpec gear{pinion, crown};

  // The tyre still carries its own correction here. The answer must not depend on it, because it
  // is measured from the uncorrected circumference.
  const Calibration calibration = Calibrate(tyre, gear, engineSpeed, measuredSpeed);
  QCOMPARE(calibration.problem, AnalysisProblem::None);
  QVERIFY(calibration.correctionPercent.isDefined());
  tyre.CorrectionPercent = calibration.correctionPercent.value();
  const Quantity corrected = CorrectedCircumference(tyre);
  // The circumference reported by Calibrate must agree with the one the model derives from the
  // percentage.
  QVERIFY(SameTo12Digits(corrected.value(), calibration.correctedCircumference.value()));
  const Quantity speed = RoadSpeed(corrected, GearRatio(gear), engineSpeed);
  QVERIFY2(SameTo12Digits(speed.value(), measuredSpeed),
           qPrintable(QString::number(speed.value(), 'g', 17)));
}

void AnalysisTest::calibrationKnownValues_data() {
  QTest::addColumn<double>("engineSpeed");
  QTest::addColumn<double>("measuredSpeed");
  QTest::addColumn<double>("percent");
  // The table's speeds for the default bike, whose correction is -4.
  // clang-format off
  QTest::newRow("table at 1000") << 1000.0 << 4.75847060124714 << -4.0;
  // Speed is proportional to engine speed: 18 × 4.75847060124714 gives this figure, so it has to
  // lead back to the same -4.
  QTest::newRow("table at 18000") << 18000.0 << 85.6524708224486 << -4.0;
  QTest::newRow("table at 19000") << 19000.0 << 90.4109414236957 << -4.0;
  // K = 50 × (68 / 6) × 1000 / 600000 = 0.94444..., P = 100 × (C − K) / C, worked out by hand.
  QTest::newRow("50 km/h at 10000") << 10000.0 << 50.0 << -9.27880900718681;
  // clang-format on
}

void AnalysisTest::calibrationKnownValues() {
  QFETCH(double, engineSpeed);
  QFETCH(double, measuredSpeed);
  QFETCH(double, percent);
  const Calibration calibration = Calibrate(kDefaultTyre, kDefaultGear, engineSpeed, measuredSpeed);
  QCOMPARE(calibration.problem, AnalysisProblem::None);
  // The table's speeds carry 15 significant digits; their rounding moves the percentage by less
  // than 1e-12, well inside this limit.
  QVERIFY2(std::fabs(calibration.correctionPercent.value() - percent) < 1e-11,
           qPrintable(QString::number(calibration.correctionPercent.value(), 'g', 17)));
}

void AnalysisTest::calibrationProblems_data() {
  QTest::addColumn<double>("width");
  QTest::addColumn<double>("rim");
  QTest::addColumn<double>("pinion");
  QTest::addColumn<double>("crown");
  QTest::addColumn<double>("engineSpeed");
  QTest::addColumn<double>("measuredSpeed");
  QTest::addColumn<AnalysisProblem>("problem");
  using P = AnalysisProblem;
  const double inf = std::numeric_limits<double>::infinity();
  // clang-format off
  QTest::newRow("engine speed 0") << 110.0 << 6.5 << 6.0 << 68.0 << 0.0 << 50.0
                                  << P::EngineSpeedNotPositive;
  QTest::newRow("engine speed negative")
      << 110.0 << 6.5 << 6.0 << 68.0 << -9000.0 << 50.0 << P::EngineSpeedNotPositive;
  QTest::newRow("measured 0") << 110.0 << 6.5 << 6.0 << 68.0 << 9000.0 << 0.0
                              << P::RoadSpeedNotPositive;
  QTest::newRow("measured negative")
      << 110.0 << 6.5 << 6.0 << 68.0 << 9000.0 << -50.0 << P::RoadSpeedNotPositive;
  // The measured speed, the tyre and the pinion are all unusable here, and the speed's problem
  // must be the one reported.
  QTest::newRow("speeds first, then the bike")
      << 0.0 << 0.0 << 0.0 << 68.0 << 9000.0 << 0.0 << P::RoadSpeedNotPositive;
  QTest::newRow("no tyre: C = 0") << 0.0 << 0.0 << 6.0 << 68.0 << 9000.0 << 50.0
                                  << P::NoCircumference;
  // The diameter comes to -20 × 25.4 + 2 × 110 × 0.5 = -398 mm: the negative rim outweighs the two
  // sidewalls.
  QTest::newRow("negative rim: C < 0")
      << 110.0 << -20.0 << 6.0 << 68.0 << 9000.0 << 50.0 << P::NoCircumference;
  QTest::newRow("pinion 0: no ratio")
      << 110.0 << 6.5 << 0.0 << 68.0 << 9000.0 << 50.0 << P::NoRatio;
  QTest::newRow("crown 0: ratio 0") << 110.0 << 6.5 << 6.0 << 0.0 << 9000.0 << 50.0 << P::NoRatio;
  // Too large for a double is out of range, not zero.
  QTest::newRow("width 1e308: C overflows")
      << 1e308 << 6.5 << 6.0 << 68.0 << 9000.0 << 50.0 << P::OutOfRange;
  // 68 / 1e-308 would be 6.8e309, beyond the largest double, about 1.8e308.
  QTest::newRow("pinion 1e-308: ratio overflows")
      << 110.0 << 6.5 << 1e-308 << 68.0 << 9000.0 << 50.0 << P::OutOfRange;
  // Speed × ratio × 1000 passes the largest double before the division by 60 × 9000 can bring it
  // down, although the quotient, about 2.1e304, would fit.
  QTest::newRow("measured speed overflows K")
      << 110.0 << 6.5 << 6.0 << 68.0 << 9000.0 << 1e306 << P::OutOfRange;
  QTest::newRow("infinite engine speed")
      << 110.0 << 6.5 << 6.0 << 68.0 << inf << 50.0 << P::OutOfRange;
  // clang-format on
}

void AnalysisTest::calibrationProblems() {
  QFETCH(double, width);
  QFETCH(double, rim);
  QFETCH(double, pinion);
  QFETCH(double, crown);
  QFETCH(double, engineSpeed);
  QFETCH(double, measuredSpeed);
  QFETCH(AnalysisProblem, problem);
  const Calibration calibration =
      Calibrate({width, 50, rim, -4}, {pinion, crown}, engineSpeed, measuredSpeed);
  QCOMPARE(calibration.problem, problem);
}

void AnalysisTest::ranking_data() {
  QTest::addColumn<std::vector<double>>("pinions");
  QTest::addColumn<std::vector<double>>("crowns");
  QTest::addColumn<double>("targetSpeed");
  QTest::addColumn<QString>("order");
  // Default tyre at 10000 rev/min: 5/58 46.49, 5/68 39.65, 6/58 55.79, 6/68 47.58, 7/58 65.09,
  // 7/68 55.52 km/h.
  // clang-format off
  QTest::newRow("50 km/h") << std::vector<double>{5, 6, 7} << std::vector<double>{58, 68} << 50.0
                           << "6/68 5/58 7/68 6/58 5/68 7/58";
  // Nearness ignores the sign: 7/58 is 5.09 km/h too fast and 6/68 is 12.42 too slow, so 7/58
  // comes first.
  QTest::newRow("60 km/h") << std::vector<double>{5, 6, 7} << std::vector<double>{58, 68} << 60.0
                           << "6/58 7/68 7/58 6/68 5/58 5/68";
  // 6/68 and 3/34 give the same speed: they keep the lists' order. Repeated and impossible
  // tooth counts are not tried.
  QTest::newRow("tie, repeats, impossible counts")
      << std::vector<double>{6, 6, 0, -5, 3} << std::vector<double>{68, 34, 68, 0} << 47.0
      << "6/68 3/34 3/68 6/34";
  // clang-format on
}

void AnalysisTest::ranking() {
  QFETCH(std::vector<double>, pinions);
  QFETCH(std::vector<double>, crowns);
  QFETCH(double, targetSpeed);
  QFETCH(QString, order);
  const GearSearch search = FindGears(kDefaultTyre, pinions, crowns, 10000, targetSpeed);
  QCOMPARE(search.problem, AnalysisProblem::None);
  // In the tie row, at 47 km/h, 6/68 and 3/34 both miss by 0.58, 3/68 by 23.21 and 6/34 by 48.17.
  // Its five pinions and four crowns come down to two usable values each, hence four pairs.
  QCOMPARE(Pairs(search.candidates), order);
}

void AnalysisTest::closestPairInFigures() {
  const std::vector<double> pinions{5, 6, 7};
  const std::vector<double> crowns{58, 68};
  const GearSearch search = FindGears(kDefaultTyre, pinions, crowns, 10000, 50);
  // A wrong count leaves the test here, before any candidate is indexed.
  QCOMPARE(search.candidates.size(), std::size_t{6});
  // Worked out by hand from K = 1.04 × C: 6/68 falls 2.415 km/h short, 5/58 3.509 km/h.
  const GearCandidate& best = search.candidates[0];
  QVERIFY(std::fabs(best.speed.value() - 47.5847060124714) < 1e-12);
  QVERIFY(std::fabs(best.difference.value() - -2.41529398752856) < 1e-12);
  // The percentage is taken of the target: -2.41529 / 50 × 100. Pairs that are too slow come out
  // negative.
  QVERIFY(std::fabs(best.differencePercent.value() - -4.83058797505713) < 1e-12);
  QVERIFY(std::fabs(search.candidates[1].difference.value() - -3.50919527517159) < 1e-12);
  // Faster pairs come out positive.
  QVERIFY(search.candidates[2].difference.value() > 0);
}

void AnalysisTest::searchProblems_data() {
  QTest::addColumn<double>("correction");
  QTest::addColumn<double>("engineSpeed");
  QTest::addColumn<double>("targetSpeed");
  QTest::addColumn<AnalysisProblem>("problem");
  using P = AnalysisProblem;
  // clang-format off
  QTest::newRow("engine speed 0") << -4.0 << 0.0 << 50.0 << P::EngineSpeedNotPositive;
  QTest::newRow("target 0") << -4.0 << 10000.0 << 0.0 << P::RoadSpeedNotPositive;
  QTest::newRow("target negative") << -4.0 << 10000.0 << -3.0 << P::RoadSpeedNotPositive;
  // The search uses the tyre's own correction, which calibration ignores. At 100, K = C × (1 - 100
  // / 100) = 0; at 150 it is -0.5 × C.
  QTest::newRow("correction 100: K = 0") << 100.0 << 10000.0 << 50.0 << P::NoCorrectedCircumference;
  QTest::newRow("correction 150: K < 0") << 150.0 << 10000.0 << 50.0 << P::NoCorrectedCircumference;
  // -1e400 does not fit a double, so the row passes negative infinity, which makes K infinite.
  QTest::newRow("correction -1e400: K overflows")
      << -std::numeric_limits<double>::infinity() << 10000.0 << 50.0 << P::OutOfRange;
  // clang-format on
}

void AnalysisTest::searchProblems() {
  QFETCH(double, correction);
  QFETCH(double, engineSpeed);
  QFETCH(double, targetSpeed);
  QFETCH(AnalysisProblem, problem);
  const std::vector<double> pinions{5, 6};
  const std::vector<double> crowns{68};
  const GearSearch search =
      FindGears({110, 50, 6.5, correction}, pinions, crowns, engineSpeed, targetSpeed);
  QCOMPARE(search.problem, problem);
  // The lists hold two usable pairs, 5/68 and 6/68, so an empty result shows that a problem leaves
  // no partial ranking.
  QVERIFY(search.candidates.empty());
}

// Plain arithmetic needs no event loop, so this main creates no application object.
QTEST_APPLESS_MAIN(AnalysisTest)
#include "analysis_test.moc"
