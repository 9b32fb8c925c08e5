// Arbitrary bytes as a ride log's CSV text. Besides the sanitizers' checks, it aborts when
// - a log is both read and refused, or neither;
// - a log read has a sample before 0, out of order, not finite or with no channel, a duration
//   other than its last sample's time or under two seconds, or counts of speeds and engine
//   speeds that are not those of its samples;
// - a refusal names a line beyond the text's, a line where the fault is the whole file's, or a
//   cell longer than the refusal quotes;
// - ending the lines with CR LF instead of LF, or putting a byte order mark in front, changes
//   what is read or where it is refused;
// - the rider's choice of unit changes anything but the speeds read in it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/ride_log.h"
#include "core/ride_log_csv.h"

namespace {

using vorlix::core::ReadRideLogText;
using vorlix::core::RideLog;
using vorlix::core::RideLogProblem;
using vorlix::core::RideLogRead;
using vorlix::core::RideSample;
using vorlix::core::SpeedUnit;
using vorlix::core::SpeedUnitSource;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Lines as a text editor counts them: each LF, CR LF or CR ends one, and what follows the last
// break is one more.
std::size_t LineCount(std::string_view text) {
  std::size_t lines = 0;
  std::size_t at = 0;
  bool open = false;
  while (at < text.size()) {
    if (text[at] == '\r' || text[at] == '\n') {
      at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
      ++lines;
      open = false;
    } else {
      ++at;
      open = true;
    }
  }
  return lines + (open ? 1 : 0);
}

void CheckLog(const RideLog& log) {
  if (log.samples.empty() || log.samples.front().time != 0) {
    Fail("a log read does not start at 0");
  }
  std::size_t speeds = 0;
  std::size_t engineSpeeds = 0;
  double previous = 0;
  for (const RideSample& sample : log.samples) {
    if (!std::isfinite(sample.time) || sample.time < previous) {
      Fail("a sample's time is out of order or not finite");
    }
    previous = sample.time;
    if (!sample.speed && !sample.engineSpeed) {
      Fail("a sample has no channel");
    }
    if ((sample.speed && !std::isfinite(*sample.speed)) ||
        (sample.engineSpeed && !std::isfinite(*sample.engineSpeed))) {
      Fail("a sample's value is not finite");
    }
    speeds += sample.speed ? 1 : 0;
    engineSpeeds += sample.engineSpeed ? 1 : 0;
  }
  if (log.duration != log.samples.back().time || !(log.duration >= 2)) {
    Fail("the duration is not the last sample's, or under 2 s");
  }
  if (speeds != log.speedSamples || engineSpeeds != log.engineSpeedSamples ||
      (!log.engineSpeed && engineSpeeds > 0)) {
    Fail("the counts are not the samples'");
  }
  if (!std::isfinite(log.rate()) || log.rate() <= 0) {
    Fail("the rate is not a number above 0");
  }
}

void Check(const RideLogRead& read, std::string_view text) {
  if (read.log.has_value() != (read.refusal.problem == RideLogProblem::None)) {
    Fail("a log both read and refused, or neither");
  }
  if (read.log) {
    CheckLog(*read.log);
    return;
  }
  const vorlix::core::RideLogRefusal& refusal = read.refusal;
  if (refusal.line > LineCount(text)) {
    Fail("a refusal names a line beyond the text");
  }
  const bool wholeFile =
      refusal.problem == RideLogProblem::Empty || refusal.problem == RideLogProblem::TooShort;
  if (wholeFile != (refusal.line == 0) && refusal.problem != RideLogProblem::NoTimeColumn) {
    Fail("a refusal's line does not say whose fault it is");
  }
  if (refusal.cell.size() > vorlix::core::kMaxQuotedCell) {
    Fail("a refusal quotes a cell too long");
  }
  if (refusal.problem == RideLogProblem::TimeGoesBack &&
      (refusal.earlierLine == 0 || refusal.earlierLine >= refusal.line)) {
    Fail("a time that goes back names no earlier line");
  }
}

bool SameSamples(const RideLog& a, const RideLog& b, bool speedsToo) {
  if (a.samples.size() != b.samples.size() || a.layout != b.layout || a.timeForm != b.timeForm) {
    return false;
  }
  for (std::size_t i = 0; i < a.samples.size(); ++i) {
    if (a.samples[i].time != b.samples[i].time ||
        a.samples[i].engineSpeed != b.samples[i].engineSpeed ||
        a.samples[i].speed.has_value() != b.samples[i].speed.has_value() ||
        (speedsToo && a.samples[i].speed != b.samples[i].speed)) {
      return false;
    }
  }
  return true;
}

bool SameOutcome(const RideLogRead& a, const RideLogRead& b, bool speedsToo) {
  if (a.refusal.problem != b.refusal.problem || a.refusal.line != b.refusal.line ||
      a.log.has_value() != b.log.has_value()) {
    return false;
  }
  return !a.log || SameSamples(*a.log, *b.log, speedsToo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RideLogRead read = ReadRideLogText(text, std::nullopt);
  Check(read, text);

  if (text.find('\r') == std::string_view::npos) {
    std::string crLf;
    for (const char c : text) {
      if (c == '\n') {
        crLf += '\r';
      }
      crLf += c;
    }
    if (!SameOutcome(read, ReadRideLogText(crLf, std::nullopt), true)) {
      Fail("CR LF read otherwise than LF");
    }
  }
  if (!text.starts_with("\xEF\xBB\xBF")) {
    const std::string marked = "\xEF\xBB\xBF" + std::string(text);
    if (!SameOutcome(read, ReadRideLogText(marked, std::nullopt), true)) {
      Fail("a byte order mark changed what was read");
    }
  }

  const RideLogRead chosen = ReadRideLogText(text, SpeedUnit::MilesPerHour);
  Check(chosen, text);
  const bool fromFile = read.log && read.log->speedUnitSource == SpeedUnitSource::File;
  if (!SameOutcome(read, chosen, fromFile)) {
    Fail("the rider's unit changed more than the speeds");
  }
  return 0;
}
