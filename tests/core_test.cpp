/*
 * Checks the gearing formulas and the conversions between numbers and text in both locales, with a
 * period or a comma as decimal sign. Tables hold Qt strings, which each test turns into
 * std::string before calling the core and back before comparing. Formula results are compared as
 * formatted text, so a value and an error such as #DIV/0! fit the same column. Reading and writing
 * are tested apart and then against each other, since a written number has to read back as the
 * same number. The tests share no state.
 */
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "core/gearing.h"
#include "core/number_text.h"
#include "core/readable_number.h"
#include "core/transmission.h"
#include "tests/number_texts.h"

using namespace vorlix::core;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Takes a Quantity rather than a double, because a Quantity can also carry an error, and
// FormatNumber turns that into its text.
QString Text(Quantity value) {
  return QString::fromStdString(FormatNumber(value, '.'));
}

}  // namespace

class CoreTest : public QObject {
  Q_OBJECT

 private slots:
  void model_data();
  void model();
  void differencesAndLimits();
  void parseNumber_data();
  void parseNumber();
  void parseLeadingNumber_data();
  void parseLeadingNumber();
  void numberTextFor_data();
  void numberTextFor();
  void formatNumber_data();
  void formatNumber();
  void formatInteger_data();
  void formatInteger();
  void roundTrip_data();
  void roundTrip();
  void formatReadable_data();
  void formatReadable();
};

