// The computer's batsman: at the release it decides whether to loft, which way to play from the line of
// the ball, and on some balls aims for a gap between the user's inner fielders. It writes the same flags
// as the user's swipe; its confidence drops when it is beaten or hit on the pads.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/delivery/match_controller.h"
#include "engine/delivery/shot_direction.h"
#include "engine/delivery/shot_outcome.h"
#include "platform/core/random.h"
#include "state/game_controller.h"

namespace vc {

namespace {

constexpr int kTestMatch = 7;

// The upper bound is excluded: MakeAIHitToFielder passes the list's size as `hi` and indexes with
// the result, so I(0, 10) gives 0 to 9.
int I(int lo, int hi) { return Random::Range(lo, hi); }
// The rate formulas count in whole steps (whole pairs of wickets, whole fifties an over).
float WholeSteps(int n, int d) { return static_cast<float>(n / d); }
bool TestMatch() { return ModeNumber(GameController::PlayModeSelected) == kTestMatch; }

// Null only when the list is empty, so BattingTeamIndex must already be a valid position in
// TeamList.
TeamInfo* BattingTeam() {
  if (GameController::TeamList.empty()) return nullptr;
  return &GameController::TeamList[GameController::BattingTeamIndex];
}

// The cast turns a negative StrikerIndex into a huge number, so the one size test refuses both
// ends of the range and gives null.
PlayerInfo* Striker() {
  TeamInfo* team = BattingTeam();
  const size_t i = static_cast<size_t>(GameController::StrikerIndex);
  return team && i < team->PlayerList.size() ? &team->PlayerList[i] : nullptr;
}

}  // namespace

// Degrees on the ground plane, seen from `from`: 0 towards +x, 90 towards +z, 180 towards -x, 270
// towards -z. Height is ignored. The region bounds in CheckShotRegion use this same scale.
float MatchController::AngleBetweenTwoGameObjects(const Transform& from, const Transform& to) {
  const Vec3 a = from.position(), b = to.position();
  return std::fmod(270 - std::atan2(a.x - b.x, a.z - b.z) * kRad2Deg + 360, 360.0f);
}

void MatchController::SetFlags(const ShotFlags& f) {
  upArrowKeyDown = f.up;
  downArrowKeyDown = f.down;
  leftArrowKeyDown = f.left;
  rightArrowKeyDown = f.right;
}

void MatchController::GetComputerBattingKeyInput() {
  const int a = GameController::difficultyMode == DifficultyMode::hard     ? 1
                : GameController::difficultyMode == DifficultyMode::medium ? 2
                                                                           : 3;
  const TeamInfo* team = BattingTeam();
  // In a Test the draw succeeds for 0 to `a`, so 2 in 10 on hard, 3 on medium and 4 otherwise.
  // Elsewhere it follows the ball count: every ball on hard, every second on medium, every third
  // otherwise.
  AIHitInGap = TestMatch() ? I(0, 10) <= a : (team ? team->currentMatchBalls : 0) % a == 0;
  SetFlags({});
  powerKeyDown = false;
  if (AIHitInGap) {
    AiFieldScan();
    ScanForUserFielders();
  }
  powerKeyDown = ComputerLofts();
  FlagsFromLine();
  // Asked a second time because ScanForUserFielders and MakeAIHitInGap may have cleared the flag
  // since. When it still holds, DetermineAIShot replaces the four flags that FlagsFromLine has
  // just set.
  if (AIHitInGap)
    DetermineAIShot();
  else if (I(0, 10) < (GameController::difficultyMode == DifficultyMode::hard ? 6 : 5) && !TestMatch())
    VarietyStep();
  GameController::prevPowerShot = powerKeyDown;
}

// Builds a rate and lofts when it reaches a draw of 0 to 9. Take 20 overs on hard, innings 1,
// required rate 6, confidence 4, R 5, W 2, a first draw of 1, no power play and over 12 balls
// left: (1.2 + 1 + 1 + 0.025) * 0.75 + 1 = 3.42. The cap is 6 / 1.5 = 4, mod 3, plus 5 = 6, so
// draws 0 to 3 loft.
bool MatchController::ComputerLofts() {
  const PlayerInfo* striker = Striker();
  const TeamInfo* team = BattingTeam();
  const float cv = striker ? striker->ConfidenceVal : 0;
  bool loft;
  if (batsmanConfidenceLevel) {
    const int R = team ? std::atoi(team->rank.c_str()) : 0;
    const int overs = std::max(1, GameController::totalOvers);
    const int W = team ? team->currentMatchWickets : 0;
    float base = 1;
    if (!TestMatch())
      base = GameController::currentInnings == 1 ? GameController::ReqRunRate : 10 - R / 5.0f + WholeSteps(50, overs);
    float rate = GameController::ReqRunRate / 5 + 0.25f * cv + I(0, 2) + 0.5f / overs;
    rate *= 1 - R / 20.0f;
    if (GameController::difficultyMode == DifficultyMode::hard) rate += 1;
    if (GameController::PowerPlay) rate += 0.5f;
    const float cap = std::fmod(base / (WholeSteps(W + 1, 2) + 0.5f), 3.0f) + 5;
    rate = std::max(0.0f, std::min(rate, cap));
    // Applied after the cap, so the last 12 balls can go beyond it. The bonus shrinks as wickets
    // fall: 2 with none down, 0.5 with three. A small positive required rate fixes the rate at 1,
    // which lofts on draws 0 and 1.
    if (!TestMatch() && overs * 6 - (team ? team->currentMatchBalls : 0) <= 12) {
      if (GameController::ReqRunRate > 0 && GameController::ReqRunRate <= 3)
        rate = 1;
      else
        rate += 2.0f / (W + 1);
    }
    loft = rate >= I(0, 10);
  } else {
    // One draw serves both tests: 2 in 10 loft, or 5 in 10 once the required rate is 6 or more.
    const int e = I(0, 10);
    loft = e < 2 || (e < 5 && GameController::ReqRunRate >= 6);
  }
  if (TestMatch() && (!striker || striker->LoftMeterFillVal < 100)) loft = false;
  // The free hit is added after the Test rule, so it lofts even when the meter is not full.
  return loft || lineFreeHit;
}

// Only adds to or edits the flags, so they must be clear on entry. Right hand, d = -0.1, L = 15:
// down is set, then right, then down is dropped because L is above 14.5, leaving right alone.
void MatchController::FlagsFromLine() {
  const double d = spot.ballSpotAtCreaseLine ? spot.ballSpotAtCreaseLine->position().x : 0;
  const float L = ballSpotLength;
  const bool fast = currentBowlerType == "fast";
  if (currentBatsmanHand == "right") {
    if (d < -0.35) return OffSideRule();
    if (d < 0) {
      downArrowKeyDown = true;
      if (d >= -0.12) {
        rightArrowKeyDown = true;
        if (L > 14.5f) downArrowKeyDown = false;
      }
      if (L < 13 && I(0, 100) > 80) downArrowKeyDown = false, rightArrowKeyDown = true;
      return;
    }
    rightArrowKeyDown = true;
    if (d >= 0.3 && (fast || I(0, 50) > 45)) upArrowKeyDown = true;
    // Close to the middle and long, one draw decides: the low part clears every flag, 55 to 99
    // adds down, and what lies between keeps right alone.
    if (d < 0.05 && L > 16) {
      const int r = I(0, 100);
      if (r < (TestMatch() ? 50 : 5)) return SetFlags({});
      if (r > 54) downArrowKeyDown = true;
    }
  } else if (currentBatsmanHand == "left") {
    // The signs are turned round for the left hand, but the bounds are not an exact mirror: up
    // needs -0.2 here and 0.3 for the right hand. Change each hand on its own.
    if (d > 0.35) return OffSideRule();
    if (d > -0.15) {
      downArrowKeyDown = true;
      if (d >= 0 && d <= 0.2) rightArrowKeyDown = true;
      if (d > 0 && L < 13 && I(0, 100) > 90) downArrowKeyDown = false, rightArrowKeyDown = true;
      return;
    }
    rightArrowKeyDown = true;
    if (d <= -0.2 && (fast || I(0, 50) > 45)) upArrowKeyDown = true;
  }
}

// Exactly 13 meets neither length test and leaves left alone. Below 13, 40 draws in 100 trade left
// for right.
void MatchController::OffSideRule() {
  const float L = ballSpotLength;
  leftArrowKeyDown = true;
  if (L > 13) downArrowKeyDown = true;
  if (L < 13 && I(0, 100) < 40) downArrowKeyDown = leftArrowKeyDown = false, rightArrowKeyDown = true;
  if (L > 16.8f && I(0, 100) < 5) SetFlags({true, false, true, false});
}

// Fresh draws stir the flags a little, so that the same line does not always bring the same shot.
void MatchController::VarietyStep() {
  const float creaseX = spot.ballSpotAtCreaseLine ? spot.ballSpotAtCreaseLine->position().x : 0;
  const float g =
      LineOffset(currentBatsmanHand, batsman ? batsman.transform->position().x : 0, batsmanInitXPos, creaseX);
  // References to the members, so a SetFlags call below is seen at once by the later tests.
  bool &up = upArrowKeyDown, &down = downArrowKeyDown, &left = leftArrowKeyDown, &right = rightArrowKeyDown;
  // `step` names the block to run next, and the blocks stand in rising order, so control only
  // moves forward. Right alone goes 4, then 5, where r3 adds up (0, 1), up and left (2, 3) or
  // nothing (4 to 9).
  int step = 0;
  if (left && down) {
    const int r1 = I(0, 10);
    if (r1 < 3)
      down = false, up = true, step = 4;
    else if (r1 < 8)
      left = false, right = true, step = 3;
    else if (g > 0.35f)
      SetFlags({true, false, false, true}), step = 6;
    else
      step = 3;
  } else if (left) {
    const int r1 = I(0, 10);
    if (r1 < 3)
      up = true, step = 4;
    else if (r1 <= 5)
      down = true, left = false, step = 3;
    else if (r1 == 6 && g > 0.35f)
      SetFlags({true, false, false, true}), step = 6;
    else
      step = 4;
  } else {
    step = down ? 3 : 4;
  }
  int r3 = -1;
  if (step == 3) {
    const int r2 = I(0, 10);
    if (r2 <= 3)
      right = true, step = 5;
    else if (r2 <= 7)
      up = true, down = false, right = true, step = 6;
    else
      left = true, step = 4;
  }
  if (step == 4) {
    if (!right) return;
    step = 5;
  }
  if (step == 5) {
    r3 = I(0, 10);
    if (down) {
      if (r3 < 2)
        right = false;
      else if (g > 0.35f && r3 < 5)
        SetFlags({true, false, true, false});
      return;
    }
    if (!up) {
      if (r3 < 2)
        up = true;
      else if (r3 < 4)
        up = true, left = true;
      return;
    }
  }
  // Reuses the draw of step 5 when there was one; -1 marks that step as skipped. Draws 0 to 3 turn
  // up into down, 4 and 5 drop it, the rest keep it.
  const int r4 = r3 >= 0 ? r3 : I(0, 10);
  if (r4 < 4)
    up = false, down = true;
  else if (r4 < 6)
    up = false;
}

// Must run before ScanForUserFielders, which turns this list into angles. Slot 0 is not scanned,
// and without a centre marker the distance is taken from the world origin.
void MatchController::AiFieldScan() {
  aiFielderScanArray.clear();
  for (int i = 1; i <= noOfFielders && i < kFielderSlots; ++i) {
    if (!fielders[i]) continue;
    const Vec3 p = fielders[i].transform->position();
    const Vec3 c = groundCenterPoint ? groundCenterPoint->position() : Vec3(0);
    if (std::hypot(p.x - c.x, p.z - c.z) < 45) aiFielderScanArray.push_back(fielders[i].object);
  }
}

void MatchController::ScanForUserFielders() {
  userFielderScanList.clear();
  if (!batsman) return;
  for (GameObject* f : aiFielderScanArray)
    userFielderScanList.push_back(AngleBetweenTwoGameObjects(*batsman.transform, f->transform()));
  std::sort(userFielderScanList.begin(), userFielderScanList.end());
  // With nobody inside the ring there is no gap to aim at: the batsman plays by the line of the ball.
  if (userFielderScanList.empty()) {
    AIHitInGap = false;
    return;
  }
  if (TestMatch())
    MakeAIHitToFielder();
  else
    MakeAIHitInGap();
}

// Builds a sorted list walled by the region's two ends, so there is a gap even without a fielder.
// For d >= 0 the region crosses 0, so angles up to 70 gain 360: fielders at 20, 150 and 300 give
// 270, 300, 380, 430.
void MatchController::CheckShotRegion() {
  userFielderScanListRefined.clear();
  if (userFielderScanList.empty()) return;
  const float d = spot.ballSpotAtCreaseLine ? spot.ballSpotAtCreaseLine->position().x : 0;
  auto& out = userFielderScanListRefined;
  if (d < 0) {
    out.push_back(110);
    for (float a : userFielderScanList)
      if (a >= 110 && a <= 270) out.push_back(a);
    out.push_back(270);
  } else {
    out.push_back(270);
    for (float a : userFielderScanList) {
      if (a > 270) out.push_back(a);
      if (a <= 70) out.push_back(a + 360);
    }
    out.push_back(430);
  }
  std::sort(out.begin(), out.end());
}

void MatchController::MakeAIHitInGap() {
  CheckShotRegion();
  const auto& b = userFielderScanListRefined;
  if (b.size() < 2) {
    AIHitInGap = false;
    return;
  }
  // The last index is left out of the draw so that b[i + 1] exists. The pair 380 and 430 gives
  // 405, brought back to 45.
  const int i = I(0, static_cast<int>(b.size()) - 1);
  float angle = (b[i] + b[i + 1]) / 2;
  if (angle > 360) angle = std::fmod(angle, 360.0f);
  AIBallAngle = GameController::StrikerHand == "left" ? MirrorAngle(angle) : angle;
}

// Aims straight at one of the scanned fielders. The list must not be empty; ScanForUserFielders
// returns early in that case.
void MatchController::MakeAIHitToFielder() {
  float angle = userFielderScanList[I(0, static_cast<int>(userFielderScanList.size()))];
  if (angle > 360) angle = std::fmod(angle, 360.0f);
  AIBallAngle = GameController::StrikerHand == "left" ? MirrorAngle(angle) : angle;
}

void MatchController::DetermineAIShot() { AIShotSelected(static_cast<int>(ShotDirectionFor(AIBallAngle))); }

// Overwrites all four direction flags but leaves powerKeyDown, so the earlier choice to loft
// survives.
void MatchController::AIShotSelected(int SelectedAngle) {
  SetFlags(FlagsFor(static_cast<ShotDirection>(SelectedAngle)));
}

void MatchController::DecreaseConfidenceLevel() {
  PlayerInfo* striker = Striker();
  if (!striker) return;
  const int overs = std::max(1, GameController::totalOvers);
  // The share of ConfidenceDec taken off depends on the match length: 0.4 for 5 overs, 1 for 10,
  // 0.5 for 20, 0.2 for 50.
  const float f = overs < 10 ? 2.0f / overs : 10.0f / overs;
  striker->ConfidenceVal = std::max(0.0f, striker->ConfidenceVal - striker->ConfidenceDec * f);
}

}  // namespace vc
