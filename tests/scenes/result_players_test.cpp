// The result screen's players in the stadium: three of each side, each time in place of the last ones.
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "progression/result_screen.h"
#include "rules/game_mode.h"
#include "rules/hud/result_banners.h"
#include "rules/match_screens.h"
#include "stadium_fixture.h"

namespace vc {
namespace {

using GC = GameController;

// The figures standing on the spots of that name, one list a spot.
std::vector<std::vector<GameObject*>> Standing(Engine& engine, const std::string& spotName) {
  std::vector<std::vector<GameObject*>> spots;
  for (GameObject* o : engine.scenes().active()->objects()) {
    if (o->name() != spotName) continue;
    std::vector<GameObject*>& here = spots.emplace_back();
    for (Transform* child : o->transform().children())
      if (child->gameObject().alive()) here.push_back(&child->gameObject());
  }
  return spots;
}

class ResultPlayersTest : public test::StadiumTest {
 protected:
  void ThreeTeams() {
    GC::TeamList.assign(3, TeamInfo{});
    for (int t = 0; t < 3; ++t) {
      GC::TeamList[t].abbrevation = "T" + std::to_string(t);
      GC::TeamList[t].PlayerList.assign(11, PlayerInfo{});
    }
  }
};

TEST_F(ResultPlayersTest, ThreePlayersOfEachSideInPlaceOfTheLastOnes) {
  ThreeTeams();
  ASSERT_TRUE(ResultLinks::dressPlayers);
  for (const char* winners : {"T2", "T1"}) {  // a second result replaces the first one's players
    ResultLinks::dressPlayers(true, winners);
    ResultLinks::dressPlayers(false, "T0");
    engine.Tick();
    for (const char* spot : {"winnerSpot", "loserSpot"}) {
      const auto spots = Standing(engine, spot);
      ASSERT_EQ(spots.size(), 3u) << spot;
      for (const auto& here : spots) {
        ASSERT_EQ(here.size(), 1u) << spot;
        EXPECT_TRUE(here[0]->GetComponent<Animation>()->isPlaying()) << spot;
      }
    }
  }
  ResultLinks::dressPlayers(false, "no such team");
  engine.Tick();
  for (const auto& here : Standing(engine, "loserSpot")) EXPECT_TRUE(here.empty());
}

// A boundary off the match's last ball: its banner hands over to the transition overlay just before the
// result opens, and the overlay must not stay over the result's first moments.
TEST_F(ResultPlayersTest, TheResultOpensClearOfALastBallsBannerAndOverlay) {
  ThreeTeams();
  GC::myTeamIndex = 0, GC::opponentTeamIndex = 1, GC::meFirstBatting = false;
  GC::TeamList[1].currentMatchScores = 40, GC::TeamList[1].currentMatchBalls = 18;
  GC::TeamList[0].currentMatchScores = 44, GC::TeamList[0].currentMatchBalls = 18;
  GC::TeamList[0].currentMatchWickets = 2;
  ASSERT_TRUE(GameMode::instance() && GameMode::instance()->screens);
  GameMode::instance()->screens->AnimationScreenStartAnimation(0);
  ASSERT_TRUE(TickUntil([] { return InGameLoadingScreen::instance()->shown(); }, 3.4f));
  GameOverScreen::instance()->Hide(false);
  engine.Tick();
  EXPECT_TRUE(GameOverDisplay::instance()->shown());
  EXPECT_FALSE(InGameLoadingScreen::instance()->shown());
  EXPECT_FALSE(BoundaryAnimation::instance()->shown());
}

}  // namespace
}  // namespace vc