// Eight inputs, then five texts. The first row traces as C = π·(2·110·50/100 + 6.5·25.4) mm =
// 0.86425 m, K = C·1.04, R = 68/6, road speed = K·1000·60/1000/R = 4.758 and engine speed =
// 50·R·1000/60/K = 10507.6.
void CoreTest::model_data() {
  QTest::addColumn<double>("width");
  QTest::addColumn<double>("aspect");
  QTest::addColumn<double>("rim");
  QTest::addColumn<double>("correction");
  QTest::addColumn<double>("pinion");
  QTest::addColumn<double>("crown");
  QTest::addColumn<double>("engineSpeed");
  QTest::addColumn<double>("roadSpeed");
  // The texts FormatNumber writes for C, K, R, RoadSpeed and EngineSpeed.
  QTest::addColumn<QString>("c");
  QTest::addColumn<QString>("k");
  QTest::addColumn<QString>("r");
  QTest::addColumn<QString>("speed");
  QTest::addColumn<QString>("engine");

  // clang-format off
  QTest::newRow("defaults at 1000") << 110.0 << 50.0 << 6.5 << -4.0 << 6.0 << 68.0 << 1000.0
                                    << 50.0 << "0.8642521391154" << "0.898822224680016"
                                    << "11.3333333333333" << "4.75847060124714"
                                    << "10507.5777891526";
  // The engine speed and road speed inputs are independent, each feeding one result. A road speed
  // of 0 gives an engine speed of 0, without touching the 85.65 next to it.
  QTest::newRow("defaults at 18000") << 110.0 << 50.0 << 6.5 << -4.0 << 6.0 << 68.0 << 18000.0
                                     << 0.0 << "0.8642521391154" << "0.898822224680016"
                                     << "11.3333333333333" << "85.6524708224486" << "0";
  QTest::newRow("defaults at 19000") << 110.0 << 50.0 << 6.5 << -4.0 << 6.0 << 68.0 << 19000.0
                                     << 150.0 << "0.8642521391154" << "0.898822224680016"
                                     << "11.3333333333333" << "90.4109414236957"
                                     << "31522.7333674577";
  // K is C·(1 − correction/100), so 0 leaves C as it is, and a negative correction such as −4
  // makes the wheel larger.
  QTest::newRow("correction 0 keeps C") << 110.0 << 50.0 << 6.5 << 0.0 << 6.0 << 68.0 << 0.0
                                        << 0.0 << "0.8642521391154" << "0.8642521391154"
                                        << "11.3333333333333" << "0" << "0";
  // K = 0 is harmless as a factor and fatal as a divisor: the road speed is 0, while the engine
  // speed divides by it.
  QTest::newRow("correction 100: K = 0") << 110.0 << 50.0 << 6.5 << 100.0 << 6.0 << 68.0
                                         << 5000.0 << 50.0 << "0.8642521391154" << "0"
                                         << "11.3333333333333" << "0" << "#DIV/0!";
  // The error of the ratio passes into both speeds, while C and K, which do not use it, keep their
  // values.
  QTest::newRow("pinion 0") << 110.0 << 50.0 << 6.5 << -4.0 << 0.0 << 68.0 << 5000.0 << 50.0
                            << "0.8642521391154" << "0.898822224680016" << "#DIV/0!"
                            << "#DIV/0!" << "#DIV/0!";
  // A ratio of 0 is a value, not an error. The road speed divides by it and fails, the engine
  // speed multiplies by it and is 0.
  QTest::newRow("crown 0") << 110.0 << 50.0 << 6.5 << -4.0 << 6.0 << 0.0 << 5000.0 << 50.0
                           << "0.8642521391154" << "0.898822224680016" << "0" << "#DIV/0!"
                           << "0";
  // 0/0 is reported as a division by zero too. Plain double arithmetic would give nan, which is
  // written #NOMBRE!.
  QTest::newRow("pinion and crown 0") << 110.0 << 50.0 << 6.5 << -4.0 << 0.0 << 0.0 << 5000.0
                                      << 50.0 << "0.8642521391154" << "0.898822224680016"
                                      << "#DIV/0!" << "#DIV/0!" << "#DIV/0!";
  // K = 0 does not turn the road speed into 0 here: an error in one operand outweighs a zero in
  // the other.
  QTest::newRow("pinion 0 with K = 0") << 110.0 << 50.0 << 6.5 << 100.0 << 0.0 << 68.0 << 5000.0
                                       << 50.0 << "0.8642521391154" << "0" << "#DIV/0!"
                                       << "#DIV/0!" << "#DIV/0!";
  // Negative speeds are not refused or clamped; the results mirror the first row with the sign
  // changed.
  QTest::newRow("negative engine speed") << 110.0 << 50.0 << 6.5 << -4.0 << 6.0 << 68.0 << -1000.0
                                         << -50.0 << "0.8642521391154" << "0.898822224680016"
                                         << "11.3333333333333" << "-4.75847060124714"
                                         << "-10507.5777891526";
  // The width times the aspect overflows, and the error spreads to everything that depends on the
  // tyre. The ratio does not and stays 68/6.
  QTest::newRow("tyre beyond a double") << 1e308 << 1e308 << 6.5 << -4.0 << 6.0 << 68.0 << 1000.0
                                        << 50.0 << "#NOMBRE!" << "#NOMBRE!" << "11.3333333333333"
                                        << "#NOMBRE!" << "#NOMBRE!";
  // An infinite input gives the same error as an overflow on the way, so no infinity reaches a
  // result.
  QTest::newRow("infinite width") << kInf << 50.0 << 6.5 << -4.0 << 6.0 << 68.0 << 1000.0 << 50.0
                                  << "#NOMBRE!" << "#NOMBRE!" << "11.3333333333333"
                                  << "#NOMBRE!" << "#NOMBRE!";
  // Both kinds of error meet in the speeds, K with #NOMBRE! and the ratio with #DIV/0!. The
  // expected text is the ratio's in both cases.
  QTest::newRow("infinite width, pinion 0") << kInf << 50.0 << 6.5 << -4.0 << 0.0 << 68.0
                                            << 1000.0 << 50.0 << "#NOMBRE!" << "#NOMBRE!"
                                            << "#DIV/0!" << "#DIV/0!" << "#DIV/0!";
  // Valid operands can still overflow: K·100000·60/1000 is about 5393, and divided by 1e-307 it
  // exceeds the largest double, near 1.8e308.
  QTest::newRow("speed beyond a double") << 110.0 << 50.0 << 6.5 << -4.0 << 1.0 << 1e-307
                                         << 100000.0 << 50.0 << "0.8642521391154"
                                         << "0.898822224680016" << "1E-307" << "#NOMBRE!"
                                         << "9.27139216689933E-305";
  // clang-format on
}

void CoreTest::model() {
  QFETCH(double, width);
  QFETCH(double, aspect);
  QFETCH(double, rim);
  QFETCH(double, correction);
  QFETCH(double, pinion);
  QFETCH(double, crown);
  QFETCH(double, engineSpeed);
  QFETCH(double, roadSpeed);
  // Through the one composition of the formulas that every window uses.
  const Gearing gearing({.Tyre = {width, aspect, rim, correction}, .Gear = {pinion, crown}});
  // QTEST compares with the column of that name in the current row, so the second argument has to
  // match the name given to addColumn.
  QTEST(Text(gearing.circumference()), "c");
  QTEST(Text(gearing.correctedCircumference()), "k");
  QTEST(Text(gearing.ratio()), "r");
  QTEST(Text(gearing.roadSpeed(engineSpeed)), "speed");
  QTEST(Text(gearing.engineSpeed(roadSpeed)), "engine");
}

