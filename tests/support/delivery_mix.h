#pragma once
// A random mix of deliveries for the soak tests, and the figures they are judged by: how often a
// well-timed attacking shot meets the ball on each difficulty and the computer's shots do, how near the
// blade the ball turns, how often the computer bowls wide, and how often pads and stumps are hit.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/delivery/shot_direction.h"
#include "platform/core/random.h"
#include "state/game_controller.h"

namespace vc::test {

struct Tally {
  int balls = 0, met = 0;
  void Add(bool hit) { ++balls, met += hit; }
  float rate() const { return balls ? float(met) / balls : 0; }
};

// One ball's set-up: who bats, at what difficulty, and the user's shot.
struct MixedBall {
  bool userBats = false, lofted = false;
  int level = 0;  // easy, medium, hard
  int code = 1;   // an attacking ShotDirection
};

// The number of deliveries: VC_SOAK, else `otherwise`.
inline int SoakLength(int otherwise) {
  const char* env = std::getenv("VC_SOAK");
  return env ? std::atoi(env) : otherwise;
}

// Draws the next ball and writes its set-up into the game state.
inline MixedBall DrawBall(Rng& pick) {
  static const DifficultyMode modes[] = {DifficultyMode::easy, DifficultyMode::medium, DifficultyMode::hard};
  static const int attacking[] = {1, 2, 3, 4, 6, 7, 8};
  MixedBall b;
  b.userBats = pick.Range(0, 2) == 0;
  b.level = pick.Range(0, 3);
  GameController::difficultyMode = modes[b.level];
  GameController::StrikerHand = pick.Range(0, 2) ? "right" : "left";
  GameController::BowlerHand = pick.Range(0, 4) ? "right" : "left";
  GameController::BowlerType = pick.Range(0, 4);
  GameController::BowlingSpeed = pick.Range(2, 10);
  GameController::BowlingSwing = static_cast<float>(pick.Range(0, 5));
  GameController::BowlingAngle = pick.Range(0.0f, 11.25f);
  GameController::BattingTeamIndex = b.userBats ? 0 : 1;
  GameController::BowlingTeamIndex = b.userBats ? 1 : 0;
  b.code = attacking[pick.Range(0, 7)];
  b.lofted = pick.Range(0, 3) == 0;
  return b;
}

struct DeliveryFigures {
  Tally userWellTimed[3], computer;
  std::map<std::string, Tally> shots;  // by shot, hand and side
  int deliveries = 0, computerBowled = 0, wides = 0, pads = 0, stumps = 0, contacts = 0, nearBlade = 0;

  // `shot` is the one chosen (empty for none); `gap` the distance from the visible blade at contact.
  void Add(const MixedBall& b, const std::string& shot, bool hit, float gap, bool wide, const std::string& status) {
    ++deliveries;
    contacts += hit;
    nearBlade += hit && gap <= 0.4f;
    const bool played = !shot.empty() && shot != "bt6Leave";
    if (played)
      shots[shot + (GameController::StrikerHand == "left" ? " (left)" : "") + (b.userBats ? " user" : " computer")].Add(
          hit);
    if (b.userBats) {
      ++computerBowled;
      wides += wide;
      userWellTimed[b.level].Add(hit);
    } else if (played) {
      computer.Add(hit);
    }
    pads += status == "onPads";
    stumps += status == "bowled";
  }

  void Print() const {
    std::printf("deliveries %d\n", deliveries);
    const char* names[] = {"easy", "medium", "hard"};
    for (int i = 0; i < 3; ++i)
      std::printf("user well-timed attacking, %s: %.1f %% of %d\n", names[i], 100 * userWellTimed[i].rate(),
                  userWellTimed[i].balls);
    std::printf("computer shots: %.1f %% of %d\n", 100 * computer.rate(), computer.balls);
    std::printf("wides per 100 computer balls: %.1f\n", 100.0f * wides / std::max(1, computerBowled));
    std::printf("pads %d, stumps %d\n", pads, stumps);
    std::printf("contacts within 0.4 of the visible blade: %.1f %% of %d\n", 100.0f * nearBlade / std::max(1, contacts),
                contacts);
    int weak = 0;
    for (const auto& [shot, t] : shots) std::printf("  %-44s %5.1f %% of %d\n", shot.c_str(), 100 * t.rate(), t.balls);
    for (const auto& [shot, t] : shots)
      if (t.balls >= 10 && t.rate() < 0.5f) {
        std::printf("  below half: %s %.0f %% of %d\n", shot.c_str(), 100 * t.rate(), t.balls);
        ++weak;
      }
    std::printf("shots below half: %d\n", weak);
  }
};

}  // namespace vc::test
