/*
 * Checks how delimited text, from a file or pasted, is turned into the points of a power curve,
 * and how faulty text is refused. The table-driven tests take a text and its expected result from
 * a `_data` slot, which Qt Test runs first, and the slot of the same name then runs once for each
 * row. Each read returns a CurveText: `problem` tells the kind of fault, `curveProblem` narrows
 * down NotACurve, and `line` counts from 1, with 0 where no single line is to blame. The helpers
 * flatten points and unit into plain values that fit a table column. The tests share no state, so
 * their order does not matter.
 */
#include <QtTest>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/curve_text.h"
#include "core/number_text.h"
#include "core/power_curve.h"

using namespace vorlix::core;

namespace {

// Gives the points as one string, such as "7000:1.3 8500:2.1", so that a single comparison covers
// count, order and values, and a failure shows both lists. No points give an empty string, which
// pastedRows() expects for refused rows.
QString Points(const std::vector<PowerPoint>& points) {
  QStringList texts;
  for (const PowerPoint& point : points) {
    // The shortest text that reads back as the same double: a point off the table's 15 digits
    // shows.
    texts << QStringLiteral("%1:%2").arg(
        QString::number(point.engineSpeed, 'g', QLocale::FloatingPointShortest),
        QString::number(point.power, 'g', QLocale::FloatingPointShortest));
  }
  return texts.join(' ');
}

// The view points into the bytes of `text` without copying them, so `text` has to outlive the
// call. The size is passed along rather than found from a terminating zero.
CurveText Read(const QByteArray& text, char decimalSeparator) {
  return ReadCurveText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                       decimalSeparator);
}

// No unit named, as the test tables write it.
constexpr int kNoUnit = -1;

// Folds the optional unit into an int, so one column can hold both a unit and the lack of one.
// This needs kNoUnit to differ from the value of each PowerUnit.
int UnitOf(const CurveText& curve) {
  return curve.unit ? static_cast<int>(*curve.unit) : kNoUnit;
}

// `count` points a line, rising by 10 rev/min from 1000, written as `line` writes each.
std::string Rising(std::size_t count, const char* separator = ";") {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    // With the default separator, i = 0 gives "1000;1.5" and i = 2 gives "1020;1.5". The speeds
    // rise strictly, so the text meets the order a curve must have, and a test built on it can
    // fail only for its length.
    text += std::to_string(1000 + 10 * i) + separator + "1.5\n";
  }
  return text;
}

}  // namespace

// Qt Test keeps table cells as QVariant-style values, so an enum needs this declaration before
// addColumn() and QFETCH can use it. The macro specializes a template of Qt's and must stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(CurveProblem)
Q_DECLARE_METATYPE(CurveTextProblem)

class CurveTextTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test finds the tests as private slots and pairs a table with its test by name alone:
  // renaming readCurve() without readCurve_data() would leave the test with no rows to fetch.
  void readCurve_data();
  void readCurve();
  void readCurveRefusals_data();
  void readCurveRefusals();
  void longTexts_data();
  void longTexts();
  void pointsBound();
  void pastedRows_data();
  void pastedRows();
};

