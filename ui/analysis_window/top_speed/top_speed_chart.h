#pragma once

#include "core/top_speed_answer.h"

#include <QChart>
#include <array>
#include <optional>

#include "core/axis_ticks.h"
#include "core/power_curve.h"

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

namespace vorlix::ui {

class FieldText;
struct LoggedCurve;

// The chart of "Vitesse de pointe": power against road speed (km/h), the power at the wheel of
// each configuration over its usable engine speeds, in the configuration's colour, the power the
// road and the air take, each top speed marked where it is reached, and the power at the wheel
// that a ride log measured, dotted in the colour of its configuration.
class TopSpeedChart : public QChart {
  Q_OBJECT

 public:
  explicit TopSpeedChart(const FieldText& io);

  // Draws the answer with its powers in `unit`: a configuration with no speeds has no curve, and
  // where the inputs are refused the chart is empty. The logged curve, where there is one, is
  // drawn on its configuration's speeds wherever it has them. The axes are set again only when
  // their ticks change, so that a keystroke costs the chart one layout.
  void refresh(const core::TopSpeedAnswer& answer, core::PowerUnit unit,
               const LoggedCurve* logged = nullptr);

  QLineSeries* wheelCurve(std::size_t configuration) const { return m_wheel[configuration]; }
  QLineSeries* roadCurve() const { return m_road; }
  QScatterSeries* topSpeedMark(std::size_t configuration) const { return m_marks[configuration]; }
  QLineSeries* loggedCurve() const { return m_logged; }

 private:
  // The speeds and powers the curves drawn reach, for the axes.
  struct Extent {
    double fastest = 0;
    double lowest = 0;
    double highest = 0;
  };
  // Each configuration's power at the wheel and its top speed's mark.
  void drawWheels(const core::TopSpeedAnswer& answer, core::PowerUnit unit, Extent& extent);
  // The logged curve, on its configuration's speeds, named in the legend where there is one.
  void drawLogged(const core::TopSpeedAnswer& answer, core::PowerUnit unit,
                  const LoggedCurve* logged, Extent& extent);
  // The power the road and the air take, across the speed axis.
  void drawRoad(const core::TopSpeedModel& model, core::PowerUnit unit,
                const std::optional<core::AxisTicks>& speedTicks, Extent& extent);

  const FieldText& m_io;
  QCategoryAxis* m_speedAxis;
  QCategoryAxis* m_powerAxis;
  std::array<QLineSeries*, 2> m_wheel{};
  QLineSeries* m_road;
  std::array<QScatterSeries*, 2> m_marks{};
  QLineSeries* m_logged;
  // What the axes show, so that an answer with the same ticks leaves them alone.
  std::optional<core::AxisTicks> m_speedTicks;
  std::optional<core::AxisTicks> m_powerTicks;
  std::optional<core::PowerUnit> m_unit;
};

}  // namespace vorlix::ui
