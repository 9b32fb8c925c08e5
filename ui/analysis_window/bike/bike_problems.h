#pragma once

#include <QString>

#include "core/bike_inputs.h"
#include "core/curve_text.h"
#include "core/power_curve.h"

namespace vorlix::ui {

class FieldText;

// What the bike's inputs are told when the model cannot use them, in French; an empty text where
// there is nothing wrong.

// Why the points of the table are not a power curve, the point named from 1.
QString CurveProblemText(const core::CurveCheck& check);
// Why the other inputs give no top speed.
QString InputProblemText(core::InputProblem problem, const core::BikeInputs& inputs,
                         const FieldText& io);
// Why a file's text is not a power curve, at its line.
QString CurveTextProblemText(const core::CurveText& read);

}  // namespace vorlix::ui
