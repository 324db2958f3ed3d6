#pragma once
// Game time. The game advances in fixed ticks of 1/60 s; game time moves by that tick times the time scale,
// real (unscaled) time by the tick alone, so real-time waits and tweens run while the game is paused.

#include <cstdint>

namespace vc {

inline constexpr double kTickSeconds = 1.0 / 60.0;

class Time {
 public:
  static float deltaTime();          // game seconds of this tick
  static float unscaledDeltaTime();  // real seconds of this tick
  static float time();               // game seconds since start
  static float unscaledTime();       // real seconds since start
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);  // clamped at 0
  static int64_t frameCount();            // ticks since start
};

}  // namespace vc
