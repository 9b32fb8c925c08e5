#include "core/acceleration_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/sign_change.h"

namespace vorlix::core {
namespace {

// Each interval kept has both integrals' error estimates below this share of their values. The
// estimate overstates the 15-point rule's error by orders of magnitude on these smooth
// integrands: over 25 200 runs (126 pairs, 40 bikes with slopes, winds, caps and rolling
// starts, 18 m to 10 km), 10⁻¹³ instead moves no time by more than 2·10⁻¹² s, no speed by more
// than 10⁻¹² km/h.
constexpr double kRelativeTolerance = 1e-7;
// A Newton step this small, against the width of its interval, ends the search for a distance.
constexpr double kNewtonStep = 1e-13;
constexpr int kMaxNewtonSteps = 60;
// A Newton step shorter than this share of its interval has its integral taken on its own, by a
// rule of lower degree that is as exact over so short a part.
constexpr double kShortStep = 0.05;
// The first stretch of q = −ln(v∞ − u) integrated towards v∞: the gap between the bike's speed
// and v∞ shrinks by e⁸ over it.
constexpr double kFirstStretch = 8.0;
// Newton's steps towards a crossing, and the doubles looked at around it.
constexpr int kMaxCrossingSteps = 40;
constexpr int kNeighbours = 16;
// A cell whose integrands a Gauss rule is bound to take to this share of their values needs no
// adaptive quadrature: the disks around it looked at, in its half-widths, and the rules tried.
constexpr double kSmoothTolerance = 1e-14;
constexpr std::array<double, 3> kDiskRadii{16.0, 8.0, 4.0};
constexpr std::array<int, 3> kGaussPoints{5, 7, 10};

// The road's force at a speed, N: F_r(u) = A + B·(u + w)·|u + w|.
double RoadForce(const RoadLoad& road, double speed) {
  const double air = speed + road.headwind();
  return road.rollingAndClimbing() + road.dragFactor() * air * std::fabs(air);
}

// The time and the distance per unit of speed over a cell integrated over the speed:
// dt = m·du / (α/u + β − F_r(u)), with the clutch locked m·u·du / (α + (β − F_r(u))·u), one
// division; slipping, α is 0 and the bike may be at rest. `rest` is β − A.
struct OverSpeed {
  double mass;
  double intercept;
  double rest;
  double drag;
  double wind;

  Integrals operator()(double speed) const {
    const double air = speed + wind;
    const double net = rest - drag * air * std::fabs(air);
    const double time = intercept == 0 ? mass / net : mass * speed / (intercept + net * speed);
    return {time, speed * time};
  }
};

// The same per unit of q = −ln(v∞ − u) over the cell that approaches v∞ = `end`:
// u = v∞ − e^(−q), du = (v∞ − u)·dq, and F − F_r = (u − v∞)·D(u), D being the exact divided
// difference −α/(u·v∞) − σ·B·(u + v∞ + 2w), σ the sign of u + w: dt = −m/D(u)·dq.
struct OverGap {
  double mass;
  double end;
  double intercept;
  double sideDrag;  // σ·B
  double wind;

