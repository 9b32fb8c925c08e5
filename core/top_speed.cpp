#include "core/top_speed.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "core/sign_change.h"
#include "core/transmission.h"

namespace vorlix::core {
namespace {

// A speed below this fraction of a holdable speed under it is held whatever the rounding of the
// powers: the road's power there is short of the wheel's by that fraction of it, or more.
constexpr double kClearlyHeld = 1e-9;
// A surplus not worked out where it is clear on which side of 0 it is.
constexpr double kNotWorkedOut = std::numeric_limits<double>::quiet_NaN();
// How many segments nextSegmentReaching looks at one by one before it climbs its tree: fewer
// steps than the climb for a short curve.
constexpr std::size_t kLeavesWalked = 8;

// The usable part of a checked curve at the wheel: a point at the stall speed, the curve's points
// above it and below the top engine speed, and one at the top, each power times the efficiency.
// The checks keep the stall speed from the curve's first point to below the top.
std::vector<PowerPoint> WheelCurve(const PowerCurve& curve, double stallSpeed,
                                   double topEngineSpeed, double efficiency) {
  const auto at = [&](double engineSpeed) {
    return PowerPoint{engineSpeed, efficiency * curve.power(engineSpeed).value_or(0.0)};
  };
  std::vector<PowerPoint> wheel{at(stallSpeed)};
  for (const PowerPoint& point : curve.points()) {
    if (point.engineSpeed >= topEngineSpeed) {
      break;
    }
    if (point.engineSpeed > stallSpeed) {
      wheel.push_back({point.engineSpeed, efficiency * point.power});
    }
  }
  wheel.push_back(at(topEngineSpeed));
  return wheel;
}

// The speed table's road speed (km/h) at an engine speed, from a corrected circumference and a
// ratio above 0, is (K × (60 × (n / 1000))) / R: RoadSpeed's operations, here one by one in its
// order on plain numbers, without the checks a Quantity makes at each. It has the same bits
// wherever RoadSpeed is defined, and is infinite wherever RoadSpeed overflows: every operand is
// positive. The engine speed's part, 60 × (n / 1000), is the same for every tyre and ratio.
double EngineSpeedFactor(double engineSpeed) {
  return kMinutesPerHour * (engineSpeed / kThousand);
}

double TableSpeed(double circumference, double ratio, double engineSpeedFactor) {
  return (circumference * engineSpeedFactor) / ratio;
}

// A speed the table cannot show, #NOMBRE! there, is no top speed either.
TopSpeed Reached(TopSpeedLimit limit, double circumference, double ratio, double engineSpeed,
                 double engineSpeedFactor) {
  const double speed = TableSpeed(circumference, ratio, engineSpeedFactor);
  if (!std::isfinite(speed)) {
    return {.limit = TopSpeedLimit::OutOfRange};
  }
  return {.limit = limit, .speed = speed, .engineSpeed = engineSpeed};
}

TopSpeed Reached(TopSpeedLimit limit, double circumference, double ratio, double engineSpeed) {
  return Reached(limit, circumference, ratio, engineSpeed, EngineSpeedFactor(engineSpeed));
}

}  // namespace

TopSpeedModel::TopSpeedModel(const BikeInputs& inputs) : m_curveCheck(CheckCurve(inputs.curve)) {
  if (m_curveCheck.problem != CurveProblem::None) {
    return;
  }
  m_inputProblem = CheckBikeInputs(inputs);
  if (m_inputProblem != InputProblem::None) {
    return;
  }
  const Air air = AirAt(inputs.altitude, inputs.temperature);
  const PowerCurve curve(inputs.curve, inputs.powerUnit);
  const double topEngineSpeed = std::min(curve.lastEngineSpeed(), inputs.revLimit);
  m_topLimit = inputs.revLimit <= curve.lastEngineSpeed() ? TopSpeedLimit::RevLimiter
                                                          : TopSpeedLimit::EndOfCurve;
  m_wheel = WheelCurve(curve, inputs.stallSpeed, topEngineSpeed,
                       inputs.efficiencyPercent / kPercentDivisor);
  m_road = RoadLoad(inputs.mass, inputs.rolling, inputs.slopePercent, inputs.dragArea, air.density,
                    inputs.headwind / kKilometresPerHourPerMetrePerSecond);
  m_wheelPowerBound = 0.0;
  for (const PowerPoint& point : m_wheel) {
    m_wheelPowerBound = std::max(m_wheelPowerBound, point.power);
  }
  if (!std::isfinite(m_wheelPowerBound) || !m_road.isFinite()) {
    m_inputProblem = InputProblem::OutOfRange;
    m_wheel.clear();
    return;
  }
  m_airDensity = air.density;
  m_topEngineSpeed = topEngineSpeed;
  m_topEngineSpeedFactor = EngineSpeedFactor(topEngineSpeed);
  m_rollingSize = std::fabs(m_road.rollingAndClimbing());
  m_headwindSize = std::fabs(m_road.headwind());
  findHoldableSpeeds();
  indexSegments();
}

void TopSpeedModel::findHoldableSpeeds() {
  m_holdable.reserve(m_wheel.size());
  for (const PowerPoint& point : m_wheel) {
    m_holdable.push_back(point.power);
  }
  m_road.holdableSpeeds(m_holdable, m_holdable);
  m_bands.reserve(m_wheel.size());
  for (std::size_t i = 0; i < m_wheel.size(); ++i) {
    const double perEngineSpeed = m_holdable[i] / m_wheel[i].engineSpeed;
    // A speed that could not be worked out tells nothing.
    m_bands.push_back(perEngineSpeed >= 0 ? HeldBand{perEngineSpeed * (1 - kClearlyHeld),
                                                     perEngineSpeed * (1 + kClearlyHeld)}
                                          : HeldBand{});
  }
}

void TopSpeedModel::indexSegments() {
  const std::size_t segments = m_wheel.size() - 1;
  m_guesses.reserve(segments);
  m_leaves = std::bit_ceil(segments);
  m_lowest.assign(2 * m_leaves, std::numeric_limits<double>::infinity());
  const auto held = [](double roadSpeed, double engineSpeed) {
    const double perEngineSpeed = roadSpeed / engineSpeed;
    // A speed that could not be worked out rules nothing out.
    return perEngineSpeed >= 0 ? perEngineSpeed : 0.0;
  };
  for (std::size_t i = 0; i < segments; ++i) {
    const PowerPoint& p0 = m_wheel[i];
    const PowerPoint& p1 = m_wheel[i + 1];
    double lowest =
        std::min(held(m_holdable[i], p0.engineSpeed), held(m_holdable[i + 1], p1.engineSpeed));
    // Along the segment the wheel's power is a + b·n. Writing V(n) for the speed it holds, h'(n)
    // has the sign of −(a + 2·B·V²·|V + w|): it turns only where the tangent to the road's power
    // at V meets zero speed at a, i.e. where the wheel's power line for that ratio just touches
    // the road's. Only a rising segment whose line meets zero speed below zero power has such
    // points.
    const double slope = (p1.power - p0.power) / (p1.engineSpeed - p0.engineSpeed);
    const double intercept = p0.power - slope * p0.engineSpeed;
    bool turns = false;
    if (slope > 0 && intercept < 0) {
      for (const double v : m_road.tangentSpeeds(intercept, m_holdable[i], m_holdable[i + 1])) {
        const double engineSpeed = (m_road.power(v) - intercept) / slope;
        m_turns.push_back({engineSpeed, v});
        lowest = std::min(lowest, held(v, engineSpeed));
        turns = true;
      }
    }
    m_lowest[m_leaves + i] = lowest * (1 - kClearlyHeld);
    m_guesses.push_back(turns ? Guess{}
                              : guessOn(m_road, p0, p1, m_holdable[i], m_holdable[i + 1]));
  }
  for (std::size_t node = m_leaves - 1; node > 0; --node) {
    m_lowest[node] = std::min(m_lowest[2 * node], m_lowest[2 * node + 1]);
  }
}

// Over a segment along which h(n) = V(n) / n does not turn, V(n) being the speed the power at
// the wheel holds at n, the engine speed where h comes down to c, from the inverse of h as the
// cubic with h's values and slopes at the segment's ends: a first guess, far closer to it than the
// chord between the ends. Its slope is h'(n) = (b·n·V'(n) − V) / n², with V' = 1 / P_r'(V) and b
// the segment's slope.
TopSpeedModel::Guess TopSpeedModel::guessOn(const RoadLoad& road, const PowerPoint& p0,
                                            const PowerPoint& p1, double v0, double v1) {
  const double n0 = p0.engineSpeed;
  const double n1 = p1.engineSpeed;
  const double b = (p1.power - p0.power) / (n1 - n0);
  const double h0 = v0 / n0;
  const double h1 = v1 / n1;
  const double slope0 = (b * n0 / road.slope(v0) - v0) / (n0 * n0);
  const double slope1 = (b * n1 / road.slope(v1) - v1) / (n1 * n1);
  // In t = (c − h0) / (h1 − h0), n(t) = n0 + m0·t + (3Δ − 2m0 − m1)·t² + (m0 + m1 − 2Δ)·t³,
  // Δ = n1 − n0 and m the slopes dn/dt at the ends.
  const double span = h1 - h0;
  const double m0 = span / slope0;
  const double m1 = span / slope1;
  const double step = n1 - n0;
  Guess guess{.first = h0,
              .perSpan = 1 / span,
              .terms = {n0, m0, 3 * step - 2 * m0 - m1, m0 + m1 - 2 * step}};
  // Only where h falls or rises all along, and every term is a number.
  const bool usable = slope0 * slope1 > 0 && std::isfinite(guess.perSpan) &&
                      std::all_of(guess.terms.begin(), guess.terms.end(),
                                  [](double term) { return std::isfinite(term); });
  return usable ? guess : Guess{};
}

std::size_t TopSpeedModel::segmentReachingPast(std::size_t from, double perEngineSpeed) const {
  // Up from the segment's leaf to the first subtree on its right, or its own, that reaches c;
  // then down that subtree to its first leaf that does.
  std::size_t node = m_leaves + from;
  while (!(m_lowest[node] <= perEngineSpeed)) {
    while (node % 2 == 1) {
      if (node == 1) {
        return m_wheel.size() - 1;
      }
      node /= 2;
    }
    ++node;
  }
  while (node < m_leaves) {
    node *= 2;
    if (!(m_lowest[node] <= perEngineSpeed)) {
      ++node;
    }
  }
  return node - m_leaves;
}

inline std::size_t TopSpeedModel::nextSegmentReaching(std::size_t from,
                                                      double perEngineSpeed) const {
  const std::size_t none = m_wheel.size() - 1;
  // A curve of a few points is mostly walked leaf by leaf; a longer one, past those, through
  // the tree.
  const double* leaves = m_lowest.data() + m_leaves;
  for (const std::size_t end = std::min(from + kLeavesWalked, none); from < end; ++from) {
    if (leaves[from] <= perEngineSpeed) {
      return from;
    }
  }
  return from < none ? segmentReachingPast(from, perEngineSpeed) : none;
}

struct TopSpeedModel::Crossing {
  double circumference = 0.0;   // K, m
  double ratio = 0.0;           // R
  double perEngineSpeed = 0.0;  // c, m/s per rev/min
  // The segment's power at the wheel, p0 + slope·(v − v0) in W, v in m/s.
  double p0 = 0.0;
  double slope = 0.0;
  double v0 = 0.0;
  SignChangeSearch search;
  std::size_t index = 0;  // of the ratio, for topSpeeds
};

inline ValueAndSlope TopSpeedModel::surplus(const RoadLoad& road, const Crossing& crossing,
                                            double roadSpeed) {
  return {crossing.p0 + crossing.slope * (roadSpeed - crossing.v0) - road.power(roadSpeed),
          crossing.slope - road.slope(roadSpeed), -road.bend(roadSpeed)};
}

inline TopSpeed TopSpeedModel::reached(const Crossing& crossing) const {
  return Reached(TopSpeedLimit::Power, crossing.circumference, crossing.ratio,
                 crossing.search.result() / crossing.perEngineSpeed);
}

inline bool TopSpeedModel::fallsOn(std::size_t segment, Crossing& crossing) const {
  const double v0 = crossing.perEngineSpeed * m_wheel[segment].engineSpeed;
  const double v1 = crossing.perEngineSpeed * m_wheel[segment + 1].engineSpeed;
  if (!(v1 > v0)) {
    return false;
  }
  // Over the segment the power at the wheel is a straight line in v, the road's a cubic on
  // either side of the tailwind's speed: their difference is monotonic between the speeds
  // where the road's power rises as steeply as the line (and the tailwind's speed, where the
  // cubic changes). Each such piece holds at most one crossing, found where the difference at
  // its end is no longer positive; the pieces are taken in order, so it is the first.
  crossing.p0 = m_wheel[segment].power;
  crossing.slope = (m_wheel[segment + 1].power - crossing.p0) / (v1 - v0);
  crossing.v0 = v0;
  // The segment before ended with a surplus; the line of this one may start a rounding below
  // it. Where c is clearly below h at the segment's start, the surplus there is positive, and
  // clearly above h at its end, not: each is worked out only where it is not clear.
  double atStart = kNotWorkedOut;
  if (!(crossing.perEngineSpeed < m_bands[segment].held)) {
    atStart = surplus(m_road, crossing, v0).value;
    if (!(atStart > 0)) {
      crossing.search = SignChangeSearch::found(v0);
      return true;
    }
  }
  // Where the road's power bends upward over the whole segment, as it does everywhere without
  // a tailwind, the difference is concave: positive at both ends, it is positive between them,
  // and otherwise it crosses once, so the segment is one piece.
  if (m_road.isConvexOver(v0, v1)) {
    double atEnd = kNotWorkedOut;
    if (!(crossing.perEngineSpeed > m_bands[segment + 1].notHeld)) {
      atEnd = surplus(m_road, crossing, v1).value;
      if (atEnd > 0) {
        return false;
      }
    }
    search(segment, v0, v1, atStart, atEnd, crossing);
    return true;
  }
  return fallsOnPieces(segment, atStart, crossing);
}

// Elsewhere the difference is monotonic only between the speeds where the road's power rises as
// steeply as the line, and the tailwind's speed: the pieces are taken in order.
inline bool TopSpeedModel::fallsOnPieces(std::size_t segment, double atStart,
                                         Crossing& crossing) const {
  const double v0 = crossing.v0;
  const double v1 = crossing.perEngineSpeed * m_wheel[segment + 1].engineSpeed;
  if (std::isnan(atStart)) {
    atStart = surplus(m_road, crossing, v0).value;
  }
  std::array<double, 7> ends;
  std::size_t count = 0;
  ends[count++] = v0;
  // Kept in order as they come: a handful of speeds.
  const auto addInside = [&](double v) {
    if (!(v > v0 && v < v1)) {
      return;
    }
    std::size_t at = count++;
    for (; at > 0 && ends[at - 1] > v; --at) {
      ends[at] = ends[at - 1];
    }
    ends[at] = v;
  };
  addInside(-m_road.headwind());
  for (const double v : m_road.speedsOfSlope(crossing.slope)) {
    addInside(v);
  }
  ends[count++] = v1;
  double atPieceStart = atStart;
  for (std::size_t j = 0; j + 1 < count; ++j) {
    if (!(atPieceStart > 0)) {
      crossing.search = SignChangeSearch::found(ends[j]);
      return true;
    }
    const double atEnd = surplus(m_road, crossing, ends[j + 1]).value;
    if (!(atEnd > 0)) {
      search(segment, ends[j], ends[j + 1], atPieceStart, atEnd, crossing);
      return true;
    }
    atPieceStart = atEnd;
  }
  return false;
}

inline void TopSpeedModel::search(std::size_t segment, double lo, double hi, double atLo,
                                  double atHi, Crossing& crossing) const {
  const Guess& guess = m_guesses[segment];
  const double t = (crossing.perEngineSpeed - guess.first) * guess.perSpan;
  const auto& a = guess.terms;
  const double engineSpeed = ((a[3] * t + a[2]) * t + a[1]) * t + a[0];
  const double start = crossing.perEngineSpeed * engineSpeed;
  if (start > lo && start < hi) {
    crossing.search = SignChangeSearch(lo, hi, true, start);
    return;
  }
  // From the chord's point, which takes the surplus at both ends.
  const double atStart = std::isnan(atLo) ? surplus(m_road, crossing, lo).value : atLo;
  const double atEnd = std::isnan(atHi) ? surplus(m_road, crossing, hi).value : atHi;
  crossing.search = SignChangeSearch(lo, hi, atStart, atEnd);
}

std::optional<TopSpeed> TopSpeedModel::refusal(Quantity correctedCircumference) const {
  if (!isUsable()) {
    return TopSpeed{.limit = TopSpeedLimit::InputsRefused};
  }
  if (!correctedCircumference.isDefined() || !(correctedCircumference.value() > 0)) {
    return TopSpeed{.limit = TopSpeedLimit::NoCircumference,
                    .undefined = correctedCircumference.undefined()};
  }
  return std::nullopt;
}

inline std::optional<TopSpeed> TopSpeedModel::answerOrCrossing(double circumference, Quantity ratio,
                                                               Crossing& crossing) const {
  if (!ratio.isDefined() || !(ratio.value() > 0)) {
    return TopSpeed{.limit = TopSpeedLimit::NoRatio, .undefined = ratio.undefined()};
  }
  // Road speed per engine speed, m/s per rev/min: v = K·n / (60·R).
  const double gearRatio = ratio.value();
  const double perEngineSpeed = circumference / (kMinutesPerHour * gearRatio);
  // Every power computed below is bounded by these terms: none overflows, none is nan.
  const double topRoadSpeed = perEngineSpeed * m_topEngineSpeed;
  const double air = topRoadSpeed + m_headwindSize;
  const double powerBound =
      (m_rollingSize + m_road.dragFactor() * air * air) * topRoadSpeed + m_wheelPowerBound;
  if (!(perEngineSpeed > 0) || !std::isfinite(powerBound)) {
    return TopSpeed{.limit = TopSpeedLimit::OutOfRange};
  }
  // The speed table's at the top engine speed (TableSpeed's), the highest the answer shows (the
  // chart draws the wheel's power up to it): it may overflow where the m/s do not. Divided by a
  // ratio of 1 or more, a finite product stays finite.
  const double scaled = circumference * m_topEngineSpeedFactor;
  if (!std::isfinite(scaled) || (gearRatio < 1 && !std::isfinite(scaled / gearRatio))) {
    return TopSpeed{.limit = TopSpeedLimit::OutOfRange};
  }

  // Whether the clutch locks: at v_lock the power at the wheel at the stall speed is above the
  // road's. Evaluated where c is not clearly on one side of the stall speed's h.
  const PowerPoint& stall = m_wheel.front();
  const HeldBand& band = m_bands.front();
  if (!(perEngineSpeed < band.held) &&
      (perEngineSpeed > band.notHeld ||
       !(stall.power - m_road.power(perEngineSpeed * stall.engineSpeed) > 0))) {
    return slipping(perEngineSpeed);
  }
  crossing.circumference = circumference;
  crossing.ratio = gearRatio;
  crossing.perEngineSpeed = perEngineSpeed;
  return std::nullopt;
}

// While it slips the clutch passes on F = η·P(n_s)/v_lock, whatever the speed; the road's load
// A + B·(v + w)·|v + w| grows with v, so it meets F at most once, at
// v = √|q|·sign q − w with q = (F − A)/B, below v_lock since the clutch does not lock there.
TopSpeed TopSpeedModel::slipping(double perEngineSpeed) const {
  const PowerPoint& stall = m_wheel.front();
  const double lockSpeed = perEngineSpeed * stall.engineSpeed;
  const double force = stall.power / lockSpeed;
  const double rolling = m_road.rollingAndClimbing();
  const double drag = m_road.dragFactor();
  const double wind = m_road.headwind();
  if (!(force > rolling + drag * wind * std::fabs(wind))) {
    return {.limit = TopSpeedLimit::DoesNotStart, .engineSpeed = stall.engineSpeed};
  }
  double speed = lockSpeed;
  if (drag > 0) {
    const double q = (force - rolling) / drag;
    speed = std::clamp(std::copysign(std::sqrt(std::fabs(q)), q) - wind, 0.0, lockSpeed);
  }
  return {.limit = TopSpeedLimit::SlippingClutch,
          .speed = speed * kKilometresPerHourPerMetrePerSecond,
          .engineSpeed = stall.engineSpeed};
}

inline std::optional<TopSpeed> TopSpeedModel::walk(Crossing& crossing) const {
  // Only the segments over which h comes down to c can hold a crossing; over the others the
  // power at the wheel is above the road's by far more than any rounding. The first of them
  // mostly holds it: another is looked for only past one that came down to c within a rounding.
  const std::size_t segments = m_wheel.size() - 1;
  for (std::size_t i = nextSegmentReaching(0, crossing.perEngineSpeed); i < segments;
       i = nextSegmentReaching(i + 1, crossing.perEngineSpeed)) {
    if (fallsOn(i, crossing)) {
      return std::nullopt;
    }
  }
  return Reached(m_topLimit, crossing.circumference, crossing.ratio, m_topEngineSpeed,
                 m_topEngineSpeedFactor);
}

TopSpeed TopSpeedModel::topSpeed(Quantity correctedCircumference, Quantity ratio) const {
  if (const std::optional<TopSpeed> refused = refusal(correctedCircumference)) {
    return *refused;
  }
  Crossing crossing;
  if (const std::optional<TopSpeed> answer =
          answerOrCrossing(correctedCircumference.value(), ratio, crossing)) {
    return *answer;
  }
  if (const std::optional<TopSpeed> answer = walk(crossing)) {
    return *answer;
  }
  while (!crossing.search.done()) {
    crossing.search.take(surplus(m_road, crossing, crossing.search.point()));
  }
  return reached(crossing);
}

void TopSpeedModel::topSpeeds(Quantity correctedCircumference, std::span<const Quantity> ratios,
                              std::span<TopSpeed> topSpeeds) const {
  if (const std::optional<TopSpeed> refused = refusal(correctedCircumference)) {
    std::fill(topSpeeds.begin(), topSpeeds.end(), *refused);
    return;
  }
  std::vector<Crossing> crossings;
  crossings.reserve(ratios.size());
  Crossing crossing;
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    if (const std::optional<TopSpeed> answer =
            answerOrCrossing(correctedCircumference.value(), ratios[i], crossing)) {
      topSpeeds[i] = *answer;
    } else {
      crossing.index = i;
      crossings.push_back(crossing);
    }
  }
  // Each step on its own for all of them, so that the work of one does not wait on another's.
  for (std::size_t k = 0; k < crossings.size();) {
    if (const std::optional<TopSpeed> answer = walk(crossings[k])) {
      topSpeeds[crossings[k].index] = *answer;
      crossings[k] = crossings.back();
      crossings.pop_back();
    } else {
      ++k;
    }
  }
  // A step of each search in turn; after each round those done make way for the others. The
  // road's terms are copied, for the searches' steps to keep them at hand.
  const RoadLoad road = m_road;
  const auto notDone = [](const Crossing& crossing) { return !crossing.search.done(); };
  for (auto searching = std::partition(crossings.begin(), crossings.end(), notDone);
       searching != crossings.begin();
       searching = std::partition(crossings.begin(), searching, notDone)) {
    for (auto each = crossings.begin(); each != searching; ++each) {
      each->search.take(surplus(road, *each, each->search.point()));
    }
  }
  for (const Crossing& each : crossings) {
    topSpeeds[each.index] = reached(each);
  }
}

}  // namespace vorlix::core
