/*
 * Checks how CsvCell escapes one text and how CsvLine joins several, comparing the exact output,
 * quotes and line end included. Qt Test runs cell() once for each row that cell_data() adds, and
 * line() once. The decimal separator is an input throughout because the expected field separator
 * follows from it: a semicolon with a decimal comma, a comma with a decimal point.
 */
#include <QtTest>

#include <string>
#include <vector>

#include "core/csv.h"

using namespace vorlix::core;

class CsvTest : public QObject {
  Q_OBJECT

 private slots:
  void cell_data();
  void cell();
  void line();
};

void CsvTest::cell_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QChar>("decimalSeparator");
  QTest::addColumn<QString>("cell");

  // clang-format off
  QTest::newRow("French result") << "4,75847060124714" << QChar(',') << "4,75847060124714";
  QTest::newRow("English result") << "4.75847060124714" << QChar('.') << "4.75847060124714";
  // Unquoted, this would read as two cells, 4 and 75, since the comma separates fields here.
  QTest::newRow("comma in a period locale") << "4,75" << QChar('.') << "\"4,75\"";
  QTest::newRow("semicolon in a comma locale") << "a;b" << QChar(',') << "\"a;b\"";
  QTest::newRow("semicolon in a period locale") << "a;b" << QChar('.') << "a;b";
  QTest::newRow("double quotes") << "dit \"oui\"" << QChar(',') << "\"dit \"\"oui\"\"\"";
  QTest::newRow("line feed") << "un\ndeux" << QChar('.') << "\"un\ndeux\"";
  QTest::newRow("carriage return inside") << "un\rdeux" << QChar(',') << "\"un\rdeux\"";
  QTest::newRow("empty") << "" << QChar(',') << "";
  QTest::newRow("division by zero") << "#DIV/0!" << QChar(',') << "#DIV/0!";
  QTest::newRow("header") << "10000" << QChar('.') << "10000";
  QTest::newRow("grouped header") << "10 000" << QChar(',') << "10 000";
  QTest::newRow("row label") << "Différence vitesses" << QChar(',') << "Différence vitesses";
  // Numbers that start like a formula stay numbers.
  QTest::newRow("negative whole") << "-4" << QChar(',') << "-4";
  QTest::newRow("negative French") << "-0,820425965732267" << QChar(',') << "-0,820425965732267";
  QTest::newRow("negative English") << "-0.820425965732267" << QChar('.') << "-0.820425965732267";
  QTest::newRow("plus sign") << "+5" << QChar('.') << "+5";
  // The second minus belongs to the exponent, so the whole text is still one number, unlike "-2+3"
  // below.
  QTest::newRow("negative exponent") << "-1,5E-05" << QChar(',') << "-1,5E-05";
  QTest::newRow("negative large") << "-2E+20" << QChar('.') << "-2E+20";
  QTest::newRow("leading separator") << "-.5" << QChar('.') << "-.5";
  QTest::newRow("trailing separator") << "-5," << QChar(',') << "-5,";
  // Formulas, and texts a spreadsheet would take for one, stay text.
  QTest::newRow("formula") << "=1+2" << QChar(',') << "\"'=1+2\"";
  QTest::newRow("formula with quotes") << "=HYPERLINK(\"x\";\"y\")" << QChar(',')
                                       << "\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\"";
  QTest::newRow("plus and text") << "+33 6 12" << QChar('.') << "\"'+33 6 12\"";
  QTest::newRow("at sign") << "@SUM(A1)" << QChar(',') << "\"'@SUM(A1)\"";
  QTest::newRow("minus and a sum") << "-2+3" << QChar('.') << "\"'-2+3\"";
  QTest::newRow("minus alone") << "-" << QChar(',') << "\"'-\"";
  QTest::newRow("minus and a blank") << "- 4" << QChar(',') << "\"'- 4\"";
  // The separator decides what counts as a number: with a period locale, the similar
  // "-0.820425965732267" stays bare.
  QTest::newRow("period in a comma locale") << "-0.82" << QChar(',') << "\"'-0.82\"";
  QTest::newRow("comma in a period locale, signed") << "-0,82" << QChar('.') << "\"'-0,82\"";
  QTest::newRow("exponent without digits") << "-1E" << QChar('.') << "\"'-1E\"";
  QTest::newRow("tab first") << "\t=1" << QChar(',') << "\"'\t=1\"";
  // At the start a carriage return calls for the apostrophe too; inside a text, as in "un\rdeux",
  // quotes are enough.
  QTest::newRow("carriage return first") << "\r=1" << QChar('.') << "\"'\r=1\"";
  // clang-format on
}

void CsvTest::cell() {
  QFETCH(QString, text);
  QFETCH(QChar, decimalSeparator);
  // Texts cross as UTF-8, so accents survive the round trip; toLatin1() suffices for the two
  // separators used.
  QTEST(QString::fromStdString(CsvCell(text.toStdString(), decimalSeparator.toLatin1())), "cell");
}

void CsvTest::line() {
  // Changing the separator moves the quotes from "a;b" to "4,75", while the formula is quoted in
  // both.
  const std::vector<std::string> cells = {"Vitesse 1 Km/h", "4,75", "a;b", "=1"};
  QCOMPARE(QString::fromStdString(CsvLine(cells, ',')), "Vitesse 1 Km/h;4,75;\"a;b\";\"'=1\"\r\n");
  QCOMPARE(QString::fromStdString(CsvLine(cells, '.')), "Vitesse 1 Km/h,\"4,75\",a;b,\"'=1\"\r\n");
  // A line without cells still gets its line end.
  QCOMPARE(QString::fromStdString(CsvLine({}, '.')), "\r\n");
}

QTEST_APPLESS_MAIN(CsvTest)
#include "csv_test.moc"
