#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace vorlix::core {

// Two integrals taken over the same points: the time and the distance of a run, which share
// their integrand's costly part.
struct Integrals {
  double first = 0.0;
  double second = 0.0;

  Integrals& operator+=(const Integrals& other) {
    first += other.first;
    second += other.second;
    return *this;
  }
};

// One interval of an adaptive integration and its integrals.
struct QuadratureInterval {
  double from = 0.0;
  double to = 0.0;
  Integrals value;
};

namespace quadrature {

// The 15-point Kronrod rule on [-1, 1] and the 7-point Gauss rule its odd nodes hold: nodes from
// the end inwards, the last at the centre.
inline constexpr std::array<double, 8> kKronrodNodes{
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
inline constexpr std::array<double, 8> kKronrodWeights{
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
// For kKronrodNodes[1], [3], [5] and the centre.
inline constexpr std::array<double, 4> kGaussWeights{
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// The 5-point Gauss rule on [-1, 1]: nodes from the end inwards, the last at the centre.
inline constexpr std::array<double, 3> kGauss5Nodes{0.906179845938663992797626878299393,
                                                    0.538469310105683091036314420700208, 0.0};
inline constexpr std::array<double, 3> kGauss5Weights{0.236926885056189087514264040719918,
                                                      0.478628670499366468041291514835638,
                                                      0.568888888888888888888888888888889};

// The 10-point Gauss rule on [-1, 1], the Gauss half of the 21-point Kronrod rule: nodes from the
// end inwards.
inline constexpr std::array<double, 5> kGauss10Nodes{
    0.973906528517171720077964012084452, 0.865063366688984510732096688423493,
    0.679409568299024406234327365114874, 0.433395394129247190799265943165784,
    0.148874338981631210884826001129720};
inline constexpr std::array<double, 5> kGauss10Weights{
    0.066671344308688137593568809893332, 0.149451349150580593145776339657697,
    0.219086362515982043995534934228163, 0.269266719309996355091226921569469,
    0.295524224714752870173892994651338};

// The n-point Gauss rule from its nodes on one side and their weights, and the centre's weight
// (0 for an even n).
template <std::size_t Half, typename F>
Integrals GaussRule(F f, double a, double b, const std::array<double, Half>& nodes,
                    const std::array<double, Half>& weights, double centreWeight) {
  const double centre = (a + b) / 2;
  const double half = (b - a) / 2;
  Integrals sum;
  if (centreWeight != 0) {
    const Integrals middle = f(centre);
    sum = {centreWeight * middle.first, centreWeight * middle.second};
  }
  for (std::size_t i = 0; i < Half; ++i) {
    const Integrals low = f(centre - half * nodes[i]);
    const Integrals high = f(centre + half * nodes[i]);
    sum.first += weights[i] * (low.first + high.first);
    sum.second += weights[i] * (low.second + high.second);
  }
  return {sum.first * half, sum.second * half};
}

// What one rule gives on an interval: the Kronrod sums and, for each, an estimate of its error.
struct Estimate {
  Integrals value;
  Integrals error;
};

// The error estimate of the usual adaptive codes: the difference between the two rules, which
// overstates the Kronrod rule's error on a smooth integrand by far, taken to the power 1.5 of
// its size against the integrand's spread, and never below what rounding leaves.
inline double ErrorOf(double kronrod, double gauss, double spread, double magnitude) {
  double error = std::fabs(kronrod - gauss);
  if (spread != 0 && error != 0) {
    const double ratio = 200 * error / spread;
    error = spread * std::min(1.0, ratio * std::sqrt(ratio));
  }
  return std::max(error, 50 * std::numeric_limits<double>::epsilon() * magnitude);
}

}  // namespace quadrature

// The 15-point Kronrod rule for both integrals of `f` (a function of one double returning
// Integrals) over [a, b], with its error estimates.
template <typename F>
quadrature::Estimate GaussKronrod(F f, double a, double b) {
  using namespace quadrature;
  const double centre = (a + b) / 2;
  const double half = (b - a) / 2;
  std::array<Integrals, 15> values;
  values[7] = f(centre);
  for (std::size_t i = 0; i < 7; ++i) {
    const double offset = half * kKronrodNodes[i];
    values[i] = f(centre - offset);
    values[14 - i] = f(centre + offset);
  }
  Integrals kronrod{kKronrodWeights[7] * values[7].first, kKronrodWeights[7] * values[7].second};
  Integrals gauss{kGaussWeights[3] * values[7].first, kGaussWeights[3] * values[7].second};
  Integrals magnitude{std::fabs(kronrod.first), std::fabs(kronrod.second)};
  for (std::size_t i = 0; i < 7; ++i) {
    const Integrals& low = values[i];
    const Integrals& high = values[14 - i];
    kronrod.first += kKronrodWeights[i] * (low.first + high.first);
    kronrod.second += kKronrodWeights[i] * (low.second + high.second);
    magnitude.first += kKronrodWeights[i] * (std::fabs(low.first) + std::fabs(high.first));
    magnitude.second += kKronrodWeights[i] * (std::fabs(low.second) + std::fabs(high.second));
    if (i % 2 == 1) {
      gauss.first += kGaussWeights[i / 2] * (low.first + high.first);
      gauss.second += kGaussWeights[i / 2] * (low.second + high.second);
    }
  }
  const Integrals mean{kronrod.first / 2, kronrod.second / 2};
  Integrals spread{kKronrodWeights[7] * std::fabs(values[7].first - mean.first),
                   kKronrodWeights[7] * std::fabs(values[7].second - mean.second)};
  for (std::size_t i = 0; i < 7; ++i) {
    const Integrals& low = values[i];
    const Integrals& high = values[14 - i];
    spread.first += kKronrodWeights[i] *
                    (std::fabs(low.first - mean.first) + std::fabs(high.first - mean.first));
    spread.second += kKronrodWeights[i] *
                     (std::fabs(low.second - mean.second) + std::fabs(high.second - mean.second));
  }
  const double scale = std::fabs(half);
  Estimate estimate;
  estimate.value = {kronrod.first * half, kronrod.second * half};
  estimate.error = {ErrorOf(kronrod.first * scale, gauss.first * scale, spread.first * scale,
                            magnitude.first * scale),
                    ErrorOf(kronrod.second * scale, gauss.second * scale, spread.second * scale,
                            magnitude.second * scale)};
  return estimate;
}

// The same rule's value alone, summed in the same order (so to the same bits), for a part of an
// interval already resolved: half the work without the estimate.
template <typename F>
Integrals Kronrod(F f, double a, double b) {
  using namespace quadrature;
  const double centre = (a + b) / 2;
  const double half = (b - a) / 2;
  const Integrals middle = f(centre);
  Integrals kronrod{kKronrodWeights[7] * middle.first, kKronrodWeights[7] * middle.second};
  for (std::size_t i = 0; i < 7; ++i) {
    const double offset = half * kKronrodNodes[i];
    const Integrals low = f(centre - offset);
    const Integrals high = f(centre + offset);
    kronrod.first += kKronrodWeights[i] * (low.first + high.first);
    kronrod.second += kKronrodWeights[i] * (low.second + high.second);
  }
  return {kronrod.first * half, kronrod.second * half};
}

// The 5-point Gauss rule for both integrals of `f` over [a, b]: exact for polynomials up to
// the ninth degree, for a short part of an interval over which the Kronrod rule is.
template <typename F>
Integrals Gauss5(F f, double a, double b) {
  using namespace quadrature;
  const double centre = (a + b) / 2;
  const double half = (b - a) / 2;
  const Integrals middle = f(centre);
  Integrals sum{kGauss5Weights[2] * middle.first, kGauss5Weights[2] * middle.second};
  for (std::size_t i = 0; i < 2; ++i) {
    const Integrals low = f(centre - half * kGauss5Nodes[i]);
    const Integrals high = f(centre + half * kGauss5Nodes[i]);
    sum.first += kGauss5Weights[i] * (low.first + high.first);
    sum.second += kGauss5Weights[i] * (low.second + high.second);
  }
  return {sum.first * half, sum.second * half};
}

// The n-point Gauss rule, n = 5, 7 or 10 (those exact up to the degrees 9, 13 and 19), for both
// integrals of `f` over [a, b].
template <typename F>
Integrals GaussLegendre(F f, double a, double b, int points) {
  using namespace quadrature;
  if (points == 10) {
    return GaussRule(f, a, b, kGauss10Nodes, kGauss10Weights, 0.0);
  }
  if (points == 7) {
    return GaussRule(f, a, b, std::array{kKronrodNodes[1], kKronrodNodes[3], kKronrodNodes[5]},
                     std::array{kGaussWeights[0], kGaussWeights[1], kGaussWeights[2]},
                     kGaussWeights[3]);
  }
  return GaussRule(f, a, b, std::array{kGauss5Nodes[0], kGauss5Nodes[1]},
                   std::array{kGauss5Weights[0], kGauss5Weights[1]}, kGauss5Weights[2]);
}

// Both integrals of `f` over [a, b] (a < b), each to `relative` of its own value on every
// interval kept: the intervals are halved until the rule's error estimate says so, and appended
// to `intervals` from a to b, so that an integral up to a point inside is the sum of those before
// it and the rule over the part of its own. A halving stops `kMaxDepth` levels down, where an
// integrand no rule resolves (none of the program's) would otherwise take the intervals on for
// ever, and after `kMaxIntervals` intervals every one left is kept as it is, which bounds the
// work whatever the integrand.
template <typename F>
Integrals IntegrateAdaptively(F f, double a, double b, double relative,
                              std::vector<QuadratureInterval>& intervals) {
  constexpr int kMaxDepth = 40;
  constexpr std::size_t kMaxIntervals = 200;
  struct Pending {
    double from;
    double to;
    int depth;
  };
  std::array<Pending, kMaxDepth + 2> stack;
  std::size_t size = 0;
  stack[size++] = {a, b, 0};
  Integrals total;
  const std::size_t first = intervals.size();
  while (size > 0) {
    const Pending pending = stack[--size];
    const quadrature::Estimate estimate = GaussKronrod(f, pending.from, pending.to);
    const double middle = (pending.from + pending.to) / 2;
    const bool resolved = estimate.error.first <= relative * std::fabs(estimate.value.first) &&
                          estimate.error.second <= relative * std::fabs(estimate.value.second);
    if (resolved || pending.depth >= kMaxDepth || intervals.size() - first >= kMaxIntervals ||
        !(middle > pending.from && middle < pending.to)) {
      intervals.push_back({pending.from, pending.to, estimate.value});
      total += estimate.value;
      continue;
    }
    // The right half waits under the left, so that the intervals come out in order.
    stack[size++] = {middle, pending.to, pending.depth + 1};
    stack[size++] = {pending.from, middle, pending.depth + 1};
  }
  return total;
}

}  // namespace vorlix::core
