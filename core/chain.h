#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/quantity.h"
#include "core/transmission.h"

namespace vorlix::core {

// Why the chain analysis has no answer for its inputs.
enum class ChainProblem {
  None,
  PitchNotPositive,
  CentreDistanceNotPositive,
  LinksNotWhole,     // the chain typed is not a whole number of links above zero
  PinionNotWhole,    // a pinion is not a whole number of at least 3 teeth
  CrownNotWhole,     // a crown is not
  SprocketsOverlap,  // at the measured centre distance a pinion and its crown overlap
  OutOfRange,        // an input or an answer lies beyond what the analysis writes
};

// The decimals the chain analysis is written with: links to the hundredth, lengths in mm to the
// tenth.
inline constexpr int kLinksDecimals = 2;
inline constexpr int kLengthDecimals = 1;
// The chain on the bike fits configuration 1 at the measured centre distance when it is within
// this many links of the theoretical links there; beyond, the rider measured the centre
// distance or counted the links wrong.
inline constexpr double kLinksTolerance = 0.5;
// Every number the analysis answers with, and the chain typed, stays below this, so that its
// text, decimals included, keeps within the 15 significant digits the program writes.
inline constexpr double kLargestChainNumber = 1e12;

// One configuration's pinion and crown with a chain.
struct ChainFit {
  Quantity theoreticalLinks;  // a taut chain at the measured centre distance, in links
  Quantity linksToFit;        // the smallest even whole number of links at least that long
  // The centre distance, mm, at which the chain on the bike is taut on this pinion and crown;
  // none when that chain is too short to go round them.
  std::optional<Quantity> centreDistance;
};

struct ChainAnalysis {
  ChainProblem problem = ChainProblem::None;
  // 1 or 2 for a problem of one configuration's sprockets, 0 otherwise.
  int configuration = 0;
  // The chain on the bike: as typed, or the one configuration 1 needs.
  double links = 0;
  // False when the chain typed is more than kLinksTolerance links away from configuration 1's
  // theoretical links at the measured centre distance. The centre distances and the wheel's move
  // are still those of the chain typed, which the rider counted link by link; the theoretical
  // links and the chains to fit are those of the centre distance measured.
  bool linksFitConfiguration1 = true;
  // Configurations 1 and 2. The quantities are what the formulas give; they answer the rider
  // only when the problem is None, and then they are all defined.
  std::array<ChainFit, 2> fits;
  // Configuration 2's centre distance minus configuration 1's, mm: positive when the wheel goes
  // back. None when the chain is too short for either.
  std::optional<Quantity> wheelMove;
};

// The chain on the bike, with configuration 1 fitted at the measured centre distance, and what
// it becomes with each configuration's pinion and crown: for each, the links a taut chain needs,
// 2·C/p + (z1+z2)/2 + p·((z2−z1)/(2π))²/C, the even count to buy, and the centre distance at
// which `links` links are taut, p/4·(A + √(A² − 2·((z2−z1)/π)²)) with A = N − (z1+z2)/2.
// Without `links` the chain is the one configuration 1 needs. Lengths are in mm, the pitch `p`
// included; the sprockets' pitch radii are p / (2·sin(π/z)).
ChainAnalysis AnalyseChain(double pitch, double centreDistance, std::optional<double> links,
                           const GearSpec& gear1, const GearSpec& gear2);

// Which way the rear wheel goes, read from the move as it is written with kLengthDecimals: a
// move that rounds to zero goes nowhere.
enum class WheelDirection { None, Back, Forward };
WheelDirection MoveDirection(double move);

// A pitch or a centre distance worth keeping for the next run: a finite number above zero.
bool IsChainLength(double value);
// A chain worth keeping: a whole number of links above zero, below kLargestChainNumber.
bool IsLinkCount(double value);

// The chain's inputs as the rider types them: the key each is kept under for the next run, and
// the rule of a value worth keeping.
struct ChainInputField {
  std::string_view key;
  bool (*keep)(double value);
};
// clang-format off
inline constexpr ChainInputField kPitchField          = {"chain/pitch",          IsChainLength};
inline constexpr ChainInputField kCentreDistanceField = {"chain/centreDistance", IsChainLength};
inline constexpr ChainInputField kLinksField          = {"chain/links",          IsLinkCount};
// clang-format on

// What the rider is told of each refusal; "%1" is the number of the configuration at fault.
struct ChainRefusal {
  ChainProblem problem;
  std::string_view message;
};
// clang-format off
inline constexpr std::array<ChainRefusal, 7> kChainRefusals{{
    {ChainProblem::PitchNotPositive,          "Le pas de la chaîne doit être un nombre supérieur à zéro."},
    {ChainProblem::CentreDistanceNotPositive, "L'entraxe doit être un nombre supérieur à zéro : mesurez-le sur la moto, configuration 1 montée."},
    {ChainProblem::LinksNotWhole,             "Le nombre de maillons doit être un nombre entier supérieur à zéro, ou rester vide pour la chaîne qu'il faut à la configuration 1."},
    {ChainProblem::PinionNotWhole,            "Le pignon de la configuration %1 doit être un nombre entier d'au moins 3 dents."},
    {ChainProblem::CrownNotWhole,             "La couronne de la configuration %1 doit être un nombre entier d'au moins 3 dents."},
    {ChainProblem::SprocketsOverlap,          "À cet entraxe, le pignon et la couronne de la configuration %1 se chevauchent : l'entraxe doit dépasser la somme de leurs rayons."},
    {ChainProblem::OutOfRange,                "Ces valeurs dépassent les limites du calcul."},
}};
// clang-format on
// The rider's words for the analysis's refusal; empty for None.
std::string ChainRefusalText(const ChainAnalysis& analysis);

}  // namespace vorlix::core
