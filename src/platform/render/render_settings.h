#pragma once
// The light and air of the scene, one set per engine; scenes set it when they are built. Colours are
// display colours (0..1); intensities scale them.

#include "platform/core/engine.h"

namespace vc {

class RenderSettings : public EngineSystem {
 public:
  static RenderSettings& current() { return Engine::current().Get<RenderSettings>(); }

  // The way the sunlight travels (from the sun towards the ground); need not be of length 1.
  Vec3 sunDirection{0.5f, -0.7f, 0.35f};
  Vec3 sunColor{1.0f, 0.91f, 0.76f};
  float sunIntensity = 0.9f;
  // The sky's gradient, straight up, at the horizon and below it; the sky light on surfaces blends the same
  // three by the way a surface faces.
  Vec3 skyZenith{0.22f, 0.44f, 0.80f};
  Vec3 skyHorizon{0.70f, 0.81f, 0.92f};
  Vec3 skyGround{0.36f, 0.38f, 0.30f};
  float skyIntensity = 0.7f;
  // Haze towards `hazeColor`: `hazeDensity` per metre at height 0, thinning by exp(-falloff * height).
  Vec3 hazeColor{0.72f, 0.81f, 0.91f};
  float hazeDensity = 0.0018f;
  float hazeHeightFalloff = 0.035f;
  // Shadows from the sun are drawn up to this far from the camera.
  float shadowDistance = 90;
  // Multiplies the final colour.
  float exposure = 1;

  Vec3 sunTowards() const;  // unit vector from the ground towards the sun
};

}  // namespace vc
