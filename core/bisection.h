#pragma once

namespace vorlix::core {

// The point where `f` changes sign in [lo, hi], to the last bit of a double: f(lo) > 0 and
// f(hi) <= 0, or f(lo) <= 0 and f(hi) > 0. Returns the end of the last bracket on hi's side, so
// that `f` there has the sign it has at hi.
//
// Each step tries the point where the chord between the bracket's ends crosses zero, the value
// kept at an end that stays twice halved so that both ends close in (the Illinois rule); where
// a step does not halve the bracket, the next one halves it. Smooth functions take a dozen
// steps or so, and no function takes more than twice the halvings that bring the bracket down
// to two neighbouring doubles.
template <typename F>
double Bisect(F f, double lo, double hi) {
  constexpr int kMaxSteps = 4200;
  double fLo = f(lo);
  double fHi = f(hi);
  const bool positiveAtLo = fLo > 0;
  int keptEnd = 0;  // -1 where lo was kept by the last step, +1 where hi was
  bool halve = false;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double width = hi - lo;
    double x = halve ? lo + width / 2 : lo + width * (fLo / (fLo - fHi));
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
    halve = !halve && hi - lo > width / 2;
  }
  return hi;
}

}  // namespace vorlix::core
