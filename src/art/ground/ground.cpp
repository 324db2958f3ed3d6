#include "art/ground/ground.h"

#include "art/ground/builders.h"
#include "art/ground/markers.h"
#include "platform/render/render_settings.h"

namespace vc::art {
namespace {

// A warm afternoon sun from behind the bowler's left shoulder, a deep blue sky and a light haze.
void SetLight() {
  RenderSettings& rs = RenderSettings::current();
  rs.sunDirection = {0.45f, -0.62f, 0.55f};
  rs.sunColor = {1.0f, 0.9f, 0.74f};
  rs.sunIntensity = 1.0f;
  rs.skyZenith = {0.16f, 0.36f, 0.74f};
  rs.skyHorizon = {0.66f, 0.78f, 0.92f};
  rs.skyGround = {0.34f, 0.40f, 0.28f};
  rs.skyIntensity = 0.65f;
  rs.hazeColor = {0.70f, 0.79f, 0.90f};
  rs.hazeDensity = 0.0016f;
  rs.hazeHeightFalloff = 0.02f;
  rs.shadowDistance = 80;
}

}  // namespace

Ground BuildGround(Scene& scene) {
  SetLight();
  Ground g;
  PlaceMarkers(scene);
  BuildField(scene);
  g.boardCollider = BuildBoards(scene, LoadSponsors());
  BuildSightScreens(scene);
  BuildStands(scene);
  BuildPavilion(scene, g);
  BuildProps(scene, g);
  g.cameras = PlaceCameras(scene);
  return g;
}

}  // namespace vc::art
