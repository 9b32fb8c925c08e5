#pragma once

#include <vector>

#include "core/power_curve.h"

namespace vorlix::ui {

// The engine's power curve a ride log gave for one configuration, drawn beside the typed curve
// until the rider applies it in its place.
struct LoggedCurve {
  std::vector<core::PowerPoint> points;  // rev/min, power at the crankshaft in `unit`
  core::PowerUnit unit = core::PowerUnit::Kilowatt;
  // The efficiency it was fitted with: what the log measured is its power times this at the
  // wheel, whatever efficiency is typed since.
  double efficiencyPercent = 0;
  int configuration = 1;  // the one the logged bike is
};

}  // namespace vorlix::ui