void CurveTextTest::readCurve_data() {
  // QFETCH looks a column up by this name and requires the same type, so a change here has to be
  // made in readCurve() too. Each row must stream its values in the order of these columns.
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<char>("decimalSeparator");
  QTest::addColumn<QString>("points");
  QTest::addColumn<int>("unit");
  // The result most rows share: the same two points written in different ways, so a row differs
  // only in the notation it is about.
  const QString two = "7000:1.3 8500:2.1";
  constexpr int kW = static_cast<int>(PowerUnit::Kilowatt);
  constexpr int ch = static_cast<int>(PowerUnit::MetricHorsepower);
  constexpr int hp = static_cast<int>(PowerUnit::Horsepower);
  // clang-format off
  QTest::newRow("semicolons, decimal comma") << QByteArray("7000;1,3\n8500;2,1\n") << ',' << two << kNoUnit;
  // The decimal separator handed in is a preference, not a demand: with semicolons between the
  // cells, a period is read as the decimal sign even where a comma is expected.
  QTest::newRow("semicolons, decimal period") << QByteArray("7000;1.3\n8500;2.1") << ',' << two << kNoUnit;
  QTest::newRow("semicolons, period locale") << QByteArray("7000;1.3\n8500;2.1") << '.' << two << kNoUnit;
  // With semicolons between the columns, the comma can only be the decimal one.
  QTest::newRow("semicolons, decimal comma, period locale")
      << QByteArray("7000;1,3\n8500;2,1\n") << '.' << two << kNoUnit;
  // The three bytes of the UTF-8 mark must not become part of the first cell, and CR LF must count
  // as one line end. The unit comes from the brackets in the header's second cell.
  QTest::newRow("a spreadsheet's export: mark, header, CR LF")
      << QByteArray("\xEF\xBB\xBFTours moteur (tr/min);Puissance (kW)\r\n7000;1,3\r\n8500;2,1\r\n")
      << ',' << two << kW;
  QTest::newRow("tabs") << QByteArray("rpm\tkW\n7000\t1.3\n8500\t2.1\n") << '.' << two << kW;
  QTest::newRow("tabs, decimal comma") << QByteArray("7000\t1,3\n8500\t2,1\n") << ',' << two << kNoUnit;
  QTest::newRow("blanks, blank lines")
      << QByteArray("\n  7000   1.3  \n\n8500 2.1\n\n\n") << '.' << two << kNoUnit;
  QTest::newRow("blanks, decimal comma") << QByteArray("7000 1,3\n8500  2,1") << ',' << two << kNoUnit;
  QTest::newRow("commas, period locale") << QByteArray("rpm,kW\n7000,1.3\n8500, 2.1\n") << '.'
                                         << two << kW;
  // In a comma locale, a line with no semicolon, tab or two blank-separated numbers is split at
  // its commas.
  QTest::newRow("commas, decimal period, comma locale")
      << QByteArray("7000,1.3\n8500,2.1\n") << ',' << two << kNoUnit;
  // "7000,13" could also be the single number 7000.13. A line needs two cells, so the comma is
  // taken as the separator and the power is 13.
  QTest::newRow("commas, whole numbers, comma locale")
      << QByteArray("7000,13\n8500,21\n") << ',' << "7000:13 8500:21" << kNoUnit;
  // The comma followed by a blank separates the cells, the one inside "1,3" is the decimal sign:
  // the line gives 7000 and 1.3, not three cells.
  QTest::newRow("blanks after commas, decimal comma")
      << QByteArray("7000, 1,3\n8500, 2,1\n") << ',' << two << kNoUnit;
  QTest::newRow("empty cells at the ends of lines")
      << QByteArray("rpm;kW;;\n7000;1,3;;\n8500;2,1;\n") << ',' << two << kW;
  QTest::newRow("CR alone ends a line") << QByteArray("7000;1.3\r8500;2.1\r") << '.' << two << kNoUnit;
  // Besides exponents and a leading plus, the reader takes &H for hexadecimal, so &H2710 is 10000,
  // and D as an exponent letter, so 21D-1 is 2.1.
  QTest::newRow("the program's number forms")
      << QByteArray("7E3;1.3\n8.5e3;+2.1\n&H2710;21D-1\n") << '.'
      << "7000:1.3 8500:2.1 10000:2.1" << kNoUnit;
  // A first line that reads as numbers with no digit is a point.
  QTest::newRow("a first line of hexadecimal numbers") << QByteArray("&HA;&HB\n8000;2\n") << '.'
                                                       << "10:11 8000:2" << kNoUnit;

  // Quoted cells, as spreadsheets quote them.
  QTest::newRow("quoted numbers") << QByteArray("\"7000\";\"1,3\"\n\"8500\" ; \" 2,1 \"\n") << '.'
                                  << two << kNoUnit;
  QTest::newRow("quoted numbers split at blanks") << QByteArray("\"7000\" \"1.3\"\n8500 \"2.1\"\n")
                                                  << '.' << two << kNoUnit;
  // Inside quotes, a doubled quote stands for one quote and a semicolon belongs to the cell.
  // "Puissance; ch" is thus one cell, and its "ch" gives the unit.
  QTest::newRow("a header with quotes inside quotes and a separator")
      << QByteArray("\"Tours \"\"moteur\"\"\";\"Puissance; ch\"\n7000;1,3\n8500;2,1\n") << ','
      << two << ch;

  // Thousands grouped in a cell of a line separated by semicolons or tabs.
  QTest::newRow("thousands grouped with a space")
      << QByteArray("11 000;2,5\n12 500;3\n") << '.' << "11000:2.5 12500:3" << kNoUnit;
  // The literals are broken in two after the last escape on purpose: a hexadecimal escape takes in
  // every hexadecimal digit that follows, so the zeros of "000" would otherwise become part of
  // \xA0.
  QTest::newRow("thousands grouped with no-break spaces")
      << QByteArray("11\xC2\xA0" "000;2,5\n1\xE2\x80\xAF" "012\xE2\x80\xAF" "500,5;3\n") << ','
      << "11000:2.5 1012500.5:3" << kNoUnit;
  QTest::newRow("thousands grouped between tabs")
      << QByteArray("11 000\t2.5\n+12 200\t3\n") << '.' << "11000:2.5 12200:3" << kNoUnit;

  // A header naming its columns: the curve takes those, in the unit named.
  QTest::newRow("three columns, torque last")
      << QByteArray("tr/min;kW;Nm\n7000;1,3;1,8\n8500;2,1;2,4\n") << ',' << two << kW;
  // The header, not the position, decides which cell is which: from "1,8;1,3;7000;x" the curve
  // takes 7000 as the speed and 1.3 as the power. The cell past the header is passed over, and the
  // accented capital letter does not hide the column's name.
  QTest::newRow("columns in another order, each line longer")
      << QByteArray("Couple (Nm);Puissance (ch);R\xC3\x89GIME\n1,8;1,3;7000;x\n2,4;2,1;8500\n")
      << ',' << two << ch;
  // The digit in "1/min" does not make the first line a point, since the cell as a whole is no
  // number.
  QTest::newRow("an engine-speed unit with a digit")
      << QByteArray("n (1/min);P [PS]\n7000;1.3\n8500;2.1\n") << '.' << two << ch;
  QTest::newRow("the unit in square brackets") << QByteArray("RPM,Power [hp]\n7000,1.3\n8500,2.1\n")
                                               << '.' << two << hp;
  QTest::newRow("bhp") << QByteArray("rpm;bhp\n7000;1.3\n8500;2.1\n") << '.' << two << hp;
  QTest::newRow("CV") << QByteArray("Regime;CV\n7000;1.3\n8500;2.1\n") << '.' << two << ch;
  QTest::newRow("tr/mn") << QByteArray("Tr/mn;Puiss. (ch)\n7000;1.3\n8500;2.1\n") << '.' << two << ch;
  // Watts are converted during the read: 1300 becomes 1.3 and "2100,4" becomes 2.1004, and the
  // unit returned is the kilowatt. A caller must not divide again.
  QTest::newRow("watts read as kilowatts")
      << QByteArray("rpm;Puissance (W)\n7000;1300\n8500;2100,4\n") << ',' << "7000:1.3 8500:2.1004"
      << kW;
  QTest::newRow("no unit named") << QByteArray("Tours;Puissance\n7000;1.3\n8500;2.1\n") << '.'
                                 << two << kNoUnit;
  QTest::newRow("a header split at blanks, one word a column")
      << QByteArray("RPM HP TQ\n7000 1.3 9.1\n8500  2.1 8.8\n") << '.' << two << hp;
  // "moteur" names no column: the header is a name of several words, and the lines have two
  // columns, the power in the one unit the header names.
  QTest::newRow("a header of names of several words split at blanks")
      << QByteArray("Tours moteur (tr/min) Puissance (kW)\n7000 1.3\n8500 2.1\n") << '.' << two
      << kW;
  // Extra cells are ignored here because a semicolon cannot be mistaken for a decimal sign.
  // Between commas, the same surplus is refused with MoreCellsThanHeader.
  QTest::newRow("more cells than the header between semicolons")
      << QByteArray("rpm;kW\n7000;1,3;x\n8500;2,1;1;2\n") << ',' << two << kW;
  // Only the columns the curve takes are read as numbers, so the empty torque cell does no harm.
  // An empty cell in the power's column is refused.
  QTest::newRow("a column passed over left empty")
      << QByteArray("rpm;Nm;kW\n7000;;1.3\n8500;5;2.1\n") << '.' << two << kW;
  // The 7000 stands in the third cell, past the two a curve takes, so the line is still a header.
  // As it names no columns, the lines below are read as plain pairs.
  QTest::newRow("a header naming no columns")
      << QByteArray("x;y;7000\n7000;1.3\n8500;2.1\n") << '.' << two << kNoUnit;

  // The points as the table holds them: 15 significant digits.
  QTest::newRow("numbers rounded as the table holds them")
      << QByteArray("7000.0000000000012;1.23456789012345678\n8500;2.1\n") << '.'
      << "7000:1.23456789012346 8500:2.1" << kNoUnit;
  // clang-format on
}

