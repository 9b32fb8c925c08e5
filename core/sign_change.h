#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vorlix::core {

// The point where `f` changes sign in [lo, hi], to the last bit of a double: f(lo) > 0 and
// f(hi) <= 0, or f(lo) <= 0 and f(hi) > 0. Returns the end of the last bracket on hi's side, so
// that `f` there has the sign it has at hi.
//
// Each step tries the point where the chord between the bracket's ends crosses zero, the value
// kept at an end that stays twice halved so that both ends close in (the Illinois rule): a
// smooth function takes a dozen steps. Where eight steps have not done as well as eight
// halvings (a function with a jump, or one flat at the crossing), the bracket is halved from
// then on, which ends in at most the halvings that bring it down to two neighbouring doubles.
template <typename F>
double FindSignChange(F f, double lo, double hi) {
  constexpr int kMaxSteps = 4200;
  constexpr int kWindow = 8;
  double fLo = f(lo);
  double fHi = f(hi);
  const bool positiveAtLo = fLo > 0;
  int keptEnd = 0;  // -1 where the last step kept lo, +1 where it kept hi
  bool halving = false;
  double checkpoint = hi - lo;
  for (int step = 1; step <= kMaxSteps; ++step) {
    const double width = hi - lo;
    double x = halving ? lo + width / 2 : lo + width * (fLo / (fLo - fHi));
    if (!(x > lo && x < hi)) {
      x = lo + width / 2;
      if (!(x > lo && x < hi)) {
        break;
      }
    }
    const double fx = f(x);
    if ((fx > 0) == positiveAtLo) {
      lo = x;
      fLo = fx;
      if (keptEnd == 1) {
        fHi /= 2;
      }
      keptEnd = 1;
    } else {
      hi = x;
      fHi = fx;
      if (keptEnd == -1) {
        fLo /= 2;
      }
      keptEnd = -1;
    }
    if (step % kWindow == 0) {
      halving = halving || hi - lo > checkpoint / (1 << kWindow);
      checkpoint = hi - lo;
    }
  }
  return hi;
}

// The double next to a finite `x` on the side of `toward`, as std::nextafter gives it, from the
// bits: doubles of one sign are ordered as their bits are.
inline double Neighbour(double x, double toward) {
  if (x == 0) {
    return toward > 0 ? std::numeric_limits<double>::denorm_min()
                      : -std::numeric_limits<double>::denorm_min();
  }
  const auto bits = std::bit_cast<std::int64_t>(x);
  return std::bit_cast<double>((toward > x) == (x > 0) ? bits + 1 : bits - 1);
}

// A function's value at a point, its slope there and, where known, its second derivative (the
// rate at which its slope changes), 0 where not.
struct ValueAndSlope {
  double value = 0.0;
  double slope = 0.0;
  double bend = 0.0;
};

// The search for the same point as FindSignChange finds, for a function that gives its slope
// with its value, and whose values at lo and hi, fLo and fHi, are known: one step at a time,
// the caller giving the function's value and slope at point() until done(), so that several
// searches can be taken step by step side by side. Each step's work waits on the one before;
// taking the steps of independent searches in turn lets the processor overlap them.
//
// The first point tried is the chord's, or a closer guess of the caller's, each next one
// Newton's from the point last tried, twice as many bits each time, or Halley's where the
// function's bend is given, three times as many: a smooth function comes to its crossing in four
// or five steps from the chord's point, and in three from a guess right to six digits.
// A step that would leave the bracket halves it instead. Once a step would move the point by a
// rounding or less, the crossing is that close, and the neighbouring double on the bracket's
// other side is tried, which mostly closes the bracket to two neighbouring doubles. Where
// kNewtonSteps have not (a slope that says little of the crossing, a function flat there, or
// whose roundings change its sign back and forth there), the bracket is halved from then on,
// which ends in at most the halvings that bring it down to two neighbouring doubles.
class SignChangeSearch {
 public:
  SignChangeSearch() = default;
  // From `start` where it is inside the bracket, a guess at the crossing that the caller knows
  // to be closer than the chord's point; otherwise from that point.
  SignChangeSearch(double lo, double hi, double fLo, double fHi,
                   double start = std::numeric_limits<double>::quiet_NaN())
      : m_lo(lo), m_hi(hi), m_x(start), m_positiveAtLo(fLo > 0), m_done(false) {
    if (!(m_x > lo && m_x < hi)) {
      m_x = lo + (hi - lo) * (fLo / (fLo - fHi));
    }
    if (!(m_x > lo && m_x < hi)) {
      halve();
    }
  }

  // From `start`, inside the bracket, where the caller does not know the function's values at
  // its ends but on which side of the crossing each lies.
  SignChangeSearch(double lo, double hi, bool positiveAtLo, double start)
      : m_lo(lo), m_hi(hi), m_x(start), m_positiveAtLo(positiveAtLo), m_done(false) {
    if (!(m_x > lo && m_x < hi)) {
      halve();
    }
  }

  // A search already done, its result x.
  static SignChangeSearch found(double x) {
    SignChangeSearch search;
    search.m_hi = x;
    return search;
  }

  // Whether the bracket's ends are neighbours (or the steps ran out): result() is then found.
  bool done() const { return m_done; }
  // Where the function's value and slope are wanted next.
  double point() const { return m_x; }
  void take(ValueAndSlope fx) {
    const bool toLo = (fx.value > 0) == m_positiveAtLo;
    if (toLo) {
      m_lo = m_x;
    } else {
      m_hi = m_x;
    }
    if (++m_steps >= kNewtonSteps) {
      if (m_steps >= kMaxSteps) {
        m_done = true;
      } else {
        halve();
      }
      return;
    }
    // Halley's step, which is Newton's where the bend is 0.
    const double next =
        m_x - 2 * fx.value * fx.slope / (2 * fx.slope * fx.slope - fx.value * fx.bend);
    if (std::fabs(next - m_x) <= kRounding * std::fabs(m_x)) {
      m_x = Neighbour(m_x, toLo ? m_hi : m_lo);
      m_done = !(m_x > m_lo && m_x < m_hi);
    } else if (next > m_lo && next < m_hi) {
      m_x = next;
    } else {
      halve();
    }
  }
  // The end of the last bracket on hi's side.
  double result() const { return m_hi; }

 private:
  static constexpr int kNewtonSteps = 12;
  static constexpr int kMaxSteps = 4200;
  static constexpr double kRounding = 2.3e-16;  // a little above 2^-52

  void halve() {
    m_x = m_lo + (m_hi - m_lo) / 2;
    m_done = !(m_x > m_lo && m_x < m_hi);
  }

  double m_lo = 0.0;
  double m_hi = 0.0;
  double m_x = 0.0;
  int m_steps = 0;
  bool m_positiveAtLo = false;
  bool m_done = true;
};

// The same point as FindSignChange finds, for a function `f` that gives its slope with its
// value (a ValueAndSlope), and whose values at lo and hi, fLo and fHi, are known; see
// SignChangeSearch.
template <typename F>
double FindSignChangeWithSlope(F f, double lo, double hi, double fLo, double fHi) {
  SignChangeSearch search(lo, hi, fLo, fHi);
  while (!search.done()) {
    search.take(f(search.point()));
  }
  return search.result();
}

}  // namespace vorlix::core
