#include "art/ground/shape.h"

#include <cmath>

namespace vc::art {

float Bearing(Vec3 p) { return WrapAngle(std::atan2(p.x, p.z) * kRad2Deg); }

bool InPavilionGap(float bearing) {
  return std::fabs(WrapAngle(bearing - kPavilionBearing + 180) - 180) < kPavilionHalfWidth;
}

float StandHeight(float r) {
  if (r < kStandFront || r > kRoofBack) return 0;
  if (r >= kStandBack) return kRoofHeight + 1;
  if (r >= kRoofFront) return kRoofHeight;  // under the roof the ray meets the roof or the seats behind
  if (r < kLowerTop) return Lerp(kFrontWall, kLowerHeight, (r - kStandFront) / (kLowerTop - kStandFront));
  return kUpperBase;
}

float SunLight(Vec3 p, Vec3 towards) {
  Vec3 s = glm::normalize(towards);
  for (int i = 0; i < 346; ++i) {  // steps of 0.75 m out to 260 m
    Vec3 q = p + s * (0.5f + 0.75f * static_cast<float>(i));
    float r = std::hypot(q.x, q.z);
    if (r > kRoofBack + 1 || q.y > kRoofHeight + 2) return 1;
    float h = StandHeight(r);
    if (h > 0 && q.y < h && !InPavilionGap(Bearing(q))) return 0;
  }
  return 1;
}

}  // namespace vc::art
