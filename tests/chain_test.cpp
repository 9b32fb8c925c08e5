/*
 * Holds the chain analysis to figures worked out beforehand: the links two gear pairs need, the
 * centre distance a chain leaves for each, the wheel's move between them, and the problem reported
 * for bad input. QtTest runs the private slots in turn, and a slot with a _data partner once per
 * row. A row's input columns go into one call of the core function, and the result is compared
 * with the remaining columns. Rows share no state, so one can be added alone. Among expected
 * distances and moves, nan stands for no answer; a link count nobody typed is an empty optional.
 */
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "core/chain.h"
#include "core/readable_number.h"
#include "core/transmission.h"

using namespace vorlix::core;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kNone = kNan;  // an expected centre distance or move the analysis does not give

using Links = std::optional<double>;

// The tolerance is relative: for an expected 330.57 it is about 3.3e-10. An expected 0 would
// demand an exact 0, and a nan on either side gives false, since comparisons with nan fail.
bool SameTo12Digits(double actual, double expected) {
  return std::fabs(actual - expected) <= 1e-12 * std::fabs(expected);
}

// A centre distance or a move as the analysis gives it, nan for none.
double Given(const std::optional<Quantity>& length) {
  // An absent length becomes nan, which fails any tolerance check instead of passing as a
  // plausible 0.
  return length ? length->value() : kNan;
}

// Rounds through the program's own formatter, so the worked example is compared as text to be read
// and not as a raw double.
QString Shown(Quantity value, int decimals) {
  return QString::fromStdString(FormatReadable(value.value(), decimals, '.'));
}

}  // namespace

// addColumn and QFETCH carry values through QVariant, which needs these types known to Qt's
// metatype system. The macro has to stand outside any namespace. Links is an alias, so what is
// declared here is std::optional<double>.
Q_DECLARE_METATYPE(Links)
Q_DECLARE_METATYPE(GearSpec)
Q_DECLARE_METATYPE(ChainProblem)
Q_DECLARE_METATYPE(WheelDirection)

class ChainTest : public QObject {
  Q_OBJECT

 private slots:
  void workedExample();
  void answers_data();
  void answers();
  void problems_data();
  void problems();
  void linksOnTheBike_data();
  void linksOnTheBike();
  void moveDirection_data();
  void moveDirection();
  void keptValues_data();
  void keptValues();
};

// Pitch 8 mm, 330 mm between the axles with 6 × 68 fitted, and 7 × 72 to come.
void ChainTest::workedExample() {
  // GearSpec takes the pinion first, then the crown. With no chain typed, the analysis has to
  // choose the chain itself, from configuration 1.
  const ChainAnalysis chain = AnalyseChain(8, 330, std::nullopt, {6, 68}, {7, 72});
  QCOMPARE(chain.problem, ChainProblem::None);
  // The usual chain length formula gives 2·330/8 + (6 + 68)/2 + (62/2π)²·8/330 = 82.5 + 37 + 2.36
  // = 121.86. For 7 × 72 the terms are 82.5 + 39.5 + 2.59.
  QCOMPARE(Shown(chain.fits[0].theoreticalLinks, kLinksDecimals), "121.86");
  QCOMPARE(Shown(chain.fits[1].theoreticalLinks, kLinksDecimals), "124.59");
  QCOMPARE(chain.fits[0].linksToFit.value(), 122.0);
  // The count goes up to the next even number, not to the nearest whole one: 124.59 gives 126,
  // passing over 125.
  QCOMPARE(chain.fits[1].linksToFit.value(), 126.0);
  QCOMPARE(chain.links, 122.0);
  // QVERIFY leaves the test when it fails, so the dereferences below are reached only when all
  // three optionals hold a value.
  QVERIFY(chain.fits[0].centreDistance && chain.fits[1].centreDistance && chain.wheelMove);
  // 122 links are 0.14 more than 330 mm calls for. One link moves the axle by roughly half a
  // pitch, 4 mm, hence about 0.57 mm more.
  QCOMPARE(Shown(*chain.fits[0].centreDistance, kLengthDecimals), "330.6");
  QCOMPARE(Shown(*chain.fits[1].centreDistance, kLengthDecimals), "319.3");
  // The move is configuration 2's distance less configuration 1's, both with the 122-link chain:
  // 319.27 − 330.57 = −11.30. A negative move brings the wheel forward.
  QCOMPARE(Shown(*chain.wheelMove, kLengthDecimals), "-11.3");
  QCOMPARE(MoveDirection(chain.wheelMove->value()), WheelDirection::Forward);
}

