/*
 * Places the nine fielders before a ball and plays their idle, warm-up and appeal clips.
 * ResetFielders has to run before getSlipFielders, which picks the cordon from where the fielders
 * stand at that moment and leaves it in mc_.getSlipArray. FielderExtraActions rebuilds that list
 * itself and keeps its draws in slipFielderExtraAction under the same index.
 * deactivateSlipFielders only reads the list, so its answer is as fresh as the last rebuild.
 */
#include "engine/fielding/field_placement.h"

#include <algorithm>
#include <string>

#include "engine/delivery/match_controller.h"
#include "platform/core/random.h"
#include "platform/render/renderers.h"
#include "state/game_controller.h"

namespace vc {

FieldPlacement::FieldPlacement(MatchController& mc, FieldPresetTable presets) : mc_(mc), presets_(presets) {}

void FieldPlacement::SetFieldRestrictionRef() {
  for (int i = 1; i <= kFielderCount; ++i) {
    if (!mc_.fielders[i]) continue;
    Vec3 angles = mc_.fielders[i].transform->eulerAngles();
    mc_.fielders[i].transform->SetEulerAngles({angles.x, 0, angles.z});
  }
}

// Without a preset the fielders keep their places, but each one present still goes idle, hides his
// hand ball and turns to the crease.
void FieldPlacement::ResetFielders() {
  const std::optional<int> preset =
      PresetForBall({.userFields = GameController::myTeamIndex == GameController::BowlingTeamIndex,
                     .userBats = GameController::myTeamIndex == GameController::BattingTeamIndex,
                     .userPreset = GameController::fielderChangeIndex,
                     .computerPreset = GameController::computerFielderChangeIndex,
                     .fieldRestriction = mc_.fieldRestriction});
  const bool left = mc_.currentBatsmanHand == "left";
  for (int i = 1; i <= kFielderCount; ++i) {
    const MatchActor& fielder = mc_.fielders[i];
    if (!fielder) continue;
    if (preset) fielder.transform->SetPosition(presets_.Position(*preset, i, left));
    fielder.Play("idle");
    if (fielderBall[i]) fielderBall[i]->SetEnabled(false);
    // The turn must follow SetPosition, since it starts from the new place; aiming at the
    // fielder's own height keeps him upright.
    if (mc_.stump1Crease) {
      Vec3 crease = mc_.stump1Crease->position();
      fielder.transform->LookAt({crease.x, fielder.transform->position().y, crease.z});
    }
  }
}

void FieldPlacement::getSlipFielders() {
  mc_.getSlipArray.clear();
  // Without a keeper or stumps there is nothing to measure from, and the list stays empty instead
  // of holding earlier slips.
  if (!mc_.wicketKeeper || !mc_.stump1) return;
  const SlipCordon cordon{mc_.wicketKeeper.transform->position(), mc_.stump1.transform->position(),
                          mc_.currentBatsmanHand, mc_.currentBowlerType == "spin"};
  for (int i = 1; i <= kFielderCount; ++i) {
    const MatchActor& fielder = mc_.fielders[i];
    if (fielder && InSlipCordon(fielder.transform->position(), cordon)) mc_.getSlipArray.push_back(fielder.object);
  }
}

bool FieldPlacement::deactivateSlipFielders(const GameObject* fielder) const {
  return std::find(mc_.getSlipArray.begin(), mc_.getSlipArray.end(), fielder) != mc_.getSlipArray.end();
}

void FieldPlacement::FielderExtraActions(Rng& rng) {
  getSlipFielders();
  slipFielderExtraAction.clear();
  if (mc_.replayMode) return;
  slipFielderExtraAction = DrawSlipExtraActions(static_cast<int>(mc_.getSlipArray.size()), rng);
  for (size_t k = 0; k < slipFielderExtraAction.size(); ++k) {
    // Of the values -5..5 only 1..5 play a clip: a draw of 3 gives "warmUp3", a draw of -2
    // nothing.
    if (slipFielderExtraAction[k] <= 0) continue;
    for (int i = 1; i <= kFielderCount; ++i) {
      if (mc_.fielders[i].object == mc_.getSlipArray[k]) {
        mc_.fielders[i].CrossFade("warmUp" + std::to_string(slipFielderExtraAction[k]));
      }
    }
  }
}

void FieldPlacement::makeFieldersToCelebrate(int except, Rng& rng) {
  if (mc_.lineFreeHit && !mc_.overStepBall) return;
  const bool turn = mc_.ballStatus != "bowled" && !mc_.lbwAppeal && mc_.ball;
  for (int i = 1; i <= kFielderCount; ++i) {
    const MatchActor& fielder = mc_.fielders[i];
    if (!fielder || i == except) continue;
    // The draw precedes the turn test, so rng advances equally whether or not the fielders face
    // the ball.
    fielder.Play("appeal", 1.3f + rng.value());
    if (!turn) continue;
    Vec3 ball = mc_.ball.transform->position();
    fielder.transform->LookAt({ball.x, fielder.transform->position().y, ball.z});
  }
}

Routine FieldPlacement::FieldersRandomWarmUpAnimation() {
  co_await WaitForSeconds(0.5f);
  for (int i = 1; i <= kFielderCount; ++i) {
    // The upper bound is exclusive, giving 1..5; drawing before the null test uses nine numbers
    // per run even with fielders absent.
    const int idle = Random::Decor().Range(1, 6);
    if (mc_.fielders[i]) mc_.fielders[i].Play("HalvernLite_FielderIdle0" + std::to_string(idle));
  }
}

}  // namespace vc
