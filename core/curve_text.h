#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/power_curve.h"

namespace vorlix::core {

// Why a text is not a power curve.
enum class CurveTextProblem {
  None,
  NotTwoCells,     // a line holds one cell, or more than two
  CellNotANumber,  // a cell does not read whole as a number
  NotACurve,       // the numbers read, but not as a power curve: `curveProblem` says why
};

struct CurveText {
  CurveTextProblem problem = CurveTextProblem::None;
  CurveProblem curveProblem = CurveProblem::None;  // for NotACurve
  // The line at fault, from 1; 0 where the fault is the whole text's (fewer than two points).
  std::size_t line = 0;
  std::vector<PowerPoint> points;  // the curve read, in the file's unit; empty unless None
};

// Reads a power curve from the contents of a text or CSV file (UTF-8): a point a line, its
// engine speed then its power.
//
// Lines end with LF, CR LF or CR; a UTF-8 byte order mark at the start, blank lines and the
// blanks around a cell are passed over. The first line that is not blank is a header, and is
// passed over, when it does not begin with a number ("rpm;kW", "Tours moteur (tr/min)").
//
// The cells of a line are separated by semicolons where the line holds one, otherwise by tabs
// where it holds one. A line with neither is split at blanks where that gives two cells that
// read as numbers, and at commas otherwise. Each cell reads as the fields read a number
// (ParseNumber's rules, with the locale's decimal separator or a period), whole, with no blank
// inside.
//
// So in a locale whose decimal separator is the comma, the comma is a decimal mark in a line
// separated by semicolons, tabs or blanks ("7000;1,3", "7000 1,3"), and a separator in any
// other ("7000,1.3"; "7000,13" reads 7000 and 13, since one number alone makes no point).
// Where the period is the decimal separator, the comma is always a separator, and a comma in
// a semicolon's cell ("1,3") is not a number.
//
// A text that does not read as a curve is refused at its first line at fault; then the points
// are checked as a curve (CheckCurve), and refused at the line of the point at fault.
CurveText ReadCurveText(std::string_view text, char decimalSeparator);

}  // namespace vorlix::core
