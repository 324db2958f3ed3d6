#pragma once
// Puts the match cameras' behaviours into a match scene that already holds the ground (art::BuildGround,
// with its cameras and markers) and, when `figureArt` is given, the figures it re-dresses. It adds the
// director (hand it to MatchController::cameras), the rules' link (hand it to GameMode::presentation, and
// the replays to its `replays`), the players' kits, the jerseys, the intro on the intro
// camera with its clips, both side rigs with their line cameras and zooms, the follow rig, the replay
// follow and the standby cameras. Throws std::runtime_error naming the file when a table is broken.

#include "platform/core/scene.h"

namespace vc {

namespace art {
struct FigureArt;
}

class CameraDirector;
class PresentationLink;

struct MatchCameraSet {
  CameraDirector* cameras = nullptr;
  PresentationLink* presentation = nullptr;
};

// `figureArt` must outlive the scene.
MatchCameraSet InstallMatchCameras(Scene& scene, const art::FigureArt* figureArt);

}  // namespace vc
