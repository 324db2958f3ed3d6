#pragma once
// Whole players: the skeleton as transforms, the skinned body at three levels of detail, the kit, the name
// and number on the back, and the role's clips.
#include <map>
#include <string>
#include <vector>

#include "art/figure/body.h"
#include "art/figure/clip_script.h"
#include "platform/core/scene.h"
#include "platform/render/image.h"

namespace vc::art {

inline constexpr int kTeamCount = 6;

// What every figure is built from, read once from assets/art (body table, kits, key poses and clips).
struct FigureArt {
  BodyTable body;
  std::vector<Look> kits;  // by team index, 0 to kTeamCount - 1; role left empty
  Look umpire;
  std::vector<Vec4> skins, hairs;
  std::vector<ClipScript> scripts;
  // Baked, by role and then name: roles share names ("run" is a fielder's, and a batsman's with his bat).
  std::map<std::string, std::map<std::string, ClipPtr, std::less<>>, std::less<>> clips;
};

// False, with `error` naming the file, when something is missing or malformed, a role has two clips of one
// name, or there are fewer than six kits.
bool LoadFigureArt(FigureArt& out, std::string& error);

struct FigureSpec {
  std::string role = "fielder";  // batsman, bowler, keeper, fielder or umpire
  int team = 0;                  // kit, 0 to 5 (umpires wear their own)
  int player = 0;                // picks skin and hair
  bool leftHanded = false;       // mirrored with a scale of -1 in x
  std::string name;              // on the back with the number; none when empty
  int number = 0;
};

// The colours of one player.
Look LookFor(const FigureArt& art, const FigureSpec& desc);

// The shirt's texture (see KitUv): the pattern, the crest on the left breast, the name and number on the
// back; for a left-hander printed so that his mirroring turns them the right way round.
Image KitImage(const Look& look, const FigureSpec& desc);

// A figure at the scene's root, standing at the origin facing +z, with its role's clips (and every clip
// whose role is empty) on an Animation component; it plays none yet.
GameObject* BuildFigure(Scene& scene, const FigureArt& art, const FigureSpec& desc);

}  // namespace vc::art
