/*
 * Turns rows a reader hands over one at a time into a finished ride log, or into the reason there
 * is none. The reader calls add for each row in file order, then finish once, since finish moves
 * the samples or the refusal out. The first refusal sticks: later rows are turned down and finish
 * returns it.
 */
#include "core/ride_log.h"

#include <utility>

namespace vorlix::core {

double MetresPerSecondIn(SpeedUnit unit) {
  switch (unit) {
    case SpeedUnit::KilometresPerHour:
      return 1 / 3.6;
    case SpeedUnit::MilesPerHour:
      return 0.44704;  // 1609.344 m in 3600 s
    case SpeedUnit::MetresPerSecond:
      break;
  }
  return 1;
}

double RideLog::rate() const {
  // 21 samples over 2 s span 20 steps, so 10 a second.
  return duration > 0 ? static_cast<double>(samples.size() - 1) / duration : 0;
}

RideLogRefusal RefusedAt(RideLogProblem problem, std::size_t line, RideLogChannel channel,
                         std::string_view column, std::string_view cell) {
  if (cell.size() > kMaxQuotedCell) {
    // The byte at the cut is the first one dropped: if a two-byte character fills bytes 39 and 40,
    // the cut moves back to 39 and drops it whole.
    std::size_t cut = kMaxQuotedCell;
    // Not inside a character: a continuation byte is 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) {
      --cut;
    }
    cell = cell.substr(0, cut);
  }
  return {.problem = problem,
          .line = line,
          .channel = channel,
          .column = std::string(column),
          .cell = std::string(cell),
          .earlierLine = 0};
}

bool RideLogAssembler::add(double time, std::optional<double> speed,
                           std::optional<double> engineSpeed, std::size_t line,
                           std::string_view timeCell) {
  if (m_refusal.problem != RideLogProblem::None) {
    return false;
  }
  // Skipped before the time check, so such a row cannot cause a refusal or become the earlier
  // line. Equal times pass below.
  if (!speed && !engineSpeed) {
    return true;
  }
  if (!m_samples.empty() && time < m_samples.back().time) {
    m_refusal = RefusedAt(RideLogProblem::TimeGoesBack, line, RideLogChannel::Time, {}, timeCell);
    m_refusal.earlierLine = m_lastLine;
    return false;
  }
  m_samples.push_back({.time = time, .speed = speed, .engineSpeed = engineSpeed});
  m_lastLine = line;
  return true;
}

RideLogRead RideLogAssembler::finish(RideLog columns, double secondsPerUnit) {
  if (m_refusal.problem != RideLogProblem::None) {
    // The column's name is known only now, not while adding.
    if (m_refusal.problem == RideLogProblem::TimeGoesBack) {
      m_refusal.column = columns.time.name;
    }
    return {.log = std::nullopt, .refusal = std::move(m_refusal)};
  }
  RideLog log = std::move(columns);
  log.samples = std::move(m_samples);
  const double origin = log.samples.empty() ? 0 : log.samples.front().time;
  std::optional<double> firstSpeed;
  double lastSpeed = 0;
  for (RideSample& sample : log.samples) {
    sample.time = (sample.time - origin) * secondsPerUnit;
    if (sample.speed) {
      ++log.speedSamples;
      if (!firstSpeed) {
        firstSpeed = sample.time;
      }
      lastSpeed = sample.time;
    }
    if (sample.engineSpeed) {
      ++log.engineSpeedSamples;
    }
  }
  // Engine speed samples alone do not count towards the span. An empty log also stops here, so
  // back() below has a sample.
  if (!firstSpeed || lastSpeed - *firstSpeed < kMinRideLogSeconds) {
    return {.log = std::nullopt, .refusal = RefusedAt(RideLogProblem::TooShort, 0)};
  }
  log.duration = log.samples.back().time;
  return {.log = std::move(log), .refusal = {}};
}

}  // namespace vorlix::core
