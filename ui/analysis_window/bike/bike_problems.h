#pragma once

#include <QString>
#include <QStringList>

#include "core/bike_inputs.h"
#include "core/curve_text.h"
#include "core/power_curve.h"

namespace vorlix::ui {

class FieldText;

// What the bike's inputs are told when the model cannot use them, in French; an empty text where
// there is nothing wrong.

// Why the points of the table are not a power curve, the point named from 1.
QString CurveProblemText(const core::CurveCheck& check);
// Every input of the bike refused, a line each: the curve's faults, at their rows, then the
// fields', in the order the panel shows them.
QStringList BikeRefusals(const core::TypedCurve& curve, const core::BikeInputs& inputs,
                         const FieldText& io);
// Why the other inputs give no top speed.
QString InputProblemText(core::InputProblem problem, const core::BikeInputs& inputs,
                         const FieldText& io);
// Why a file's text is not a power curve, at its line.
QString CurveTextProblemText(const core::CurveText& read);

}  // namespace vorlix::ui
