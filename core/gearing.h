#pragma once

#include "core/quantity.h"
#include "core/transmission.h"

namespace vorlix::core {

// One configuration through the formulas: its tyre's circumferences, its ratio, and from both the
// road speed at an engine speed and back. Every window that turns a configuration into speeds
// goes through here, so that all of them compute alike, to the last digit. A quantity is
// undefined where the formulas divide by zero or overflow.
class Gearing {
 public:
  constexpr Gearing() = default;
  explicit Gearing(const Configuration& configuration)
      : m_circumference(RollingCircumference(configuration.Tyre)),
        m_correctedCircumference(CorrectedCircumference(configuration.Tyre)),
        m_ratio(GearRatio(configuration.Gear)) {}

  // Theoretical and corrected rolling circumferences, metres.
  Quantity circumference() const { return m_circumference; }
  Quantity correctedCircumference() const { return m_correctedCircumference; }
  // Engine turns per wheel turn.
  Quantity ratio() const { return m_ratio; }
  // Road speed in km/h at an engine speed in rev/min.
  Quantity roadSpeed(double engineSpeed) const {
    return RoadSpeed(m_correctedCircumference, m_ratio, engineSpeed);
  }
  // Engine speed in rev/min at a road speed in km/h.
  Quantity engineSpeed(double roadSpeed) const {
    return EngineSpeed(m_correctedCircumference, m_ratio, roadSpeed);
  }

 private:
  Quantity m_circumference;
  Quantity m_correctedCircumference;
  Quantity m_ratio;
};

}  // namespace vorlix::core
