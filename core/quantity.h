#pragma once

namespace vorlix::core {

// Why a computed quantity has no value.
enum class Undefined {
  None,            // the quantity is a finite number
  DivisionByZero,  // it depends on a division by zero
  TooLarge,        // it depends on a value beyond the range of a double
};

// A computed number, or the reason it has none. The transmission model computes with
// quantities so that a division by zero or an overflow is carried to the field that shows it
// instead of travelling on as inf or nan. Every operator is one IEEE double operation.
class Quantity {
 public:
  constexpr Quantity() = default;
  // A finite value is a number; inf and nan are not. Only they give something other than 0 for
  // value - value (inf - inf and nan - nan are nan), which tells them apart in a constant
  // expression, where std::isfinite cannot be used. Both come from a value beyond the range of a
  // double (nan from inf - inf or inf × 0 on the way), hence TooLarge.
  constexpr Quantity(double value)  // NOLINT(google-explicit-constructor): numbers are quantities
      : m_value(value), m_undefined(value - value == 0 ? Undefined::None : Undefined::TooLarge) {}

  static constexpr Quantity undefinedBy(Undefined reason) {
    Quantity q;
    q.m_undefined = reason;
    return q;
  }

  constexpr bool isDefined() const { return m_undefined == Undefined::None; }
  constexpr Undefined undefined() const { return m_undefined; }
  // The number; 0 when the quantity is undefined.
  constexpr double value() const { return isDefined() ? m_value : 0.0; }

  friend constexpr Quantity operator+(Quantity a, Quantity b) {
    return combine(a, b, [](double x, double y) { return x + y; });
  }
  friend constexpr Quantity operator-(Quantity a, Quantity b) {
    return combine(a, b, [](double x, double y) { return x - y; });
  }
  friend constexpr Quantity operator*(Quantity a, Quantity b) {
    return combine(a, b, [](double x, double y) { return x * y; });
  }
  friend constexpr Quantity operator/(Quantity a, Quantity b) {
    if (b.isDefined() && b.m_value == 0) {
      return undefinedBy(Undefined::DivisionByZero);
    }
    return combine(a, b, [](double x, double y) { return x / y; });
  }

 private:
  // A division by zero anywhere upstream outweighs an overflow: the field says why it is
  // empty of a number by its first cause.
  template <typename Op>
  static constexpr Quantity combine(Quantity a, Quantity b, Op op) {
    if (a.m_undefined == Undefined::DivisionByZero || b.m_undefined == Undefined::DivisionByZero) {
      return undefinedBy(Undefined::DivisionByZero);
    }
    if (!a.isDefined() || !b.isDefined()) {
      return undefinedBy(Undefined::TooLarge);
    }
    return Quantity(op(a.m_value, b.m_value));
  }

  double m_value = 0.0;
  Undefined m_undefined = Undefined::None;
};

}  // namespace vorlix::core
