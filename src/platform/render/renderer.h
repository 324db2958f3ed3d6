#pragma once
// The renderer: each frame draws every enabled camera in order of depth, then the UI overlay (OverlayHook).
// This half gathers what to draw from the scene; a backend (OpenGL, or none when headless) draws it.
// Drawing reads the scene and never changes it.
//
// A frame without an enabled camera shows only the sky's horizon colour; that is logged once and counted.

#include "platform/render/frame.h"
#include "platform/render/image.h"
#include "platform/render/quality.h"
#include "platform/render/render_settings.h"
#include "platform/render/ui_draw.h"

namespace vc {

class RenderWorld;

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws one frame of the current engine's scene into the window (or the offscreen picture).
  void Render();
  // The last frame as drawn, UI included; empty when the backend draws nothing.
  virtual Image ReadPixels() = 0;
  // The window's new size in pixels.
  virtual void Resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  int framesWithoutCamera() const { return framesWithoutCamera_; }
  // True when the pictures are drawn by the CPU (no GPU): the lowest quality level suits it.
  virtual bool software() const { return false; }

  struct Stats {
    int cameras = 0;
    int drawItems = 0;
    int shadowCasters = 0;
  };
  const Stats& lastFrame() const { return stats_; }

 protected:
  Renderer(int width, int height) : width_(width), height_(height) {}
  // The 3-D picture's size in pixels: the window's times the quality's render scale.
  int targetWidth() const;
  int targetHeight() const;

  virtual void BeginFrame(const RenderSettings&, const QualityLevel&) {}
  virtual void DrawShadowMap(const ShadowView&) {}
  virtual void DrawCamera(const CameraView&) {}
  virtual void DrawWithoutCamera() {}
  // The 3-D picture is complete: put it in the window.
  virtual void ResolveScene() {}
  virtual void DrawOverlay(const UiDrawList&) {}
  virtual void EndFrame() {}

 private:
  int width_, height_;
  int framesWithoutCamera_ = 0;
  bool warned_ = false;
  Stats stats_;
};

// Draws nothing; the engine runs and the UI is laid out as with a window.
class HeadlessRenderer : public Renderer {
 public:
  HeadlessRenderer(int width, int height) : Renderer(width, height) {}
  Image ReadPixels() override { return {}; }
};

// The enabled cameras on active objects, in drawing order.
std::vector<const Camera*> CamerasInOrder(const RenderWorld& world);
// What a camera draws into a target of that many pixels: culled by its frustum, mask and the levels of
// detail, sorted, with blob shadows when the quality has no shadow map.
CameraView CollectView(const Camera& camera, const RenderWorld& world, const QualityLevel& quality, int targetWidth,
                       int targetHeight);
// The sun's shadow map fitted round the part of the camera's view within the shadow distance, with every
// caster that can throw a shadow into it. Inactive when the quality has no shadow map.
ShadowView FitShadow(const Camera& camera, const RenderWorld& world, const RenderSettings& settings,
                     const QualityLevel& quality);

}  // namespace vc
