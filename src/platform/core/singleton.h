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
    Instance = FindObjectOfType<T>();
    return Instance.get();
  }

 private:
  static inline Ref<T> Instance;
};

}  // namespace vc
