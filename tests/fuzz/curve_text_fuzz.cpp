// Arbitrary bytes as the contents of a power curve's file, read with both decimal separators.
// Besides the sanitizers' checks (and libFuzzer's timeout on a slow input), it aborts when
// - a curve is accepted that CheckCurve refuses, or with more than kMaxCurvePoints points, or
//   with a number the curve's table would not hold as it is (written with FormatNumber and read
//   back, it changes);
// - an accepted curve, kept as the tab keeps it in the settings, does not read back the same;
// - a refusal gives points or a unit, names no line where the fault is a line's, or a line
//   beyond the text's last, or a blank line, or counts more points than the text has lines;
// - a blank line put before the text changes anything but the line named, one further down;
// - read as rows pasted into the table, a curve the file's reading accepts gives other points or
//   another unit, or rows accepted hold a point the table would not hold, or more than
//   kMaxCurvePoints of them, or refused rows give points.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/curve_text.h"
#include "core/number_text.h"
#include "core/power_curve.h"

namespace {

using vorlix::core::CheckCurve;
using vorlix::core::CurveProblem;
using vorlix::core::CurveText;
using vorlix::core::CurveTextProblem;
using vorlix::core::FormatNumber;
using vorlix::core::kMaxCurvePoints;
using vorlix::core::ParseNumber;
using vorlix::core::PowerPoint;
using vorlix::core::ReadCurveRows;
using vorlix::core::ReadCurveText;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void Fail(const char* what, char separator, const CurveText& read) {
  std::fprintf(stderr, "%s, separator '%c': problem %d, curve problem %d, line %zu, %zu points\n",
               what, separator, static_cast<int>(read.problem), static_cast<int>(read.curveProblem),
               read.line, read.points.size());
  std::abort();
}

// The text's lines, split apart from the reader: LF, CR LF and CR end one.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
      start = i + 1;
    }
  }
  if (start < text.size()) {
    lines.push_back(text.substr(start));
  }
  return lines;
}

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool SameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SamePoints(const std::vector<PowerPoint>& a, const std::vector<PowerPoint>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameDouble(a[i].engineSpeed, b[i].engineSpeed) || !SameDouble(a[i].power, b[i].power)) {
      return false;
    }
  }
  return true;
}

bool HeldAsIs(double value, char separator) {
  return SameDouble(ParseNumber(FormatNumber(value, separator), separator), value);
}

// The curve as the tab keeps it in the settings: a point a line, a semicolon, period decimals.
std::string Kept(const std::vector<PowerPoint>& points) {
  std::string text;
  for (const PowerPoint& point : points) {
    text += FormatNumber(point.engineSpeed, '.') + ";" + FormatNumber(point.power, '.') + "\n";
  }
  return text;
}

void CheckAccepted(const CurveText& read, char separator) {
  if (read.line != 0 || read.curveProblem != CurveProblem::None || read.pointCount != 0) {
    Fail("accepted with a fault's details", separator, read);
  }
  if (read.points.size() > kMaxCurvePoints ||
      CheckCurve(read.points).problem != CurveProblem::None) {
    Fail("accepted a curve CheckCurve refuses", separator, read);
  }
  for (const PowerPoint& point : read.points) {
    if (!HeldAsIs(point.engineSpeed, separator) || !HeldAsIs(point.power, separator)) {
      Fail("accepted a number the table does not hold as it is", separator, read);
    }
  }
  const CurveText kept = ReadCurveText(Kept(read.points), '.');
  if (kept.problem != CurveTextProblem::None || kept.unit ||
      !SamePoints(kept.points, read.points)) {
    Fail("the curve as kept reads otherwise", separator, read);
  }
}

void CheckRefused(const CurveText& read, std::string_view text, char separator) {
  if (!read.points.empty() || read.unit) {
    Fail("refused with points or a unit", separator, read);
  }
  const bool notACurve = read.problem == CurveTextProblem::NotACurve;
  if (notACurve != (read.curveProblem != CurveProblem::None)) {
    Fail("a curve problem without NotACurve, or NotACurve without one", separator, read);
  }
  const bool tooMany = read.curveProblem == CurveProblem::TooManyPoints;
  const bool wholeText = read.curveProblem == CurveProblem::TooFewPoints || tooMany;
  if (wholeText != (read.line == 0)) {
    Fail("a line named for the whole text's fault, or none for a line's", separator, read);
  }
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  const std::vector<std::string_view> lines = Lines(text);
  if (read.line > lines.size()) {
    Fail("a line beyond the text named", separator, read);
  }
  if (read.line > 0 && IsBlankLine(lines[read.line - 1])) {
    Fail("a blank line named", separator, read);
  }
  if (tooMany != (read.pointCount != 0) ||
      (tooMany && (read.pointCount <= kMaxCurvePoints || read.pointCount > lines.size()))) {
    Fail("a count of points where none is due, or beyond the text's lines", separator, read);
  }
}

// Rows pasted are read as a file's lines, each on its own: what a file gives as a curve they give
// as rows, and every row they give is one the table holds.
void CheckPasted(std::string_view text, const CurveText& read, char separator) {
  const CurveText rows = ReadCurveRows(text, separator);
  if (read.problem == CurveTextProblem::None &&
      (rows.problem != CurveTextProblem::None || rows.unit != read.unit ||
       !SamePoints(rows.points, read.points))) {
    Fail("rows read otherwise than the curve the file gives", separator, rows);
  }
  if (rows.problem != CurveTextProblem::None) {
    if (!rows.points.empty()) {
      Fail("rows refused with points", separator, rows);
    }
    return;
  }
  if (rows.points.empty() || rows.points.size() > kMaxCurvePoints) {
    Fail("rows accepted with no point, or beyond the bound", separator, rows);
  }
  for (const PowerPoint& point : rows.points) {
    if (!HeldAsIs(point.engineSpeed, separator) || !HeldAsIs(point.power, separator)) {
      Fail("a row accepted that the table does not hold as it is", separator, rows);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t mark = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const std::string lower =
      std::string(text.substr(0, mark)) + "\n" + std::string(text.substr(mark));
  for (const char separator : {'.', ','}) {
    const CurveText read = ReadCurveText(text, separator);
    if (read.problem == CurveTextProblem::None) {
      CheckAccepted(read, separator);
    } else {
      CheckRefused(read, text, separator);
    }
    CheckPasted(text, read, separator);
    const CurveText moved = ReadCurveText(lower, separator);
    if (moved.problem != read.problem || moved.curveProblem != read.curveProblem ||
        moved.line != (read.line == 0 ? 0 : read.line + 1) || moved.pointCount != read.pointCount ||
        moved.unit != read.unit || !SamePoints(moved.points, read.points)) {
      Fail("a blank line before the text changed its reading", separator, read);
    }
  }
  return 0;
}
