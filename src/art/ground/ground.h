#pragma once
// The stadium's static content: the field, the stands, the big screen, the stumps, the ball and its markers,
// and every named marker and camera that the match code looks up by name.
//
// Positions come from assets/art/markers.txt and assets/art/cameras.txt. BuildGround throws GroundError,
// naming the file and the line, when a table is missing or broken.

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/template.h"
#include "platform/render/material.h"

namespace vc {
class Animation;
class Camera;
class MeshRenderer;
class SphereCollider;
class TrailRenderer;
}  // namespace vc

namespace vc::art {

struct GroundError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One set of stumps: its object (the broken-wicket clips move its children) and its collider object.
struct Stumps {
  GameObject* object = nullptr;
  Animation* animation = nullptr;
  GameObject* collider = nullptr;
};

struct Ground {
  Stumps stump1, stump2;                // striker's end (z +10), bowler's end (z -10)
  GameObject* boardCollider = nullptr;  // parent of the "Board" boxes along the boards; built inactive
  GameObject* ball = nullptr;
  MeshRenderer* ballRenderer = nullptr;
  SphereCollider* ballCollider = nullptr;
  TrailRenderer* ballTrail = nullptr;  // built not emitting
  GameObject* bowlingSpot = nullptr;   // `bowlingSpotGO`, with children `bowlingSpotModel` and `bowlingSpotArrow`
  GameObject* fullTossSpot = nullptr;  // built inactive
  Template hitEffect;                  // `BallHitEffect`: a burst that removes itself
  GameObject* digitalScreen = nullptr;
  MeshRenderer* digitalScreenRenderer = nullptr;
  // The big screen's pictures: the ground's own, decision pending, not out, out.
  std::array<TexturePtr, 4> digitalBoardContent;
  std::vector<Camera*> cameras;  // in the order of cameras.txt; only `mainCamera` starts enabled
};

// The kinds of stump clips: "idle", the broken wickets by bowler type and stump hit, "legSideStumping".
extern const std::vector<std::string> kStumpClips;

// Builds everything into `scene`, sets the scene's light and air, and returns what the match code holds.
Ground BuildGround(Scene& scene);

}  // namespace vc::art
