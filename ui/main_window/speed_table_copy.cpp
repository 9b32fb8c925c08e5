#include "ui/main_window/speed_table_copy.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv.h"
#include "core/number_text.h"
#include "core/readable_number.h"
#include "ui/analysis_window/analysis_texts.h"
#include "ui/main_window/form1_layout.h"
#include "ui/toolkit/form.h"

namespace vorlix::ui {
namespace {

// The labels on the left of each row, in the order the rows stand.
constexpr std::array<std::array<std::string_view, 2>, 4> kRowLabels = {{
    {"Label12", ""},
    {"Label13", "Label50"},  // "Vitesse 1", "Km/h"
    {"Label40", "Label51"},  // "Vitesse 2", "Km/h"
    {"Label43", ""},
}};

// A row of the configurations below the table in a file: the label and unit of configuration
// 1's frame, then the fields of configuration 1 and 2.
struct ConfigurationRow {
  std::string_view label;
  std::string_view unit;
  std::string_view one;
  std::string_view two;
};

// clang-format off
constexpr auto kConfigurationRows = std::to_array<ConfigurationRow>({
  {"Label1",  "",        "Combo1", "Combo6"},   // "Largeur"
  {"Label3",  "",        "Combo2", "Combo7"},   // "Rapport L/ hauteur"
  {"Label4",  "",        "Combo3", "Combo8"},   // "Taille"
  {"Label5",  "Label46", "Text1",  "Text22"},   // "Bande de Roulement théorique", "mètres"
  {"Label6",  "Label44", "Text2",  "Text23"},   // "Pourcentage de correction", "%"
  {"Label7",  "Label45", "Text3",  "Text24"},   // "Bande de Roulement corrigée", "mètres"
  {"Label8",  "",        "Combo4", "Combo9"},   // "Pignon"
  {"Label10", "",        "Combo5", "Combo10"},  // "Couronne"
  {"Label11", "",        "Text4",  "Text25"},   // "Couple de transmission"
});
// clang-format on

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
QString Shown(const Form& form, std::string_view name) {
  QWidget* control = form.widget(name);
  QString text;
  if (auto* field = qobject_cast<QLineEdit*>(control)) {
    text = field->text();
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    text = combo->currentText();
  } else {
    text = form.get<QLabel>(name)->text();
  }
  for (QChar& c : text) {
    if (BreaksACell(c)) {
      c = ' ';
    }
  }
  return text;
}

// A label and its unit, as one cell.
QString LabelCell(const Form& form, std::string_view label, std::string_view unit) {
  QString text = Shown(form, label);
  if (!unit.empty()) {
    text += ' ' + Shown(form, unit);
  }
  return text;
}

QString RowLabel(const Form& form, std::size_t row) {
  return LabelCell(form, kRowLabels[row][0], kRowLabels[row][1]);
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
  for (std::size_t row = 0; row < kRowLabels.size(); ++row) {
    QStringList cells = {RowLabel(form, row)};
    for (const form1::SpeedColumn& column : form1::kSpeedColumns) {
      if (row == 0 && !column.isCustom()) {
        cells << QString::fromStdString(core::FormatInteger(column.engineSpeed));
        continue;
      }
      const std::array<std::string_view, 4> names = {column.header, column.speed1, column.speed2,
                                                     column.difference};
      cells << Shown(form, names[row]);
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

QString SpeedTableAlignedText(const Form& form, char decimalSeparator) {
  const QList<QStringList> rows = SpeedTableRows(form);
  // The rows become columns: the engine speeds, both speeds, the differences.
  QList<QStringList> lines(rows.first().size());
  for (const QStringList& row : rows) {
    lines[0] << row.first();
  }
  for (qsizetype k = 1; k < rows.first().size(); ++k) {
    lines[k] << Readable(rows[0][k], 0, core::Sign::NegativeOnly, decimalSeparator)
             << Readable(rows[1][k], 2, core::Sign::NegativeOnly, decimalSeparator)
             << Readable(rows[2][k], 2, core::Sign::NegativeOnly, decimalSeparator)
             << Readable(rows[3][k], 2, core::Sign::Always, decimalSeparator);
  }
  return Aligned(lines);
}

QByteArray SpeedTableCsv(const Form& form, char decimalSeparator) {
  // The byte order mark tells a spreadsheet that the file is UTF-8.
  QByteArray csv = "\xEF\xBB\xBF";
  for (const QStringList& cells : SpeedTableRows(form)) {
    AppendCsvLine(csv, cells, decimalSeparator);
  }
  AppendCsvLine(csv, {}, decimalSeparator);
  const QString configuration = QString::fromUtf8(analysis::kConfiguration);
  AppendCsvLine(csv, {QString(), configuration.arg(1), configuration.arg(2)}, decimalSeparator);
  for (const ConfigurationRow& row : kConfigurationRows) {
    AppendCsvLine(
        csv, {LabelCell(form, row.label, row.unit), Shown(form, row.one), Shown(form, row.two)},
        decimalSeparator);
  }
  return csv;
}

}  // namespace vorlix::ui
