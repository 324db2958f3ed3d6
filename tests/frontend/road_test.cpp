/*
 * Checks the way from the landing page into the match, first its pure rules and then the whole
 * walk. The plain tests feed hand-made teams, numbers and swipes to the eleven and toss functions
 * without an engine. The Road tests boot the game and drive it by button presses and touch events,
 * reading the result from GameController's static state, the preferences and the active scene.
 * Waits are chosen to outlast the pages' own delays, so a longer animation or countdown in the
 * game needs a longer wait here.
 */
#include <gtest/gtest.h>

#include "frontend/playing_xi.h"
#include "frontend/team_selection.h"
#include "frontend/toss_page.h"
#include "frontend_fixture.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/store/prefs.h"
#include "state/auto_save.h"

namespace vc::test {
namespace {

using GC = GameController;

// A side of eleven: captain at `captain`, keeper at `keeper`, the last `bowlers` rows bowl.
TeamInfo Side(int bowlers, const std::vector<int>& captains = {0}, const std::vector<int>& keepers = {5}) {
  TeamInfo t;
  // The rows must exist before the loops below write to them by index.
  t.PlayerList.resize(11);
  for (int c : captains) t.PlayerList[c].isCaptain = true;
  for (int k : keepers) t.PlayerList[k].isKeeper = true;
  // With 5 bowlers this fills rows 6 to 10. The rank is the only bowling field set, so it alone
  // tells a bowler from the rest.
  for (int i = 11 - bowlers; i < 11; ++i) t.PlayerList[i].BowlerList.bowlingRank = "0";
  return t;
}

TEST(PlayingEleven, FiveToSevenBowlersPass) {
  struct Case {
    int bowlers;
    bool opponent;
    int id;
  };
  // Too few and too many give the same id; only the side changes it, 9 for the player's own and 10
  // for the opponent's.
  for (Case c : {Case{5, false, 0}, Case{7, false, 0}, Case{4, false, 9}, Case{8, false, 9}, Case{4, true, 10},
                 Case{8, true, 10}}) {
    TeamInfo t = Side(c.bowlers);
    EXPECT_EQ(CheckBowlers(t, 11, c.opponent), c.id) << c.bowlers << " bowlers";
    // Row 10 is the last bowler in each case, and orders count from 1, so his order equals the
    // number of bowlers: with 5, rows 6 to 10 get 1 to 5.
    EXPECT_EQ(t.PlayerList[10].BowlerList.bowlingOrder, c.bowlers) << "the order is written even on a failure";
  }
}

TEST(PlayingEleven, OneCaptainAndOneKeeperEach) {
  TeamInfo two = Side(5, {0, 3});
  // 7 is neither of the two captains' rows, so any write by the failing check would show.
  two.CaptainIndex = 7;
  EXPECT_EQ(CheckCaptain(two, 11, false), 1);
  EXPECT_EQ(two.CaptainIndex, 7) << "a failing check leaves the index";
  TeamInfo none = Side(5, {});
  EXPECT_EQ(CheckCaptain(none, 11, true), 4);
  EXPECT_EQ(ElevenMessage(4), "Please choose your opponent team's captain");
  TeamInfo keepers = Side(5, {0}, {2, 5});
  EXPECT_EQ(CheckKeeper(keepers, 11, false), 5);
  TeamInfo fine = Side(6, {4}, {8});
  EXPECT_EQ(CheckCaptain(fine, 11, false), 0);
  EXPECT_EQ(CheckKeeper(fine, 11, true), 0);
  EXPECT_EQ(fine.CaptainIndex, 4);
  EXPECT_EQ(fine.KeeperIndex, 8);
}

TEST(PlayingEleven, LongNamesAreCut) {
  // Thirteen letters are cut to ten, while twelve stay whole: a name that is cut ends up shorter
  // than the longest one left alone.
  EXPECT_EQ(ShortName("Abcdefghijklm"), "Abcdefghij");
  EXPECT_EQ(ShortName("Abcdefghijkl"), "Abcdefghijkl");
}

TEST(Toss, TheCoinAndTheComputersChoice) {
  EXPECT_EQ(CoinFace(0), "heads");
  // Heads takes 0 to 50 and tails starts at 51, so the boundary value belongs to heads.
  EXPECT_EQ(CoinFace(50), "heads");
  EXPECT_EQ(CoinFace(51), "tail");
  EXPECT_EQ(CoinFace(99), "tail");
  EXPECT_TRUE(ComputerBats(0) && ComputerBats(1));
  EXPECT_FALSE(ComputerBats(2) || ComputerBats(3));
  EXPECT_EQ(ReplaceText("# HAVE WON THE TOSS,AND ELECTED TO $ FIRST", "", "BOWL"),
            "HAVE WON THE TOSS,AND ELECTED TO BOWL FIRST");
  EXPECT_EQ(ReplaceText("NO MARK $", "x", "y"), "") << "a template without \"# \" gives nothing";
}

TEST(Toss, OnlyAnUpwardSwipeThrows) {
  struct Case {
    Vec2 to;
    bool throws;
  };
  // Going up more than sideways is not enough: 100 across and 300 up throws, 200 across and 300 up
  // does not. A touch without movement does not throw either.
  for (Case c : {Case{{0, 300}, true}, Case{{100, 300}, true}, Case{{200, 300}, false}, Case{{300, 0}, false},
                 Case{{0, -300}, false}, Case{{0, 0}, false}})
    EXPECT_EQ(IsUpSwipe({500, 200}, Vec2(500, 200) + c.to), c.throws) << c.to.x << ", " << c.to.y;
}

// A new player on an empty save, by taps and one swipe only, from the boot scene into the match scene.
class Road : public FrontendTest {
 protected:
  // Draws a straight stroke from y 150 to 150 + 8 * 40 = 470 at a fixed x. A tick after each event
  // lets the page see the finger travel over several frames instead of jumping.
  void SwipeUp() {
    auto& input = engine.Get<InputSystem>();
    input.PushPointerDown(InputSystem::Source::touch, 0, {640, 150});
    engine.Tick();
    for (int i = 1; i <= 8; ++i) {
      input.PushPointerMove(InputSystem::Source::touch, 0, {640, 150 + 40.0f * i});
      engine.Tick();
    }
    input.PushPointerUp(InputSystem::Source::touch, 0, {640, 470});
    engine.Tick(2);
  }
};

// Calls the toss, then bats when it is won or goes on when it is lost.
void CallAndGoOn(FrontendTest& t) {
  t.Press("BowlButton");  // tails
  t.Wait(2.4f);
  TossPage* toss = TossPage::instance();
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  ASSERT_NE(toss, nullptr);
  // The tests do not fix which face comes up, so both outcomes have to lead on to the match.
  if (toss->coinStatus == "tail") {
    t.Press("BatButton");  // now "BAT"
    EXPECT_EQ(GC::meFirstBatting, 1);
  } else {
    EXPECT_EQ(t.TextOf("Tittle"), "TOSS LOST");
    t.Press("continueButton");
  }
}

TEST_F(Road, ANewPlayerReachesTheMatchByTapsAndASwipe) {
  ToLanding();
  Press("quickPlayBtn");
  Press("package2");
  Press("NextButton");
  Press("NextBtn");
  ASSERT_EQ(GC::pageName, "playingxi");
  Press("xiNext");
  Wait(1.6f);
  ASSERT_EQ(GC::pageName, "toss");
  // Nothing has been saved for resuming by the time the toss opens.
  EXPECT_TRUE(AutoSave::ReadFile().empty());
  SwipeUp();
  Wait(0.6f);
  CallAndGoOn(*this);
  // The second package is index 1, as the list counts from 0.
  EXPECT_EQ(GC::oversSelectedIndex, 1);
  // Must be read before the next wait: the load is announced at once, but the scene changes only
  // about three seconds later.
  EXPECT_TRUE(GC::SceneIsLoading);
  Wait(3.1f);
  EXPECT_EQ(SceneName(), "Stadium");
  // The player's team comes first and the opponent's second; nobody touched the arrows, so the
  // opening pair is stored.
  EXPECT_EQ(ProtectedPrefs::GetString("ETM"), "0|1");
  EXPECT_EQ(ProtectedPrefs::GetString("exdiff"), "easy");
}

// The two sides' players stand before the team page's backdrop, one on each spot, in front of its camera,
// each on his own card's side.
TEST_F(Road, TheChosenSidesStandBeforeTheBackdrop) {
  ToLanding();
  Press("quickPlayBtn");
  Press("package2");
  Press("NextButton");
  ASSERT_EQ(GC::pageName, "teamSelection");
  int dressed = 0;
  for (GameObject* o : engine.scenes().active()->objects()) {
    // Spots that are switched off, themselves or through a parent, are not on show and do not
    // count.
    if (o->name() != "figureSpot" || !o->activeInHierarchy()) continue;
    EXPECT_EQ(o->transform().children().size(), 1u) << "one player a spot";
    const Transform* camera = o->transform().parent();
    ASSERT_NE(camera, nullptr);
    // The dot product is positive only for a point ahead of the camera. The viewport check below
    // cannot replace it, since a point behind the camera can also project into the picture.
    EXPECT_GT(glm::dot(o->transform().position() - camera->position(), camera->forward()), 0) << "in front";
    // The player's own side stands on the left, as his card does, the opponent's on the right.
    const bool mine = camera->children().front() == &o->transform();
    // Viewport x runs from 0 at the left edge to 1 at the right. The camera's first child is taken
    // as the player's own spot, so the order of its children matters here.
    const float x = camera->gameObject().GetComponent<Camera>()->WorldToViewportPoint(o->transform().position()).x;
    EXPECT_EQ(x < 0.5f, mine) << "viewport x " << x;
    ++dressed;
  }
  // Without this count the test would pass even if the loop met no spot at all.
  EXPECT_EQ(dressed, 2);
}

TEST_F(Road, TheUnlockedVariantsReachTheMatchToo) {
  for (const char* variant : {"SM_Btn", "MP_Btn"}) {
    bool headToHead = std::string(variant) == "MP_Btn";
    // Both unlocks are stored before ToLanding, so the landing page opens with the two variants
    // available.
    PlainPrefs::SetFloat("is_SM_Unlock", 1);
    PlainPrefs::SetFloat("is_MP_Unlock", 1);
    ToLanding();
    Press(variant);
    Press("package1");
    Press("NextButton");
    Press("NextBtn");
    // The head-to-head road passes the eleven by its own countdown, so no xiNext is pressed; this
    // one wait covers all of it.
    if (headToHead) Wait(TeamSelection::instance()->searchSeconds + 3.3f + 5);  // search, fee, countdown
    if (!headToHead) Press("xiNext");
    Wait(1.6f);
    ASSERT_EQ(GC::pageName, "toss") << variant;
    SwipeUp();
    Wait(0.6f);
    CallAndGoOn(*this);
    Wait(3.1f);
    EXPECT_EQ(SceneName(), "Stadium") << variant;
    EXPECT_EQ(GC::isSelectedMatch, !headToHead);
    EXPECT_EQ(GC::isMultiplayerMatch, headToHead);
    EXPECT_EQ(ProtectedPrefs::GetString("exdiff"), headToHead ? "hard" : "medium");
    // The second variant begins from a new start instead of from the stadium.
    Restart();
  }
}

TEST_F(Road, ASidewaysSwipeDoesNotThrowTheCoin) {
  ToLanding();
  Press("quickPlayBtn");
  Press("package1");
  Press("NextButton");
  Press("NextBtn");
  Press("xiNext");
  Wait(1.6f);
  auto& input = engine.Get<InputSystem>();
  // The finger goes 600 across and only 20 up, far too flat for a throw.
  input.PushPointerDown(InputSystem::Source::touch, 0, {300, 300});
  engine.Tick();
  input.PushPointerMove(InputSystem::Source::touch, 0, {900, 320});
  engine.Tick();
  input.PushPointerUp(InputSystem::Source::touch, 0, {900, 320});
  // At 60 ticks a second this is about two thirds of a second, longer than the road tests wait
  // after a real throw, so a late reaction would still be seen.
  engine.Tick(40);
  EXPECT_TRUE(TossPage::instance()->firstTimeToss);
  EXPECT_FALSE(Shown("BatButton"));
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

// The menu scene picks its opening page from screenToDisplay. The names need not match:
// "quickPlay" opens "entryFees".
TEST_F(Road, TheMenuOpensThePageItWasEnteredFor) {
  struct Case {
    const char* screen;
    const char* page;
  };
  for (Case c : {Case{"landingPage", "landingPage"}, Case{"quickPlay", "entryFees"}, Case{"TossPage", "toss"}}) {
    ToLanding();
    if (std::string(c.screen) == "TossPage") {
      Press("quickPlayBtn");  // a finished match leaves its teams loaded
    }
    // Has to be set before the load, because the scene reads it while it starts.
    GC::screenToDisplay = c.screen;
    engine.scenes().Load("MainMenu");
    engine.Tick(3);
    EXPECT_EQ(GC::pageName, c.page) << c.screen;
    Restart();
  }
}

}  // namespace
}  // namespace vc::test
