#include "ui/main_window/speed_sheet.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/charts/speed_chart.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_reader.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/main_window/form1_layout.h"
#include "ui/main_window/speed_table_copy.h"
#include "ui/toolkit/control_look.h"
#include "ui/toolkit/field_text.h"
#include "ui/toolkit/form.h"
#include "ui/vorlix_version.h"

namespace vorlix::ui {
namespace {

constexpr std::string_view kHeading = "Vorlix V%1 — comparaison de deux configurations";
// The caption of the row that names, under each configuration's title, the saved setup it comes
// from. The row is two lines high, so that a name of up to 60 characters is written whole.
constexpr std::string_view kOrigin = "Réglage";
constexpr int kOriginLines = 2;

QString Captioned(const Form& form, std::string_view label, std::string_view unit) {
  QString caption = form.shown(label);
  if (!unit.empty()) {
    caption += QStringLiteral(" (%1)").arg(form.shown(unit));
  }
  return caption;
}

// The painter's font, or a smaller size of it in which `text`, wrapped at its blanks, fits `box`.
QFont WrappingFont(const QPainter& painter, const QRectF& box, const QString& text) {
  QFont font = painter.font();
  for (;;) {
    const QRectF needed =
        QFontMetricsF(font, painter.device()).boundingRect(box, Qt::TextWordWrap, text);
    if ((needed.width() <= box.width() && needed.height() <= box.height()) ||
        font.pixelSize() <= 1) {
      return font;
    }
    font.setPixelSize(
        std::max(1, std::min(font.pixelSize() - 1, static_cast<int>(font.pixelSize() * 0.95))));
  }
}

// Rows of cells with thin rules between them, filled from the top left of the sheet down.
class Grid {
 public:
  Grid(QPainter& painter, double rowHeight, double dotsPerMm)
      : m_painter(painter), m_rowHeight(rowHeight), m_padding(dotsPerMm), m_rule(Qt::gray) {
    m_rule.setWidthF(0.2 * dotsPerMm);
  }

  // One row of cells at `top`, each `widths` wide from `left` and `lines` rows high. In a row of
  // one line a cell's text is cut short with "…" where it does not fit; in a higher one it wraps
  // at its blanks, in a smaller size of the font where it would not fit the cell otherwise. The
  // first cell reads from the left, the others from the right, as numbers do.
  void row(double left, double top, const std::vector<double>& widths, const QStringList& texts,
           const std::vector<QColor>& backs = {}, int lines = 1) {
    double x = left;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      const QRectF cell(x, top, widths[i], m_rowHeight * lines);
      if (i < backs.size() && backs[i].isValid()) {
        m_painter.fillRect(cell, backs[i]);
      }
      m_painter.setPen(m_rule);
      m_painter.drawRect(cell);
      m_painter.setPen(Qt::black);
      const QRectF inside = cell.adjusted(m_padding, 0, -m_padding, 0);
      const QString text = texts.value(static_cast<qsizetype>(i));
      const Qt::Alignment alignment = Qt::AlignVCenter | (i == 0 ? Qt::AlignLeft : Qt::AlignRight);
      if (lines == 1) {
        m_painter.drawText(inside, Qt::TextSingleLine | alignment,
                           m_painter.fontMetrics().elidedText(text, Qt::ElideRight,
                                                              static_cast<int>(inside.width())));
      } else {
        const QFont font = m_painter.font();
        m_painter.setFont(WrappingFont(m_painter, inside, text));
        m_painter.drawText(inside, Qt::TextWordWrap | alignment, text);
        m_painter.setFont(font);
      }
      x += widths[i];
    }
  }

  double rowHeight() const { return m_rowHeight; }

