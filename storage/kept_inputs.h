#pragma once

#include <QSettings>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/power_curve.h"

namespace vorlix::storage {

// What the analysis window keeps of the rider's bike for the next run: numbers, a choice from a
// list and an engine's power curve, each under its key, in the program's settings
// (~/.config/Vorlix/Vorlix.conf, whatever the executable is called). A value is kept only once
// it passes its rule, so that what a tab restores is what it would have accepted.
class KeptInputs {
 public:
  KeptInputs();

  // The number kept under `key`, when it reads as a number that `usable` accepts.
  template <typename Rule>
  std::optional<double> number(std::string_view key, Rule usable) const {
    const std::optional<double> kept = number(key);
    return kept && usable(*kept) ? kept : std::nullopt;
  }
  std::optional<double> number(std::string_view key) const;
  void setNumber(std::string_view key, double value);
  // A text kept as it was given: the name of a list's item.
  QString text(std::string_view key) const;
  void setText(std::string_view key, const QString& text);
  // Forgets what is kept under `key`: a field the rider emptied.
  void remove(std::string_view key);

  // The curve kept under `key`, when it still reads as a power curve; its powers in the unit
  // they were typed in, which is kept apart.
  std::optional<std::vector<core::PowerPoint>> curve(std::string_view key) const;
  void setCurve(std::string_view key, std::span<const core::PowerPoint> points);

 private:
  QSettings m_settings;
};

}  // namespace vorlix::storage
