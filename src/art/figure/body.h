#pragma once
// The players' skinned bodies and gear, lofted from tables of cross-sections (assets/art/figure/body.json).
//
// A part is a tube through its sections; each section is an oval across the tube at a point of the rest pose:
//   {"name": "thigh", "mirror": true, "roles": ["batsman"], "except": ["umpire"], "front": [0, 0, 1],
//    "origin": "head", "sides": 16, "lods": 2,
//    "sections": [{"at": [0.1, 0.9, 0], "r": [0.08, 0.085, 0.09], "sq": 2, "bones": {"thighR": 1},
//                  "color": "trousers", "bumps": [[90, 15, 0.02]], "paint": [[90, 20, "eye"]]}]}
// "r" is the half-width and the depth towards "front" and away from it; "sq" above 2 squares the oval off;
// a bump [angle, half-width, height] raises the surface around an angle (degrees from the figure's right,
// 90 facing "front"); a paint colours it. "origin" makes "at" relative to a bone's rest joint. A mirrored
// part is built for the right side and copied, turned over, to the left. "roles" keeps a part to those
// roles, "except" leaves it off them; "lods" drops it from the coarser levels of detail; "kit" maps its
// shirt onto the kit's texture. Bone weights blend smoothly
// from section to section, so that a joint bends as one surface.
#include <map>
#include <string>
#include <vector>

#include "art/figure/skeleton.h"
#include "platform/render/mesh.h"

namespace vc::art {

struct Section {
  Vec3 at{0};
  Vec3 r{0.05f};
  float sq = 2;
  std::map<Bone, float> bones;
  std::string color;
  std::vector<Vec3> bumps;                          // angle, half-width, height
  std::vector<std::pair<Vec2, std::string>> paint;  // (angle, half-width), colour
};

struct Part {
  std::string name;
  bool mirror = false;
  std::vector<std::string> roles, except;
  Vec3 front{0, 0, 1};
  int sides = 12;
  int lods = 3;      // built at the levels of detail below this one
  bool kit = false;  // its shirt is drawn from the kit's texture (KitUv), not in vertex colours
  std::vector<Section> sections;
};

struct BodyTable {
  std::vector<Part> parts;
};

// The kit's texture wraps round the shirt: u runs round the body from the right (90 degrees in front, 270
// behind), v from kKitBottom to kKitTop metres up the rest pose onto 0 .. kKitTopV. Above kKitTopV the
// texture is white, and every surface that is not the shirt samples it there (kPlainUv).
inline constexpr float kKitBottom = 0.98f, kKitTop = 1.52f, kKitTopV = 0.9f;
inline constexpr Vec2 kPlainUv{0.5f, 0.97f};
Vec2 KitUv(float degrees, float y);
// Where the kit's second colour shows in its pattern, at a point of the rest pose.
bool KitSecondColour(const std::string& pattern, Vec3 p);

// False, with `error` naming the file and the part, on bad JSON, an unknown bone or a part of fewer than
// two sections.
bool LoadBodyTable(const std::string& path, BodyTable& out, std::string& error);

// How one player looks: his role and the colours that the table's colour names stand for. "shirt" is
// drawn in `pattern` with "shirt2" (plain, hoops, sash, halves, chevron, yoke, pinstripes).
struct Look {
  std::string role;
  std::map<std::string, Vec4> colors;
  std::string pattern = "plain";
};

// The body at a level of detail: 0 full, 1 about a third, 2 a tenth of the triangles. Bone indices are
// the skeleton's; a colour name the look lacks draws magenta.
MeshPtr BuildBody(const BodyTable& table, const Look& look, int lod);

}  // namespace vc::art
