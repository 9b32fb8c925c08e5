#pragma once

namespace vorlix::core {

// The inputs and results of one configuration, in the order its frames in the main window show
// them: the tyre (its circumference before the correction that the corrected one depends on),
// then the transmission.
enum class ConfigurationField {
  Width,
  AspectRatio,
  RimSize,
  Circumference,
  CorrectionPercent,
  CorrectedCircumference,
  Pinion,
  Crown,
  Ratio,
};

inline constexpr int kConfigurationFieldCount = 9;

}  // namespace vorlix::core
