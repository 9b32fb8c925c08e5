#include "core/ride_log_fit_phases.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>

#include "core/ride_log_fit_derivative.h"
#include "core/ride_log_fit_problem.h"

namespace vorlix::core {
namespace {

// Fewer samples below the road's engine speed than this give no idle to speak of.
constexpr std::size_t kMinIdleSamples = 10;

std::span<const TrackSample> Within(const RideLogTrack& track, SampleRange range) {
  return std::span<const TrackSample>(track.samples)
      .subspan(range.first, range.last - range.first + 1);
}

RideLogStretch Stretch(const RideLogTrack& track, RideLogPhase phase, SampleRange range) {
  return {.phase = phase,
          .samples = range,
          .start = track.samples[range.first].time,
          .end = track.samples[range.last].time};
}

std::vector<SampleRange> StretchesIn(const RideLogTrack& track,
                                     const std::vector<DriveState>& states, DriveState state) {
  std::vector<bool> inside(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    inside[i] = states[i] == state;
  }
  return StretchesWhere(track.samples, inside, kShortestPhase);
}

// Whether the brakes are on from line `from`: every line over the next half window, or down to
// a walk, decelerates more than `ceiling` by twice its error, as the brakes held do and the noise
// of the lines, which a half window's samples share, does not.
bool BrakesFrom(std::span<const TrackSample> samples, const std::vector<LocalLine>& lines,
                std::size_t from, double ceiling) {
  const double until = samples[from].time + kHalfWindow;
  for (std::size_t i = from; i < samples.size() && samples[i].time <= until; ++i) {
    if (!lines[i].defined) {
      continue;
    }
    if (lines[i].speed < kMovingSpeed) {
      break;
    }
    if (!(-lines[i].slope > ceiling + 2 * lines[i].slopeError)) {
      return false;
    }
  }
  return true;
}

// Where a stretch with the engine not driving stops being a coast, from its top `top`: the
// speed down to a walk, or the brakes, whose deceleration outgrows the coast's at its top by
// kBrakingMargin (a coast slows ever less as it slows). The brakes show in the fitted lines half
// a window early.
std::size_t CoastCut(std::span<const TrackSample> samples, const std::vector<LocalLine>& lines,
                     std::size_t top) {
  const double topTime = samples[top].time;
  std::vector<double> topDecelerations;
  for (std::size_t i = top; i < samples.size() && samples[i].time <= topTime + kCoastTopSeconds;
       ++i) {
    // Past half a window, the line no longer reaches back before the top.
    if (lines[i].defined && samples[i].time >= topTime + kHalfWindow) {
      topDecelerations.push_back(-lines[i].slope);
    }
  }
  const double ceiling = Median(std::move(topDecelerations)) + kBrakingMargin;
  for (std::size_t i = top; i < samples.size(); ++i) {
    if (!lines[i].defined) {
      continue;
    }
    const bool walking = lines[i].speed < kMovingSpeed;
    const bool braking =
        samples[i].time > topTime + kCoastTopSeconds && BrakesFrom(samples, lines, i, ceiling);
    if (walking || braking) {
      const double before = samples[i].time - (braking ? kHalfWindow : 0);
      std::size_t cut = i;
      while (cut > top && samples[cut].time >= before) {
        --cut;
      }
      return cut;
    }
  }
  return samples.size() - 1;
}

// The engine speed the slip held: the median of the slip's engine speeds.
double HeldEngineSpeed(const RideLogTrack& track, SampleRange slip) {
  std::vector<double> engineSpeeds;
  for (std::size_t i = slip.first; i <= slip.last; ++i) {
    if (track.samples[i].engineSpeed) {
      engineSpeeds.push_back(*track.samples[i].engineSpeed);
    }
  }
  return Median(std::move(engineSpeeds));
}

// Where the clutch locked: the first sample of the launch whose fitted speed reaches the one the
// engine speed the slip held gives on the line. The classes of the samples say it only within
// kSlipMargin, which is a third of a second or more of a launch.
std::size_t LockSample(const RideLogTrack& track, SampleRange launch, double held, double line) {
  const std::vector<LocalLine> lines = LocalLines(Within(track, launch)).lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].defined && lines[i].speed >= line * held) {
      return launch.first + i;
    }
  }
  return launch.last;
}

// The full-throttle rise after a launch: the engaged stretch `locked` from where the engine speed
// has left the speed the slip `slip` held by kSlipMargin (before, the speeds may agree within
// the margin while the clutch still slips) up to its highest speed; the rest of it stays Locked.
void AddRise(const RideLogTrack& track, SampleRange slip, SampleRange locked, double line,
             RideLogPhases& phases) {
  const double held = HeldEngineSpeed(track, slip);
  const TrackSample& lock = track.samples[LockSample(track, {slip.first, locked.last}, held, line)];
  phases.locks.push_back({lock.time, lock.speed, lock.engineSpeed.value_or(0)});
  std::size_t first = std::max(slip.last + 1, locked.first);
  while (first < locked.last &&
         !(track.samples[first].engineSpeed.value_or(0) > (1 + kSlipMargin) * held)) {
    ++first;
  }
  const std::vector<LocalLine> lines = LocalLines(Within(track, {first, locked.last})).lines;
  const std::size_t peak = first + HighestLine(lines, 0, lines.size() - 1);
  if (peak > first) {
    phases.stretches.push_back(Stretch(track, RideLogPhase::LockedFullThrottle, {first, peak}));
  }
  if (peak < locked.last) {
    phases.stretches.push_back(Stretch(track, RideLogPhase::Locked, {peak + 1, locked.last}));
  }
}