// The cells of a row must follow the order and the exact types of the columns, hence 8.0 rather
// than 8 and Links() for a chain not typed.
void ChainTest::answers_data() {
  QTest::addColumn<double>("pitch");
  QTest::addColumn<double>("centreDistance");
  QTest::addColumn<Links>("links");
  QTest::addColumn<GearSpec>("gear1");
  QTest::addColumn<GearSpec>("gear2");
  QTest::addColumn<double>("theoretical1");
  QTest::addColumn<double>("theoretical2");
  // The links to fit depend on the measured distance and the sprockets alone. A typed chain
  // changes the centre distances and the move but leaves these two columns as they are.
  QTest::addColumn<double>("toFit1");
  QTest::addColumn<double>("toFit2");
  QTest::addColumn<double>("centre1");
  QTest::addColumn<double>("centre2");
  QTest::addColumn<double>("move");
  // Worked out apart from the program, in another language's doubles.
  // clang-format off
  QTest::newRow("worked example")
      << 8.0 << 330.0 << Links() << GearSpec{6, 68} << GearSpec{7, 72}
      << 121.86047654497665 << 124.5944363690235 << 122.0 << 126.0
      << 330.57450283476146 << 319.2736010887442 << -11.300901746017246;
  // The bike's chain is longer than configuration 1 needs: the move is between the two
  // distances with that chain (-11.1), not from the measured 330 mm (+22.3).
  QTest::newRow("chain longer than configuration 1 needs")
      << 8.0 << 330.0 << Links(130) << GearSpec{6, 68} << GearSpec{7, 72}
      << 121.86047654497665 << 124.5944363690235 << 122.0 << 126.0
      << 363.4265227090663 << 352.2785567223433 << -11.147965986723023;
  // An odd count is accepted as typed, not raised to 122. It is 0.86 link below the theoretical
  // count, so the wheel sits about 3.5 mm short of 330 mm.
  QTest::newRow("odd chain, with a half link")
      << 8.0 << 330.0 << Links(121) << GearSpec{6, 68} << GearSpec{7, 72}
      << 121.86047654497665 << 124.5944363690235 << 122.0 << 126.0
      << 326.4555804023034 << 315.13265261898573 << -11.322927783317652;
  // Equal sprockets: exactly 2·C/p + z links, already even, and C = p/2·(N − z).
  QTest::newRow("equal sprockets, an even count exactly")
      << 8.0 << 200.0 << Links() << GearSpec{10, 10} << GearSpec{12, 12}
      << 60.0 << 62.0 << 60.0 << 62.0 << 200.0 << 192.0 << -8.0;
  // 114.99 lies just under 115, yet the next even count is 116. The move is still worked out with
  // configuration 1's 114 links for both pairs.
  QTest::newRow("415 chain, 14 × 36 to 15 × 38")
      << 12.7 << 560.0 << Links() << GearSpec{14, 36} << GearSpec{15, 38}
      << 113.46701256170843 << 114.99286303333861 << 114.0 << 116.0
      << 563.3951095996596 << 553.6732696097758 << -9.721839989883733;
  // Configuration 2 would need 122 links, but the 124 of configuration 1 stay on. The smaller
  // sprockets take up less of that chain, so the distance grows and the move is positive.
  QTest::newRow("25H chain, smaller pair: the wheel goes back")
      << 6.35 << 300.0 << Links() << GearSpec{11, 45} << GearSpec{10, 42}
      << 123.10798754358207 << 121.03721469680791 << 124.0 << 122.0
      << 302.8506625599837 << 309.46013127099206 << 6.60946871100839;
  // Equal inputs must give equal distances, so the wheel stays put. The move is present with the
  // value 0, which differs from having no move.
  QTest::newRow("same pair twice")
      << 8.0 << 330.0 << Links() << GearSpec{6, 68} << GearSpec{6, 68}
      << 121.86047654497665 << 121.86047654497665 << 122.0 << 122.0
      << 330.57450283476146 << 330.57450283476146 << 0.0;
  // Too short for one configuration: that one has no distance, the other keeps its own.
  QTest::newRow("too short for configuration 2")
      << 8.0 << 330.0 << Links(80) << GearSpec{6, 68} << GearSpec{7, 120}
      << 121.86047654497665 << 153.84103147835765 << 122.0 << 154.0
      << 151.42301552688343 << kNone << kNone;
  // The mirror of the row before. Solving the length formula for the distance needs a real square
  // root: with 80 links, 6 × 68 leaves L = 80 − 37 = 43 and C = 8/4·(43 + √(43² − 8·(62/2π)²)) =
  // 151.42. For 7 × 120, L is 16.5 and the root's argument is negative.
  QTest::newRow("too short for configuration 1")
      << 8.0 << 330.0 << Links(80) << GearSpec{7, 120} << GearSpec{6, 68}
      << 153.84103147835765 << 121.86047654497665 << 154.0 << 122.0
      << kNone << 151.42301552688343 << kNone;
  // A chain too short for both pairs is still an analysis without a problem: the counts to fit are
  // given and just the distances and the move are absent.
  QTest::newRow("too short for both")
      << 8.0 << 330.0 << Links(40) << GearSpec{6, 68} << GearSpec{7, 72}
      << 121.86047654497665 << 124.5944363690235 << 122.0 << 126.0 << kNone << kNone << kNone;
  // 16 links on 10 × 10 give a real root, 24 mm, below the two radii's 25.9 mm.
  QTest::newRow("root within the sprockets")
      << 8.0 << 200.0 << Links(16) << GearSpec{10, 10} << GearSpec{3, 3}
      << 60.0 << 53.0 << 60.0 << 54.0 << kNone << 52.0 << kNone;
  // clang-format on
}

