/*
 * Converts between the text of input controls and numbers, using the one decimal separator a
 * FieldText holds. Reading hands the text's UTF-8 bytes to the core parsers. The same parse that
 * yields a number also says how much of the text it used, and from that comes the note telling the
 * user what was counted and what was ignored. Writing goes the other way, through the core
 * formatters and then WriteText.
 */
#include "ui/toolkit/field_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <string_view>

#include "core/number_text.h"
#include "ui/toolkit/control_text.h"

namespace vorlix::ui {
namespace {

constexpr std::string_view kReadAs = "Lu comme %1 ; « %2 » est ignoré";
constexpr std::string_view kNoNumberRead = "Aucun nombre lu : compté comme 0";
// A note quotes this many characters of what was left out at most.
constexpr qsizetype kQuotedLength = 40;

bool IsBlank(QChar c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// What was left out, as the note quotes it: without the blanks that end it, and shortened.
QString LeftOut(QString text) {
  while (!text.isEmpty() && IsBlank(text.back())) {
    text.chop(1);
  }
  // The ellipsis counts towards the limit: 45 characters become 39 and the ellipsis, while exactly
  // 40 stay whole.
  if (text.size() > kQuotedLength) {
    text = text.left(kQuotedLength - 1) + QStringLiteral("…");
  }
  return text;
}

// An empty note clears both texts, so correcting an input takes back the earlier note.
void ShowNote(QWidget* input, const QString& note) {
  if (input->toolTip() != note) {
    input->setToolTip(note);
  }
  if (input->accessibleDescription() != note) {
    input->setAccessibleDescription(note);
  }
}

}  // namespace

double FieldText::read(const QString& text) const {
  // The view passed to the parser points into these bytes, so they need a name that outlives the
  // call.
  const QByteArray utf8 = text.toUtf8();
  return core::ParseNumber(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
      m_decimalSeparator);
}

std::optional<double> FieldText::number(const QString& text) const {
  const QByteArray utf8 = text.toUtf8();
  const core::LeadingNumber number = core::ParseLeadingNumber(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
      m_decimalSeparator);
  // What is read is ASCII: as many characters as bytes.
  if (text.left(static_cast<qsizetype>(number.length)).trimmed().isEmpty()) {
    // Keeps an input without a number apart from one whose value is 0.
    return std::nullopt;
  }
  return number.value;
}

std::optional<double> FieldText::number(const QLineEdit* field) const {
  return number(field->text());
}

QString FieldText::readingNote(const QString& text) const {
  const QByteArray utf8 = text.toUtf8();
  const core::LeadingNumber number = core::ParseLeadingNumber(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
      m_decimalSeparator);
  // Both sides count bytes, since the unread rest may hold accented letters. An empty text has 0
  // of 0 bytes read and gets no note.
  if (number.length == static_cast<std::size_t>(utf8.size())) {
    return {};
  }
  // What is read is ASCII: as many characters as bytes.
  const auto length = static_cast<qsizetype>(number.length);
  if (text.left(length).trimmed().isEmpty()) {
    return QString::fromUtf8(kNoNumberRead);
  }
  // Both arguments go in one call, so a "%1" typed by the user is quoted and not replaced.
  return QString::fromUtf8(kReadAs).arg(
      QString::fromStdString(core::FormatNumber(number.value, m_decimalSeparator)),
      LeftOut(text.mid(length)));
}

void FieldText::noteReading(QLineEdit* field) const {
  ShowNote(field, readingNote(field->text()));
}

void FieldText::noteReading(QComboBox* combo) const {
  const QString note = readingNote(combo->currentText());
  ShowNote(combo, note);
  // The combo box must be editable, as a fixed one has no line edit.
  ShowNote(combo->lineEdit(), note);
}

double FieldText::read(const QLineEdit* field) const {
  return read(field->text());
}

double FieldText::read(const QComboBox* combo) const {
  return read(combo->currentText());
}

void FieldText::write(QLineEdit* field, core::Quantity value) const {
  WriteText(field, format(value));
}

QString FieldText::format(core::Quantity value) const {
  return QString::fromStdString(core::FormatNumber(value, m_decimalSeparator));
}

QString FieldText::readable(core::Quantity value, int decimals, core::Sign sign) const {
  return QString::fromStdString(core::FormatReadable(value, decimals, m_decimalSeparator, sign));
}

char DecimalSeparator() {
  // Any system separator other than a comma gives a point.
  return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

}  // namespace vorlix::ui
