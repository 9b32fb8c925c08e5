#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/acceleration_pull.h"
#include "core/quadrature.h"
#include "core/road_load.h"

namespace vorlix::core {

// A stretch of road speeds over which the power at the wheel is one straight line in the speed,
// W(u) = α + β·u (W), and the bike one mass: the slipping clutch (α = 0, β the constant force it
// passes on) or one segment of the curve with the clutch locked. The force is W(u)/u.
struct DrivePiece {
  double from = 0.0;       // m/s
  double to = 0.0;         // m/s, above `from`
  double mass = 0.0;       // kg, with the rotating parts
  double intercept = 0.0;  // α, W
  double slope = 0.0;      // β, N
};

// The force at the wheel minus the road's at a speed u >= 0 (N): α/u + β − F_r(u), where
// F_r(u) = P_r(u)/u. With α = 0 it is defined at rest too.
double DriveSurplus(const RoadLoad& road, const DrivePiece& piece, double speed);

// Speeds inside (from, to) that split it into parts over which α + β·u − P_r(u) rises or falls
// throughout, in increasing order with both ends: between them its sign changes at most once.
struct MonotonicParts {
  std::array<double, 7> ends{};
  std::size_t count = 0;
};
MonotonicParts SplitMonotonic(const RoadLoad& road, double slope, double from, double to);

// The first speed in (from, to] at which the surplus of `piece` is no longer positive, given
// that it is positive at `from`; none where it stays positive up to `to`.
std::optional<double> FirstSpeedNotDriven(const RoadLoad& road, const DrivePiece& piece);

// A point of a run at full throttle: s, m, m/s.
struct RunPoint {
  double time = 0.0;
  double distance = 0.0;
  double speed = 0.0;
};

// A run at full throttle from the first piece's start, through pieces that follow one another,
// to the last one's end: either a speed the bike reaches and holds (the rev limiter or the
// curve's end), or one it only approaches, where the force falls to the road's.
//
// The force depends on the speed only, so dt = m·du / (F − F_r) and dx = u·dt are integrated
// over the speed, exactly but for the quadrature's rounding: each piece with its own formula,
// split where the cap on the acceleration starts or stops binding (there dt = du / a_max, in
// closed form) and where a tailwind's speed bends the drag's formula. Where the force is
// constant (the slipping clutch, α = 0) they are elementary (SteadyPull), and so is the speed
// at a distance without wind. Elsewhere, free of the cap, a cell whose integrands have no pole
// near it is taken by the Gauss rule of a few points that a bound on its error allows, and any
// other by an adaptive 15-point Gauss–Kronrod quadrature, whose times agree with a far tighter
// one's to 10⁻¹² s; a speed at a distance comes from Newton's method on them. Towards a speed v∞
// only approached, 1/(F − F_r) grows without bound; there the quadrature's speed is written
// u = v∞ − e^(−q), and F − F_r = (u − v∞)·D(u) with D the exact divided difference,
// whose integrands in q are smooth: a time to within a rounding of v∞ is finite, and past it the
// bike runs at v∞, as it runs at a top speed it reaches. The pieces are integrated only as far
// as a question needs them.
class AccelerationProfile {
 public:
  AccelerationProfile() = default;
  // `cap`: the highest acceleration, m/s², infinite for none. `approached`: whether the last
  // piece ends at a speed the bike only approaches.
  AccelerationProfile(const RoadLoad& road, std::span<const DrivePiece> pieces, bool approached,
                      double cap);
  // The same for another run, keeping the memory of this one's: one profile serves every pair.
  void assign(const RoadLoad& road, std::span<const DrivePiece> pieces, bool approached,
              double cap);

  double startSpeed() const { return m_pieces.front().from; }
  double endSpeed() const { return m_pieces.back().to; }
  bool approachesEnd() const { return m_approached; }

  // When and where the bike reaches a speed at or above the start; none at or above a speed it
  // only approaches, nor above the one it holds.
  std::optional<RunPoint> atSpeed(double speed);
  // When the bike has covered a distance (m, 0 or more), and its speed there.
  RunPoint atDistance(double distance);
  // dx/du at a speed of the run (s: m per m/s): the road it covers per unit of speed gained.
  double distancePerSpeed(double speed);

 private:
  enum class CellKind {
    Capped,       // the acceleration is the cap
    Steady,       // the force is constant: closed forms (SteadyPull)
    Free,         // integrated over the speed
    Approaching,  // integrated over q = −ln(v∞ − u), up to a rounding of v∞
  };
  struct Cell {
    CellKind kind = CellKind::Free;
    DrivePiece piece;               // its speeds, mass and force
    SteadyPull pull;                // for Steady, once integrated
    double side = 1.0;              // the sign of u + w over the cell
    RunPoint start;                 // where the cell begins
    std::size_t firstInterval = 0;  // its intervals in m_intervals, in order
    std::size_t endInterval = 0;
    // How far it is integrated: the value of its variable and the point there. Up to its end
    // but for the cell that approaches v∞, which is integrated in ever longer stretches of q
    // as questions need them.
    double reached = 0.0;
    RunPoint end;
    bool complete = false;
  };

  static CellKind FreeKind(const DrivePiece& piece);
  void addCells(const DrivePiece& piece);
  // Whether the cell is the run's last, its pieces' cells added as far as that takes: they are
  // made as questions reach them.
  bool isLastCell(std::size_t index);
  void integrate(std::size_t cell);
  void extendApproach(Cell& cell);
  // Integrates the cells in order until the one that holds the speed or the distance.
  std::size_t cellAtSpeed(double speed);
  std::size_t cellAtDistance(double distance);
  // The cell that holds a speed or a distance: the first whose `upTo` is above it, the cells
  // integrated as far as that takes; the last cell, which approaches the speed reached, extended
  // until what it has `approached` is above it, or it is whole.
  std::size_t cellHolding(double (*upTo)(const Cell&), double (*approached)(const Cell&),
                          double value);
  // The first integrated cell whose `upTo` is above a speed or a distance (the last integrated
  // where there is none), from which to look on.
  std::size_t firstCellNotBelow(double (*upTo)(const Cell&), double value) const;
  // Calls `use` with the cell's integrand: a function of its variable giving dt and dx per
  // unit of it.
  template <typename Use>
  auto withIntegrand(const Cell& cell, Use use) const;
  // The cell's variable (the speed, or q) at a speed inside it, and back.
  double variableAt(const Cell& cell, double speed) const;
  double speedAt(const Cell& cell, double variable) const;
  // Time and distance from the cell's start to a value of its variable.
  Integrals partial(const Cell& cell, double variable) const;

  RoadLoad m_road;
  std::vector<DrivePiece> m_pieces;
  bool m_approached = false;
  double m_cap = 0.0;
  std::vector<Cell> m_cells;
  std::vector<QuadratureInterval> m_intervals;
  std::size_t m_integrated = 0;  // cells integrated, from the first
  std::size_t m_added = 0;       // pieces whose cells are made
};

}  // namespace vorlix::core