// Covers what the table cannot: differences between two configurations, and results that leave the
// range of a double at either end.
void CoreTest::differencesAndLimits() {
  const TyreSpec tyre{110, 50, 6.5, -4};
  const Quantity k = CorrectedCircumference(tyre);
  const Quantity r68 = GearRatio({6, 68});
  const Quantity r58 = GearRatio({6, 58});
  // A ratio that carries an error in place of a number, used below to see whether the error
  // survives two more formulas.
  const Quantity broken = GearRatio({0, 68});
  for (double n : {1000.0, 9000.0, 18000.0, 19000.0}) {
    // Two identical speeds must give exactly "0", with no rounding residue and no minus sign.
    QCOMPARE(Text(SpeedDifference(RoadSpeed(k, r68, n), RoadSpeed(k, r68, n))), "0");
    // Configuration 2 faster gives a positive difference.
    QVERIFY(SpeedDifference(RoadSpeed(k, r68, n), RoadSpeed(k, r58, n)).value() > 0);
    // The error has to come through from either side of the subtraction, hence the two calls with
    // the operands exchanged.
    QCOMPARE(Text(SpeedDifference(RoadSpeed(k, broken, n), RoadSpeed(k, r68, n))), "#DIV/0!");
    QCOMPARE(Text(SpeedDifference(RoadSpeed(k, r68, n), RoadSpeed(k, broken, n))), "#DIV/0!");
  }
  // With 58 teeth the speed is 4.75847·68/58 = 5.57890, which is 0.82043 more than with 68.
  QCOMPARE(Text(SpeedDifference(RoadSpeed(k, r68, 1000), RoadSpeed(k, r58, 1000))),
           "0.820425965732267");
  // Two finite speeds whose difference leaves the range of a double.
  QCOMPARE(Text(SpeedDifference(-DBL_MAX, DBL_MAX)), "#NOMBRE!");
  // K is not zero, but K x 60 / 1000 rounds to zero: the engine speed divides by zero.
  QCOMPARE(Text(EngineSpeed(5e-324, r68, 50)), "#DIV/0!");
}