// Runs once per row of answers_data. It checks presence before value for every optional, so a
// missing answer fails as such and is not dereferenced.
void ChainTest::answers() {
  QFETCH(double, pitch);
  QFETCH(double, centreDistance);
  QFETCH(Links, links);
  QFETCH(GearSpec, gear1);
  QFETCH(GearSpec, gear2);
  QFETCH(double, theoretical1);
  QFETCH(double, theoretical2);
  QFETCH(double, toFit1);
  QFETCH(double, toFit2);
  QFETCH(double, centre1);
  QFETCH(double, centre2);
  QFETCH(double, move);
  const ChainAnalysis chain = AnalyseChain(pitch, centreDistance, links, gear1, gear2);
  QCOMPARE(chain.problem, ChainProblem::None);
  // The chain used is the typed one, or else the count configuration 1 needs; configuration 2's
  // count plays no part.
  QCOMPARE(chain.links, links.value_or(toFit1));
  const std::array<double, 2> theoretical = {theoretical1, theoretical2};
  const std::array<double, 2> toFit = {toFit1, toFit2};
  const std::array<double, 2> centre = {centre1, centre2};
  for (std::size_t i = 0; i < 2; ++i) {
    const ChainFit& fit = chain.fits[i];
    // isDefined comes first, so value() is compared only for a quantity that is a number. On
    // failure, 17 significant digits are printed, enough to tell any two doubles apart.
    QVERIFY2(fit.theoreticalLinks.isDefined() &&
                 SameTo12Digits(fit.theoreticalLinks.value(), theoretical[i]),
             qPrintable(QString::number(fit.theoreticalLinks.value(), 'g', 17)));
    QCOMPARE(fit.linksToFit.value(), toFit[i]);
    // Fails both ways: when a distance is missing where the row gives one, and when one appears
    // where the row says nan.
    QCOMPARE(fit.centreDistance.has_value(), !std::isnan(centre[i]));
    if (fit.centreDistance) {
      QVERIFY(fit.centreDistance->isDefined());
      QVERIFY2(SameTo12Digits(fit.centreDistance->value(), centre[i]),
               qPrintable(QString::number(fit.centreDistance->value(), 'g', 17)));
    }
  }
  // In the table a move is given exactly where both distances are, so one missing distance has to
  // leave the move empty too.
  QCOMPARE(chain.wheelMove.has_value(), !std::isnan(move));
  if (chain.wheelMove) {
    // The two distances come out of one formula, so the move keeps their absolute precision.
    QVERIFY2(std::fabs(Given(chain.wheelMove) - move) <= 1e-12 * centre1,
             qPrintable(QString::number(Given(chain.wheelMove), 'g', 17)));
  }
}

