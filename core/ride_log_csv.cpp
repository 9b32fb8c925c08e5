#include "core/ride_log_csv.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/ride_log_columns.h"
#include "core/ride_log_text.h"
#include "core/ride_log_time.h"

namespace vorlix::core {
namespace {

// A time a log can hold, in seconds or milliseconds from any origin: the end of the year 9999 is
// 2.5E+11 s after 1970, 2.5E+14 ms. Beyond, differences of times would lose their decimals.
constexpr double kMaxTimeMagnitude = 1e15;

// A clock time that goes back by more than half a day has gone past midnight.
constexpr double kHalfDay = 12 * 3600;

// A table of samples under its names row: where each channel stands, in what unit.
struct Table {
  RideLog columns;  // the layout and the columns, their units as the file gives them
  char separator = ',';
  std::size_t names = 0;  // the cells of the names row
};

struct Header {
  LogLines::Line line;
  char separator = ',';
  NamesRow names;
};

struct HeaderSearch {
  std::optional<Header> header;
  RideLogRefusal refusal;
};

// The first line among the next kHeaderSearchLines that names a time and a speed column. Where
// none does, the refusal is at the first that names a time (it has no speed), else at the first
// line looked at (it has no time).
HeaderSearch FindHeader(LogLines& lines) {
  std::size_t firstLine = 0;
  std::size_t firstWithTime = 0;
  for (std::size_t i = 0; i < kHeaderSearchLines; ++i) {
    const std::optional<LogLines::Line> line = lines.nextFilled();
    if (!line) {
      break;
    }
    const char separator = CellSeparator(line->text);
    NamesRow names = ReadNamesRow(line->text, separator);
    if (names.hasTime() && names.speed) {
      return {.header = Header{.line = *line, .separator = separator, .names = std::move(names)},
              .refusal = {}};
    }
    if (firstLine == 0) {
      firstLine = line->number;
    }
    if (firstWithTime == 0 && names.hasTime()) {
      firstWithTime = line->number;
    }
  }
  if (firstWithTime != 0) {
    return {.header = std::nullopt,
            .refusal = RefusedAt(RideLogProblem::NoSpeedColumn, firstWithTime)};
  }
  return {.header = std::nullopt, .refusal = RefusedAt(RideLogProblem::NoTimeColumn, firstLine)};
}

// The table a header starts: a plain time before a lap's, whose laps then set the clock.
Table TableOf(const Header& header, RideLogLayout layout) {
  const NamesRow& names = header.names;
  Table table;
  table.separator = header.separator;
  table.names = names.cells;
  table.columns.layout = layout;
  table.columns.time = names.time ? *names.time : *names.lapTime;
  table.columns.speed = *names.speed;
  table.columns.engineSpeed = names.engineSpeed;
  if (!names.time && names.lap) {
    table.columns.lap = names.lap;
  }
  return table;
}

// The cells of a row at the columns of its table.
struct RowCells {
  std::string_view time;
  std::string_view speed;
  std::string_view engineSpeed;
  std::string_view lap;
  // A cell that is not empty past the names of a comma-separated table: a decimal comma there
  // has cut a number in two, and the cells after it stand under the wrong names.
  bool pastTheNames = false;
};

RowCells CellsOf(std::string_view line, const Table& table) {
  const RideLog& columns = table.columns;
  std::size_t last = std::max(columns.time.index, columns.speed.index);
  if (columns.engineSpeed) {
    last = std::max(last, columns.engineSpeed->index);
  }
  if (columns.lap) {
    last = std::max(last, columns.lap->index);
  }
  RowCells row;
  LogCells cells(line, table.separator);
  if (table.separator == ',') {
    last = std::max(last, std::max<std::size_t>(table.names, 1) - 1);
  }
  std::size_t index = 0;
  for (; index <= last; ++index) {
    const std::optional<std::string_view> cell = cells.next();
    if (!cell) {
      break;
    }
    if (index == columns.time.index) {
      row.time = *cell;
    }
    if (index == columns.speed.index) {
      row.speed = *cell;
    }
    if (columns.engineSpeed && index == columns.engineSpeed->index) {
      row.engineSpeed = *cell;
    }
    if (columns.lap && index == columns.lap->index) {
      row.lap = *cell;
    }
  }
  if (table.separator == ',' && index > last) {
    while (const std::optional<std::string_view> cell = cells.next()) {
      if (!cell->empty()) {
        row.pastTheNames = true;
        break;
      }
    }
  }
  return row;
}

// Whether a line is a row of samples rather than a units or a source row: its time reads.
bool IsDataRow(std::string_view line, const Table& table) {
  const std::string_view time = CellsOf(line, table).time;
  switch (TimeFormOf(time)) {
    case TimeForm::Seconds:
    case TimeForm::Milliseconds:
      return CellNumber(time).has_value();
    case TimeForm::ClockTime:
      return ClockSeconds(time).has_value();
    case TimeForm::DateTime:
      return true;
  }
  return false;
}

// Writes a row's cells into the columns they stand under, as `field` of each.
template <typename Write>
void ForColumns(std::string_view line, Table& table, Write write) {
  RideLog& columns = table.columns;
  LogCells cells(line, table.separator);
  std::size_t index = 0;
  while (const std::optional<std::string_view> cell = cells.next()) {
    for (RideLogColumn* column : {&columns.time, &columns.speed}) {
      if (column->index == index) {
        write(*column, *cell);
      }
    }
    if (columns.engineSpeed && columns.engineSpeed->index == index) {
      write(*columns.engineSpeed, *cell);
    }
    if (columns.lap && columns.lap->index == index) {
      write(*columns.lap, *cell);
    }
    ++index;
  }
}

// A units row gives the units that the names do not.
void ReadUnitsRow(std::string_view line, Table& table) {
  ForColumns(line, table, [](RideLogColumn& column, std::string_view cell) {
    if (!cell.empty()) {
      column.unit = CellText(cell);
    }
  });
}

void ReadSourceRow(std::string_view line, Table& table) {
  ForColumns(line, table,
             [](RideLogColumn& column, std::string_view cell) { column.source = CellText(cell); });
}

// Whole numbers a median step of kMillisecondStep or more apart: milliseconds.
bool LooksLikeMilliseconds(const std::vector<RideSample>& samples) {
  std::vector<double> steps;
  steps.reserve(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i].time != std::floor(samples[i].time)) {
      return false;
    }
    if (i > 0) {
      steps.push_back(samples[i].time - samples[i - 1].time);
    }
  }
  if (steps.empty()) {
    return false;
  }
  const auto middle = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
  std::nth_element(steps.begin(), middle, steps.end());
  return *middle >= kMillisecondStep;
}