// The rule behind the rows: read the longest beginning that forms a number, skip blanks, ignore
// the rest, and give 0 when there is no number.
void CoreTest::parseNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<double>("expected");

  // Adds one row per locale with the same expected value, which also states that a period is a
  // decimal sign in a comma locale. Texts that hold a comma depend on the locale and have their
  // own rows at the end.
  const auto both = [](const char* name, const QString& text, double expected) {
    // clang-format off
    QTest::addRow("%s [.]", name) << text << QChar('.') << expected;
    QTest::addRow("%s [,]", name) << text << QChar(',') << expected;
  };
  both("period", "6.5", 6.5);
  both("negative", "-4", -4);
  both("whole", "19000", 19000);
  both("plus sign", "+5", 5);
  both("empty", "", 0);
  both("letters", "abc", 0);
  both("blanks around", "  \t12 \n", 12);
  both("blanks inside", "1 000", 1000);
  both("blanks between sign and digits", "- 4", -4);
  // Tabs and line feeds are skipped inside a number like spaces. A carriage return is not, and
  // ends the number in the next row.
  both("tab and line feed inside", "1\t0\n0", 100);
  both("carriage return stops", "1\r2", 1);
  both("trailing letters", "12km", 12);
  both("leading period", ".5", 0.5);
  both("signed leading period", "-.5", -0.5);
  both("trailing period", "5.", 5);
  both("period alone", ".", 0);
  // The expected 0 is a positive one: a sign with no digits after it must not turn into −0, which
  // the test checks through signbit.
  both("sign alone", "-", 0);
  both("second period stops", "1.2.3", 1.2);
  both("exponent e", "1e3", 1000);
  both("exponent E with sign", "25E-1", 2.5);
  // D is an exponent letter just like E, in either case, so 2D-2 is 2·10⁻².
  both("exponent D", "2D-2", 0.02);
  both("exponent d", "2d2", 200);
  // Blanks may stand anywhere within the exponent as well: this reads as 1e-2.
  both("blanks in exponent", "1 e - 2", 0.01);
  // A letter with no digits after it is not an exponent; the number before it stands.
  both("letter without exponent digits", "1e", 1);
  both("signed letter without digits", "7e+x", 7);
  // Leading zeros of an exponent carry no weight, so a limit on its count of digits would misread
  // this as something other than 1e5.
  both("long exponent", "1e" + QString(1000, '0') + "5", 1e5);
  // A pasted flood is read in one pass: a quadratic reader would take minutes on these.
  both("a million digits", QString(1'000'000, '7') + "e-999999", 70.0 / 9);
  both("an exponent of a million digits", "1e" + QString(1'000'000, '0') + "5", 1e5);
  // The first significant digit stands at 10⁻⁴⁰¹, which the exponent 401 lifts to 1. Scaling after
  // converting the digits would give 0, as they underflow on their own.
  both("digits and exponent balance", "0." + QString(400, '0') + "1e401", 1);
  both("overflow", "1e400", kInf);
  both("negative overflow", "-1e400", -kInf);
  both("many digits overflow", "1" + QString(400, '0'), kInf);
  both("underflow", "1e-400", 0);
  // The exponent does not fit in 64 bits. It has to saturate, since a wrapped value could turn up
  // as a small or negative exponent.
  both("exponent beyond int64", "1e99999999999999999999999", kInf);
  // A zero stays zero whatever the exponent; 0 multiplied by an infinite power would be nan.
  both("zero with a huge exponent", "0e99999999999999999999999", 0);
  // &H and &O start hexadecimal and octal numbers: FF is 15·16 + 15 = 255, and the octal 17
  // further on is 8 + 7 = 15.
  both("hex", "&HFF", 255);
  both("hex lower case", "&hff", 255);
  both("hex with blanks", "& H 1 0", 16);
  both("hex stops at non-digit", "&H1G", 1);
  both("hex without digits", "&H", 0);
  both("octal", "&O17", 15);
  both("octal lower case", "&o777", 511);
  // The digit 8 does not exist in octal, so reading stops after the 7.
  both("octal stops at 8", "&O78", 7);
  both("unknown prefix", "&X12", 0);
  // A sign is accepted before decimal digits but not before a prefix, so nothing is read here and
  // the result is a positive 0.
  both("sign before hex", "-&H10", 0);
  // 40 digits F are 2¹⁶⁰ − 1, which rounds to 2¹⁶⁰ as a double. An integer of 64 bits could not
  // hold the digits on the way.
  both("hex of 160 bits", "&H" + QString(40, 'F'), std::ldexp(1.0, 160));
  both("octal of 180 bits", "&O" + QString(60, '7'), std::ldexp(1.0, 180));
  both("octal leading zeros", "&O" + QString(50, '0') + "10", 8);
  // 300 digits of 4 bits make about 2¹²⁰⁰, past the 2¹⁰²⁴ where doubles end, so the result is
  // infinity as for decimal overflow.
  both("hex beyond a double", "&H" + QString(300, 'F'), kInf);
  // The C library's strtod would accept this word, the next one and the 0x prefix below. Here the
  // words hold no number, and 0x10 ends at the x.
  both("no words for infinity", "inf", 0);
  both("no words for nan", "nan", 0);
  both("no C hex prefix", "0x10", 0);

  QTest::newRow("comma ends a number [.]") << "6,5" << QChar('.') << 6.0;
  QTest::newRow("comma separates [,]") << "6,5" << QChar(',') << 6.5;
  // Period and comma count as one and the same decimal sign in a comma locale, so the second of
  // them ends the number whichever it is.
  QTest::newRow("second separator stops [,]") << "1,2.3" << QChar(',') << 1.2;
  QTest::newRow("French result reads back [,]") << "23,7923530062357" << QChar(',')
                                                << 23.7923530062357;
  // The exponent form written for a comma locale must be readable there as well, two-digit
  // exponent included.
  QTest::newRow("French exponent [,]") << "1,5E-05" << QChar(',') << 1.5e-5;
  // clang-format on
}

void CoreTest::parseNumber() {
  QFETCH(QString, text);
  QFETCH(QChar, separator);
  QFETCH(double, expected);
  const double value = vorlix::test::ReadNumber(text, separator.toLatin1());
  QCOMPARE(value, expected);
  // QCOMPARE takes 0.0 and −0.0 as equal, so the sign is compared separately.
  QCOMPARE(std::signbit(value), std::signbit(expected));
  // Saying how far it read changes nothing in what it reads.
  const std::string utf8 = text.toStdString();
  const double leading = ParseLeadingNumber(utf8, separator.toLatin1()).value;
  QCOMPARE(leading, expected);
  QCOMPARE(std::signbit(leading), std::signbit(expected));
}

