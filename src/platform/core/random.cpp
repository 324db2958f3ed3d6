/*
 * Produces repeatable random numbers from a 64-bit state that Next advances; the ranged draws are
 * built on Next, so an extra draw shifts the ones after it.
 */
#include "platform/core/random.h"

#include "platform/core/engine.h"

namespace vc {

// PCG32 (O'Neill): small, fast and the same on every platform.
void Rng::Seed(uint64_t seed) {
  state_ = 0;
  // The increment must be odd for the generator to reach its full period.
  inc_ = (seed << 1u) | 1u;
  Next();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  Next();
}

uint32_t Rng::Next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a shift of 32, undefined for this type, into 0 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Rng::Range(int min, int max) {
  // Takes no draw, so an empty range leaves the sequence where it was.
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps the draw exactly uniform.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  // With a span of 6, 2^32 leaves a remainder of 4, so the top four values are drawn again.
  do {
    r = Next();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Rng::value() { return static_cast<float>(Next() / 4294967295.0); }

float Rng::Range(float min, float max) { return min + (max - min) * value(); }

Rng& Random::Play() { return Engine::current().playRandom(); }
Rng& Random::Decor() { return Engine::current().decorRandom(); }

}  // namespace vc