void CurveTextTest::readCurve() {
  QFETCH(QByteArray, text);
  QFETCH(char, decimalSeparator);
  QFETCH(QString, points);
  QFETCH(int, unit);
  const CurveText curve = Read(text, decimalSeparator);
  // Compared first because a failed QCOMPARE leaves the function: a text refused by mistake is
  // then reported by its kind of problem rather than as a missing list of points.
  QCOMPARE(curve.problem, CurveTextProblem::None);
  QCOMPARE(curve.line, std::size_t{0});
  QCOMPARE(Points(curve.points), points);
  QCOMPARE(UnitOf(curve), unit);
}

void CurveTextTest::readCurveRefusals_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<char>("decimalSeparator");
  QTest::addColumn<CurveTextProblem>("problem");
  QTest::addColumn<CurveProblem>("curveProblem");
  // The line at fault, counted from 1 with the header and blank lines included. It is 0 when the
  // text as a whole falls short, as with too few points.
  QTest::addColumn<int>("line");
  using T = CurveTextProblem;
  using C = CurveProblem;
  // clang-format off
  QTest::newRow("empty") << QByteArray() << '.' << T::NotACurve << C::TooFewPoints << 0;
  QTest::newRow("a header alone") << QByteArray("rpm;kW\r\n") << '.' << T::NotACurve
                                  << C::TooFewPoints << 0;
  QTest::newRow("one point") << QByteArray("rpm;kW\n7000;1.3\n") << '.' << T::NotACurve
                             << C::TooFewPoints << 0;
  QTest::newRow("three cells") << QByteArray("7000;1.3;5\n8500;2.1\n") << '.' << T::NotTwoCells
                               << C::None << 1;
  // The header permits no extra cells here, because it names no columns that could tell which two
  // of the three cells to take.
  QTest::newRow("three cells under a header naming no columns")
      << QByteArray("a;b\n7000;1.3;5\n8500;2.1\n") << '.' << T::NotTwoCells << C::None << 2;
  QTest::newRow("an empty cell between") << QByteArray("7000;1.3\n8500;;2.1\n") << '.'
                                         << T::NotTwoCells << C::None << 2;
  QTest::newRow("one cell") << QByteArray("7000;1.3\n8500\n") << '.' << T::NotTwoCells
                            << C::None << 2;
  QTest::newRow("three numbers apart by blanks") << QByteArray("7000 1.3 5\n") << '.'
                                                 << T::NotTwoCells << C::None << 1;
  QTest::newRow("a word") << QByteArray("7000;1.3\n8500;abc\n") << '.' << T::CellNotANumber
                          << C::None << 2;
  // An empty cell at the start keeps its place, unlike empty cells at the end of a line. The line
  // therefore has two cells, and the first is not a number.
  QTest::newRow("an empty first cell") << QByteArray("7000;1.3\n;2.1\n") << '.'
                                       << T::CellNotANumber << C::None << 2;
  QTest::newRow("trailing letters") << QByteArray("7000;1.3\n8500;2.1 kW\n") << '.'
                                    << T::CellNotANumber << C::None << 2;
  QTest::newRow("only the first line can be a header")
      << QByteArray("rpm;kW\nn;P\n7000;1.3\n") << '.' << T::CellNotANumber << C::None << 2;
  QTest::newRow("blank lines count") << QByteArray("7000;1.3\n\n\n8500;x\n") << '.'
                                     << T::CellNotANumber << C::None << 4;
  QTest::newRow("a line that begins with a number is no header")
      << QByteArray("7000;abc\n8500;2.1\n") << '.' << T::CellNotANumber << C::None << 1;
  // The same text is read in a comma locale. Here it is refused rather than guessed at.
  QTest::newRow("decimal comma after a blank, period locale")
      << QByteArray("7000 1,3\n8500 2,1\n") << '.' << T::CellNotANumber << C::None << 1;
  QTest::newRow("commas for both, comma locale") << QByteArray("7000,1,3\n8500,2,1\n") << ','
                                                 << T::NotTwoCells << C::None << 1;
  QTest::newRow("engine speed falls") << QByteArray("rpm;kW\n7000;1.3\n8500;2.1\n8000;2.5\n")
                                      << '.' << T::NotACurve << C::EngineSpeedNotIncreasing << 4;
  QTest::newRow("power negative") << QByteArray("7000;1.3\n\n8500;-2.1\n") << '.' << T::NotACurve
                                  << C::PowerNegative << 3;
  QTest::newRow("engine speed 0") << QByteArray("0;0\n8500;2.1\n") << '.' << T::NotACurve
                                  << C::EngineSpeedNotPositive << 1;
  // 1E400 has the form of a number but exceeds the range of a double, so the fault lies with the
  // curve's value (PowerNotANumber) and not with the cell (CellNotANumber).
  QTest::newRow("power beyond a double") << QByteArray("7000;1.3\n8500;1E400\n") << '.'
                                         << T::NotACurve << C::PowerNotANumber << 2;

  // A first line holding a number where the curve takes one is a point, not a header.
  QTest::newRow("a first line with an apostrophe") << QByteArray("'7000;1,3\n8000;1,5\n9000;2\n")
                                                   << ',' << T::CellNotANumber << C::None << 1;
  QTest::newRow("a first line with nan") << QByteArray("nan;1,3\n8000;1,5\n9000;2\n") << ','
                                         << T::CellNotANumber << C::None << 1;
  QTest::newRow("a first line of two points' worth") << QByteArray("NaN;1\n8000;2\n") << '.'
                                                     << T::CellNotANumber << C::None << 1;
  // If this line passed for a header, the curve would silently begin at 8000. Refusing it shows
  // the user that a line was not understood.
  QTest::newRow("a first line with no digit but inf") << QByteArray("-Inf;kW\n8000;2\n9000;3\n")
                                                      << '.' << T::CellNotANumber << C::None << 1;
  // Digits outside ASCII are not read as numbers, but they do keep the line from being a header,
  // so it is refused instead of dropped.
  QTest::newRow("full-width digits") << QByteArray("\xEF\xBC\x97\xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x90;\xEF\xBC\x91,\xEF\xBC\x93\n8000;1,5\n9000;2\n")
                                     << ',' << T::CellNotANumber << C::None << 1;
  QTest::newRow("Arabic-Indic digits alone") << QByteArray("\xD9\xA7\xD9\xA0\xD9\xA0\xD9\xA0;\xD9\xA1\n8000;1,5\n9000;2\n")
                                             << ',' << T::CellNotANumber << C::None << 1;
  QTest::newRow("numbers beside names") << QByteArray("7000 rpm;1,3 kW\n8000;1,5\n9000;2\n") << ','
                                        << T::CellNotANumber << C::None << 1;

  // The points as the table holds them.
  QTest::newRow("two engine speeds the table holds alike")
      << QByteArray("7000;1\n7000.000000000001;2\n8000;2\n") << '.' << T::NotACurve
      << C::EngineSpeedNotIncreasing << 2;
  // The value is the largest double. Rounded to 15 digits it becomes 1.79769313486232E308, which
  // is above the range, so the rounding alone makes it unfit.
  QTest::newRow("a power the table cannot hold") << QByteArray("7000;1\n8000;1.7976931348623157E308\n")
                                                 << '.' << T::NotACurve << C::PowerNotANumber << 2;

  // Grouped thousands only as groups of three, and only between semicolons or tabs.
  QTest::newRow("a group of two digits") << QByteArray("7 00;1\n8000;2\n") << '.'
                                         << T::CellNotANumber << C::None << 1;
  QTest::newRow("four digits before a group") << QByteArray("7000;1\n1 0000;2\n") << '.'
                                              << T::CellNotANumber << C::None << 2;
  QTest::newRow("a group after the decimals") << QByteArray("7000;1\n8,5 000;2\n") << '.'
                                              << T::CellNotANumber << C::None << 2;
  // "7 000" is a valid grouped number between semicolons or tabs, but not between commas.
  QTest::newRow("a group between commas") << QByteArray("7 000,1.3\n8000,2\n") << '.'
                                          << T::CellNotANumber << C::None << 1;

  // Columns named by the header.
  QTest::newRow("a line short of the power's column, named second")
      << QByteArray("tr/min;kW;Nm\n7000;1,3;5\n8000\n") << ',' << T::NotTwoCells << C::None
      << 3;
  // The line has two cells, so NotTwoCells would mislead: what it lacks is the third column, where
  // the header puts the power.
  QTest::newRow("a line short of the power's column, named third")
      << QByteArray("tr/min;Nm;kW\n7000;5;1,3\n8000;5\n") << ',' << T::MissingColumns << C::None
      << 3;
  // Empty cells at the end count as absent, so "5;8000;;" is a line too short for its power. With
  // a filled cell after it, the empty cell would keep its place and be refused as CellNotANumber.
  QTest::newRow("a line short of a column named last")
      << QByteArray("Nm;rpm;kW\n5;7000;1.3\n5;8000;;\n") << '.' << T::MissingColumns << C::None
      << 3;
  // "7000,1,3" splits into three cells under two names. Passing over the surplus would read the
  // power as 1 and lose its decimals.
  QTest::newRow("a decimal comma between commas, under a header")
      << QByteArray("rpm,kW\n7000,1,3\n8000,2\n") << ',' << T::MoreCellsThanHeader << C::None
      << 2;
  // "8 000 2.1 9" makes four cells under three names. Without the refusal, the line would be read
  // as 8 rev/min with a power of 0.
  QTest::newRow("thousands grouped between blanks, under a header")
      << QByteArray("RPM HP TQ\n7000 1.3 9\n8 000 2.1 9\n") << '.' << T::MoreCellsThanHeader
      << C::None << 3;
  QTest::newRow("an empty cell in the power's column")
      << QByteArray("rpm;kW;Nm\n7000;;5\n8000;2;5\n") << '.' << T::CellNotANumber << C::None
      << 2;
  QTest::newRow("a power in megawatts") << QByteArray("\n\nrpm;Puissance (MW)\n7000;1\n8000;2\n")
                                        << '.' << T::PowerUnitNotRead << C::None << 3;
  // "WHP" ends in a known unit but must not be read as that unit.
  QTest::newRow("a power in the wheel's horsepower")
      << QByteArray("RPM,WHP\n7000,1\n8000,2\n") << '.' << T::PowerUnitNotRead << C::None << 1;
  QTest::newRow("a power in two units") << QByteArray("rpm;Puissance (kW ou ch)\n7000;1\n8000;2\n")
                                        << '.' << T::PowerUnitNotRead << C::None << 1;
  // Two units are in conflict even when the header names no columns, since the power could be in
  // either.
  QTest::newRow("two units in a header naming no columns")
      << QByteArray("Tours moteur kW ch\n7000 1\n8000 2\n") << '.' << T::PowerUnitNotRead
      << C::None << 1;

  // Quotes.
  QTest::newRow("a quote not closed") << QByteArray("7000;1.3\n\"8000;2\n") << '.'
                                      << T::BadQuotes << C::None << 2;
  QTest::newRow("a quote not closed in a header") << QByteArray("\"rpm;kW\n7000;1\n8000;2\n") << '.'
                                                  << T::BadQuotes << C::None << 1;
  // Joining the parts would turn "8000" and 5 into 80005, so nothing but a separator, with blanks
  // allowed around it, may follow a closing quote.
  QTest::newRow("text after a closing quote") << QByteArray("7000;1.3\n\"8000\"5;2\n") << '.'
                                              << T::BadQuotes << C::None << 2;
  QTest::newRow("text after a closing quote, split at blanks")
      << QByteArray("7000 1.3\n\"8000\"5 2\n") << '.' << T::BadQuotes << C::None << 2;
  // The quoting is correct and yields the cell 80"00, so the fault is the number and not the
  // quotes.
  QTest::newRow("a quote inside a number") << QByteArray("7000;1.3\n\"80\"\"00\";2\n") << '.'
                                           << T::CellNotANumber << C::None << 2;
  // clang-format on
}