 private:
  QPainter& m_painter;
  double m_rowHeight;
  double m_padding;
  QPen m_rule;
};

// What the columns of a grid's rows need: each column its widest text, without padding.
std::vector<double> TextWidths(const QFontMetricsF& metrics, const std::vector<QStringList>& rows) {
  std::vector<double> widths;
  for (const QStringList& row : rows) {
    widths.resize(std::max(widths.size(), static_cast<std::size_t>(row.size())), 0);
    for (qsizetype i = 0; i < row.size(); ++i) {
      const auto column = static_cast<std::size_t>(i);
      widths[column] = std::max(widths[column], metrics.horizontalAdvance(row[i]));
    }
  }
  return widths;
}

double Sum(const std::vector<double>& widths) {
  return std::accumulate(widths.begin(), widths.end(), 0.0);
}

// The columns' widths across `total`: each its texts' width and its padding on both sides, and
// what is left shared out among them.
std::vector<double> Spread(std::vector<double> widths, double padding, double total) {
  const double left = total - Sum(widths) - 2 * padding * static_cast<double>(widths.size());
  for (double& width : widths) {
    width += 2 * padding + left / static_cast<double>(widths.size());
  }
  return widths;
}

// The row under the configurations' titles: the saved setup each one was loaded from, while it
// still holds that setup's texts; no row when neither does.
QStringList OriginRow(const ConfigurationReader& inputs) {
  QStringList row = {QString::fromUtf8(kOrigin)};
  bool fromSetup = false;
  for (int configuration : {1, 2}) {
    const std::optional<std::string> name = inputs.setupName(configuration);
    row << (name ? QString::fromStdString(*name) : QString());
    fromSetup = fromSetup || name.has_value();
  }
  return fromSetup ? row : QStringList();
}

// The chart of both curves, drawn by the chart of "Graphique" in its paper look, as large as
// `target` on a device of `dotsPerMm`.
void DrawChart(QPainter& painter, const QRectF& target, double dotsPerMm,
               const ConfigurationReader& inputs) {
  QGraphicsScene scene;
  auto* chart = new SpeedChart(inputs, SpeedChart::Look::Paper);
  scene.addItem(chart);
  // Laid out at the size it would have on a screen of 120 dots per inch, where its texts are a
  // little smaller against the plot than on the usual 96 and the legend fits on one line; the
  // painter scales it to the page.
  const QSizeF onScreen = target.size() / dotsPerMm * (120 / 25.4);
  chart->resize(onScreen);
  chart->refresh();
  // The axes and the legend find their places when the chart handles its layout requests.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  scene.render(&painter, target, QRectF(QPointF(0, 0), onScreen));
}

// Every cell's text of the sheet: the configurations' titles, their captions, inputs as the
// numbers they read as and results as the fields show them (ConfigurationCell), the saved setups
// they come from, and the speed table stood upright in the readable form of the analysis window,
// its row labels first.
struct SheetTexts {
  std::vector<QStringList> configurations;
  QStringList origins;  // empty when neither configuration comes from a saved setup
  std::vector<QStringList> table;
  std::vector<QColor> tableColours;  // of the table's header row

  SheetTexts(const Form& form, const ConfigurationReader& inputs) : origins(OriginRow(inputs)) {
    const QString configuration = QString::fromUtf8(configuration::kConfiguration);
    configurations.push_back({QString(), configuration.arg(1), configuration.arg(2)});
    for (const form1::ConfigurationFieldRow& row : form1::kConfigurationFields) {
      configurations.push_back({Captioned(form, row.caption, row.unit),
                                ConfigurationCell(form, row, 1, inputs.io().decimalSeparator()),
                                ConfigurationCell(form, row, 2, inputs.io().decimalSeparator())});
    }
    const QList<QStringList> lines = SpeedTableReadableLines(form, inputs.io().decimalSeparator());
    table.assign(lines.begin(), lines.end());
    for (const form1::SpeedRow& row : form1::kSpeedRows) {
      tableColours.push_back(ToQColor(row.colour));
    }
  }

  // Rows of the left column: the heading, two rows high, the configurations and the table.
  double rows() const {
    return static_cast<double>(2 + configurations.size() + table.size() +
                               (origins.isEmpty() ? 0 : kOriginLines));
  }
};

// The page in device units, and the rows' height that fits the sheet's texts on it.
struct SheetPage {
  double mm;  // dots per millimetre
  double width;
  double height;
  double gap;
  double rowHeight;
  double left;  // where the chart's half begins

