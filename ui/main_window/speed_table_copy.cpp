#include "ui/main_window/speed_table_copy.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv.h"
#include "core/number_text.h"
#include "core/readable_number.h"
#include "core/setup.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/main_window/form1_layout.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/form.h"

namespace vorlix::ui {
namespace {

// A configuration and what it is, at the head of the aligned text.
constexpr std::string_view kConfigurationLine = "%1 : %2";

// The aligned text's columns stand this far apart.
constexpr qsizetype kColumnGap = 2;

// Characters that end a cell or a row in some spreadsheet: tab, line feed, carriage return and
// every other control character (vertical tab, form feed, NUL, ESC, U+0085), and the line and
// paragraph separators U+2028 and U+2029.
bool BreaksACell(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Other_Control || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

// The text a control shows, on one line so that it stays one cell.
QString CellText(const Form& form, std::string_view name) {
  QString text = form.shown(name);
  for (QChar& c : text) {
    if (BreaksACell(c)) {
      c = ' ';
    }
  }
  return text;
}

// A label and its unit, as one cell.
QString LabelCell(const Form& form, std::string_view label, std::string_view unit) {
  QString text = CellText(form, label);
  if (!unit.empty()) {
    text += ' ' + CellText(form, unit);
  }
  return text;
}

QString RowLabel(const Form& form, std::size_t row) {
  return LabelCell(form, form1::kSpeedRows[row].label, form1::kSpeedRows[row].unit);
}

// The value of a text that is a number and reads whole; none for any other text.
std::optional<double> WholeNumber(const QString& text, char decimalSeparator) {
  if (text.trimmed().isEmpty()) {
    return std::nullopt;
  }
  const std::string utf8 = text.toStdString();
  const core::LeadingNumber number = core::ParseLeadingNumber(utf8, decimalSeparator);
  if (number.length != utf8.size()) {
    return std::nullopt;
  }
  return number.value;
}

// A cell of the aligned text: rounded for reading when it is a number, as shown otherwise.
QString Readable(const QString& shown, int decimals, core::Sign sign, char decimalSeparator) {
  const std::optional<double> value = WholeNumber(shown, decimalSeparator);
  if (!value) {
    return shown;
  }
  return QString::fromStdString(core::FormatReadable(*value, decimals, decimalSeparator, sign));
}

// Lines of cells in columns, each cell right-aligned in the width of its column's widest.
QString Aligned(const QList<QStringList>& lines) {
  std::vector<qsizetype> widths;
  for (const QStringList& cells : lines) {
    widths.resize(std::max(widths.size(), static_cast<std::size_t>(cells.size())));
    for (qsizetype k = 0; k < cells.size(); ++k) {
      auto& width = widths[static_cast<std::size_t>(k)];
      width = std::max(width, cells[k].size());
    }
  }
  QString text;
  for (const QStringList& cells : lines) {
    for (qsizetype k = 0; k < cells.size(); ++k) {
      const qsizetype gap = k == 0 ? 0 : kColumnGap;
      text += cells[k].rightJustified(widths[static_cast<std::size_t>(k)] + gap);
    }
    text += '\n';
  }
  return text;
}

// Whether the rider types the field, as against a result "Calculez" writes.
bool IsInput(core::ConfigurationField field) {
  return std::any_of(core::kSetupFields.begin(), core::kSetupFields.end(),
                     [field](const core::SetupField& input) { return input.field == field; });
}

void AppendCsvLine(QByteArray& csv, const QStringList& cells, char decimalSeparator) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(cells.size()));
  for (const QString& cell : cells) {
    texts.push_back(cell.toStdString());
  }
  csv += QByteArray::fromStdString(core::CsvLine(texts, decimalSeparator));
}

}  // namespace

QList<QStringList> SpeedTableRows(const Form& form) {
  QList<QStringList> rows;
  for (std::size_t row = 0; row < form1::kSpeedRows.size(); ++row) {
    QStringList cells = {RowLabel(form, row)};
    for (const form1::SpeedColumn& column : form1::kSpeedColumns) {
      if (row == 0 && !column.isCustom()) {
        cells << QString::fromStdString(core::FormatInteger(column.engineSpeed));
        continue;
      }
      const std::array<std::string_view, 4> names = {column.header, column.speed1, column.speed2,
                                                     column.difference};
      cells << CellText(form, names[row]);
    }
    rows << cells;
  }
  return rows;
}

QString SpeedTableText(const Form& form) {
  QString text;
  for (const QStringList& cells : SpeedTableRows(form)) {
    text += cells.join('\t') + '\n';
  }
  return text;
}

QList<QStringList> SpeedTableReadableLines(const Form& form, char decimalSeparator) {
  const QList<QStringList> rows = SpeedTableRows(form);
  // The rows become columns: the engine speeds, both speeds, the differences.
  QList<QStringList> lines(rows.first().size());
  for (const QStringList& row : rows) {
    lines[0] << row.first();
  }
  for (qsizetype k = 1; k < rows.first().size(); ++k) {
    lines[k] << Readable(rows[0][k], core::kEngineSpeedDecimals, core::Sign::NegativeOnly,
                         decimalSeparator)
             << Readable(rows[1][k], core::kSpeedDecimals, core::Sign::NegativeOnly,
                         decimalSeparator)
             << Readable(rows[2][k], core::kSpeedDecimals, core::Sign::NegativeOnly,
                         decimalSeparator)
             << Readable(rows[3][k], core::kSpeedDecimals, core::Sign::Always, decimalSeparator);
  }
  return lines;
}

QString SpeedTableAlignedText(const Form& form, const ConfigurationTexts& calculated,
                              char decimalSeparator) {
  QString text;
  for (std::size_t k = 0; k < calculated.size(); ++k) {
    const std::string shortForm = core::ShortForm(calculated[k], decimalSeparator);
    text += QString::fromUtf8(kConfigurationLine)
                .arg(QString::fromUtf8(configuration::kConfiguration).arg(k + 1),
                     QString::fromStdString(shortForm)) +
            '\n';
  }
  return text + '\n' + Aligned(SpeedTableReadableLines(form, decimalSeparator));
}

QString ConfigurationCell(const Form& form, const form1::ConfigurationFieldRow& row,
                          int configuration, char decimalSeparator) {
  const std::string_view control = row.controls[configuration == 2 ? 1 : 0];
  if (!IsInput(row.field)) {
    return CellText(form, control);
  }
  const FieldText io(decimalSeparator);
  return io.format(io.read(form.shown(control)));
}

QByteArray SpeedTableCsv(const Form& form, char decimalSeparator) {
  // The byte order mark tells a spreadsheet that the file is UTF-8.
  QByteArray csv = "\xEF\xBB\xBF";
  for (const QStringList& cells : SpeedTableRows(form)) {
    AppendCsvLine(csv, cells, decimalSeparator);
  }
  AppendCsvLine(csv, {}, decimalSeparator);
  const QString heading = QString::fromUtf8(configuration::kConfiguration);
  AppendCsvLine(csv, {QString(), heading.arg(1), heading.arg(2)}, decimalSeparator);
  for (const form1::ConfigurationFieldRow& row : form1::kConfigurationFields) {
    AppendCsvLine(
        csv,
        {LabelCell(form, row.caption, row.unit), ConfigurationCell(form, row, 1, decimalSeparator),
         ConfigurationCell(form, row, 2, decimalSeparator)},
        decimalSeparator);
  }
  return csv;
}

}  // namespace vorlix::ui