// The configuration column is 1 or 2 when the fault lies in that gear pair, and 0 when it lies in
// the shared inputs or the range. Rows with several faults pin down which is reported first.
void ChainTest::problems_data() {
  QTest::addColumn<double>("pitch");
  QTest::addColumn<double>("centreDistance");
  QTest::addColumn<Links>("links");
  QTest::addColumn<GearSpec>("gear1");
  QTest::addColumn<GearSpec>("gear2");
  QTest::addColumn<ChainProblem>("problem");
  QTest::addColumn<int>("configuration");
  // Two good pairs used by default, so that most rows differ from a valid input in a single value.
  const GearSpec gear1{6, 68};
  const GearSpec gear2{7, 72};
  // clang-format off
  QTest::newRow("pitch 0")          << 0.0    << 330.0 << Links()      << gear1 << gear2 << ChainProblem::PitchNotPositive << 0;
  QTest::newRow("pitch negative")   << -8.0   << 330.0 << Links()      << gear1 << gear2 << ChainProblem::PitchNotPositive << 0;
  // A nan counts as not positive. A check written as pitch <= 0 would let it through, because that
  // comparison is false for nan.
  QTest::newRow("pitch nan")        << kNan   << 330.0 << Links()      << gear1 << gear2 << ChainProblem::PitchNotPositive << 0;
  // Every input but gear2 is bad here; the pitch has to be named before the distance, the links
  // and the gears.
  QTest::newRow("pitch first")      << 0.0    << 0.0   << Links(0)     << GearSpec{0, 0} << gear2 << ChainProblem::PitchNotPositive << 0;
  QTest::newRow("no centre distance") << 8.0  << 0.0   << Links()      << gear1 << gear2 << ChainProblem::CentreDistanceNotPositive << 0;
  QTest::newRow("centre negative")  << 8.0    << -330.0 << Links()     << gear1 << gear2 << ChainProblem::CentreDistanceNotPositive << 0;
  QTest::newRow("centre nan")       << 8.0    << kNan  << Links()      << gear1 << gear2 << ChainProblem::CentreDistanceNotPositive << 0;
  // A typed 0 is a fault, unlike the empty optional, which asks the analysis to choose the chain.
  QTest::newRow("links 0")          << 8.0    << 330.0 << Links(0)     << gear1 << gear2 << ChainProblem::LinksNotWhole << 0;
  QTest::newRow("links negative")   << 8.0    << 330.0 << Links(-122)  << gear1 << gear2 << ChainProblem::LinksNotWhole << 0;
  QTest::newRow("links not whole")  << 8.0    << 330.0 << Links(121.5) << gear1 << gear2 << ChainProblem::LinksNotWhole << 0;
  QTest::newRow("links nan")        << 8.0    << 330.0 << Links(kNan)  << gear1 << gear2 << ChainProblem::LinksNotWhole << 0;
  QTest::newRow("pinion 6.5")       << 8.0    << 330.0 << Links()      << GearSpec{6.5, 68} << gear2 << ChainProblem::PinionNotWhole << 1;
  // Two teeth are refused although 2 is whole. Three are accepted, as the 3 × 3 pair among the
  // answers shows.
  QTest::newRow("pinion 2")         << 8.0    << 330.0 << Links()      << GearSpec{2, 68} << gear2 << ChainProblem::PinionNotWhole << 1;
  QTest::newRow("pinion negative")  << 8.0    << 330.0 << Links()      << GearSpec{-6, 68} << gear2 << ChainProblem::PinionNotWhole << 1;
  QTest::newRow("crown 2.99, 2")    << 8.0    << 330.0 << Links()      << gear1 << GearSpec{7, 2.99} << ChainProblem::CrownNotWhole << 2;
  QTest::newRow("pinion nan, 2")    << 8.0    << 330.0 << Links()      << gear1 << GearSpec{kNan, 72} << ChainProblem::PinionNotWhole << 2;
  // Both pairs are bad: configuration 1's crown is reported before configuration 2's pinion, so a
  // pair is checked completely before the next.
  QTest::newRow("crown 0 before 2") << 8.0    << 330.0 << Links()      << GearSpec{6, 0} << GearSpec{2, 72} << ChainProblem::CrownNotWhole << 1;
  // The pitch radius is p / (2·sin(π/z)): 8 mm for 6 teeth and 86.61 mm for 68. Their sum, 94.61
  // mm, exceeds 94.6 mm, so the sprockets would touch.
  QTest::newRow("overlap, 1")       << 8.0    << 94.6  << Links()      << gear1 << gear2 << ChainProblem::SprocketsOverlap << 1;
  // 94.62 mm clears the radii of 6 × 68 (94.61 mm) but not those of 7 × 72 (100.92 mm).
  QTest::newRow("overlap, 2")       << 8.0    << 94.62 << Links()      << gear1 << gear2 << ChainProblem::SprocketsOverlap << 2;
  // 1e300 is a whole number as a double and its radius, about 1.27e300 mm, is still finite, so the
  // overlap is what gets reported.
  QTest::newRow("pinion of 1e300 teeth") << 8.0 << 330.0 << Links()    << GearSpec{1e300, 68} << gear2 << ChainProblem::SprocketsOverlap << 1;
  // Beyond what a double or the tab's texts hold: never an inf or a 300-digit text.
  QTest::newRow("pitch inf")        << kInf   << 330.0 << Links()      << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  QTest::newRow("centre inf")       << 8.0    << kInf  << Links()      << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  QTest::newRow("links inf")        << 8.0    << 330.0 << Links(kInf)  << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  QTest::newRow("crown inf")        << 8.0    << 330.0 << Links()      << gear1 << GearSpec{7, kInf} << ChainProblem::OutOfRange << 0;
  // With a pitch of 8 mm the radius would be about 1.27 × DBL_MAX, which overflows. The expected
  // answer is therefore the range, with configuration 0, and not an overlap.
  QTest::newRow("crown DBL_MAX")    << 8.0    << 330.0 << Links()      << GearSpec{6, DBL_MAX} << gear2 << ChainProblem::OutOfRange << 0;
  QTest::newRow("centre 1e300")     << 8.0    << 1e300 << Links()      << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  // No overflow here: 2·1e13/8 is 2.5e12 links, a finite count but too large to be answered.
  QTest::newRow("centre 1e13")      << 8.0    << 1e13  << Links()      << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  QTest::newRow("pitch 1e-300")     << 1e-300 << 330.0 << Links()      << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  // 660 divided by the smallest subnormal overflows to infinity, whereas with 1e-300 in the row
  // above it stays finite at 6.6e302.
  QTest::newRow("pitch subnormal")  << 5e-324 << 330.0 << Links()      << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  // The radii, near 1.2e301 mm, clear the distance, so no overlap hides the range problem;
  // doubling DBL_MAX already overflows.
  QTest::newRow("pitch 1e300")      << 1e300  << DBL_MAX << Links()    << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  QTest::newRow("links 1e12")       << 8.0    << 330.0 << Links(1e12)  << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  // Each input is moderate, but the answer is not: 3e6 links of 1e6 mm put the axles about 1.5e12
  // mm apart.
  QTest::newRow("long chain, pitch 1e6") << 1e6 << 1e8 << Links(3e6)   << gear1 << gear2 << ChainProblem::OutOfRange << 0;
  // Here the huge radii add up to about 2.5e300 mm, well inside 1e305, so the range is reported
  // and not an overlap.
  QTest::newRow("huge pair, huge centre") << 8.0 << 1e305 << Links()   << GearSpec{1e300, 1e300} << gear2 << ChainProblem::OutOfRange << 0;
  // clang-format on
}

