#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <string_view>

#include "core/number_text.h"
#include "core/readable_number.h"

namespace vorlix::test {

// The decimal separator of the locale CTest started this run in.
inline QChar ExpectedSeparator() {
  const QByteArray separator = qgetenv("VORLIX_TEST_DECIMAL_SEPARATOR");
  return separator.isEmpty() ? QChar('.') : QChar::fromLatin1(separator.at(0));
}

// A number as the window writes it in this run's locale.
inline QString Localised(QString text) {
  return text.replace('.', ExpectedSeparator());
}

// A text read as the program reads its fields, with the given decimal separator.
inline double ReadNumber(const QString& text, char decimalSeparator) {
  const QByteArray utf8 = text.toUtf8();
  return core::ParseNumber(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), decimalSeparator);
}

// A field's text read as the window reads it in this run's locale.
inline double ReadNumber(const QString& text) {
  return ReadNumber(text, ExpectedSeparator().toLatin1());
}

// A number rounded to be read at a glance, as the analysis window writes it in this run's locale.
inline QString Readable(double value, int decimals, core::Sign sign = core::Sign::NegativeOnly) {
  return QString::fromStdString(
      core::FormatReadable(value, decimals, ExpectedSeparator().toLatin1(), sign));
}

// A field's text in readable form: its number rounded, or a text that is not a number
// ("#DIV/0!") as it is.
inline QString ReadableShown(const QString& shown, int decimals,
                             core::Sign sign = core::Sign::NegativeOnly) {
  return shown.startsWith('#') ? shown : Readable(ReadNumber(shown), decimals, sign);
}

}  // namespace vorlix::test