// Turns the time cells of a table into one clock that never restarts: clock times going on past
// midnight, and lap times going on from the lap before. (Counts and flags rather than optionals:
// GCC 12 takes optional members of a class in a loop for uninitialised.)
class Clock {
 public:
  explicit Clock(const RideLog& columns) : m_laps(columns.lap.has_value()) {}

  TimeForm form() const { return m_form; }

  // The time of a row, or none where its cell does not read in the form of the first.
  std::optional<double> read(std::string_view cell) {
    if (!m_formKnown) {
      m_form = TimeFormOf(cell);
      m_formKnown = true;
    }
    switch (m_form) {
      case TimeForm::Seconds:
      case TimeForm::Milliseconds: {
        const std::optional<double> number = CellNumber(cell);
        if (!number || std::abs(*number) > kMaxTimeMagnitude) {
          return std::nullopt;
        }
        return *number;
      }
      case TimeForm::ClockTime: {
        const std::optional<double> seconds = ClockSeconds(cell);
        if (!seconds) {
          return std::nullopt;
        }
        if (m_kept > 0 && *seconds + m_dayStart < m_last - kHalfDay) {
          m_dayStart += 2 * kHalfDay;
        }
        return *seconds + m_dayStart;
      }
      case TimeForm::DateTime:
        return DateTimeSeconds(cell);
    }
    return std::nullopt;
  }

  // The time on the log's one clock of a row of the lap `lap` (the same lap where none).
  double onClock(double time, std::optional<double> lap) {
    if (m_laps && lap) {
      if (m_hasLap && *lap != m_lap && m_kept > 0) {
        const double step = m_kept > 1 ? m_last - m_beforeLast : 0;
        m_lapStart = m_last + step - time;
      }
      m_lap = *lap;
      m_hasLap = true;
    }
    return time + m_lapStart;
  }

  // The row at `time` on the log's clock was kept as a sample.
  void kept(double time) {
    m_beforeLast = m_last;
    m_last = time;
    ++m_kept;
  }

