#pragma once
// The three quality levels: 0 low (for software renderers), 1 medium, 2 high. The level is global; the
// renderer picks up a change at its next frame.

namespace vc {

struct QualityLevel {
  const char* name;
  int msaaSamples;    // 0 for none; the backend lowers it to what the GPU has
  int shadowMapSize;  // texels across; 0 draws blob shadows under small casters instead
  int shadowTaps;     // filtered shadow-map lookups per pixel (each one a 2x2 comparison)
  float anisotropy;   // most texture samples along a slanting view (1 for none); costly in software
  float mattBelow;    // materials less shiny than this (the grass, the pitch) are drawn without a highlight
  float lodBias;      // multiplies an object's screen height before its level of detail is chosen
  float renderScale;  // the 3-D picture's pixels per window pixel (the UI is always drawn at 1)
};

class Quality {
 public:
  static constexpr int kLevels = 3;
  // Clamped to 0 .. kLevels - 1.
  static void SetLevel(int level);
  static int level();
  static const QualityLevel& settings() { return Level(level()); }
  static const QualityLevel& Level(int level);
};

}  // namespace vc
