#pragma once

#include <QByteArray>
#include <optional>

#include "core/ride_log.h"

namespace vorlix::storage {

// Whether a file's bytes are a GPX file: after a byte order mark and blanks they start as XML
// does, with "<", and hold a <gpx element.
bool IsGpx(const QByteArray& bytes);

// Reads the track points (<trkpt>) of a GPX file as a ride log: each point's <time>, ISO 8601,
// and its speed, in m/s: GPX 1.0's <speed>, else an element <speed> of any namespace inside the
// point's <extensions>, in `riderSpeedUnit` where the rider chose one (no schema says its unit),
// else in m/s. A point without a time or a speed is a missing sample. Refused, at its line, where
// the XML does not read to its end, where a time or a speed does not read, where a point's time is
// before the previous one's; and where no point has a time or none a speed, or the speeds span
// less than core::kMinRideLogSeconds.
core::RideLogRead ReadGpx(const QByteArray& bytes, std::optional<core::SpeedUnit> riderSpeedUnit);

}  // namespace vorlix::storage
