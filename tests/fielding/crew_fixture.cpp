/*
 * Plays one ball at a time on the simulated match, from the run-up to its report. Start comes
 * first, as it notes how many reports exist, and the later waits and checks tell this ball's
 * report by that count. Fielders are placed next, ClearLine before PlaceOnLine because it moves
 * all nine, and then Hit swaps the delivery for a staged shot. Decided or DecidedRunning ticks on
 * to the report, and ExpectReport compares it.
 */
#include "crew_fixture.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace vc::test {

void CrewTest::Start(bool userBowls, int bowlerType, std::optional<Vec3> spot) {
  Random::Play().Seed(11);  // the computer's draws for the delivery, the same whatever ran before
  GameController::BowlerType = bowlerType;
  GameController::BattingTeamIndex = userBowls ? GameController::opponentTeamIndex : GameController::myTeamIndex;
  GameController::BowlingTeamIndex = userBowls ? GameController::myTeamIndex : GameController::opponentTeamIndex;
  mc().BowlNextBall(userBowls ? "computer" : "user", userBowls ? "user" : "computer");
  mc().bowlerSide = "right";  // a wide moves the computer's bowler; each ball starts from the same side
  mc().SetBowlerSide();
  mc().StartBowling();
  TickUntil([&] { return mc().action == MatchAction::RunUp; }, 2);
  if (spot) mc().spot.bowlingSpotGO->SetPosition(*spot);
  reportsBefore = links.reports.size();
  TickUntil([&] { return mc().ballReleased; }, 10);
}

// What the contact handler does for a ball met by the bat, with the shot's flight set by hand.
void CrewTest::Hit(const Shot& shot) {
  MatchController& m = mc();
  TickUntil([&] { return m.ball.transform->position().z > 0; }, 5);
  // PlaceOnLine measures from the same x and z, so the two points must change together.
  const Vec3 at{0.1f, 0.6f, 8.4f};
  m.ball.transform->SetPosition(at);
  m.ballTimingOrigin->SetPosition({at.x, m.ballTimingOrigin->position().y, at.z});
  m.ActivateColliders(false);
  m.shotPlayed = shot.edge ? "bt6StraightDrive" : shot.played;
  const bool defence = m.shotPlayed == "bt6Defense";
  m.ballStatus = "shotSuccess";
  m.powerShot = shot.lofted;
  m.edgeCatch = shot.edge;
  m.canKeeperCollectBall = shot.edge;
  m.canTakeRun = !shot.edge && !defence;
  m.flight.ballNoOfBounce = 0;
  m.flight.ballAngle = shot.angle;
  m.flight.horizontalSpeed = shot.speed;
  m.flight.ballProjectileHeight = shot.height;
  // The arc runs from 180 to 360 degrees, and a is the part already behind a ball met at 0.6. With
  // height 2 it is about 17.5 degrees; the remaining 162.5 over a carry of 10 at speed 20 take
  // half a second, or 325 degrees a second. The min keeps asin defined for arcs lower than the
  // contact.
  const float a = std::asin(std::min(1.0f, at.y / shot.height)) * kRad2Deg;
  m.flight.ballProjectileAngle = 180 + a;
  m.flight.ballProjectileAnglePerSecond = (180 - a) / shot.carry * shot.speed;
  m.ballTimingFirstBounceDistance = m.nextPitchDistance = shot.carry;
  m.ballPreCatchingDistance = 1;
  m.FixBallCatchingSpot();
  const float h = shot.angle;
  // Both 90 and 210 count as off side, while 330 already falls to the leg side.
  m.postBattingWicketKeeperDirection = (h >= 90 && h <= 210)  ? "offSide"
                                       : (h > 210 && h < 330) ? "straight"
                                                              : "legSide";
  m.shotExecutionTime = Time::time();
  m.ballConnectedTiming = Time::time();
  if (shot.edge) {
    crew->ClearActiveFielders();
    crew->ActivateWicketKeeper();
  } else {
    crew->MoveWicketKeeperToStumps();
    crew->ChooseFieldersForShot();
  }
  // Nothing ticks after the wait at the top, so the engine meets the whole contact at once.
  m.ballHitTheBall = true;
  m.action = MatchAction::BallHit;
}

bool CrewTest::Decided(float seconds, float after) {
  if (!TickUntil([&] { return links.reports.size() > reportsBefore; }, seconds)) return false;
  // The condition is never true, so this runs the full time and gives a second report the chance
  // to show up in ExpectReport's count.
  TickUntil([] { return false; }, after);
  return true;
}

void CrewTest::ExpectReport(BallReport expected, const std::string& what) {
  ASSERT_EQ(links.reports.size(), reportsBefore + 1) << what << ": " << crew->Describe();
  // Copies the actual batsman, so the one a caller names for a run-out is not checked.
  if (expected.wicketType == static_cast<int>(WicketType::RunOut)) expected.batsmanOut = Report().batsmanOut;
  EXPECT_EQ(Report(), expected) << what << ": " << crew->Describe();
}

void CrewTest::PlaceOnLine(int k, float angle, float distance, float aside) {
  const Vec3 o{0.1f, 0, 8.4f};
  const Vec3 u{std::cos(angle * kDeg2Rad), 0, std::sin(angle * kDeg2Rad)};
  // Square to the line: for a hit at 270 a positive aside moves the fielder towards +x.
  const Vec3 side{-u.z, 0, u.x};
  mc().fielders[k].transform->SetPosition(o + u * distance + side * aside);
  crew->FielderExtraActions();  // the slip cordon, from where they now stand
}

void CrewTest::ClearLine(float angle) {
  // From 150 degrees round and 24 out for fielder 1 to 230 and 56 out for fielder 9, so none is
  // within 130 degrees of the line.
  for (int k = 1; k <= 9; ++k) PlaceOnLine(k, angle + 140 + 10 * k, 20 + 4 * k);
}

bool CrewTest::DecidedRunning(int runs, float seconds, const std::function<void()>& watch) {
  int started = 0;
  std::string last = mc().nonStrikerStatus;
  for (int i = 0; i < static_cast<int>(seconds * 60) && links.reports.size() == reportsBefore; ++i) {
    const std::string& now = mc().nonStrikerStatus;
    // Counts changes into "run", not ticks spent in it. With two runs wanted, the next call waits
    // until the first has started and the non-striker is halting or back at his crease.
    if (now == "run" && last != "run") ++started;
    last = now;
    if (started < runs && (now == "backToCrease" || now == "comeToHalt")) mc().takeRun = true;
    engine.Tick();
    if (watch) watch();
  }
  // The waiting is over, so this only checks that a report came and runs the 3 seconds after it.
  return Decided(0, 3);
}

}  // namespace vc::test
