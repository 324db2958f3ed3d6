#pragma once
// The "Stadium" scene: the ground, the players and umpires, the striker's contact colliders, the markers
// that the match code finds by name, and the match engine object linked to its neighbours: the fielding
// crew, which ends every delivery in one report, and the match cameras.

#include "platform/core/scene.h"

namespace vc {

// Builds the match into `scene`. Logs and leaves out the match engine when the ground's or the cast's
// tables are broken, so that the scene still opens and says why it cannot play.
void BuildStadium(Scene& scene);

}  // namespace vc
