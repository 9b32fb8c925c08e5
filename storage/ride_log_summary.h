#pragma once

#include <QString>

#include "core/ride_log.h"

namespace vorlix::storage {

// What was read of a log, in French, for the rider to check it: the file, the layout recognised,
// the duration, the number of samples and their rate; the columns used and their units; then
// each unit assumed, and what a log without engine speed cannot give. Numbers are written with
// `decimalSeparator`.
QString RideLogSummary(const core::RideLog& log, const QString& fileName, char decimalSeparator);

}  // namespace vorlix::storage
