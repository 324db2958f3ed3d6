#pragma once
// The shot table and the shot choice: for every shot, the distance the ball has travelled from release
// when the bat should meet it and the clip frame at which the bat reaches it; and the rules that turn the
// striker's direction flags, the loft and the delivery into one shot.

#include <map>
#include <string>
#include <string_view>

namespace vc {

class ShotVariables {
 public:
  // Shot name + "OptimalShotLength" and + "OptimalShotFrame"; filled once by InitShotVariables.
  static inline std::map<std::string, float, std::less<>> optimalShotTable;
  static void InitShotVariables();
  // A missing entry reads 0 (the leave has none and is never looked up).
  static float Length(std::string_view shot);
  static float Frame(std::string_view shot);
};

// The striker's direction flags, relative to him: left toward his off side, right toward his leg side,
// down in front of the wicket, up behind square.
struct ShotFlags {
  bool up = false, down = false, left = false, right = false;
};

struct ShotDelivery {
  float lineOffset = 0;     // c: grows as the ball passes further outside his off side
  float pitchDistance = 0;  // L: release to the bowling spot
  std::string_view bowlerType;
  float creaseX = 0;  // where the ball crosses the crease, its own x
  bool lofted = false;
};

struct ShotChoice {
  std::string shot, clip;
  bool squareLegGlance = false, squareCutDrive = false;
};

ShotChoice ChooseShot(const ShotFlags& flags, const ShotDelivery& d);

// The line offset c for the striker's hand; 0 for an unknown hand.
float LineOffset(std::string_view hand, float strikerX, float initX, float creaseX);

}  // namespace vc