void CurveTextTest::readCurveRefusals() {
  QFETCH(QByteArray, text);
  QFETCH(char, decimalSeparator);
  QFETCH(CurveTextProblem, problem);
  QFETCH(CurveProblem, curveProblem);
  QFETCH(int, line);
  const CurveText curve = Read(text, decimalSeparator);
  QCOMPARE(curve.problem, problem);
  // Holds None unless `problem` is NotACurve, so the two fields together name exactly one fault.
  QCOMPARE(curve.curveProblem, curveProblem);
  QCOMPARE(curve.line, static_cast<std::size_t>(line));
  // A refusal hands over nothing, even where earlier lines were good or the header named a unit,
  // so a caller cannot take half a curve by mistake.
  QVERIFY(curve.points.empty());
  QVERIFY(!curve.unit);
}

void CurveTextTest::longTexts_data() {
  QTest::addColumn<QByteArray>("lineEnd");
  // CR LF has to count as one line end. Counted as two, it would double the line numbers that
  // longTexts() checks.
  QTest::newRow("LF") << QByteArray("\n");
  QTest::newRow("CR") << QByteArray("\r");
  QTest::newRow("CR LF") << QByteArray("\r\n");
}

// A 1 MiB text of blank lines, a point among them near the start and one at the end, and then
// a line at fault: each line is found, counted and read, whatever ends it.
void CurveTextTest::longTexts() {
  QFETCH(QByteArray, lineEnd);
  // Dividing by the length of the line end keeps the text near 1 MiB in each row: 1048576 blank
  // lines for LF or CR, 524288 for CR LF.
  const qsizetype blankLines = 1024 * 1024 / lineEnd.size();
  QByteArray text = "7000;1.3" + lineEnd;
  text += lineEnd.repeated(blankLines);
  text += "8500;2.1" + lineEnd;
  QCOMPARE(Points(Read(text, '.').points), QString("7000:1.3 8500:2.1"));
  // The last line has no line end, so this also checks that text running to the end of the input
  // is still read.
  text += "9000;x";
  const CurveText refused = Read(text, '.');
  QCOMPARE(refused.problem, CurveTextProblem::CellNotANumber);
  QCOMPARE(refused.line, static_cast<std::size_t>(blankLines + 3));
}