// Lists what is left over after the number, not the length read, so a failing row shows text. An
// empty string means the whole text was used.
void CoreTest::parseLeadingNumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QString>("leftOut");  // what follows the part read

  const auto both = [](const char* name, const QString& text, const QString& leftOut) {
    // clang-format off
    QTest::addRow("%s [.]", name) << text << QChar('.') << leftOut;
    QTest::addRow("%s [,]", name) << text << QChar(',') << leftOut;
  };
  both("whole", "68", "");
  both("empty", "", "");
  // Blanks alone count as read, so a field with nothing but spaces leaves nothing over, although
  // its value is 0.
  both("blanks only", " \t ", "");
  both("blanks around", "  68 \n", "");
  both("blanks inside", "1 000", "");
  // The slip this helps to find: the last character is a letter, so the value is 9 and the letter
  // is reported.
  both("letter O for a zero", "9O", "O");
  // Blanks after the number belong to the part read, and what is left begins at the first other
  // character.
  both("blanks before what is left out", "1 000 km", "km");
  both("no number", "abc", "abc");
  // Leading blanks are passed over even when no number follows, and the 4 further on is not
  // searched for.
  both("no number after blanks", "  env. 4", "env. 4");
  both("second period", "1.2.3", ".3");
  // A period after digits is taken in with them, whereas a period alone in the next row is no
  // number and is left over.
  both("trailing period", "5.", "");
  both("period alone", ".", ".");
  both("sign alone", "-", "-");
  both("sign and letters", "-x", "-x");
  both("blanks between sign and digits", "- 4", "");
  both("letter without exponent digits", "1e", "e");
  // Without digits the whole exponent is given back, sign included, so the remainder starts at the
  // e and not at the x.
  both("exponent sign without digits", "7e+x", "e+x");
  both("blank before a letter that is no exponent", "9 E", "E");
  both("blanks in exponent", "1 e - 2", "");
  both("after an exponent", "1e3x", "x");
  // A value that overflows to infinity is still read to its end; just the x remains.
  both("after an overflow", "1e400x", "x");
  both("after a long exponent", "1e" + QString(1000, '0') + "5x", "x");
  both("carriage return", "1\r2", "\r2");
  both("hex", "&HFF", "");
  both("hex with blanks around", " &H10 ", "");
  both("hex stops at non-digit", "&H1G", "G");
  // The prefix needs at least one digit. Without one, the whole text is left over, the & included.
  both("hex without digits", "&H", "&H");
  both("hex without digits after blanks", " &HZ", "&HZ");
  both("octal stops at 8", "&O78", "8");
  // A real zero reads completely, while &H above also has the value 0 but is left over. The length
  // tells the two apart, not the value.
  both("octal zero", "&O0", "");
  both("unknown prefix", "&X12", "&X12");
  both("sign before hex", "-&H10", "-&H10");
  QTest::newRow("comma ends a number [.]") << "6,5" << QChar('.') << ",5";
  QTest::newRow("comma separates [,]") << "6,5" << QChar(',') << "";
  QTest::newRow("French result after blanks [,]") << " 23,79 km/h" << QChar(',') << "km/h";
  // clang-format on
}

void CoreTest::parseLeadingNumber() {
  QFETCH(QString, text);
  QFETCH(QChar, separator);
  QFETCH(QString, leftOut);
  const std::string utf8 = text.toStdString();
  const LeadingNumber number = ParseLeadingNumber(utf8, separator.toLatin1());
  // substr throws when its start lies beyond the end, so the length is checked before it is used.
  QVERIFY(number.length <= utf8.size());
  QCOMPARE(QString::fromStdString(utf8.substr(number.length)), leftOut);
  // ParseNumber and ParseLeadingNumber must agree on the value for every row, with or without a
  // remainder.
  QCOMPARE(number.value, ParseNumber(utf8, separator.toLatin1()));
  // The part read reads as the same number on its own.
  QCOMPARE(ParseNumber(utf8.substr(0, number.length), separator.toLatin1()), number.value);
}

