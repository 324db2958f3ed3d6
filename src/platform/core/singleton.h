#pragma once
// The scene-singleton base: `T::instance()` is the one live, active T in the loaded scenes, or null.
// The first object found stays cached while it lives; a destroyed one is looked up again on the next access.
// It neither creates, keeps nor de-duplicates the object: the scene does that.

#include "platform/core/engine.h"

namespace vc {

template <class T>
class GenericSingleton : public Component {
 public:
  static T* instance() {
    if (T* cached = Instance.get()) return cached;
    if (missedAt_ == Engine::activations()) return nullptr;
    Instance = FindObjectOfType<T>();
    if (!Instance) missedAt_ = Engine::activations();
    return Instance.get();
  }

 private:
  static inline Ref<T> Instance;
  // The activation count of the last search that found none: until it moves, none can be found.
  static inline uint64_t missedAt_ = ~uint64_t{0};
};

}  // namespace vc
