#pragma once
// The pieces of the ground, each built straight into the scene (see ground.h for what the match code keeps).

#include <vector>

#include "art/ground/ground.h"
#include "art/ground/textures.h"

namespace vc::art {

// Grass, pitch, inner ring and rope.
void BuildField(Scene& scene);
// The advertising boards and their collider parent ("Black Board Ad", children "Board"), built inactive.
GameObject* BuildBoards(Scene& scene, const std::vector<Sponsor>& sponsors);
void BuildSightScreens(Scene& scene);
// Tiered stands with their crowd and roof, the floodlights, and the sky's clouds.
void BuildStands(Scene& scene);
// The pavilion with the players' entrance, and the big screen on it.
void BuildPavilion(Scene& scene, Ground& ground);
// Stumps with their clips, the ball, the bowling-spot and full-toss markers, the hit effect.
void BuildProps(Scene& scene, Ground& ground);

}  // namespace vc::art
