#pragma once
// Runs an engine tick by tick until a condition holds.

#include "platform/core/engine.h"

namespace vc::test {

// Ticks until `done` holds or `seconds` of game time pass; false when it never held.
template <class F>
bool TickUntil(Engine& engine, F done, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (done()) return true;
    engine.Tick();
  }
  return done();
}

}  // namespace vc::test