 private:
  bool m_laps;
  TimeForm m_form = TimeForm::Seconds;
  bool m_formKnown = false;
  double m_dayStart = 0;
  double m_lapStart = 0;
  double m_lap = 0;
  bool m_hasLap = false;
  double m_last = 0;
  double m_beforeLast = 0;
  std::size_t m_kept = 0;
};

RideLogRead Refused(RideLogRefusal refusal) {
  return {.log = std::nullopt, .refusal = std::move(refusal)};
}

// The speed's unit: the one the file names, else the rider's, else km/h.
void TakeSpeedUnit(RideLog& columns, std::optional<SpeedUnit> riderSpeedUnit) {
  if (const std::optional<SpeedUnit> unit = SpeedUnitNamed(columns.speed.unit)) {
    columns.speedUnit = *unit;
    columns.speedUnitSource = SpeedUnitSource::File;
  } else {
    columns.speedUnit = riderSpeedUnit.value_or(SpeedUnit::KilometresPerHour);
    columns.speedUnitSource = riderSpeedUnit ? SpeedUnitSource::Rider : SpeedUnitSource::Assumed;
  }
}

// The times' form once the rows are read, and the seconds in their unit: numbers are seconds
// unless the column's unit or the samples' steps say milliseconds.
double TakeTimeUnit(RideLog& columns, TimeForm form, const RideLogAssembler& assembler) {
  columns.timeForm = form;
  if (form != TimeForm::Seconds) {
    return 1;
  }
  const std::optional<double> told = SecondsInTimeUnit(columns.time.unit);
  columns.timeUnitAssumed = !told;
  const double secondsPerUnit = told                                         ? *told
                                : LooksLikeMilliseconds(assembler.samples()) ? 0.001
                                                                             : 1;
  if (secondsPerUnit < 1) {
    columns.timeForm = TimeForm::Milliseconds;
  }
  return secondsPerUnit;
}

// Reads the rows under a table's header to the end of the text.
RideLogRead ReadRows(LogLines& lines, Table table, std::optional<SpeedUnit> riderSpeedUnit) {
  RideLog& columns = table.columns;
  TakeSpeedUnit(columns, riderSpeedUnit);
  const double metresPerSecond = MetresPerSecondIn(columns.speedUnit);
  const auto refuseCell = [](const LogLines::Line& line, RideLogChannel channel,
                             const RideLogColumn& column, std::string_view cell) {
    return Refused(
        RefusedAt(RideLogProblem::CellNotANumber, line.number, channel, column.name, cell));
  };

  Clock clock(columns);
  RideLogAssembler assembler;
  while (const std::optional<LogLines::Line> line = lines.nextFilled()) {
    const RowCells row = CellsOf(line->text, table);
    if (row.pastTheNames) {
      return Refused(RefusedAt(RideLogProblem::TooManyCells, line->number));
    }
    if (row.time.empty()) {
      continue;
    }
    const std::optional<double> time = clock.read(row.time);
    if (!time) {
      return refuseCell(*line, RideLogChannel::Time, columns.time, row.time);
    }
    std::optional<double> lap;
    if (columns.lap && !row.lap.empty()) {
      lap = CellNumber(row.lap);
      if (!lap) {
        return refuseCell(*line, RideLogChannel::Lap, *columns.lap, row.lap);
      }
    }
    std::optional<double> speed;
    if (!row.speed.empty()) {
      speed = CellNumber(row.speed);
      if (!speed) {
        return refuseCell(*line, RideLogChannel::Speed, columns.speed, row.speed);
      }
      *speed *= metresPerSecond;
    }
    std::optional<double> engineSpeed;
    if (columns.engineSpeed && !row.engineSpeed.empty()) {
      engineSpeed = CellNumber(row.engineSpeed);
      if (!engineSpeed) {
        return refuseCell(*line, RideLogChannel::EngineSpeed, *columns.engineSpeed,
                          row.engineSpeed);
      }
    }
    if (!speed && !engineSpeed) {
      continue;
    }
    const double onClock = clock.onClock(*time, lap);
    if (!assembler.add(onClock, speed, engineSpeed, line->number, row.time)) {
      break;
    }
    clock.kept(onClock);
  }

  const double secondsPerUnit = TakeTimeUnit(columns, clock.form(), assembler);
  return assembler.finish(std::move(columns), secondsPerUnit);
}

