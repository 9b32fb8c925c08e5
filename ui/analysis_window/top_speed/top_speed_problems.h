#pragma once

#include <QString>

#include "core/bike_inputs.h"
#include "core/drag_calibration.h"
#include "core/top_speed.h"
#include "core/top_speed_search.h"

namespace vorlix::ui {

class FieldText;

// What "Vitesse de pointe" says of each of the core's answers, in French; an empty text where
// there is nothing wrong.

// What limits a top speed ("la puissance"), or why there is none ("ne tient pas 7 000 tr/min").
QString LimitText(const core::TopSpeed& topSpeed);
// A configuration's best ratio and the top speed it gives, or why there is none.
QString BestRatioText(int configuration, const core::BestRatio& best,
                      const core::TopSpeedModel& model, const FieldText& io);
// Why a measured top speed gives no SCx.
QString DragProblemText(const core::DragCalibration& calibration, const core::BikeInputs& inputs,
                        const core::Configuration& bike, int configuration, double measuredSpeed,
                        const FieldText& io);

}  // namespace vorlix::ui
