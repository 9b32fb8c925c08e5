#pragma once

#include <QFont>
#include <functional>
#include <optional>
#include <string_view>

#include "core/axis_ticks.h"

class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QLineSeries;
class QPen;
class QString;

namespace vorlix::ui {

class FieldText;

// What the program's charts share: value axes labelled with the program's own numbers, their
// curves, and the desktop's font on the plot.

// A value axis whose labels are written by SetTicks.
QCategoryAxis* NumberAxis(std::string_view title);
// Puts the ticks on the axis, each labelled with the readable number that tells it apart from the
// others ("10 000", "0,2"), and makes them the axis's range. Where such labels would not be short
// and distinct (ticks from 1E+15 up, a step finer than 0.0001, a label longer than 12
// characters) the axis is labelled as the fields write numbers, which is the exponent form for
// such values. Qt would write them in the desktop's locale, with its grouping and digits ("2,000"
// reads 2 in a field), and a huge value digit by digit.
void SetTicks(QCategoryAxis* axis, const core::AxisTicks& ticks, const FieldText& io);
// Puts the ticks on the axis, unless they are those it shows already (`shown`, which it keeps):
// a chart whose axes stay as they were is laid out once less.
void SetTicksAgain(QCategoryAxis* axis, std::optional<core::AxisTicks>& shown,
                   const std::optional<core::AxisTicks>& ticks, const FieldText& io);
// A curve, named for the tests (objectName) and for the legend (name).
QLineSeries* LineSeries(const QString& objectName, const QString& name, const QPen& pen);
// Names a series in the chart's legend, or leaves it out, and lays the legend out again: Qt's does
// not of itself once the chart is on screen, and draws an entry shown since over another.
void ShowInLegend(QChart* chart, QAbstractSeries* series, bool shown);
// Changes every font of the chart's texts: its title's, its legend's, and its axes' labels and
// titles.
void ChangeFonts(QChart* chart, const std::function<QFont(const QFont&)>& change);
// The chart's theme takes its texts' font from the application's, which the program sets to the
// controls' small one; the chart keeps the desktop's font, which reads better on a plot. Call it
// once the chart has its axes.
void UseDesktopFont(QChart* chart);

}  // namespace vorlix::ui
