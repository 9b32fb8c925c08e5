#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/power_curve.h"

namespace vorlix::core {

// Why a text is not a power curve.
enum class CurveTextProblem {
  None,
  // A line holds fewer than two cells, or more than two where no header names the columns.
  // Where the header names the first column the engine speed's and the second the power's, a
  // line of one cell is refused for this too: it lacks what every line of a curve holds.
  NotTwoCells,
  CellNotANumber,  // a cell does not read whole as a number
  // A line ends before the engine speed's or the power's column, where the header names them
  // elsewhere than first and second.
  MissingColumns,
  // Split at blanks or commas, a line holds more cells than the header that names the columns:
  // a blank grouping thousands or a decimal comma may have cut a number in two.
  MoreCellsThanHeader,
  BadQuotes,         // a quoted cell is not closed on its line, or more than blanks follows it
  PowerUnitNotRead,  // the header names the power in a unit Vorlix does not read, or in two
  NotACurve,         // the numbers read, but not as a power curve: `curveProblem` says why
};

struct CurveText {
  CurveTextProblem problem = CurveTextProblem::None;
  CurveProblem curveProblem = CurveProblem::None;  // for NotACurve
  // The line at fault, from 1; 0 where the fault is the whole text's (fewer than two points, or
  // more than kMaxCurvePoints).
  std::size_t line = 0;
  // For TooManyPoints: the lines of points the text holds, the first kMaxCurvePoints read and
  // those after them counted, every line not blank taken for one.
  std::size_t pointCount = 0;
  // The unit the header gives the power in; none where it gives none, and the powers are then
  // in the unit the user chose. A header in watts gives kilowatts, the powers divided by 1000.
  std::optional<PowerUnit> unit;
  // The curve read, each number as the curve's table holds it (FormatNumber then ParseNumber,
  // with `decimalSeparator`); empty unless None.
  std::vector<PowerPoint> points;
};

// Reads a power curve from the contents of a text or CSV file (UTF-8): a point a line, its
// engine speed and its power.
//
// Lines end with LF, CR LF or CR; a UTF-8 byte order mark at the start, blank lines and the
// blanks around a cell are passed over.
//
// The cells of a line are separated by semicolons where the line holds one, otherwise by tabs
// where it holds one. A line with neither is split at blanks where that gives the cells the
// curve takes as numbers, and at commas otherwise. A separator between double quotes is none: a
// cell may be quoted as CSV quotes it, "" standing for a quote inside, and must then be closed
// on its line with only blanks after it.
//
// Each cell reads as the fields read a number (ParseNumber's rules), whole. In a line separated
// by semicolons the comma is a decimal mark whatever the locale, since it cannot be the
// separator there; elsewhere it is one where the locale's decimal separator is the comma, and a
// period is one everywhere. So in a comma locale "7000,1.3" reads 7000 and 1.3 and "7000,13"
// reads 7000 and 13 (one number alone makes no point); where the period is the decimal
// separator, "7000 1,3" does not read. In a line separated by semicolons or tabs, a number may
// group its thousands with a space, U+00A0 or U+202F (what spreadsheets of a French locale
// write): "11 000", one to three digits then groups of three, before any decimals; no other
// blank stands inside a number, where a blank may be what separates two cells.
//
// The first line that is not blank is a header, and is not read as a point, when none of the
// cells the curve would take from it holds a number: no decimal digit of any script (ASCII,
// full-width, Arabic-Indic… as Unicode 15 has them) outside the names of engine-speed units
// ("1/min"), and no word that reads as a number some other way ("&HA", "nan", "inf",
// "#NOMBRE!"). The cells the curve takes are the ones the header names (below), otherwise the
// first two. "Tours moteur (tr/min);Puissance (kW)" is a header; a first line that holds a
// number there is read as a point, and refused with its line where it is not one ("'7000;1,3",
// "NaN;1", "7000 rpm;1,3 kW"). Only the first line can be a header.
//
// A header names its columns when one of its cells names the engine speed (a word such as
// "tr/min", "rpm", "Tours", "Régime", "1/min", "n") and another names the power or its unit
// ("Puissance", "Power", "P", or kW, W, ch, CV, PS, hp, bhp, in the name or in brackets:
// "Puissance (kW)", "Power [hp]", "kW"), each cell read as words separated by blanks, brackets,
// quotes and , : ; =, letters of either case, a period that ends a word dropped. Its cells are
// separated by semicolons, tabs or commas, in that order, and otherwise by blanks; split at blanks,
// it names its columns only when every cell is one such name or names a column the curve does not
// take (torque: "Nm", "lb-ft", "Couple"…), since there a name of several words cannot be told from
// several cells. Then each line's cells are found as above, each line must reach both columns
// named, and the cells of the other columns are passed over; a line split at blanks or commas
// holds no more cells than the header, since there a blank in grouped thousands ("7 000 1,3") or
// a decimal comma ("7000,1,3") would add one. Under a header that names no columns, a line holds
// two cells, the engine speed then the power.
//
// The power's unit is the one named in the power's cell of a header that names its columns, or
// anywhere in a header that does not. CV and PS are the metric horsepower ("ch"), bhp the
// horsepower ("hp"); a power in watts is read in kilowatts. A header that names a power unit Vorlix
// does not read (MW, whp…) or two units is refused.
//
// A text that does not read as a curve is refused at its first line at fault. A text with more
// than kMaxCurvePoints points is refused for that (TooManyPoints, with line 0): it is read to
// its kMaxCurvePoints-th point, and its lines after that are only counted, each that is not
// blank taken for a point. Then the points, as the table holds them, are checked as a curve
// (CheckCurve) and refused at the line of the point at fault: "7000;1" then
// "7000.000000000001;2" is refused at line 2, since the table holds 7000 for both.
CurveText ReadCurveText(std::string_view text, char decimalSeparator);

// Reads rows pasted into the curve's table, as ReadCurveText reads a file, but as rows among the
// table's own rather than a whole curve: one point is enough, and the points are not checked
// against each other, which the table does with its own. A text with no point is refused as
// TooFewPoints, a number beyond the range of a double as not a number at its line.
CurveText ReadCurveRows(std::string_view text, char decimalSeparator);

}  // namespace vorlix::core