// A curve holds at most kMaxCurvePoints points, typed or read; a file with more is refused with
// the count of its points, however many there are.
void CurveTextTest::pointsBound() {
  // Exactly at the bound, to show that the limit itself is allowed and that the header does not
  // use up one of the points.
  const std::string atTheBound = "rpm;kW\n" + Rising(kMaxCurvePoints);
  const CurveText read = ReadCurveText(atTheBound, '.');
  QCOMPARE(read.problem, CurveTextProblem::None);
  QCOMPARE(read.points.size(), kMaxCurvePoints);
  QCOMPARE(read.points.back().engineSpeed, 1000.0 + 10.0 * (kMaxCurvePoints - 1));
  QCOMPARE(CheckCurve(read.points).problem, CurveProblem::None);

  // Starts from points already known to pass CheckCurve(), so the one added point is what brings
  // the refusal.
  std::vector<PowerPoint> typed = read.points;
  typed.push_back({20000, 1});
  const CurveCheck check = CheckCurve(typed);
  QCOMPARE(check.problem, CurveProblem::TooManyPoints);
  QCOMPARE(check.pointCount, kMaxCurvePoints + 1);

  // The lines after the bound are counted, not read: a word among them is one more.
  const std::string beyond = atTheBound + "\n20000;1\n\nfin\n";
  const CurveText refused = ReadCurveText(beyond, '.');
  QCOMPARE(refused.problem, CurveTextProblem::NotACurve);
  QCOMPARE(refused.curveProblem, CurveProblem::TooManyPoints);
  QCOMPARE(refused.line, std::size_t{0});
  // The two extra are "20000;1" and "fin". The blank lines around them are not counted as points.
  QCOMPARE(refused.pointCount, kMaxCurvePoints + 2);
  QVERIFY(refused.points.empty());

  // 1 MiB of points.
  std::string large = Rising(kMaxCurvePoints, " ");
  std::size_t lines = kMaxCurvePoints;
  // Each added line is 10 bytes long. They all repeat the speed 99999, which goes unnoticed
  // because lines past the bound are not read, and `lines` keeps the count expected.
  while (large.size() < 1024 * 1024) {
    large += "99999 1.5\n";
    ++lines;
  }
  const CurveText tooLarge = ReadCurveText(large, ',');
  QCOMPARE(tooLarge.curveProblem, CurveProblem::TooManyPoints);
  QCOMPARE(tooLarge.pointCount, lines);
}