// A names row, then the data; the units in the names.
RideLogRead ReadNamedColumns(LogLines lines, std::optional<SpeedUnit> riderSpeedUnit) {
  HeaderSearch search = FindHeader(lines);
  if (!search.header) {
    return Refused(std::move(search.refusal));
  }
  const NamesRow& names = search.header->names;
  RideLogLayout layout = RideLogLayout::GenericCsv;
  if (names.lapTime || names.lapName == "lapindex" || names.lapName == "lap index") {
    layout = RideLogLayout::HarrysLapTimer;
  } else if (names.lap || names.speedName == "mph") {
    layout = RideLogLayout::TrackAddict;
  } else if (names.speedName == "kph") {
    layout = RideLogLayout::RaceBox;
  } else if (FoldName(names.speed->unit) == "kmph") {
    layout = RideLogLayout::Dragy;
  }
  return ReadRows(lines, TableOf(*search.header, layout), riderSpeedUnit);
}

// Key/value lines to a blank line, the names row, the units row, the data.
RideLogRead ReadAimCsv(LogLines lines, std::optional<SpeedUnit> riderSpeedUnit) {
  while (const std::optional<LogLines::Line> line = lines.next()) {
    if (IsBlankLine(line->text)) {
      break;
    }
  }
  const std::optional<LogLines::Line> namesLine = lines.nextFilled();
  if (!namesLine) {
    return Refused(RefusedAt(RideLogProblem::NoTimeColumn, 0));
  }
  Header header{.line = *namesLine, .separator = CellSeparator(namesLine->text), .names = {}};
  header.names = ReadNamesRow(namesLine->text, header.separator);
  if (!header.names.hasTime()) {
    return Refused(RefusedAt(RideLogProblem::NoTimeColumn, namesLine->number));
  }
  if (!header.names.speed) {
    return Refused(RefusedAt(RideLogProblem::NoSpeedColumn, namesLine->number));
  }
  Table table = TableOf(header, RideLogLayout::AimCsv);
  LogLines afterUnits = lines;
  const std::optional<LogLines::Line> units = afterUnits.nextFilled();
  if (units && !IsDataRow(units->text, table)) {
    ReadUnitsRow(units->text, table);
    lines = afterUnits;
  }
  return ReadRows(lines, std::move(table), riderSpeedUnit);
}

// Lines before the header, the names row, a units row, a source row, the data. The same name
// may stand over several columns, one per source: the first is taken.
RideLogRead ReadRaceChronoCsv(LogLines lines, std::optional<SpeedUnit> riderSpeedUnit) {
  HeaderSearch search = FindHeader(lines);
  if (!search.header) {
    return Refused(std::move(search.refusal));
  }
  Table table = TableOf(*search.header, RideLogLayout::RaceChronoCsv);
  for (const auto read : {&ReadUnitsRow, &ReadSourceRow}) {
    LogLines after = lines;
    const std::optional<LogLines::Line> line = after.next();
    if (!line || IsDataRow(line->text, table)) {
      break;
    }
    read(line->text, table);
    lines = after;
  }
  return ReadRows(lines, std::move(table), riderSpeedUnit);
}

bool IsAimCsv(std::string_view firstLine) {
  LogCells cells(firstLine, CellSeparator(firstLine));
  const std::optional<std::string_view> key = cells.next();
  const std::optional<std::string_view> value = cells.next();
  return key && value && FoldName(*key) == "format" && ContainsWordCaseless(*value, "aim");
}

bool NamesRaceChrono(LogLines lines) {
  for (std::size_t i = 0; i < kHeaderSearchLines; ++i) {
    const std::optional<LogLines::Line> line = lines.nextFilled();
    if (!line) {
      return false;
    }
    if (ContainsWordCaseless(line->text, "racechrono")) {
      return true;
    }
  }
  return false;
}

}  // namespace

RideLogRead ReadRideLogText(std::string_view text, std::optional<SpeedUnit> riderSpeedUnit) {
  const LogLines start(text);
  LogLines lines = start;
  const std::optional<LogLines::Line> first = lines.nextFilled();
  if (!first) {
    return Refused(RefusedAt(RideLogProblem::Empty, 0));
  }
  if (IsAimCsv(first->text)) {
    return ReadAimCsv(lines, riderSpeedUnit);
  }
  if (NamesRaceChrono(start)) {
    return ReadRaceChronoCsv(start, riderSpeedUnit);
  }
  return ReadNamedColumns(start, riderSpeedUnit);
}

}  // namespace vorlix::core
