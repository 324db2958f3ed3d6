#pragma once
// The ground's pictures, painted in code at load: each a fixed function of its seed, so every run looks alike.

#include <string>
#include <vector>

#include "platform/render/image.h"

namespace vc::art {

// Two mown stripes across one tile (u), with a fine grain.
TexturePtr GrassTexture();
// The pitch, 3.05 wide (u) by 24 long (v from the bowler's end), worn at both ends, with its creases painted.
TexturePtr PitchTexture();
// Rows of seated spectators (v up the stand), `rows` rows and 32 seats across one tile.
TexturePtr CrowdTexture(int rows);
// Soft broken cloud with alpha, tiling.
TexturePtr CloudTexture();

struct Sponsor {
  std::string name;
  Vec4 background;
  Vec4 lettering;
};
// The sponsors of assets/art/sponsors.txt; throws GroundError when the file is broken.
std::vector<Sponsor> LoadSponsors();
// One panel per sponsor side by side (u), their names in the title face.
TexturePtr SponsorAtlas(const std::vector<Sponsor>& sponsors);
// The big screen's four pictures: the ground's own, decision pending, not out, out.
std::vector<TexturePtr> ScreenPictures();

}  // namespace vc::art