// A row gives a text, the locale it was typed in, the locale that will read it, and the text to
// hand over. Where both locales read the same number, the text stays as typed, character for
// character.
void CoreTest::numberTextFor_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QChar>("typedWith");
  QTest::addColumn<QChar>("readWith");
  QTest::addColumn<QString>("expected");
  // clang-format off
  // Typed in a comma locale, read in a period locale, where a comma ends the number.
  QTest::newRow("French calibration")        << "-9,27880900718681" << QChar(',') << QChar('.') << "-9.27880900718681";
  QTest::newRow("comma rim")                 << "6,5"       << QChar(',') << QChar('.') << "6.5";
  QTest::newRow("period rim, as typed")      << "6.5"       << QChar(',') << QChar('.') << "6.5";
  QTest::newRow("whole, as typed")           << "110"       << QChar(',') << QChar('.') << "110";
  QTest::newRow("what follows stays")        << "6,5 mm"    << QChar(',') << QChar('.') << "6.5 mm";
  // Just the comma that served as decimal sign is replaced. The second one ended the number before
  // and still does.
  QTest::newRow("second comma stays")        << "1,5,3"     << QChar(',') << QChar('.') << "1.5,3";
  QTest::newRow("blanks kept")               << "1 000,25"  << QChar(',') << QChar('.') << "1 000.25";
  QTest::newRow("exponent after a comma")    << "1,5e3"     << QChar(',') << QChar('.') << "1.5e3";
  QTest::newRow("no integer digit")          << "-,5"       << QChar(',') << QChar('.') << "-.5";
  // The comma may stay, as no decimals follow it: the text reads as 6 whether it separates or
  // stops.
  QTest::newRow("trailing comma, as typed")  << "6,"        << QChar(',') << QChar('.') << "6,";
  // A comma ends a hexadecimal number in both locales, so there is no decimal sign to exchange.
  QTest::newRow("hex, as typed")             << "&H1F,5"    << QChar(',') << QChar('.') << "&H1F,5";
  QTest::newRow("no number, as typed")       << "abc"       << QChar(',') << QChar('.') << "abc";
  QTest::newRow("empty, as typed")           << ""          << QChar(',') << QChar('.') << "";
  // Typed in a period locale, where a comma ended the number, read in a comma locale.
  QTest::newRow("comma ignored where typed") << "6,5"       << QChar('.') << QChar(',') << "6";
  // A period separates decimals in either locale, so in this direction nothing has to change.
  QTest::newRow("period decimals, as typed") << "-9.27880900718681" << QChar('.') << QChar(',') << "-9.27880900718681";
  QTest::newRow("comma after decimals")      << "1.5,3"     << QChar('.') << QChar(',') << "1.5,3";
  // The comma ended the number at 12 where it was typed. Kept, it would read as 12.5 in a comma
  // locale, so the text is cut before it.
  QTest::newRow("letters after the comma")   << "12,5km"    << QChar('.') << QChar(',') << "12";
  // The blank in front goes as well: blanks are skipped in reading, so the comma after it would
  // still be taken as a decimal sign.
  QTest::newRow("blank before the comma")    << "6 ,5"      << QChar('.') << QChar(',') << "6";
  QTest::newRow("exponent after the comma")  << "1,5e3"     << QChar('.') << QChar(',') << "1";
  QTest::newRow("trailing comma, unchanged") << "6,"        << QChar('.') << QChar(',') << "6,";
  // This read as 0 where typed, since nothing stood before the comma, but would read as 0.5 in a
  // comma locale. Cutting would leave an empty text, so a 0 is written out.
  QTest::newRow("nothing read where typed")  << ",5"        << QChar('.') << QChar(',') << "0";
  QTest::newRow("sign alone before a comma") << "-,5"       << QChar('.') << QChar(',') << "0";
  QTest::newRow("hex before a comma")        << "&H1F,5"    << QChar('.') << QChar(',') << "&H1F,5";
  // Typed and read alike.
  QTest::newRow("period locale to period")   << "6,5"       << QChar('.') << QChar('.') << "6,5";
  // With equal separators nothing is rewritten, even where the comma ends the number as in the row
  // above.
  QTest::newRow("comma locale to comma")     << "6,5"       << QChar(',') << QChar(',') << "6,5";
  // clang-format on
}

// A text written for another locale reads there as the number it read where it was typed.
void CoreTest::numberTextFor() {
  QFETCH(QString, text);
  QFETCH(QChar, typedWith);
  QFETCH(QChar, readWith);
  QFETCH(QString, expected);
  const std::string typed = text.toStdString();
  const std::string written = NumberTextFor(typed, typedWith.toLatin1(), readWith.toLatin1());
  QCOMPARE(QString::fromStdString(written), expected);
  // The rule that all rows obey, whatever the expected text: the number read before and after has
  // to be the same.
  QCOMPARE(ParseNumber(written, readWith.toLatin1()), ParseNumber(typed, typedWith.toLatin1()));
}

