#pragma once
// The replays and both reviews added to a bare match stage as the match scene has them: the cameras they
// look for by name and the umpire's signals of a review.

#include <memory>

#include "engine/delivery/match_controller.h"
#include "platform/anim/animation.h"
#include "platform/anim/clip.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "presentation/replays.h"

namespace vc::test {

inline Replays* StageReviews(Scene& scene, MatchController& mc) {
  for (const char* name : {"mainCamera", "umpireCamera", "UltraEdgeCam", "rightSideCamera", "leftSideCamera"})
    scene.CreateObject(name)->AddComponent<Camera>();
  GameObject* target = scene.CreateObject("replayController");
  scene.CreateObject("replayCamera", &target->transform())->AddComponent<Camera>();
  for (const char* clip : {"DRS_Out", "DRS_NotOut", "DRS_SorryOut", "DRS_SorryNotOut", "Out2_New", "NotOut"})
    if (!mc.mainUmpire.animation->GetState(clip)) mc.mainUmpire.animation->AddClip(std::make_shared<Clip>(clip, 2.0f));
  return InstallReviews(scene);
}

}  // namespace vc::test
