#pragma once
// Seeded random numbers. The engine keeps two generators: one for play, whose draws decide the match and
// are the same for the same seed and input, and one for decoration (crowd, idle choices), so that what is
// only seen never changes a result.

#include <cstdint>

namespace vc {

class Rng {
 public:
  explicit Rng(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t Next();
  // Uniform over min, min + 1, ..., max - 1; yields min when max <= min.
  int Range(int min, int max);
  // Uniform over [min, max], both ends included.
  float Range(float min, float max);
  // Uniform over [0, 1].
  float value();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

class Random {
 public:
  static Rng& Play();
  static Rng& Decor();
  static int Range(int min, int max) { return Play().Range(min, max); }
  static float Range(float min, float max) { return Play().Range(min, max); }
  static float value() { return Play().value(); }
};

}  // namespace vc