void ChainTest::problems() {
  QFETCH(double, pitch);
  QFETCH(double, centreDistance);
  QFETCH(Links, links);
  QFETCH(GearSpec, gear1);
  QFETCH(GearSpec, gear2);
  QFETCH(ChainProblem, problem);
  QFETCH(int, configuration);
  const ChainAnalysis chain = AnalyseChain(pitch, centreDistance, links, gear1, gear2);
  QCOMPARE(chain.problem, problem);
  // The number matters as much as the kind of problem, since the same kind can come from either
  // pair.
  QCOMPARE(chain.configuration, configuration);
}

// A typed chain fits when it is at most half a link away from the theoretical count, in either
// direction and with the half included.
void ChainTest::linksOnTheBike_data() {
  QTest::addColumn<double>("centreDistance");
  QTest::addColumn<Links>("links");
  QTest::addColumn<GearSpec>("gear1");
  QTest::addColumn<bool>("fits");
  // Pitch 8 mm, configuration 2 7 × 72: only configuration 1 is on the bike.
  // clang-format off
  // 6 × 68 at 330 mm: 121.86 links; the chain it needs, 122, is not held to the measure.
  QTest::newRow("no chain typed")           << 330.0 << Links()    << GearSpec{6, 68}  << true;
  QTest::newRow("the chain it needs typed") << 330.0 << Links(122) << GearSpec{6, 68}  << true;
  // 121 is 0.86 link below 121.86. The next whole number down is already too far, while 122 is
  // just 0.14 over.
  QTest::newRow("one link short")           << 330.0 << Links(121) << GearSpec{6, 68}  << false;
  QTest::newRow("8 links over")             << 330.0 << Links(130) << GearSpec{6, 68}  << false;
  QTest::newRow("far too short")            << 330.0 << Links(80)  << GearSpec{6, 68}  << false;
  // 7 × 120 at 330 mm: 153.84 links; 154, the chain it needs, 0.16 over.
  QTest::newRow("no chain typed, 154 needed") << 330.0 << Links()  << GearSpec{7, 120} << true;
  // The same 122 links that fit 6 × 68 are about 32 short of the 153.84 this pair needs, so the
  // verdict follows gear1.
  QTest::newRow("122 typed on 7 × 120")     << 330.0 << Links(122) << GearSpec{7, 120} << false;
  // Equal sprockets give 2·C/p + z exactly: 60.5 links at 202 mm, 60.51 at 202.04 mm.
  QTest::newRow("half a link short")        << 202.0 << Links(60)  << GearSpec{10, 10} << true;
  // 2·202/8 + 10 is 60.5 without rounding in binary, so this row and the one before test the limit
  // itself from both sides.
  QTest::newRow("half a link over")         << 202.0 << Links(61)  << GearSpec{10, 10} << true;
  QTest::newRow("just beyond half a link")  << 202.04 << Links(60) << GearSpec{10, 10} << false;
  // At 202.04 mm the need is 60.51: 61 is 0.49 over and fits, while 60 is 0.51 short and does not.
  QTest::newRow("just within half a link")  << 202.04 << Links(61) << GearSpec{10, 10} << true;
  // clang-format on
}

