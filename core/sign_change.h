#pragma once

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

}  // namespace vorlix::core
