#pragma once

#include <QString>
#include <optional>

#include "core/ride_log.h"

namespace vorlix::storage {

// A ride log is read only when it is at most this long: half an hour at 25 Hz of any layout
// takes a few MiB.
inline constexpr qint64 kMaxRideLogBytes = 32 * 1024 * 1024;

// A ride log read from a file, or what is wrong with it, in French, to be shown as it is.
struct RideLogFile {
  std::optional<core::RideLog> log;  // set exactly when the problem is empty
  QString problem;
};

// Reads a ride log from a file whole, through ReadBoundedFile within kMaxRideLogBytes (which
// refuses a missing file, a folder, a device, a FIFO and a longer file): GPX where the bytes are
// (IsGpx), a CSV layout otherwise (core::ReadRideLogText). `riderSpeedUnit` is the unit of a
// speed whose unit the file does not say.
RideLogFile ReadRideLogFile(const QString& path, std::optional<core::SpeedUnit> riderSpeedUnit);

// Why a log is refused, in French: "ligne 12 : « abc » dans la colonne « Speed » n'est pas un
// nombre", with no line where the fault is the whole file's. A GPX file's points and elements
// are said as such.
QString RideLogRefusalText(const core::RideLogRefusal& refusal, bool gpx);

}  // namespace vorlix::storage
