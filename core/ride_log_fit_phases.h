#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/ride_log_fit_track.h"

namespace vorlix::core {

// What the clutch and the engine do over a stretch of the log, told from the engine speed
// against the one the road speed implies through the locked line v = line·n.
enum class RideLogPhase {
  // A launch: from rest, the engine more than kSlipMargin faster than the road implies, held at
  // the clutch's stall speed while the clutch slips.
  Slipping,
  // The rise that follows a launch, from where the engine speed has left the one the slip held
  // by kSlipMargin up to the highest speed before the speed falls, the engine following the road
  // (locked, or a little below, within kNotDrivingMargin): full throttle, the clutch locked.
  LockedFullThrottle,
  // Any other stretch where the engine follows the road within kSlipMargin: part throttle,
  // engine braking, a cruise.
  Locked,
  // The speed falling with the engine not driving (more than kNotDrivingMargin below what the
  // road implies, or near idle) from its highest speed down to its lowest, up to where the
  // deceleration grows by kBrakingMargin over its top's (the brakes): see CoastWithin.
  Coasting,
};

inline constexpr double kSlipMargin = 0.03;        // of the engine speed the road implies
inline constexpr double kNotDrivingMargin = 0.10;  // of it
inline constexpr double kMovingSpeed = 1;          // m/s: slower, the bike is taken at rest
inline constexpr double kRestSpeed = 2;            // m/s: a launch starts below it
inline constexpr double kShortestPhase = 0.5;      // s: a slip or a lock shorter is noise
inline constexpr double kIdleMargin = 1.25;        // near idle: up to this times the idle
inline constexpr double kBrakingMargin = 0.5;      // m/s²
inline constexpr double kCoastTopSeconds = 1.5;    // s: a coast's top deceleration is read there

struct RideLogStretch {
  RideLogPhase phase = RideLogPhase::Locked;
  SampleRange samples;  // of the track
  double start = 0;     // s
  double end = 0;       // s
};

// Where a launch's clutch locked: the first sample whose fitted speed reaches the one the engine
// speed held while slipping gives on the line.
struct ClutchLock {
  double time = 0;         // s
  double speed = 0;        // m/s
  double engineSpeed = 0;  // rev/min
};

struct RideLogPhases {
  std::vector<RideLogStretch> stretches;  // in time order; samples in none are in between
  std::vector<ClutchLock> locks;          // one for each launch that locked
  double idleSpeed = 0;                   // rev/min, the engine's while not driving; 0: none

  std::vector<RideLogStretch> of(RideLogPhase phase) const;
};

// The phases of a track whose locked line is `line` (m/s per rev/min: the locked samples', or the
// configuration's K/(60·R) where none is measured). None without engine speeds, or for a line
// that is not above 0. Costs the length of the track.
RideLogPhases FindPhases(const RideLogTrack& track, double line);

// The coast within a stretch where the engine does not drive (or one the rider marked): from
// half a window past its highest fitted speed to its lowest before the speed falls to
// kMovingSpeed or the brakes (a deceleration kBrakingMargin above the one of its first
// kCoastTopSeconds, held for half a window beyond the lines' noise); none where it loses less
// than kMinCoastDrop.
std::optional<SampleRange> CoastWithin(const RideLogTrack& track, SampleRange range);

// The engine speed while the clutch is open: the median of the samples more than
// kNotDrivingMargin below what the road implies on the line. 0 where there are too few of them.
double IdleSpeed(const RideLogTrack& track, double line);

// How a sample's engine speed stands to the road's fitted speed, on the line.
// NotDriving at or below `idleCeiling` whatever the speed; below kMovingSpeed nothing else.
// Between: the engine slower than the road implies by more than kSlipMargin and less than
// kNotDrivingMargin, as the speed's noise can make it while the clutch is locked.
enum class DriveState { Unknown, NotDriving, Slipping, Locked, Between };
DriveState DriveStateOf(const TrackSample& sample, double line, double idleCeiling);

}  // namespace vorlix::core
