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
#include <string_view>
#include <vector>

#include "ui/configuration/configuration_colours.h"
#include "ui/configuration/configuration_texts.h"
#include "ui/configuration/speed_chart.h"
#include "ui/main_window/form1_layout.h"
#include "ui/toolkit/control_look.h"
#include "ui/toolkit/form.h"
#include "ui/vorlix_version.h"

namespace vorlix::ui {
namespace {

constexpr std::string_view kHeading = "Vorlix V%1 — comparaison de deux configurations";
QString Captioned(const Form& form, std::string_view label, std::string_view unit) {
  QString caption = form.shown(label);
  if (!unit.empty()) {
    caption += QStringLiteral(" (%1)").arg(form.shown(unit));
  }
  return caption;
}

// Rows of cells with thin rules between them, filled from the top left of the sheet down.
class Grid {
 public:
  Grid(QPainter& painter, double rowHeight, double dotsPerMm)
      : m_painter(painter), m_rowHeight(rowHeight), m_padding(dotsPerMm), m_rule(Qt::gray) {
    m_rule.setWidthF(0.2 * dotsPerMm);
  }

  // One row of cells at `top`, each `widths` wide from `left`; a cell's text is cut short with
  // "…" where it does not fit. The first cell reads from the left, the others from the right,
  // as numbers do.
  void row(double left, double top, const std::vector<double>& widths, const QStringList& texts,
           const std::vector<QColor>& backs = {}) {
    double x = left;
    for (std::size_t i = 0; i < widths.size(); ++i) {
      const QRectF cell(x, top, widths[i], m_rowHeight);
      if (i < backs.size() && backs[i].isValid()) {
        m_painter.fillRect(cell, backs[i]);
      }
      m_painter.setPen(m_rule);
      m_painter.drawRect(cell);
      m_painter.setPen(Qt::black);
      const QRectF inside = cell.adjusted(m_padding, 0, -m_padding, 0);
      const QString text = m_painter.fontMetrics().elidedText(
          texts.value(static_cast<qsizetype>(i)), Qt::ElideRight, static_cast<int>(inside.width()));
      m_painter.drawText(
          inside, Qt::TextSingleLine | Qt::AlignVCenter | (i == 0 ? Qt::AlignLeft : Qt::AlignRight),
          text);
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

}  // namespace

QPageLayout SpeedSheetLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

void DrawSpeedSheet(QPaintDevice& device, const Form& form, const ConfigurationReader& inputs) {
  QPainter painter(&device);
  painter.setRenderHint(QPainter::Antialiasing);
  const double mm = device.logicalDpiX() / 25.4;
  const double width = device.width();
  const double height = device.height();
  const double gap = 4 * mm;

  // The left column holds the heading (two rows high), the configurations (ten rows) and the
  // table (twenty rows); the chart takes the right.
  const double rowHeight = std::min(6 * mm, (height - 2 * gap) / 32);
  const double left = 0.5 * width;
  QFont font = QApplication::font();
  // Letters as they are, "fi" as two: a ligature would be one character in the PDF's text, which
  // a search for "Configuration" then misses.
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setPixelSize(std::max(1, static_cast<int>(rowHeight * 0.5)));
  QFont heading = font;
  heading.setBold(true);
  heading.setPixelSize(std::max(1, static_cast<int>(rowHeight * 0.8)));

  painter.setFont(heading);
  const QRectF headingRow(0, 0, width, 2 * rowHeight);
  painter.drawText(headingRow, Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(kHeading).arg(QLatin1String(kVersionText)));
  painter.setFont(font);
  painter.drawText(headingRow, Qt::AlignRight | Qt::AlignVCenter,
                   QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));

  // Every cell's text as the window shows it: the configurations' captions and fields, then the
  // speed table stood upright, its headers first.
  const QString configuration = QString::fromUtf8(configuration::kConfiguration);
  std::vector<QStringList> configurationRows = {
      {QString(), configuration.arg(1), configuration.arg(2)}};
  for (const form1::ConfigurationFieldRow& row : form1::kConfigurationFields) {
    configurationRows.push_back({Captioned(form, row.caption, row.unit),
                                 form.shown(row.controls[0]), form.shown(row.controls[1])});
  }
  std::vector<QStringList> tableRows(1);
  std::vector<QColor> colours;
  // The window's rows stand upright on the sheet, so that the fields' full texts fit.
  for (const form1::SpeedRow& column : form1::kSpeedRows) {
    tableRows.front() << (column.unit.empty()
                              ? form.shown(column.label)
                              : form.shown(column.label) + ' ' + form.shown(column.unit));
    colours.push_back(ToQColor(column.colour));
  }
  for (const form1::SpeedColumn& column : form1::kSpeedColumns) {
    tableRows.push_back({form.shown(column.header), form.shown(column.speed1),
                         form.shown(column.speed2), form.shown(column.difference)});
  }

  // The texts take the size the rows give them, smaller where a table's texts would not fit
  // across the left half at that size: a 15-digit result or a long caption is never cut short
  // by a wider font than the one the sheet was laid out for.
  const auto textWidth = [&](const std::vector<QStringList>& rows) {
    const std::vector<double> widths = TextWidths(painter.fontMetrics(), rows);
    return std::pair(Sum(widths), left - 2 * mm * static_cast<double>(widths.size()));
  };
  for (const std::vector<QStringList>* rows : {&configurationRows, &tableRows}) {
    const auto [needed, room] = textWidth(*rows);
    if (needed > room && room > 0) {
      font.setPixelSize(
          std::max(1, static_cast<int>(std::floor(font.pixelSize() * room / needed))));
      painter.setFont(font);
    }
  }

  Grid grid(painter, rowHeight, mm);
  double top = headingRow.bottom() + gap;
  const std::vector<double> configurationWidths =
      Spread(TextWidths(painter.fontMetrics(), configurationRows), mm, left);
  grid.row(0, top, configurationWidths, configurationRows.front(),
           {QColor(), ToQColor(kLightYellow), ToQColor(kLightOrange)});
  for (std::size_t i = 1; i < configurationRows.size(); ++i) {
    top += rowHeight;
    grid.row(0, top, configurationWidths, configurationRows[i]);
  }

  top += rowHeight + gap;
  const std::vector<double> tableWidths =
      Spread(TextWidths(painter.fontMetrics(), tableRows), mm, left);
  grid.row(0, top, tableWidths, tableRows.front(), colours);
  for (std::size_t i = 1; i < tableRows.size(); ++i) {
    top += rowHeight;
    grid.row(0, top, tableWidths, tableRows[i]);
  }

  const QRectF chart(left + gap, headingRow.bottom() + gap, width - left - gap,
                     height - headingRow.bottom() - gap);
  DrawChart(painter, chart, mm, inputs);
}

}  // namespace vorlix::ui
