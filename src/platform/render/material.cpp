/*
 * Chooses a material's draw queue: a nonzero `queue` overrides the kind's default, so even a lit
 * material can count as blended.
 */
#include "platform/render/material.h"

namespace vc {

int Material::renderQueue() const {
  if (queue != 0) return queue;
  return kind == MaterialKind::lit || kind == MaterialKind::unlit ? kOpaqueQueue : kTransparentQueue;
}

}  // namespace vc