// Numbers are written with up to 15 significant digits and no trailing zeros. The plain form holds
// from 1e-4 up to just below 1e15, and the exponent form takes over outside.
void CoreTest::formatNumber_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("period");
  QTest::addColumn<QString>("comma");

  // clang-format off
  QTest::newRow("68 / 6") << 68.0 / 6 << "11.3333333333333" << "11,3333333333333";
  // The sum is 0.30000000000000004 as a double; at 15 digits the error disappears.
  QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3" << "0,3";
  QTest::newRow("minus one half") << -0.5 << "-0.5" << "-0,5";
  QTest::newRow("whole") << 5000.0 << "5000" << "5000";
  QTest::newRow("zero") << 0.0 << "0" << "0";
  // A negative zero is written without its sign, so no result shows as -0.
  QTest::newRow("negative zero") << -0.0 << "0" << "0";
  QTest::newRow("15 digits") << 999999999999999.0 << "999999999999999" << "999999999999999";
  // This value is exact as a double and needs a 16th digit. Rounding to even carries through all
  // the nines to 1E+15, so the form has to be chosen after rounding, not before.
  QTest::newRow("halfway rounds to even, then 1E+15") << 999999999999999.5 << "1E+15" << "1E+15";
  QTest::newRow("1e15") << 1e15 << "1E+15" << "1E+15";
  QTest::newRow("large") << 123456789012345678.0 << "1.23456789012346E+17"
                         << "1,23456789012346E+17";
  QTest::newRow("negative large") << -2e20 << "-2E+20" << "-2E+20";
  QTest::newRow("three-digit exponent") << 1e300 << "1E+300" << "1E+300";
  QTest::newRow("largest double") << DBL_MAX << "1.79769313486232E+308" << "1,79769313486232E+308";
  QTest::newRow("1e-4 stays plain") << 0.0001 << "0.0001" << "0,0001";
  QTest::newRow("small plain") << 0.000123456 << "0.000123456" << "0,000123456";
  // The exponent has at least two digits, hence E-05, and three when needed, as in E+300.
  QTest::newRow("1e-5") << 1e-5 << "1E-05" << "1E-05";
  QTest::newRow("small") << -1.5e-5 << "-1.5E-05" << "-1,5E-05";
  // The smallest double is not exactly 5e-324; its first 15 digits are 4.94065645841247.
  QTest::newRow("smallest double") << 5e-324 << "4.94065645841247E-324" << "4,94065645841247E-324";
  QTest::newRow("infinity") << kInf << "#NOMBRE!" << "#NOMBRE!";
  QTest::newRow("minus infinity") << -kInf << "#NOMBRE!" << "#NOMBRE!";
  // Infinities of either sign and nan share one text, which has no decimal sign to vary with the
  // locale.
  QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "#NOMBRE!" << "#NOMBRE!";
  // clang-format on
}

void CoreTest::formatNumber() {
  QFETCH(double, value);
  QTEST(QString::fromStdString(FormatNumber(value, '.')), "period");
  QTEST(QString::fromStdString(FormatNumber(value, ',')), "comma");
}

// The two limits of int are included because the smallest has no positive counterpart in int, so a
// writer that negates first would overflow.
void CoreTest::formatInteger_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("expected");
  // clang-format off
  QTest::newRow("zero") << 0 << "0";
  QTest::newRow("slider maximum") << 20000 << "20000";
  QTest::newRow("negative") << -1 << "-1";
  QTest::newRow("largest") << std::numeric_limits<int>::max() << "2147483647";
  QTest::newRow("smallest") << std::numeric_limits<int>::min() << "-2147483648";
  // clang-format on
}

void CoreTest::formatInteger() {
  QFETCH(int, value);
  QTEST(QString::fromStdString(FormatInteger(value)), "expected");
  // A slider's position text passes through both conversions unchanged.
  QTEST(QString::fromStdString(FormatNumber(ParseNumber(FormatInteger(value), ','), ',')),
        "expected");
}

// Writing drops a double to 15 digits, so what comes back is the rounded value and not the
// original: 23.79235300623566 returns as 23.7923530062357.
void CoreTest::roundTrip_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<double>("rounded");  // to 15 significant digits
  QTest::addColumn<double>("wholePart");
  // clang-format off
  QTest::newRow("two thirds") << 2.0 / 3 << 0.666666666666667 << 0.0;
  QTest::newRow("road speed at 5000") << 23.79235300623566 << 23.7923530062357 << 23.0;
  QTest::newRow("negative") << -68.0 / 6 << -11.3333333333333 << -11.0;
  // The text is 3,33333333333333E+19. A period locale stops at the comma and loses the exponent
  // along with the decimals, which leaves 3.
  QTest::newRow("exponent form") << 1e20 / 3 << 3.33333333333333e19 << 3.0;
  QTest::newRow("whole") << 5000.0 << 5000.0 << 5000.0;
  // clang-format on
}

void CoreTest::roundTrip() {
  QFETCH(double, value);
  QFETCH(double, rounded);
  QFETCH(double, wholePart);
  // QCOMPARE on doubles allows a relative difference of about 1e-12, so the comparison is close
  // but not bit for bit.
  QCOMPARE(ParseNumber(FormatNumber(value, '.'), '.'), rounded);
  // A French user's program reads its own results back whole.
  QCOMPARE(ParseNumber(FormatNumber(value, ','), ','), rounded);
  // Read in a period locale, a comma text stops at the comma.
  QCOMPARE(ParseNumber(FormatNumber(value, ','), '.'), wholePart);
}

