#pragma once
// Easing curves shared by both tween facilities. Each maps a position t in [0, 1] to a progress that is
// exactly 0 at t = 0 and exactly 1 at t = 1; back, elastic and spring go beyond [0, 1] in between.

#include <optional>
#include <string_view>

namespace vc {

// After linear, the curves come in families of three (in, out, in-out) in the order of ease.cpp's table.
enum class Ease : unsigned char {
  linear,
  inSine,
  outSine,
  inOutSine,
  inQuad,
  outQuad,
  inOutQuad,
  inCubic,
  outCubic,
  inOutCubic,
  inQuart,
  outQuart,
  inOutQuart,
  inQuint,
  outQuint,
  inOutQuint,
  inExpo,
  outExpo,
  inOutExpo,
  inCirc,
  outCirc,
  inOutCirc,
  inBack,
  outBack,
  inOutBack,
  inBounce,
  outBounce,
  inOutBounce,
  inElastic,
  outElastic,
  inOutElastic,
  spring,  // overshoots and settles, like a weight on a spring
};

// The progress at t; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

// The curve of a table name: "linear", "spring", "easeInSine" ... "easeInOutElastic"; empty for other text.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace vc
