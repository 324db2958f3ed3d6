#pragma once
// The people of the match scene, from assets/art/cast.txt: real figures in the kits of the batting and
// bowling sides, under the names the match code finds them by, each playing its opening clip; the
// striker with his contact colliders; the bowler and his fielding copy with a ball in the hand.
//
// A clip that the match code counts frames of (assets/art/waited_clips.txt, by figure) and its art lacks
// is given to it as a clip of that length and those events that holds the pose, and logged; so a ball ends
// whatever clips are written yet. Throws std::runtime_error naming the file and line of a broken table,
// or the figures' art when it cannot load.

#include "art/figure/figure.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "state/team_info.h"

namespace vc {

struct HandBall {
  MeshPtr mesh;  // the match ball's, so the one in the hand looks the same
  MaterialPtr material;
};

// The figures' art, which the kits re-dress players from, lives with the scene.
struct FigureArtHolder : Component {
  art::FigureArt art;
};

// The family name in capitals for the back of the shirt, and the shirt's number.
void NameOnShirt(const PlayerInfo& player, art::FigureSpec& desc);

// Returns the art it built the cast from.
const art::FigureArt& BuildStadiumCast(Scene& scene, const HandBall& handBall);

}  // namespace vc
