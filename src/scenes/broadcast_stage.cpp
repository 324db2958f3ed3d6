/*
 * Builds a match scene without the rules and moves a batted ball through it by formula.
 * SetUpStageMatch fills the teams and player indexes, BuildBroadcastStage places ground, figures,
 * cameras and engine, and StartHit puts the engine into the hit state. The caller then passes the
 * time since contact to MoveHitBall, which places the ball and moves one fielder by a step. The
 * ball's path is worked out anew from the contact for each time asked, so only the fielders carry
 * state from call to call.
 */
#include "scenes/broadcast_stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/delivery/match_controller.h"
#include "engine/fielding/field_presets.h"
#include "platform/anim/animation.h"
#include "platform/app/resources.h"
#include "platform/core/format.h"
#include "presentation/camera_director.h"
#include "presentation/camera_setup.h"
#include "state/game_controller.h"
#include "state/xml_reader.h"

namespace vc {

namespace {

struct Cast {
  const char* name;
  const char* role;
  Vec3 at;
  float yaw;
  const char* clip;
};

GameObject* Stand(Scene& s, const art::FigureArt& art, const Cast& c, int player) {
  GameObject* f = art::BuildFigure(s, art, {c.role, 0, player, false, "", 0});
  f->SetName(c.name);
  f->transform().SetPosition(c.at);
  f->transform().SetEulerAngles({0, c.yaw, 0});
  if (auto* anim = f->GetComponent<Animation>()) anim->Play(c.clip);
  return f;
}

// The contact point from which every hit starts, a metre up and just in front of the batsman's
// figure.
const Vec3 kBat{0.3f, 1.0f, 8.4f};

}  // namespace

// Adds up fixed steps of 1/120 second from the contact, so the same time gives the same place
// whatever the frame rate. The work grows with t: 20 seconds take about 2400 steps.
Vec3 HitBallAt(const StageHit& hit, float t) {
  constexpr float g = 9.81f, rope = 68;
  float along = 0, y = kBat.y, vy = hit.rise, v = hit.speed;
  const float dt = 1.0f / 120;
  for (int step = 0; static_cast<float>(step) * dt < t; ++step) {
    vy -= g * dt;
    y += vy * dt;
    if (y < 0.036f) {
      y = 0.036f;
      vy = std::abs(vy) * 0.5f;
      // A real bounce costs a fifth of the ground speed at once. When the rebound falls below 0.5
      // the ball counts as rolling and loses only 0.5% a step; at a fifth for each of those
      // frequent touches it would stop almost on the spot.
      v *= vy < 0.5f ? 1 - 0.6f * dt : 0.8f;
    }
    along += v * dt;
  }
  const float a = hit.angle * kDeg2Rad;
  Vec3 p = kBat + Vec3(std::cos(a), 0, std::sin(a)) * along;
  const float r = std::hypot(p.x, p.z);
  // Past the rope the ball is drawn back towards the origin on the same line: at 85 metres x and z
  // are scaled by 0.8. The height is left alone.
  if (r > rope) p *= Vec3(rope / r, 1, rope / r);
  return {p.x, y, p.z};
}

void StartHit(BroadcastStage& stage, const StageHit& hit) {
  MatchController& mc = *stage.mc;
  mc.action = MatchAction::BallHit;
  mc.ballStatus = "shotSuccess";
  mc.pauseTheBall = true;
  mc.ballReleased = true;
  mc.flight.ballAngle = hit.angle;
  mc.ShowBall(true);
  MoveHitBall(stage, hit, 0);
}

void MoveHitBall(BroadcastStage& stage, const StageHit& hit, float t) {
  MatchController& mc = *stage.mc;
  const Vec3 ball = HitBallAt(hit, t);
  if (mc.ball) mc.ball.transform->SetPosition(ball);
  if (mc.ballRayCastReferenceGOTransform) {
    mc.ballRayCastReferenceGOTransform->SetPosition(ball);
    // Yaw 0 faces +z while hit angle 0 points to +x, hence 90 minus the angle.
    mc.ballRayCastReferenceGOTransform->SetEulerAngles({0, 90 - hit.angle, 0});
  }
  MatchActor* chaser = nullptr;
  float best = 1e9f;
  for (MatchActor& f : mc.fielders) {
    if (!f) continue;
    // Measured to where the ball has all but stopped, not to where it is now, so the fielder
    // nearest its end goes and not one it merely passes.
    const float d = glm::distance(f.transform->position(), HitBallAt(hit, 20));
    if (d < best) best = d, chaser = &f;
  }
  if (!chaser || t <= 0.3f) return;
  Vec3 to = ball - chaser->transform->position();
  to.y = 0;
  const float d = glm::length(to);
  if (d < 1.2f) return;
  // The step assumes 60 calls a second, which makes 6.5 metres a second; another call rate changes
  // the running speed. Taking the smaller value halts him 1.2 metres from the ball: at a distance
  // of 1.25 he moves 0.05.
  chaser->transform->SetPosition(chaser->transform->position() + to / d * std::min(d - 1.2f, 6.5f / 60));
  chaser->transform->SetEulerAngles({0, std::atan2(to.x, to.z) / kDeg2Rad, 0});
  chaser->CrossFade("run");
}

bool SetUpStageMatch(std::string& error) {
  const std::optional<std::string> text = Resources::LoadText("PremierLeagueMatches/PremierLeagueMatches");
  if (!text) {
    error = "no PremierLeagueMatches resource";
    return false;
  }
  if (auto fault = XMLReader::ParsePremierLeagueTeams(*text)) {
    error = "the league's teams cannot be read";
    return false;
  }
  // The indexes below use teams 0 and 1, so both must exist. On each failure the function returns
  // before any index is changed.
  if (GameController::TeamList.size() < 2) {
    error = "the league has fewer than two teams";
    return false;
  }
  GameController::GameIsOnFocus = true;
  GameController::BattingTeamIndex = 0;
  GameController::BowlingTeamIndex = 1;
  GameController::StrikerIndex = 0;
  GameController::NonStrikerIndex = 1;
  GameController::CurrentBowlerIndex = 7;
  GameController::FieldersArray = BuildFieldersArray(GameController::TeamList[1], 7);
  return true;
}

BroadcastStage BuildBroadcastStage(Scene& s, const art::FigureArt& art, int preset) {
  BroadcastStage stage;
  stage.ground = art::BuildGround(s);
  // The ground names the ball's track reference otherwise than the engine looks for it.
  if (GameObject* track = s.Find("ballRayCastReferenceGOTransform")) track->SetName("ballRayCastReferenceGO");
  const Cast cast[] = {
      {"batsman", "batsman", {0.3f, 0, 8.85f}, 270, "HalvernLite_BatsmanIdle"},
      {"runner", "batsman", {1.6f, 0, -9.6f}, 180, "HalvernLite_BatsmanIdle"},
      {"bowler", "bowler", {0.6f, 0, -13}, 0, "HalvernLite_BowlerIdle"},
      {"fielder10", "bowler", {-0.63f, 0, -3.4f}, 0, "idle"},
      {"wicketKeeper", "keeper", {-0.3f, 0, 17}, 180, "HalvernLite_KeeperPreIdle01"},
      {"mainUmpire", "umpire", {0, 0, -14}, 0, "Idle"},
      {"sideUmpire", "umpire", {26, 0, 9.5f}, 270, "Idle"},
  };
  // Runs on through both loops, so no two figures share a number: the cast takes 0 to 6 and the
  // fielders go on from 7.
  int player = 0;
  for (const Cast& c : cast) Stand(s, art, c, player++);
  const FieldPresetTable presets = FieldPresetTable::Load();
  for (int k = 1; k <= kFielderCount; ++k) {
    const std::string name = Format("fielder{}", k);
    const Vec3 at = presets.Position(preset, k, false);
    Stand(s, art, {name.c_str(), "fielder", at, 90 - Bearing(at, {0, 0, 9}), "HalvernLite_FielderIdle01"}, player++);
  }
  stage.cameras = InstallMatchCameras(s, &art).cameras;
  GameObject* engine = s.CreateObject("MatchController");
  stage.mc = engine->AddComponent<MatchController>();
  stage.mc->cameras = stage.cameras;
  return stage;
}

}  // namespace vc
