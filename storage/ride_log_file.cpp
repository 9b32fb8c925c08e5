/*
 * Reads a ride log from a path and puts the reason for a refusal into French. The bytes come
 * through ReadBoundedFile, IsGpx picks the parser, and both parsers answer with the same
 * core::RideLogRead, so success and refusal are handled once for the two. The choice of parser
 * also follows a refusal into its wording, since a GPX file is described by points and elements
 * where a CSV is described by cells and columns.
 */
#include "storage/ride_log_file.h"

#include <string_view>
#include <utility>

#include "core/ride_log_csv.h"
#include "storage/bounded_file.h"
#include "storage/ride_log_gpx.h"
#include "storage/ride_log_texts.h"

namespace vorlix::storage {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text);
}

QString Cell(const std::string& cell) {
  return QString::fromUtf8(cell);
}

QString Reason(const core::RideLogRefusal& refusal, bool gpx) {
  using core::RideLogProblem;
  // In the GPX texts this name stands between "<" and ">", as an element's.
  const QString column = Cell(refusal.column);
  const bool time = refusal.channel == core::RideLogChannel::Time;
  // Without a default, a compiler that warns of unhandled enumerators points here when a problem
  // is added; until it has its case, its reason is empty.
  switch (refusal.problem) {
    case RideLogProblem::None:
      return {};
    case RideLogProblem::Empty:
      return Text(texts::kRideLogEmpty);
    case RideLogProblem::NoTimeColumn:
      return Text(gpx ? texts::kGpxNoTime : texts::kRideLogNoTimeColumn);
    case RideLogProblem::NoSpeedColumn:
      return Text(gpx ? texts::kGpxNoSpeed : texts::kRideLogNoSpeedColumn);
    case RideLogProblem::TimeGoesBack:
      // In one pass: a cell's own "%1" is no place for the line.
      if (gpx) {
        return Text(texts::kGpxTimeGoesBack)
            .arg(Cell(refusal.cell), QString::number(refusal.earlierLine));
      }
      return Text(texts::kRideLogTimeGoesBack)
          .arg(Cell(refusal.cell), column, QString::number(refusal.earlierLine));
    case RideLogProblem::CellNotANumber:
      if (gpx) {
        return Text(time ? texts::kGpxNotATime : texts::kGpxNotANumber)
            .arg(Cell(refusal.cell), column);
      }
      return Text(time ? texts::kRideLogNotATime : texts::kRideLogNotANumber)
          .arg(Cell(refusal.cell), column);
    case RideLogProblem::TooManyCells:
      return Text(texts::kRideLogTooManyCells);
    case RideLogProblem::TooShort:
      return Text(texts::kRideLogTooShort);
    case RideLogProblem::BadXml:
      return Text(texts::kGpxBadXml);
  }
  return {};
}

}  // namespace

QString RideLogRefusalText(const core::RideLogRefusal& refusal, bool gpx) {
  const QString reason = Reason(refusal, gpx);
  if (refusal.line == 0 || reason.isEmpty()) {
    return reason;
  }
  return Text(texts::kRideLogAtLine).arg(QString::number(refusal.line), reason);
}

RideLogFile ReadRideLogFile(const QString& path, std::optional<core::SpeedUnit> riderSpeedUnit) {
  const FileBytes file = ReadBoundedFile(path, FileOrigin::Foreign, kMaxRideLogBytes);
  if (!file.problem.isEmpty()) {
    return {.log = std::nullopt, .problem = file.problem};
  }
  // The content decides, not the extension: a GPX file named .csv is still read as GPX.
  const bool gpx = IsGpx(file.bytes);
  core::RideLogRead read =
      gpx ? ReadGpx(file.bytes, riderSpeedUnit)
          : core::ReadRideLogText(std::string_view(file.bytes.constData(),
                                                   static_cast<std::size_t>(file.bytes.size())),
                                  riderSpeedUnit);
  if (!read.log) {
    return {.log = std::nullopt, .problem = RideLogRefusalText(read.refusal, gpx)};
  }
  return {.log = std::move(read.log), .problem = {}};
}

}  // namespace vorlix::storage
