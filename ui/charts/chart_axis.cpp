#include "ui/charts/chart_axis.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QFontDatabase>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "ui/toolkit/field_text.h"

namespace vorlix::ui {
namespace {

// A label longer than this crowds the plot.
constexpr qsizetype kLongestLabel = 12;
// Readable labels have at most this many decimals, "0,0005"; a finer step reads better in
// exponent form.
constexpr int kMostLabelDecimals = 4;
// From here up, readable numbers are written in exponent form, with a mantissa rounded to the
// step's decimals.
constexpr double kFixedBelow = 1e15;

// The decimals that tell ticks of this step apart: none for a step of 1 and above, one for 0.2
// or 0.5, two for 0.05.
int StepDecimals(double step) {
  // The step is 1, 2 or 5 times a power of ten; the margin keeps 0.001, whose logarithm may come
  // out a hair below -3, at three decimals.
  return std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
}

// The labels of an axis's ticks, as SetTicks says; a mantissa from 1E+15 up would be rounded.
QStringList TickLabels(const core::AxisTicks& ticks, const FieldText& io) {
  const int decimals = StepDecimals(ticks.step);
  QStringList readable;
  QStringList written;
  bool readableFits = decimals <= kMostLabelDecimals;
  for (int i = 0; i < ticks.count; ++i) {
    const double tick = ticks.at(i);
    readable << io.readable(tick, decimals);
    written << io.format(tick);
    readableFits =
        readableFits && std::fabs(tick) < kFixedBelow && readable.last().size() <= kLongestLabel;
  }
  return readableFits ? readable : written;
}

}  // namespace

void SetTicks(QCategoryAxis* axis, const core::AxisTicks& ticks, const FieldText& io) {
  for (const QString& label : axis->categoriesLabels()) {
    axis->remove(label);
  }
  // Each label marks the upper end of its category; the first category is the lowest tick alone.
  axis->setStartValue(ticks.at(0));
  const QStringList labels = TickLabels(ticks, io);
  for (int i = 0; i < ticks.count; ++i) {
    axis->append(labels[i], ticks.at(i));
  }
  axis->setRange(ticks.at(0), ticks.at(ticks.count - 1));
}

QCategoryAxis* NumberAxis(std::string_view title) {
  auto* axis = new QCategoryAxis;
  axis->setTitleText(QString::fromUtf8(title));
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  return axis;
}

void ShowInLegend(QChart* chart, QAbstractSeries* series, bool shown) {
  bool changed = false;
  for (QLegendMarker* marker : chart->legend()->markers(series)) {
    // Until the chart is first laid out every marker reads as hidden, whatever it was asked to
    // be: it is asked every time.
    changed = changed || marker->isVisible() != shown;
    marker->setVisible(shown);
  }
  if (changed) {
    chart->legend()->layout()->invalidate();
  }
}

QLineSeries* LineSeries(const QString& objectName, const QString& name, const QPen& pen) {
  auto* series = new QLineSeries;
  series->setObjectName(objectName);
  series->setName(name);
  series->setPen(pen);
  return series;
}

void ChangeFonts(QChart* chart, const std::function<QFont(const QFont&)>& change) {
  chart->setTitleFont(change(chart->titleFont()));
  chart->legend()->setFont(change(chart->legend()->font()));
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setLabelsFont(change(axis->labelsFont()));
    axis->setTitleFont(change(axis->titleFont()));
  }
}

void UseDesktopFont(QChart* chart) {
  const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  const QFont application = QApplication::font();
  if (desktop == application || desktop.pointSizeF() <= 0 || application.pointSizeF() <= 0) {
    return;
  }
  const auto moved = [&](const QFont& font) {
    QFont result = desktop;
    result.setWeight(font.weight());
    result.setItalic(font.italic());
    if (font.pointSizeF() > 0) {
      result.setPointSizeF(font.pointSizeF() * desktop.pointSizeF() / application.pointSizeF());
    }
    return result;
  };
  ChangeFonts(chart, moved);
}

}  // namespace vorlix::ui

namespace vorlix::ui {

void SetTicksAgain(QCategoryAxis* axis, std::optional<core::AxisTicks>& shown,
                   const std::optional<core::AxisTicks>& ticks, const FieldText& io) {
  const bool same = shown && ticks && shown->firstMultiple == ticks->firstMultiple &&
                    shown->step == ticks->step && shown->count == ticks->count;
  if (!ticks || same) {
    return;
  }
  shown = ticks;
  SetTicks(axis, *ticks, io);
}

}  // namespace vorlix::ui
