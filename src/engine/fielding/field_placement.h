#pragma once
// The nine fielders before a ball: their places by the preset in force, the slip cordon, the slips' ready
// business and the fielders' appeal. Works on the match engine object's fielders, which must outlive it.

#include <array>
#include <vector>

#include "engine/fielding/field_presets.h"
#include "platform/core/routine.h"

namespace vc {

class GameObject;
class MatchController;
class RendererComponent;
class Rng;

class FieldPlacement {
 public:
  FieldPlacement(MatchController& mc, FieldPresetTable presets);

  // Once at creation: every fielder's heading turns to 0, its other angles kept.
  void SetFieldRestrictionRef();
  void ResetFielders();
  void getSlipFielders();
  bool deactivateSlipFielders(const GameObject* fielder) const;
  // Draws from `rng`; in a replay nobody gets one.
  void FielderExtraActions(Rng& rng);
  // Fielder `except` (1..9, or -1) stays out; the others appeal and, unless the ball bowled the striker or
  // a leg-before appeal runs, face the ball's ground point. Nobody appeals on a line free hit.
  void makeFieldersToCelebrate(int except, Rng& rng);
  // Half a second of game time, then each fielder plays one of his five idles, drawn from the decoration
  // generator. The caller hosts it (on the match engine object, so that it dies with the match).
  Routine FieldersRandomWarmUpAnimation();

  std::array<RendererComponent*, 10> fielderBall{};  // hand balls by fielder number; null ones are skipped
  std::vector<int> slipFielderExtraAction;           // by slip member, at most five

 private:
  MatchController& mc_;
  FieldPresetTable presets_;
};

}  // namespace vc