  Integrals operator()(double q) const {
    const double speed = end - std::exp(-q);
    const double engine = intercept == 0 ? 0.0 : -intercept / (speed * end);
    const double divided = engine - sideDrag * (speed + end + 2 * wind);
    const double time = -mass / divided;
    return {time, speed * time};
  }
};

// Where, in an interval of a cell's variable, the distance from the interval's start is
// `wanted` (below the interval's own), and the time from its start there: Newton's method on
// the variable, kept inside the bracket that the distances at its ends give.
template <typename F>
std::pair<double, double> PointAtDistance(F integrand, const QuadratureInterval& interval,
                                          double wanted) {
  const double from = interval.from;
  double lo = from;
  double hi = interval.to;
  const double width = hi - lo;
  double z = InverseGuess(integrand(lo).second, integrand(hi).second, lo, hi, interval.value.second,
                          wanted);
  Integrals part = Kronrod(integrand, from, z);
  double time = 0.0;
  for (int step = 0; step < kMaxNewtonSteps; ++step) {
    const double gap = part.second - wanted;
    const Integrals slope = integrand(z);
    const double move = gap / slope.second;
    if (gap < 0) {
      lo = z;
    } else {
      hi = z;
    }
    const bool done = std::fabs(move) <= kNewtonStep * width;
    double next = z - move;
    if (done) {
      // To first order: exact to a rounding for a step that small.
      time = part.first - move * slope.first;
      z = next;
      break;
    }
    if (next > lo && next < hi && std::fabs(move) < kShortStep * width) {
      // A short step: its own integral, added.
      part += Gauss5(integrand, z, next);
    } else {
      if (!(next > lo && next < hi)) {
        next = lo + (hi - lo) / 2;
      }
      part = Kronrod(integrand, from, next);
    }
    z = next;
    time = part.first;
    if (!(hi - lo > kNewtonStep * width)) {
      break;
    }
  }
  return {z, time};
}

// Where the surplus of a piece whose power minus the road's, g(u) = α + β·u − P_r(u), is
// concave changes sign, given that it is positive at the piece's start and not at its end: the
// speed FindSignChange gives, found with fewer evaluations. Newton's method on g from the end
// keeps to the side where g is not positive and closes in on the crossing from there; then the
// doubles next to it tell where the surplus itself turns, as FindSignChange's bracket ends.
// Where rounding makes that a matter of more than a few doubles, FindSignChange decides.
double ConcaveCrossing(const RoadLoad& road, const DrivePiece& piece) {
  const auto surplus = [&](double speed) { return DriveSurplus(road, piece, speed); };
  const double a = road.rollingAndClimbing();
  const double b = road.dragFactor();
  const double w = road.headwind();
  double z = piece.to;
  for (int step = 0; step < kMaxCrossingSteps; ++step) {
    const double gap = piece.intercept + piece.slope * z - road.power(z);
    const double rise = piece.slope - a - b * std::fabs(z + w) * (3 * z + w);
    const double next = z - gap / rise;
    if (!(next < z && next > piece.from)) {
      break;
    }
    z = next;
  }
  int left = kNeighbours;
  while (surplus(z) > 0 && z < piece.to && left-- > 0) {
    z = NextAbove(z);
  }
  while (left-- > 0) {
    const double below = NextBelow(z);
    if (!(below > piece.from) || surplus(below) > 0) {
      break;
    }
    z = below;
  }
  if (!(left > 0) || surplus(z) > 0) {
    return FindSignChange(surplus, piece.from, piece.to);
  }
  return z;
}

// A Gauss rule for a cell free of the cap over which dt/du = m·u/C(u) and dx/du = m·u²/C(u) are
// analytic far around it, C(u) = α + (β − A)·u − σ·B·u·(u + w)² being u·(F − F_r): no root of the
// cubic C within a disk of a few half-widths h around the cell's centre c, as C's Taylor terms
// at c bound it from below there. Gauss's n-point rule then errs by at most
// h·(64/15)·M·ρ^(−2n)/(ρ² − 1), for a function analytic in the Bernstein ellipse of parameter ρ
// (the largest inside the disk) and at most M in size there. The fewest points that bound puts
// below kSmoothTolerance of the integrals' size (from their integrands at c), and the bounds on
// both errors, to be checked against the integrals taken; no points where no rule is so bound.
struct SmoothRule {
  int points = 0;
  double timeBound = 0.0;
  double distanceBound = 0.0;
};

SmoothRule SmoothRuleFor(const RoadLoad& road, const DrivePiece& piece, double side, double from,
                         double to) {
  const double b = road.dragFactor();
  const double w = road.headwind();
  const double c3 = -side * b;
  const double c2 = -2 * side * b * w;
  const double c1 = piece.slope - road.rollingAndClimbing() - side * b * w * w;
  const double centre = (from + to) / 2;
  const double h = (to - from) / 2;
  const double value = ((c3 * centre + c2) * centre + c1) * centre + piece.intercept;
  const double slope = (3 * c3 * centre + 2 * c2) * centre + c1;
  const double bend = 6 * c3 * centre + 2 * c2;
  const double time = 2 * h * piece.mass * centre / value;
  if (!(value > 0) || !(h > 0) || !(centre > 0) || !std::isfinite(time) || !std::isfinite(slope)) {
    return {};
  }
  for (const double radius : kDiskRadii) {
    const double r = radius * h;
    const double least =
        value - (std::fabs(slope) + (std::fabs(bend) / 2 + std::fabs(c3) * r) * r) * r;
    if (!(least > 0)) {
      continue;
    }
    const double rho = radius + std::sqrt(radius * radius - 1);
    const double reach = centre + r;  // the largest |u| in the disk
    const double most = piece.mass * reach / least;
    double power = 1.0;  // ρ^(−2n)
    int done = 0;
    for (const int points : kGaussPoints) {
      for (; done < points; ++done) {
        power /= rho * rho;
      }
      const double timeBound = h * 64 / 15 * most * power / (rho * rho - 1);
      if (timeBound * reach <= kSmoothTolerance * time * centre &&
          timeBound <= kSmoothTolerance * time) {
        return {points, timeBound, timeBound * reach};
      }
    }
    return {};
  }
  return {};
}

}  // namespace

double DriveSurplus(const RoadLoad& road, const DrivePiece& piece, double speed) {
  const double engine = piece.intercept == 0 ? 0.0 : piece.intercept / speed;
  return engine + piece.slope - RoadForce(road, speed);
}

MonotonicParts SplitMonotonic(const RoadLoad& road, double slope, double from, double to) {
  MonotonicParts parts;
  parts.ends[parts.count++] = from;
  // Kept in order as they come: a handful of speeds.
  const auto addInside = [&](double speed) {
    if (!(speed > from && speed < to)) {
      return;
    }
    std::size_t at = parts.count++;
    for (; at > 0 && parts.ends[at - 1] > speed; --at) {
      parts.ends[at] = parts.ends[at - 1];
    }
    parts.ends[at] = speed;
  };
  // The line minus P_r turns where P_r rises as steeply as the line, and P_r's formula changes
  // at the tailwind's speed.
  addInside(-road.headwind());
  for (const double speed : road.speedsOfSlope(slope)) {
    addInside(speed);
  }
  parts.ends[parts.count++] = to;
  return parts;
}

std::optional<double> FirstSpeedNotDriven(const RoadLoad& road, const DrivePiece& piece) {
  const auto surplus = [&](double speed) { return DriveSurplus(road, piece, speed); };
  if (!(surplus(piece.from) > 0)) {
    return piece.from;
  }
  // Where the road's power bends upward over the whole piece, as it does everywhere without a
  // tailwind, the line minus it is concave: positive at both ends, it is positive between.
  if (road.isConvexOver(piece.from, piece.to)) {
    if (surplus(piece.to) > 0) {
      return std::nullopt;
    }
    return ConcaveCrossing(road, piece);
  }
  const MonotonicParts parts = SplitMonotonic(road, piece.slope, piece.from, piece.to);
  for (std::size_t j = 0; j + 1 < parts.count; ++j) {
    if (!(surplus(parts.ends[j + 1]) > 0)) {
      return FindSignChange(surplus, parts.ends[j], parts.ends[j + 1]);
    }
  }
  return std::nullopt;
}

AccelerationProfile::AccelerationProfile(const RoadLoad& road, std::span<const DrivePiece> pieces,
                                         bool approached, double cap) {
  assign(road, pieces, approached, cap);
}

void AccelerationProfile::assign(const RoadLoad& road, std::span<const DrivePiece> pieces,
                                 bool approached, double cap) {
  m_road = road;
  m_pieces.assign(pieces.begin(), pieces.end());
  m_approached = approached;
  m_cap = cap;
  m_cells.clear();
  m_intervals.clear();
  m_integrated = 0;
  m_added = 0;
  m_cells.reserve(2 * m_pieces.size() + 2);
  m_intervals.reserve(4 * m_pieces.size() + 8);
}

bool AccelerationProfile::isLastCell(std::size_t index) {
  // The cells after it first: two cells alike side by side become one as they are added.
  while (index + 1 >= m_cells.size() && m_added < m_pieces.size()) {
    addCells(m_pieces[m_added++]);
    if (m_added == m_pieces.size() && m_approached && m_cells.back().kind == CellKind::Free) {
      m_cells.back().kind = CellKind::Approaching;
    }
  }
  return m_added == m_pieces.size() && index + 1 == m_cells.size();
}

AccelerationProfile::CellKind AccelerationProfile::FreeKind(const DrivePiece& piece) {
  return piece.intercept == 0 ? CellKind::Steady : CellKind::Free;
}

void AccelerationProfile::addCells(const DrivePiece& piece) {
  const double tailwind = -m_road.headwind();
  const bool splitAtTailwind = tailwind > piece.from && tailwind < piece.to;
  const double pull = piece.mass * m_cap;
  if (!splitAtTailwind && !std::isfinite(pull)) {
    Cell& cell = m_cells.emplace_back();
    cell.kind = FreeKind(piece);
    cell.piece = piece;
    cell.side = piece.from + m_road.headwind() < 0 ? -1.0 : 1.0;
    return;
  }
  // The speeds where the cell changes: the tailwind's speed, and where the cap starts or stops
  // binding, i.e. where the surplus crosses mass × cap. Between two of them the surplus minus
  // mass × cap is monotonic on either side of the tailwind's speed: a handful of crossings.
  std::array<double, 16> ends{};
  std::size_t count = 0;
  ends[count++] = piece.from;
  const std::array<double, 3> stretches{piece.from, splitAtTailwind ? tailwind : piece.to,
                                        piece.to};
  const auto overCap = [&](double speed) { return DriveSurplus(m_road, piece, speed) - pull; };
  for (std::size_t s = 0; s + 1 < stretches.size(); ++s) {
    const double from = stretches[s];
    const double to = stretches[s + 1];
    if (!(to > from)) {
      continue;
    }
    if (std::isfinite(pull)) {
      const MonotonicParts parts = SplitMonotonic(m_road, piece.slope - pull, from, to);
      for (std::size_t j = 0; j + 1 < parts.count; ++j) {
        const double lo = parts.ends[j];
        const double hi = parts.ends[j + 1];
        if ((overCap(lo) > 0) != (overCap(hi) > 0)) {
          const double crossing = FindSignChange(overCap, lo, hi);
          if (crossing > ends[count - 1] && crossing < piece.to) {
            ends[count++] = crossing;
          }
        }
      }
    }
    if (to < piece.to && to > ends[count - 1]) {
      ends[count++] = to;
    }
  }
  ends[count++] = piece.to;
  for (std::size_t j = 0; j + 1 < count; ++j) {
    Cell cell;
    cell.piece = piece;
    cell.piece.from = ends[j];
    cell.piece.to = ends[j + 1];
    const double middle = (ends[j] + ends[j + 1]) / 2;
    cell.kind = std::isfinite(pull) && overCap(middle) > 0 ? CellKind::Capped : FreeKind(piece);
    cell.side = middle + m_road.headwind() < 0 ? -1.0 : 1.0;
    // Two cells of one kind and one side side by side are one.
    if (!m_cells.empty() && m_cells.back().kind == cell.kind && m_cells.back().side == cell.side &&
        m_cells.back().piece.to == cell.piece.from &&
        m_cells.back().piece.intercept == piece.intercept &&
        m_cells.back().piece.slope == piece.slope && m_cells.back().piece.mass == piece.mass) {
      m_cells.back().piece.to = cell.piece.to;
      continue;
    }
    m_cells.push_back(cell);
  }
}

template <typename Use>
auto AccelerationProfile::withIntegrand(const Cell& cell, Use use) const {
  const DrivePiece& piece = cell.piece;
  if (cell.kind == CellKind::Approaching) {
    return use(OverGap{piece.mass, piece.to, piece.intercept, cell.side * m_road.dragFactor(),
                       m_road.headwind()});
  }
  return use(OverSpeed{piece.mass, piece.intercept, piece.slope - m_road.rollingAndClimbing(),
                       m_road.dragFactor(), m_road.headwind()});
}

double AccelerationProfile::variableAt(const Cell& cell, double speed) const {
  return cell.kind == CellKind::Approaching ? -std::log(cell.piece.to - speed) : speed;
}

double AccelerationProfile::speedAt(const Cell& cell, double variable) const {
  return cell.kind == CellKind::Approaching ? cell.piece.to - std::exp(-variable) : variable;
}

void AccelerationProfile::integrate(std::size_t index) {
  const bool last = isLastCell(index);
  Cell& cell = m_cells[index];
  cell.start = index > 0 ? m_cells[index - 1].end : RunPoint{0.0, 0.0, cell.piece.from};
  cell.firstInterval = m_intervals.size();
  cell.endInterval = cell.firstInterval;
  cell.end = cell.start;
  const double from = cell.piece.from;
  const double to = cell.piece.to;
  if (cell.kind == CellKind::Steady) {
    cell.pull = SteadyPull(m_road, cell.piece.slope, cell.piece.mass, cell.side, from, to,
                           last && m_approached);
    if (!cell.pull.isUsable()) {
      // Beyond what the forms hold (a force beyond a double's range): the quadrature.
      cell.kind = last && m_approached ? CellKind::Approaching : CellKind::Free;
    }
  }
  Integrals total;
  switch (cell.kind) {
    case CellKind::Capped:
      total = {(to - from) / m_cap, (to - from) * (to + from) / (2 * m_cap)};
      break;
    case CellKind::Steady:
      // Where the bike only approaches v∞, up to the last double below it, as below.
      total = cell.pull.at(last && m_approached ? NextBelow(to) : to);
      break;
    case CellKind::Free: {
      const SmoothRule rule = SmoothRuleFor(m_road, cell.piece, cell.side, from, to);
      if (rule.points > 0) {
        total =
            withIntegrand(cell, [&](auto f) { return GaussLegendre(f, from, to, rule.points); });
        if (rule.timeBound <= kSmoothTolerance * total.first &&
            rule.distanceBound <= kSmoothTolerance * total.second) {
          m_intervals.push_back({from, to, total});
          break;
        }
      }
      total = withIntegrand(cell, [&](auto f) {
        return IntegrateAdaptively(f, from, to, kRelativeTolerance, m_intervals);
      });
      break;
    }
    case CellKind::Approaching:
      cell.reached = variableAt(cell, from);
      extendApproach(cell);
      return;
  }
  cell.endInterval = m_intervals.size();
  cell.reached = to;
  cell.end = {cell.start.time + total.first, cell.start.distance + total.second, to};
  cell.complete = true;
}

void AccelerationProfile::extendApproach(Cell& cell) {
  // Up to the last double below v∞: beyond it the bike's speed is v∞ to a double's precision.
  const double end = cell.piece.to;
  const double last = -std::log(end - NextBelow(end));
  const double from = cell.reached;
  // The stretches double: a few cover the forty or so units of q from the cell's start to v∞.
  const double covered = from - variableAt(cell, cell.piece.from);
  const double to = std::min(last, from + std::max(kFirstStretch, covered));
  if (to > from) {
    const Integrals added = withIntegrand(cell, [&](auto f) {
      return IntegrateAdaptively(f, from, to, kRelativeTolerance, m_intervals);
    });
    cell.endInterval = m_intervals.size();
    cell.end.time += added.first;
    cell.end.distance += added.second;
  }
  cell.reached = to;
  cell.complete = !(to < last);
  cell.end.speed = cell.complete ? end : speedAt(cell, to);
}

std::size_t AccelerationProfile::firstCellNotBelow(double (*upTo)(const Cell&),
                                                   double value) const {
  if (m_integrated == 0) {
    return 0;
  }
  // The cells integrated so far by bisection: a chart asks for a hundred points.
  const auto integrated = m_cells.begin() + static_cast<std::ptrdiff_t>(m_integrated);
  const auto first = std::partition_point(m_cells.begin(), integrated,
                                          [&](const Cell& cell) { return !(value < upTo(cell)); });
  return std::min(static_cast<std::size_t>(first - m_cells.begin()), m_integrated - 1);
}

std::size_t AccelerationProfile::cellHolding(double (*upTo)(const Cell&),
                                             double (*approached)(const Cell&), double value) {
  for (std::size_t index = firstCellNotBelow(upTo, value);; ++index) {
    if (index >= m_integrated) {
      integrate(index);
      m_integrated = index + 1;
    }
    const bool last = isLastCell(index);
    Cell& cell = m_cells[index];
    if (last) {
      while (!cell.complete && !(value < approached(cell))) {
        extendApproach(cell);
      }
      return index;
    }
    if (value < upTo(cell)) {
      return index;
    }
  }
}

std::size_t AccelerationProfile::cellAtSpeed(double speed) {
  return cellHolding([](const Cell& cell) { return cell.piece.to; },
                     [](const Cell& cell) { return cell.end.speed; }, speed);
}

std::size_t AccelerationProfile::cellAtDistance(double distance) {
  const auto end = [](const Cell& cell) { return cell.end.distance; };
  return cellHolding(end, end, distance);
}

Integrals AccelerationProfile::partial(const Cell& cell, double variable) const {
  if (cell.kind == CellKind::Capped) {
    const double from = cell.piece.from;
    return {(variable - from) / m_cap, (variable - from) * (variable + from) / (2 * m_cap)};
  }
  if (cell.kind == CellKind::Steady) {
    return cell.pull.at(variable);
  }
  Integrals sum;
  for (std::size_t i = cell.firstInterval; i < cell.endInterval; ++i) {
    const QuadratureInterval& interval = m_intervals[i];
    if (variable >= interval.to) {
      sum += interval.value;
      continue;
    }
    if (variable > interval.from) {
      sum += withIntegrand(cell, [&](auto f) { return Kronrod(f, interval.from, variable); });
    }
    break;
  }
  return sum;
}

std::optional<RunPoint> AccelerationProfile::atSpeed(double speed) {
  if (m_pieces.empty() || !(speed >= startSpeed())) {
    return std::nullopt;
  }
  if (m_approached ? !(speed < endSpeed()) : !(speed <= endSpeed())) {
    return std::nullopt;
  }
  const Cell& cell = m_cells[cellAtSpeed(speed)];
  if (speed >= cell.piece.to) {
    return cell.end;
  }
  const Integrals part = partial(cell, variableAt(cell, speed));
  return RunPoint{cell.start.time + part.first, cell.start.distance + part.second, speed};
}

double AccelerationProfile::distancePerSpeed(double speed) {
  if (m_pieces.empty() || !(speed >= startSpeed()) || !(speed < endSpeed())) {
    return 0.0;
  }
  const Cell& cell = m_cells[cellAtSpeed(speed)];
  if (cell.kind == CellKind::Capped) {
    return speed / m_cap;
  }
  return cell.piece.mass * speed / DriveSurplus(m_road, cell.piece, speed);
}

RunPoint AccelerationProfile::atDistance(double distance) {
  if (m_pieces.empty()) {
    return {};
  }
  const Cell& cell = m_cells[cellAtDistance(distance)];
  if (!(distance < cell.end.distance)) {
    // Past the last cell the bike holds its speed.
    return {cell.end.time + (distance - cell.end.distance) / cell.end.speed, distance,
            cell.end.speed};
  }
  const double wanted = distance - cell.start.distance;
  if (cell.kind == CellKind::Capped) {
    const double from = cell.piece.from;
    const double speed =
        std::clamp(std::sqrt(from * from + 2 * m_cap * wanted), from, cell.piece.to);
    return {cell.start.time + (speed - from) / m_cap, distance, speed};
  }
  if (cell.kind == CellKind::Steady) {
    const Integrals after = cell.pull.after(wanted);
    return {cell.start.time + after.first, distance, after.second};
  }
  // The interval that holds the distance, then the point within it.
  Integrals before;
  std::size_t i = cell.firstInterval;
  for (; i + 1 < cell.endInterval; ++i) {
    if (before.second + m_intervals[i].value.second > wanted) {
      break;
    }
    before += m_intervals[i].value;
  }
  if (i >= cell.endInterval) {
    return cell.end;
  }
  const QuadratureInterval& interval = m_intervals[i];
  const double rest = wanted - before.second;
  const auto [z, time] = withIntegrand(
      cell, [&](auto integrand) { return PointAtDistance(integrand, interval, rest); });
  return {cell.start.time + before.first + time, distance, speedAt(cell, z)};
}

}  // namespace vorlix::core