  SheetPage(const QPaintDevice& device, const SheetTexts& texts)
      : mm(device.logicalDpiX() / 25.4),
        width(device.width()),
        height(device.height()),
        gap(4 * mm),
        rowHeight(std::min(6 * mm, (height - 2 * gap) / texts.rows())),
        left(0.5 * width) {}
};

// The heading's line: the program and its version, and the date.
QRectF DrawHeading(QPainter& painter, const SheetPage& page, const QFont& font) {
  QFont heading = font;
  heading.setBold(true);
  heading.setPixelSize(std::max(1, static_cast<int>(page.rowHeight * 0.8)));
  painter.setFont(heading);
  const QRectF headingRow(0, 0, page.width, 2 * page.rowHeight);
  painter.drawText(headingRow, Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(kHeading).arg(QLatin1String(kVersionText)));
  painter.setFont(font);
  painter.drawText(headingRow, Qt::AlignRight | Qt::AlignVCenter,
                   QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  return headingRow;
}

// The texts take the size the rows give them, smaller where a table's texts would not fit
// across the left half at that size: a 15-digit result or a long caption is never cut short by a
// wider font than the one the sheet was laid out for.
void FitTexts(QPainter& painter, const SheetPage& page, const SheetTexts& texts) {
  QFont font = painter.font();
  for (const std::vector<QStringList>* rows : {&texts.configurations, &texts.table}) {
    const std::vector<double> widths = TextWidths(painter.fontMetrics(), *rows);
    const double needed = Sum(widths);
    const double room = page.left - 2 * page.mm * static_cast<double>(widths.size());
    if (needed > room && room > 0) {
      font.setPixelSize(
          std::max(1, static_cast<int>(std::floor(font.pixelSize() * room / needed))));
      painter.setFont(font);
    }
  }
}

// Both configurations under their titles in their colours from `top` down, then the speed table.
void DrawTables(QPainter& painter, const SheetPage& page, const SheetTexts& texts, double top) {
  Grid grid(painter, page.rowHeight, page.mm);
  const std::vector<double> configurationWidths =
      Spread(TextWidths(painter.fontMetrics(), texts.configurations), page.mm, page.left);
  const std::vector<QColor> titleColours = {QColor(), ToQColor(kLightYellow),
                                            ToQColor(kLightOrange)};
  grid.row(0, top, configurationWidths, texts.configurations.front(), titleColours);
  top += page.rowHeight;
  if (!texts.origins.isEmpty()) {
    grid.row(0, top, configurationWidths, texts.origins, titleColours, kOriginLines);
    top += kOriginLines * page.rowHeight;
  }
  for (std::size_t i = 1; i < texts.configurations.size(); ++i) {
    grid.row(0, top, configurationWidths, texts.configurations[i]);
    top += page.rowHeight;
  }
  top += page.gap;
  const std::vector<double> tableWidths =
      Spread(TextWidths(painter.fontMetrics(), texts.table), page.mm, page.left);
  grid.row(0, top, tableWidths, texts.table.front(), texts.tableColours);
  for (std::size_t i = 1; i < texts.table.size(); ++i) {
    top += page.rowHeight;
    grid.row(0, top, tableWidths, texts.table[i]);
  }
}

}  // namespace

QPageLayout SpeedSheetLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

// The left half holds the heading, the configurations and the table; the chart takes the right.
void DrawSpeedSheet(QPaintDevice& device, const Form& form, const ConfigurationReader& inputs) {
  const SheetTexts texts(form, inputs);
  const SheetPage page(device, texts);
  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = QApplication::font();
  // Letters as they are, "fi" as two: a ligature would be one character in the PDF's text, which
  // a search for "Configuration" then misses.
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setPixelSize(std::max(1, static_cast<int>(page.rowHeight * 0.5)));
  const QRectF heading = DrawHeading(painter, page, font);
  FitTexts(painter, page, texts);
  DrawTables(painter, page, texts, heading.bottom() + page.gap);
  const QRectF chart(page.left + page.gap, heading.bottom() + page.gap,
                     page.width - page.left - page.gap, page.height - heading.bottom() - page.gap);
  DrawChart(painter, chart, page.mm, inputs);
}

}  // namespace vorlix::ui
