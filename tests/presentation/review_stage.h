#pragma once
// The bare match stage with the replays and both reviews on it, wired as the match scene wires them: the
// engine's per-frame camera calls reach the replay camera, the ball tracking and the edge cut-scene, and
// the rules' follow-up of a taken review starts its replay. Deliveries are aimed at a spot on the pitch.

#include <functional>
#include <string>

#include "../engine/engine_fixture.h"
#include "platform/anim/animation.h"
#include "platform/anim/clip.h"
#include "platform/render/camera.h"
#include "presentation/edge_review.h"
#include "presentation/lbw_review.h"
#include "presentation/replays.h"
#include "review_cameras.h"

namespace vc::test {

// The spot at `spotZ` on the straight line from the release (over the wicket, right arm) through x at
// `crossZ`.
inline Vec3 Aim(float x, float crossZ, float spotZ) {
  const Vec2 release{0.91f, -8.8f};
  const float t = (spotZ - release.y) / (crossZ - release.y);
  return {release.x + (x - release.x) * t, 0.01f, spotZ};
}

struct ReviewStage : EngineTest {
  ReviewStage() {
    Scene& scene = engine.scenes().persistent();
    replays = StageReviews(scene, mc());
    lbw = LbwReview::instance();
    edge = EdgeReview::instance();
    links.hook = [this](const std::string& call) { Forward(call); };
    GameController::TeamList.resize(2);
    for (int i = 0; i < 2; ++i) {
      GameController::TeamList[i].teamName = i == 0 ? "Velmora" : "Kestrel Isles";
      GameController::TeamList[i].abbrevation = i == 0 ? "vel" : "kes";
      GameController::TeamList[i].noofDRSLeft = 2;
      GameController::TeamList[i].PlayerList.resize(11);
    }
    GameController::opponentTeamIndex = 1;
    GameController::canShowReplay = GameController::reviewReplay = GameController::stumpingAttempted = false;
    GameController::InitializeOvers();
    GameController::oversSelectedIndex = 1;
    engine.Tick();
  }

  void Forward(const std::string& call) {
    if (call == "ReplayCameraMovement") {
      replays->ReplayCameraMovement();
    } else if (call == "CheckForHotspotPosition") {
      replays->CheckForHotspotPosition();
    } else if (call == "ReplayFollowBall") {
      replays->ReplayFollowBall(true);
    } else if (call == "AnimationCompleted" && GameController::reviewReplay) {
      replays->ShowReplay();
    }
  }

  // One delivery at `spot`: the user bowls to the computer, which plays straight when `computerPlays`;
  // otherwise the computer bowls to the user, who offers no shot. Ends once the ball has met something
  // or passed the stumps; `eachTick` runs after every tick.
  void Bowl(Vec3 spot, bool computerPlays, const std::string& hand = "right",
            const std::function<void()>& eachTick = {}) {
    GameController::StrikerHand = hand;
    GameController::BattingTeamIndex = computerPlays ? 1 : 0;
    GameController::BowlingTeamIndex = computerPlays ? 0 : 1;
    mc().BowlNextBall(computerPlays ? "computer" : "user", computerPlays ? "user" : "computer");
    mc().StartBowling();
    TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
    mc().spot.bowlingSpotGO->SetPosition(spot);
    mc().downArrowKeyDown = computerPlays;
    for (int i = 0; i < 60 * 10; ++i) {
      engine.Tick();
      if (eachTick) eachTick();
      if ((mc().ballReleased && mc().ballStatus != "bowling") || mc().ball.transform->position().z > 12) return;
    }
  }

  // A ball onto the pads, which stand at `x` in front of the stumps: the batsman, the user's or the
  // computer's, leaves it.
  void BowlOntoPads(bool userBats, const std::string& hand = "right", float x = -0.1f) {
    for (const char* pad : {"LeftLowerLeg", "RightLowerLeg", "LeftUpperLeg", "RightUpperLeg"})
      stage->Find(pad)->transform().SetPosition({x, 0.3f, 9.6f});
    Bowl(Aim(x, 9.6f, 6), !userBats, hand, [&] {
      if (!mc().shotPlayed.empty()) mc().shotPlayed = "bt6Leave";
    });
  }

  // Runs until the rules have a report, or `seconds` of ticks pass; true when one came.
  bool UntilReported(float seconds) {
    const size_t before = links.reports.size();
    return TickUntil([&] { return links.reports.size() > before; }, seconds);
  }

  bool UmpirePlays(const std::string& clip) { return mc().mainUmpire.animation->IsPlaying(clip); }

  Replays* replays = nullptr;
  LbwReview* lbw = nullptr;
  EdgeReview* edge = nullptr;
};

}  // namespace vc::test