// Unlike FormatNumber, FormatReadable keeps a fixed number of decimals, groups long integers with
// blanks and can put a plus sign before a positive value.
void CoreTest::formatReadable_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<bool>(
      "difference");  // written as a difference, with "+" before a positive value
  QTest::addColumn<QString>("period");
  QTest::addColumn<QString>("comma");
  const double inf = std::numeric_limits<double>::infinity();
  // clang-format off
  QTest::newRow("speed")               << 75.0321161472014   << 2 << false << "75.03"     << "75,03";
  QTest::newRow("ratio")               << 11.3333333333333   << 3 << false << "11.333"    << "11,333";
  QTest::newRow("circumference")       << 0.898822224680016  << 4 << false << "0.8988"    << "0,8988";
  QTest::newRow("rounds up")           << 4.75847060124714   << 3 << false << "4.758"     << "4,758";
  // Rounding carries through the nines and adds an integer digit, and both decimals are kept as
  // zeros.
  QTest::newRow("carries into integer")<< 9.996              << 2 << false << "10.00"     << "10,00";
  // Halfway at the last decimal, decided on the binary value: 0.125 is exact, 2.675 is below.
  QTest::newRow("exact half, to even") << 0.125              << 2 << false << "0.12"      << "0,12";
  // The double nearest 2.675 is slightly below it, so it rounds down to 2.67 although the decimal
  // text looks like a half.
  QTest::newRow("half below in binary")<< 2.675              << 2 << false << "2.67"      << "2,67";
  QTest::newRow("difference")          << -0.328615180429424 << 2 << true  << "-0.33"     << "-0,33";
  QTest::newRow("positive difference") << 1.5                << 1 << true  << "+1.5"      << "+1,5";
  QTest::newRow("negative zero")       << -0.0               << 2 << true  << "0.00"      << "0,00";
  // The sign is decided after rounding: −0.004 becomes 0.00 with neither a minus nor the plus of a
  // difference.
  QTest::newRow("rounds to zero")      << -0.004             << 2 << true  << "0.00"      << "0,00";
  QTest::newRow("tiny")                << 1e-300             << 4 << false << "0.0000"    << "0,0000";
  QTest::newRow("whole engine speed")  << 12000.0            << 0 << false << "12 000"    << "12 000";
  // Grouping starts at five integer digits: 9000 stays together, while 12000 in the row above is
  // split.
  QTest::newRow("four digits stand")   << 9000.0             << 0 << false << "9000"      << "9000";
  QTest::newRow("grouped with decimals") << -1234567.891     << 2 << false << "-1 234 567.89" << "-1 234 567,89";
  // The largest whole number before the exponent form, with every digit grouped and the decimals
  // still added.
  QTest::newRow("just below exponent") << 999999999999999.0  << 2 << false << "999 999 999 999 999.00" << "999 999 999 999 999,00";
  QTest::newRow("huge")                << 1e20               << 2 << false << "1.00E+20"  << "1,00E+20";
  QTest::newRow("huge difference")     << -1.5e300           << 2 << true  << "-1.50E+300" << "-1,50E+300";
  // With 0 decimals the mantissa 2.5 is an exact half and goes to the even 2. The exponent form
  // keeps the requested decimals, here none.
  QTest::newRow("whole exponent form") << 2.5e16             << 0 << false << "2E+16"     << "2E+16";
  QTest::newRow("zeros kept")          << 60.0               << 2 << false << "60.00"     << "60,00";
  // The half rounds to the even neighbour, which is upwards here, while 2.5 above went down.
  QTest::newRow("whole, half to even") << 121.5              << 0 << false << "122"       << "122";
  // Asking for a sign changes nothing for infinity: the error text gets no plus.
  QTest::newRow("not finite")          << inf                << 2 << true  << "#NOMBRE!"  << "#NOMBRE!";
  QTest::newRow("not a number")        << std::numeric_limits<double>::quiet_NaN() << 2 << false << "#NOMBRE!" << "#NOMBRE!";
  // clang-format on
}

void CoreTest::formatReadable() {
  QFETCH(double, value);
  QFETCH(int, decimals);
  QFETCH(bool, difference);
  QFETCH(QString, period);
  QFETCH(QString, comma);
  // The table's bool picks between a plus before positive values and a sign on negative ones
  // alone.
  const Sign sign = difference ? Sign::Always : Sign::NegativeOnly;
  QCOMPARE(QString::fromStdString(FormatReadable(value, decimals, '.', sign)), period);
  QCOMPARE(QString::fromStdString(FormatReadable(value, decimals, ',', sign)), comma);
  // Each reads back, in its own locale, as the same rounded number.
  if (std::isfinite(value)) {
    // Works for grouped texts too, because the reader skips blanks inside a number. Non-finite
    // values are left out: their text holds no number and would read as 0 in both locales.
    QCOMPARE(vorlix::test::ReadNumber(comma, ','), vorlix::test::ReadNumber(period, '.'));
  }
}

QTEST_APPLESS_MAIN(CoreTest)
#include "core_test.moc"