// Whether the chain on the bike fits configuration 1 at the measured centre distance; fitting
// or not, the analysis answers with the chain typed.
void ChainTest::linksOnTheBike() {
  QFETCH(double, centreDistance);
  QFETCH(Links, links);
  QFETCH(GearSpec, gear1);
  QFETCH(bool, fits);
  const ChainAnalysis chain = AnalyseChain(8, centreDistance, links, gear1, {7, 72});
  // A chain that does not fit is no problem in the sense of ChainProblem; the verdict comes in its
  // own flag and the other answers remain.
  QCOMPARE(chain.problem, ChainProblem::None);
  QCOMPARE(chain.linksFitConfiguration1, fits);
  QCOMPARE(chain.links, links.value_or(chain.fits[0].linksToFit.value()));
}

// The direction follows the move as written with one decimal, so that no direction accompanies a
// text of 0.0.
void ChainTest::moveDirection_data() {
  QTest::addColumn<double>("move");
  QTest::addColumn<WheelDirection>("direction");
  // clang-format off
  QTest::newRow("back")                 << 6.6     << WheelDirection::Back;
  QTest::newRow("forward")              << -11.3   << WheelDirection::Forward;
  QTest::newRow("nothing")              << 0.0     << WheelDirection::None;
  QTest::newRow("written 0.0")          << 0.0499  << WheelDirection::None;
  QTest::newRow("written -0.0")         << -0.0499 << WheelDirection::None;
  // The double nearest 0.05 lies above it, and is written 0.1.
  QTest::newRow("written 0.1")          << 0.05    << WheelDirection::Back;
  // The limit is symmetrical: −0.05 is written −0.1 and so has a direction, while −0.0499 is
  // written as zero and has none.
  QTest::newRow("written -0.1")         << -0.05   << WheelDirection::Forward;
  // clang-format on
}

