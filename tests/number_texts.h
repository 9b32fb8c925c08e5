#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <string_view>

#include "number_text.h"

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

}  // namespace vorlix::test
