/*
 * Computes easing progress and finds curves by name. Both work from one table of "in" curves: an
 * enum value splits into a table row and a variant, and the other variants are built from the
 * row's function. Linear and spring stand outside the table and are handled first.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace vc {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Curves are written once as "in" curves; "out" and "in-out" are built from them.
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// The subtracted term removes the 2^-10 that would remain at t = 0 and vanishes at t = 1.
float InExpo(float t) { return std::exp2(10 * (t - 1)) - std::exp2(-10.0f) * (1 - t); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
// Negative until t is about 0.63, with its lowest point near -0.1 at t = 0.42.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float OutBounce(float t) {
  // Four falling arcs, each a quarter as high as the last: (centre, height left) of each.
  constexpr float n = 7.5625f, d = 2.75f;
  // At t = 1 / d this arc reaches 1, and the next starts there too: 0.25 + 0.75.
  if (t < 1 / d) return n * t * t;
  auto arc = [&](float centre, float rest) { return n * (t - centre / d) * (t - centre / d) + rest; };
  if (t < 2 / d) return arc(1.5f, 0.75f);
  if (t < 2.5f / d) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
// The 1.075 shift brings the sine to -1 at t = 1, as -0.075 * 2 * pi / 0.3 is -pi / 2, so the
// curve ends on 1.
float InElastic(float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); }
float Spring(float t) { return 1 - (1 - t) * (1 - t) * std::cos(t * 3.5f * kPi); }

using Curve = float (*)(float);
float Out(Curve in, float t) { return 1 - in(1 - t); }
// Two half-size copies meeting at 0.5: with Quad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

template <int N>
float InPow(float t) {
  return InPower(t, N);
}

struct Family {
  std::string_view name;
  Curve in;
};
// Row order must follow the enum's families, because Evaluate and EaseFromName convert between the
// two by arithmetic.
constexpr Family kFamilies[] = {{"Sine", InSine},     {"Quad", InPow<2>},    {"Cubic", InPow<3>}, {"Quart", InPow<4>},
                                {"Quint", InPow<5>},  {"Expo", InExpo},      {"Circ", InCirc},    {"Back", InBack},
                                {"Bounce", InBounce}, {"Elastic", InElastic}};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are returned outright because a curve may miss them slightly: InElastic gives about
  // -0.0005 at t = 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::linear) return t;
  if (ease == Ease::spring) return Spring(t);
  // For outCubic, 8 - 1 = 7: row 7 / 3 = 2 is Cubic and 7 % 3 = 1 selects Out.
  int index = static_cast<int>(ease) - static_cast<int>(Ease::inSine);
  Curve in = kFamilies[index / 3].in;
  switch (index % 3) {
    case 0: return in(t);
    case 1: return Out(in, t);
    default: return InOut(in, t);
  }
}

std::optional<Ease> EaseFromName(std::string_view name) {
  if (name == "linear") return Ease::linear;
  if (name == "spring") return Ease::spring;
  if (!name.starts_with("ease")) return std::nullopt;
  name.remove_prefix(4);
  // "InOut" is tested before "In", which would match those names as well.
  int kind = name.starts_with("InOut") ? 2 : name.starts_with("In") ? 0 : name.starts_with("Out") ? 1 : -1;
  if (kind < 0) return std::nullopt;
  name.remove_prefix(kind == 2 ? 5 : kind == 0 ? 2 : 3);
  for (int i = 0; i < static_cast<int>(std::size(kFamilies)); ++i)
    if (kFamilies[i].name == name) return static_cast<Ease>(static_cast<int>(Ease::inSine) + 3 * i + kind);
  return std::nullopt;
}

}  // namespace vc
