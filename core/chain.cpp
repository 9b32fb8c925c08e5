#include "core/chain.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/readable_number.h"

namespace vorlix::core {
namespace {

// The chain wraps real circles: pi itself. The tyre formula keeps the program's own ten-digit
// two pi because the speed table's last digits depend on it; nothing here was ever written with
// it.
constexpr double kPi = std::numbers::pi;

// True for the infinities too, which the analysis then finds out of range; false for nan.
bool IsWhole(double value) {
  return std::floor(value) == value;
}

bool IsToothCount(double teeth) {
  return teeth >= 3 && IsWhole(teeth);
}

bool IsShown(Quantity q) {
  return q.isDefined() && std::fabs(q.value()) < kLargestChainNumber;
}

Quantity HalfTeeth(const GearSpec& gear) {
  return (Quantity(gear.Pinion) + gear.Crown) / 2.0;
}

Quantity RadiiSum(double pitch, const GearSpec& gear) {
  const auto radius = [pitch](double teeth) {
    return Quantity(pitch) / (Quantity(2.0) * std::sin(kPi / teeth));
  };
  return radius(gear.Pinion) + radius(gear.Crown);
}

Quantity TheoreticalLinks(double pitch, double centreDistance, const GearSpec& gear) {
  const Quantity spread = (Quantity(gear.Crown) - gear.Pinion) / (Quantity(2.0) * kPi);
  return Quantity(2.0) * centreDistance / pitch + HalfTeeth(gear) +
         Quantity(pitch) * spread * spread / centreDistance;
}

// None when the chain cannot go round the pair: the root has no real value, or the distance it
// gives would put the sprockets on top of each other. `radii` is the pair's RadiiSum.
std::optional<Quantity> TautCentreDistance(double pitch, double links, const GearSpec& gear,
                                           double radii) {
  const Quantity a = Quantity(links) - HalfTeeth(gear);
  const Quantity spread = (Quantity(gear.Crown) - gear.Pinion) / kPi;
  const Quantity square = a * a - Quantity(2.0) * spread * spread;
  if (square.isDefined() && square.value() < 0) {
    return std::nullopt;
  }
  const Quantity distance =
      Quantity(pitch) / 4.0 * (a + (square.isDefined() ? std::sqrt(square.value()) : square));
  if (distance.isDefined() && !(distance.value() > radii)) {
    return std::nullopt;
  }
  return distance;
}

}  // namespace

namespace {

// The first input the analysis cannot take, in the order the rider reads them: the chain tab's
// fields, then the bike; None when all pass. Written as "not above" so that no nan slips
// through.
ChainAnalysis RefusedInput(double pitch, double centreDistance, std::optional<double> links,
                           const std::array<GearSpec, 2>& gears) {
  ChainAnalysis refused;
  const auto refuse = [&refused](ChainProblem problem, int configuration = 0) {
    refused.problem = problem;
    refused.configuration = configuration;
    return refused;
  };
  if (!(pitch > 0)) {
    return refuse(ChainProblem::PitchNotPositive);
  }
  if (!(centreDistance > 0)) {
    return refuse(ChainProblem::CentreDistanceNotPositive);
  }
  if (links && !(*links > 0 && IsWhole(*links))) {
    return refuse(ChainProblem::LinksNotWhole);
  }
  for (int i = 0; i < 2; ++i) {
    if (!IsToothCount(gears[i].Pinion)) {
      return refuse(ChainProblem::PinionNotWhole, i + 1);
    }
    if (!IsToothCount(gears[i].Crown)) {
      return refuse(ChainProblem::CrownNotWhole, i + 1);
    }
  }
  for (double input : {pitch, centreDistance, links.value_or(0), gears[0].Pinion, gears[0].Crown,
                       gears[1].Pinion, gears[1].Crown}) {
    if (!std::isfinite(input)) {
      return refuse(ChainProblem::OutOfRange);
    }
  }
  for (int i = 0; i < 2; ++i) {
    const Quantity radii = RadiiSum(pitch, gears[i]);
    if (!radii.isDefined()) {
      return refuse(ChainProblem::OutOfRange);
    }
    if (!(centreDistance > radii.value())) {
      return refuse(ChainProblem::SprocketsOverlap, i + 1);
    }
  }
  return refused;
}

// With the chain known, each configuration's centre distance, and the wheel's move between them.
bool FitCentreDistances(ChainAnalysis& analysis, double pitch,
                        const std::array<GearSpec, 2>& gears) {
  for (int i = 0; i < 2; ++i) {
    ChainFit& fit = analysis.fits[i];
    fit.centreDistance =
        TautCentreDistance(pitch, analysis.links, gears[i], RadiiSum(pitch, gears[i]).value());
    if (fit.centreDistance && !IsShown(*fit.centreDistance)) {
      return false;
    }
  }
  if (analysis.fits[0].centreDistance && analysis.fits[1].centreDistance) {
    analysis.wheelMove = *analysis.fits[1].centreDistance - *analysis.fits[0].centreDistance;
    if (!IsShown(*analysis.wheelMove)) {
      return false;
    }
  }
  return true;
}

}  // namespace

ChainAnalysis AnalyseChain(double pitch, double centreDistance, std::optional<double> links,
                           const GearSpec& gear1, const GearSpec& gear2) {
  const std::array<GearSpec, 2> gears = {gear1, gear2};
  ChainAnalysis analysis = RefusedInput(pitch, centreDistance, links, gears);
  if (analysis.problem != ChainProblem::None) {
    return analysis;
  }
  const auto outOfRange = [&analysis] {
    analysis.problem = ChainProblem::OutOfRange;
    analysis.configuration = 0;
    return analysis;
  };
  for (int i = 0; i < 2; ++i) {
    ChainFit& fit = analysis.fits[i];
    fit.theoreticalLinks = TheoreticalLinks(pitch, centreDistance, gears[i]);
    if (!IsShown(fit.theoreticalLinks)) {
      return outOfRange();
    }
    // A chain closes with a standard link on an even count.
    fit.linksToFit = 2.0 * std::ceil(fit.theoreticalLinks.value() / 2.0);
    if (!IsShown(fit.linksToFit)) {
      return outOfRange();
    }
  }
  analysis.links = links.value_or(analysis.fits[0].linksToFit.value());
  // The chain configuration 1 needs is rounded up to an even count, up to two links over: only a
  // chain typed is held to the centre distance measured.
  analysis.linksFitConfiguration1 =
      !links || !(std::fabs(*links - analysis.fits[0].theoreticalLinks.value()) > kLinksTolerance);
  if (!(analysis.links < kLargestChainNumber) || !FitCentreDistances(analysis, pitch, gears)) {
    return outOfRange();
  }
  return analysis;
}

WheelDirection MoveDirection(double move) {
  if (FormatReadable(std::fabs(move), kLengthDecimals, '.') ==
      FormatReadable(0, kLengthDecimals, '.')) {
    return WheelDirection::None;
  }
  return move > 0 ? WheelDirection::Back : WheelDirection::Forward;
}

bool IsChainLength(double value) {
  return std::isfinite(value) && value > 0;
}

bool IsLinkCount(double value) {
  return value > 0 && IsWhole(value) && value < kLargestChainNumber;
}

std::string ChainRefusalText(const ChainAnalysis& analysis) {
  for (const ChainRefusal& refusal : kChainRefusals) {
    if (refusal.problem == analysis.problem) {
      std::string text(refusal.message);
      if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(analysis.configuration));
      }
      return text;
    }
  }
  return {};
}

}  // namespace vorlix::core