void ChainTest::moveDirection() {
  QFETCH(double, move);
  QFETCH(WheelDirection, direction);
  QCOMPARE(MoveDirection(move), direction);
}

// A value can pass as a length without passing as a link count: 6.35 is not whole. Zero, negative
// and non-finite values pass as neither.
void ChainTest::keptValues_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<bool>("length");
  QTest::addColumn<bool>("linkCount");
  // clang-format off
  QTest::newRow("pitch")      << 6.35    << true  << false;
  QTest::newRow("chain")      << 122.0   << true  << true;
  QTest::newRow("zero")       << 0.0     << false << false;
  QTest::newRow("negative")   << -122.0  << false << false;
  QTest::newRow("nan")        << kNan    << false << false;
  QTest::newRow("infinity")   << kInf    << false << false;
  // Finite and positive, hence a length, but too large for a link count, in line with the analysis
  // calling 1e12 links out of range.
  QTest::newRow("huge chain") << 1e12    << true  << false;
  // clang-format on
}

// What the chain tab keeps for the next run.
void ChainTest::keptValues() {
  QFETCH(double, value);
  QFETCH(bool, length);
  QFETCH(bool, linkCount);
  QCOMPARE(IsChainLength(value), length);
  QCOMPARE(IsLinkCount(value), linkCount);
}

// Builds a main without an application object, as these tests need no event loop or window. The
// moc include after it is required because the Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(ChainTest)
#include "chain_test.moc"
