#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlix::core {

// The layouts of the ride logs the program reads, as recognised from their header lines.
enum class RideLogLayout {
  GenericCsv,      // a header naming the time, the speed and maybe the engine speed
  AimCsv,          // "Format","AiM CSV File" key/value lines, names, units, data
  RaceChronoCsv,   // lines before the header, names, units, sources, data
  HarrysLapTimer,  // TIME, TIMEFROMSTART[s], SPEED[km/h], RPM, LAPINDEX
  TrackAddict,     // Time, MPH or KPH or Speed (m/s), RPM, Lap
  RaceBox,         // Time, KPH
  Dragy,           // Time, Speed (KMPH)
  Gpx,             // track points with a speed
};

enum class SpeedUnit { KilometresPerHour, MilesPerHour, MetresPerSecond };

// Metres per second in one of the unit.
double MetresPerSecondIn(SpeedUnit unit);

// Where the speed unit came from: the file (a unit in the names, a units row, GPX 1.0), the
// rider's choice where the file does not say, or, without a choice, km/h assumed.
enum class SpeedUnitSource { File, Rider, Assumed };

// How the log writes its times. Numbers are seconds unless the file says milliseconds; a time
// column with no unit that holds only whole numbers a median step of at least kMillisecondStep
// apart is taken for milliseconds, and said to be assumed.
enum class TimeForm { Seconds, Milliseconds, ClockTime, DateTime };

inline constexpr double kMillisecondStep = 5;

// One row of the log. An empty cell is a missing sample of its channel.
struct RideSample {
  double time = 0;                    // s from the log's first sample
  std::optional<double> speed;        // m/s
  std::optional<double> engineSpeed;  // rev/min
};

// A column the log was read from: its name and unit as the file writes them (the unit empty
// where the file gives none), and for a RaceChrono log the source its row names.
struct RideLogColumn {
  std::string name;
  std::string unit;
  std::string source;
  std::size_t index = 0;  // from 0, in the file's row
};

// What a ride log was read as.
struct RideLog {
  RideLogLayout layout = RideLogLayout::GenericCsv;
  std::vector<RideSample> samples;  // in time order, the first at 0
  RideLogColumn time;
  RideLogColumn speed;
  std::optional<RideLogColumn> engineSpeed;
  // Where the time restarts at each lap (TIMEFROMSTART without TIME): each lap's clock then
  // starts one step of the log after the last sample of the lap before.
  std::optional<RideLogColumn> lap;
  TimeForm timeForm = TimeForm::Seconds;
  bool timeUnitAssumed = false;
  SpeedUnit speedUnit = SpeedUnit::KilometresPerHour;
  SpeedUnitSource speedUnitSource = SpeedUnitSource::File;
  double duration = 0;  // s, from the first sample to the last
  std::size_t speedSamples = 0;
  std::size_t engineSpeedSamples = 0;

  // Samples a second, over the whole log.
  double rate() const;
  // Without it, the log cannot give the circumference, the stall speed or the power curve.
  bool hasEngineSpeed() const { return engineSpeedSamples > 0; }
};

// Why a file is not a ride log.
enum class RideLogProblem {
  None,
  Empty,           // nothing but blank lines
  NoTimeColumn,    // no header names a time
  NoSpeedColumn,   // the header names a time but no speed
  TimeGoesBack,    // a sample's time is before the previous one's
  TooManyCells,    // a comma-separated row has a cell past the names: decimal commas
  CellNotANumber,  // a cell that must be a number (or a time) is not one
  TooShort,        // less than kMinRideLogSeconds between the first and last speed
  BadXml,          // a GPX file whose XML cannot be read to its end
};

inline constexpr double kMinRideLogSeconds = 2;

// The channels of a row, to say where a cell was refused.
enum class RideLogChannel { Time, Speed, EngineSpeed, Lap };

struct RideLogRefusal {
  RideLogProblem problem = RideLogProblem::None;
  // The line at fault, from 1; 0 where the fault is the whole file's (empty, too short).
  std::size_t line = 0;
  RideLogChannel channel = RideLogChannel::Time;  // for CellNotANumber and TimeGoesBack
  std::string column;                             // the column's name, as in the file
  std::string cell;                               // the cell refused, cut to kMaxQuotedCell bytes
  std::size_t earlierLine = 0;                    // TimeGoesBack: the previous sample's line
};

inline constexpr std::size_t kMaxQuotedCell = 40;

// A log read whole, or why it was refused: never a part of one.
struct RideLogRead {
  std::optional<RideLog> log;  // set exactly when the refusal's problem is None
  RideLogRefusal refusal;
};

// Puts the samples of a log together as its reader finds them, in the file's time unit and from
// any origin, then makes the log of them: times from the first sample, in seconds.
class RideLogAssembler {
 public:
  // Adds a row whose time is `time`; a row with neither speed nor engine speed adds nothing.
  // False, with the refusal kept, when the time goes back before the previous sample's.
  bool add(double time, std::optional<double> speed, std::optional<double> engineSpeed,
           std::size_t line, std::string_view timeCell);

  // The times as added, in order, for a reader that tells the time unit from them.
  const std::vector<RideSample>& samples() const { return m_samples; }

  // The log, with `columns`' description, its times multiplied by `secondsPerUnit`; or the
  // refusal found while adding, or that there is too little of it.
  RideLogRead finish(RideLog columns, double secondsPerUnit);

 private:
  std::vector<RideSample> m_samples;
  std::size_t m_lastLine = 0;
  RideLogRefusal m_refusal;
};

// A refusal at a line, with the cell cut to kMaxQuotedCell bytes (at a UTF-8 character's start).
RideLogRefusal RefusedAt(RideLogProblem problem, std::size_t line, RideLogChannel channel = {},
                         std::string_view column = {}, std::string_view cell = {});

}  // namespace vorlix::core
