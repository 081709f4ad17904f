/*
 * Computes progress along a curve, with times outside 0 to 1 held at the ends.
 */
#include "stage/easing.h"

#include <cmath>
#include <numbers>

namespace saporia {
namespace {

double elasticInOut(double time) {
  constexpr double kPeriod = 0.45;
  const double fromMiddle = 2 * time - 1;
  const double swing =
      std::exp2(-10 * std::abs(fromMiddle)) * std::sin((fromMiddle - kPeriod / 4) * 2 * std::numbers::pi / kPeriod) / 2;
  // The halves meet at time 0.5, where the swing is -0.5 and both forms give 0.5. On the way the
  // curve dips below 0 and rises above 1.
  return fromMiddle < 0 ? -swing : 1 + swing;
}

}  // namespace

double eased(Ease ease, double time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::QuadOut:
      return time * (2 - time);
    case Ease::CubicInOut:
      return time < 0.5 ? 4 * time * time * time : 1 - 4 * std::pow(1 - time, 3);
    case Ease::ElasticInOut:
      return elasticInOut(time);
    case Ease::Linear:
      break;
  }
  return time;
}

}  // namespace saporia
