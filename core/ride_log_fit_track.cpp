/*
 * Turns a raw log into a clean, time-ordered track of road speeds with engine speeds beside them,
 * and measures how noisy both channels are. MakeTrack first sorts the usable values into two
 * lists, then joins them in one forward pass through EngineSpeedAt, and last has LocalLines smooth
 * the speeds and give the two scatters. Median, RobustSpread and StretchesWhere stand apart from
 * that path and keep no state between calls.
 */
#include "core/ride_log_fit_track.h"

#include <algorithm>
#include <cmath>

#include "core/ride_log_fit_derivative.h"

namespace vorlix::core {
namespace {

constexpr double kNormalSpreadPerMedianDistance = 1.4826;

// A NaN fails too, as it compares false with both bounds.
bool IsSpeed(std::optional<double> speed) {
  return speed && *speed >= 0 && *speed <= kMaxTrackSpeed;
}

bool IsEngineSpeed(std::optional<double> engineSpeed) {
  return engineSpeed && *engineSpeed >= 0 && *engineSpeed <= kMaxTrackEngineSpeed;
}

struct EngineSample {
  double time = 0;
  double engineSpeed = 0;
};

// The engine speed at `time` from the logged ones, `next` the first logged at or after it and
// kept there for the next call: times only grow from call to call.
std::optional<double> EngineSpeedAt(const std::vector<EngineSample>& engine, double time,
                                    std::size_t& next) {
  while (next < engine.size() && engine[next].time < time) {
    ++next;
  }
  // Needs a logged engine speed on both sides: nothing is extrapolated before the first or after
  // the last.
  if (next == engine.size() || next == 0) {
    return std::nullopt;
  }
  const EngineSample& before = engine[next - 1];
  const EngineSample& after = engine[next];
  const double span = after.time - before.time;
  if (!(span <= kMaxEngineGap) || !(span > 0)) {
    return std::nullopt;
  }
  // From 3000 rev/min at 1.0 s to 3400 at 1.4 s, a time of 1.1 s gives a share of 0.25 and so
  // 3100.
  const double share = (time - before.time) / span;
  return before.engineSpeed + share * (after.engineSpeed - before.engineSpeed);
}

}  // namespace

double RideLogTrack::rate() const {
  if (samples.size() < 2) {
    return 0;
  }
  const double span = samples.back().time - samples.front().time;
  // Counts the intervals, not the samples: 11 samples over 1 s make 10 a second. Samples that
  // share one time give 0 instead of a division by zero.
  return span > 0 ? static_cast<double>(samples.size() - 1) / span : 0;
}

RideLogTrack MakeTrack(const RideLog& log) {
  std::vector<EngineSample> engine;
  std::vector<const RideSample*> speeds;
  double latest = -INFINITY;
  for (const RideSample& sample : log.samples) {
    // Equal times pass. The order kept here is what lets EngineSpeedAt move its index forward
    // only.
    if (!std::isfinite(sample.time) || sample.time < latest) {
      continue;
    }
    latest = sample.time;
    if (IsEngineSpeed(sample.engineSpeed)) {
      engine.push_back({sample.time, *sample.engineSpeed});
    }
    if (IsSpeed(sample.speed)) {
      // Points into the log, which must stay unchanged until the track is built.
      speeds.push_back(&sample);
    }
  }
  RideLogTrack track;
  track.samples.reserve(speeds.size());
  std::size_t next = 0;
  for (const RideSample* sample : speeds) {
    TrackSample kept{.time = sample->time,
                     .speed = *sample->speed,
                     .fittedSpeed = *sample->speed,
                     .engineSpeed = std::nullopt};
    // The sample's own engine speed leaves `next` where it is; the next interpolation catches up
    // from there.
    kept.engineSpeed = IsEngineSpeed(sample->engineSpeed)
                           ? sample->engineSpeed
                           : EngineSpeedAt(engine, sample->time, next);
    track.hasEngineSpeed = track.hasEngineSpeed || kept.engineSpeed.has_value();
    track.samples.push_back(kept);
  }
  const StretchLines lines = LocalLines(track.samples);
  track.speedScatter = lines.scatter;
  for (std::size_t i = 0; i < track.samples.size(); ++i) {
    if (lines.lines[i].defined) {
      // A line fitted through a stop can dip below 0, which is no speed.
      track.samples[i].fittedSpeed = std::fmax(0.0, lines.lines[i].speed);
    }
  }
  std::vector<TrackSample> engineSpeeds;
  for (const TrackSample& sample : track.samples) {
    if (sample.engineSpeed) {
      // The engine speed goes in the speed fields because LocalLines takes track samples; its
      // scatter then comes out in rev/min.
      engineSpeeds.push_back({sample.time, *sample.engineSpeed, *sample.engineSpeed, std::nullopt});
    }
  }
  track.engineScatter = LocalLines(engineSpeeds).scatter;
  return track;
}

double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0;
  }
  const std::size_t half = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half),
                   values.end());
  const double upper = values[half];
  if (values.size() % 2 == 1) {
    return upper;
  }
  // nth_element leaves nothing above `upper` in front of it, so the largest there is the other
  // middle value: 4, 1, 3, 2 gives 3 and 2, hence 2.5.
  const double lower = *std::max_element(values.begin(), values.begin() + half);
  return lower + (upper - lower) / 2;
}

double RobustSpread(const std::vector<double>& values) {
  const double middle = Median(values);
  std::vector<double> distances;
  distances.reserve(values.size());
  for (const double value : values) {
    distances.push_back(std::fabs(value - middle));
  }
  // For 1, 2, 3, 4, 100 the median is 3 and the distances are 2, 1, 0, 1, 97, whose median 1 gives
  // 1.4826: the 100 has no pull.
  return kNormalSpreadPerMedianDistance * Median(std::move(distances));
}

std::vector<SampleRange> StretchesWhere(std::span<const TrackSample> samples,
                                        const std::vector<bool>& inside, double shortest) {
  std::vector<SampleRange> stretches;
  std::optional<SampleRange> open;
  const auto close = [&] {
    // A lone sample lasts 0 s, so it is dropped for a `shortest` above 0.
    if (open && samples[open->last].time - samples[open->first].time >= shortest) {
      stretches.push_back(*open);
    }
    open.reset();
  };
  for (std::size_t i = 0; i < samples.size() && i < inside.size(); ++i) {
    if (!inside[i]) {
      continue;
    }
    // Measured from the last sample that held, not from the one before this. Samples in between
    // that did not hold stay within first to last, so a caller that needs them out has to test
    // again.
    if (open && !(samples[i].time - samples[open->last].time <= kLongestInterruption)) {
      close();
    }
    if (!open) {
      open = SampleRange{i, i};
    }
    open->last = i;
  }
  // No later sample ends the last stretch, so it is closed here.
  close();
  return stretches;
}

}  // namespace vorlix::core