// The launches and the locked stretches: a slip from rest, then the rise that follows it, where
// the engine follows the road within kSlipMargin, or a little more slowly (the speed's noise).
void AddLaunchesAndLocks(const RideLogTrack& track, const std::vector<DriveState>& states,
                         double line, RideLogPhases& phases) {
  std::vector<bool> engaged(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    engaged[i] = states[i] == DriveState::Locked || states[i] == DriveState::Between;
  }
  const std::vector<SampleRange> rises = StretchesWhere(track.samples, engaged, kShortestPhase);
  std::vector<SampleRange> risen;
  for (const SampleRange& slip : StretchesIn(track, states, DriveState::Slipping)) {
    if (!(track.samples[slip.first].fittedSpeed < kRestSpeed)) {
      continue;
    }
    phases.stretches.push_back(Stretch(track, RideLogPhase::Slipping, slip));
    const double slipEnd = track.samples[slip.last].time;
    for (const SampleRange& rise : rises) {
      if (rise.last > slip.last && rise.first >= slip.first &&
          track.samples[rise.first].time <= slipEnd + kLongestInterruption) {
        AddRise(track, slip, rise, line, phases);
        risen.push_back(rise);
        break;
      }
    }
  }
  for (const SampleRange& lock : StretchesIn(track, states, DriveState::Locked)) {
    const bool inRise = std::any_of(risen.begin(), risen.end(), [&](const SampleRange& rise) {
      return lock.first <= rise.last && rise.first <= lock.last;
    });
    if (!inRise) {
      phases.stretches.push_back(Stretch(track, RideLogPhase::Locked, lock));
    }
  }
}

}  // namespace

std::optional<SampleRange> CoastWithin(const RideLogTrack& track, SampleRange range) {
  const std::span<const TrackSample> samples = Within(track, range);
  const std::vector<LocalLine> lines = LocalLines(samples).lines;
  const std::size_t top = HighestLine(lines, 0, samples.size() - 1);
  // Half a window past the top, no line reaches back to before it: the top of a stretch marked
  // with the throttle still open, which the lines round off, or the clutch opening.
  std::size_t start = top;
  while (start + 1 < samples.size() && samples[start].time < samples[top].time + kHalfWindow) {
    ++start;
  }
  const std::size_t bottom = LowestLine(lines, start, CoastCut(samples, lines, top));
  if (!lines[start].defined || !lines[bottom].defined || bottom <= start ||
      !(lines[start].speed - lines[bottom].speed >= kMinCoastDrop)) {
    return std::nullopt;
  }
  return SampleRange{range.first + start, range.first + bottom};
}

double IdleSpeed(const RideLogTrack& track, double line) {
  std::vector<double> idle;
  for (const TrackSample& sample : track.samples) {
    if (DriveStateOf(sample, line, 0) == DriveState::NotDriving) {
      idle.push_back(*sample.engineSpeed);
    }
  }
  return idle.size() >= kMinIdleSamples ? Median(std::move(idle)) : 0;
}

std::vector<RideLogStretch> RideLogPhases::of(RideLogPhase phase) const {
  std::vector<RideLogStretch> found;
  std::copy_if(stretches.begin(), stretches.end(), std::back_inserter(found),
               [phase](const RideLogStretch& stretch) { return stretch.phase == phase; });
  return found;
}

DriveState DriveStateOf(const TrackSample& sample, double line, double idleCeiling) {
  if (!sample.engineSpeed) {
    return DriveState::Unknown;
  }
  const double engineSpeed = *sample.engineSpeed;
  if (engineSpeed <= idleCeiling) {
    return DriveState::NotDriving;
  }
  if (!(sample.fittedSpeed >= kMovingSpeed)) {
    return DriveState::Unknown;
  }
  // The engine speed over the road's, n·line / v, written without dividing by a speed of 0.
  const double ratio = engineSpeed * line / sample.fittedSpeed;
  if (ratio < 1 - kNotDrivingMargin) {
    return DriveState::NotDriving;
  }
  if (ratio > 1 + kSlipMargin) {
    return DriveState::Slipping;
  }
  return ratio >= 1 - kSlipMargin ? DriveState::Locked : DriveState::Between;
}

RideLogPhases FindPhases(const RideLogTrack& track, double line) {
  RideLogPhases phases;
  if (!track.hasEngineSpeed || !(line > 0) || !std::isfinite(line)) {
    return phases;
  }
  phases.idleSpeed = IdleSpeed(track, line);
  std::vector<DriveState> states;
  states.reserve(track.samples.size());
  for (const TrackSample& sample : track.samples) {
    states.push_back(DriveStateOf(sample, line, kIdleMargin * phases.idleSpeed));
  }
  AddLaunchesAndLocks(track, states, line, phases);
  for (const SampleRange& range : StretchesIn(track, states, DriveState::NotDriving)) {
    if (const std::optional<SampleRange> coast = CoastWithin(track, range)) {
      phases.stretches.push_back(Stretch(track, RideLogPhase::Coasting, *coast));
    }
  }
  std::sort(phases.stretches.begin(), phases.stretches.end(),
            [](const RideLogStretch& a, const RideLogStretch& b) { return a.start < b.start; });
  return phases;
}

}  // namespace vorlix::core
