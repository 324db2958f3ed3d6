#pragma once
// The OpenGL ES 3.0 renderer. The 3-D picture is drawn into a framebuffer object (multisampled at the
// medium and high levels, at the quality's render scale), resolved and copied to the window; the UI is
// drawn over it at the window's own resolution. It needs a current ES 3.0 context for its whole life.

#include <memory>

#include "platform/render/renderer.h"

namespace vc::gl {

class GlRenderer : public Renderer {
 public:
  // Null (and logged) when the context lacks what the renderer needs.
  static std::unique_ptr<GlRenderer> Create(int width, int height);
  ~GlRenderer() override;

  // Reads the window's back buffer: call it after Render and before the frame is presented.
  Image ReadPixels() override;
  bool software() const override { return software_; }

  struct State;

 private:
  GlRenderer(int width, int height, std::unique_ptr<State> state, bool software);
  void BeginFrame(const RenderSettings& settings, const QualityLevel& quality) override;
  void DrawShadowMap(const ShadowView& shadow) override;
  void DrawCamera(const CameraView& view) override;
  void DrawWithoutCamera() override;
  void ResolveScene() override;
  void DrawOverlay(const UiDrawList& list) override;
  void EndFrame() override;
  void DrawSky(const CameraView& view);
  void DrawBlobs(const CameraView& view);
  void DrawItemNow(const CameraView& view, const DrawItem& item);

  std::unique_ptr<State> s_;
  bool software_;
};

}  // namespace vc::gl