void CurveTextTest::pastedRows_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("points");
  QTest::addColumn<CurveTextProblem>("problem");
  QTest::addColumn<CurveProblem>("curveProblem");
  QTest::addColumn<int>("line");
  using T = CurveTextProblem;
  using C = CurveProblem;
  // clang-format off
  // What a spreadsheet puts on the clipboard: cells separated by tabs, a line a row.
  QTest::newRow("one row") << QByteArray("8000\t2,5\n") << "8000:2.5" << T::None << C::None << 0;
  // The header is skipped, while falling speeds and a negative power come through unchanged.
  // ReadCurveText() would refuse both.
  QTest::newRow("rows with their header") << QByteArray("tr/min\tkW\r\n9000\t2,9\r\n7000\t-1\r\n")
      << "9000:2.9 7000:-1" << T::None << C::None << 0;
  // The rows stand among the table's: their order and their values are the table's to check.
  QTest::newRow("falling, zero") << QByteArray("9000;1\n0;0\n") << "9000:1 0:0" << T::None << C::None << 0;
  QTest::newRow("a word") << QByteArray("8000\t2,5\n9000\tbeaucoup\n") << "" << T::CellNotANumber << C::None << 2;
  QTest::newRow("one cell") << QByteArray("8000\n") << "" << T::NotTwoCells << C::None << 1;
  // A header without rows gives nothing to paste, which is reported as TooFewPoints although a
  // single row is enough here.
  QTest::newRow("a header alone") << QByteArray("tr/min\tkW\n") << "" << T::NotACurve << C::TooFewPoints << 0;
  // A line holding only a blank counts as a blank line, not as a line with one cell.
  QTest::newRow("nothing") << QByteArray("\n \n") << "" << T::NotACurve << C::TooFewPoints << 0;
  // Values are left for the table to check, but one that does not fit a double cannot be handed
  // over at all, so it is refused here with its line.
  QTest::newRow("beyond a double") << QByteArray("8000;2\n9000;1E400\n") << "" << T::NotACurve << C::PowerNotANumber << 2;
  // clang-format on
}

// Rows pasted into the table are read as a file's lines are, each point on its own.
void CurveTextTest::pastedRows() {
  QFETCH(QByteArray, text);
  QFETCH(QString, points);
  QFETCH(CurveTextProblem, problem);
  QFETCH(CurveProblem, curveProblem);
  QFETCH(int, line);
  // The decimal separator is fixed to a comma for every row, so "2,5" is read as 2.5.
  const CurveText read =
      ReadCurveRows(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), ',');
  QCOMPARE(read.problem, problem);
  QCOMPARE(read.curveProblem, curveProblem);
  QCOMPARE(read.line, static_cast<std::size_t>(line));
  // Compared for refused rows as well: the expected text is empty there, so good rows before the
  // faulty one must not be returned.
  QCOMPARE(Points(read.points), points);
}

// Supplies a main() that creates no application object, which is enough as the tests need no event
// loop. The moc output has to be included below because the Q_OBJECT class is defined in a source
// file rather than a header.
QTEST_APPLESS_MAIN(CurveTextTest)
#include "curve_text_test.moc"
