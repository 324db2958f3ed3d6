/*
 * Checks how the two teams are chosen in each kind of match and what is stored for it. StepTeam is
 * tested alone with numbers; the Teams fixture then walks from the landing page into team
 * selection, where the arrows, the opponent search and the way back are pressed like a player
 * would. The chosen indexes live in GameController, the stored pair and the coins in the
 * preferences. The fee tests depend on the balance given to Open.
 */
#include <gtest/gtest.h>

#include "frontend/main_page.h"
#include "frontend/team_selection.h"
#include "frontend_fixture.h"
#include "platform/store/prefs.h"

namespace vc::test {
namespace {

using GC = GameController;
using Req = TeamSelectionRequest;

// A step wraps first and then, if it lands on the other side's team, takes one more in the same
// direction, wrapping again. From 0 by -1 of 6 it lands on 5; when 5 is taken the result is 4.
TEST(StepTeam, SkipsTheOtherSideAndWrapsAtBothEnds) {
  struct Case {
    int index, step, count, other, expected;
  };
  const Case cases[] = {
      {0, 1, 6, 1, 2},   // onto the opponent: one further
      {2, -1, 6, 1, 0},  // the same downwards
      {5, 1, 6, 0, 1},   // across the end onto the opponent
      {0, -1, 6, 5, 4},  // across the start onto the opponent
      {0, -1, 2, 1, 0},  // two teams: nowhere else to go
      {3, 1, 6, -1, 4},  // the league: nothing to skip
      {5, 1, 6, -1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepTeam(c.index, c.step, c.count, c.other), c.expected)
        << c.index << " by " << c.step << " of " << c.count << " skipping " << c.other;
}

class Teams : public FrontendTest {
 protected:
  // Plays from the landing page through the overs screen of `variant` into team selection.
  void Open(const char* playButton, int coins = 1000) {
    PlainPrefs::SetFloat("is_SM_Unlock", 1);
    PlainPrefs::SetFloat("is_MP_Unlock", 1);
    // The balance is stored before ToLanding, so the game starts with it.
    ProtectedPrefs::SetInt("userCoins", coins);
    ToLanding();
    Press(playButton);
    Press("package1");
    Press("NextButton");
    teams = TeamSelection::instance();
    ASSERT_NE(teams, nullptr);
    ASSERT_EQ(GC::pageName, "teamSelection");
  }
  TeamSelection* teams = nullptr;
};

TEST_F(Teams, StandardQuickPlayAlwaysOpensOnTheFirstTwoTeams) {
  // A stored pair that differs from the opening one, so reading it back would show as 4 and 3.
  ProtectedPrefs::SetString("ETM", "4|3");
  Open("quickPlayBtn");
  EXPECT_EQ(GC::myTeamIndex, 0);
  EXPECT_EQ(GC::opponentTeamIndex, 1);
  EXPECT_EQ(ProtectedPrefs::GetString("exdiff"), "easy");
  EXPECT_FALSE(GC::isSelectedMatch);
  Press("myRight");
  EXPECT_EQ(GC::myTeamIndex, 2) << "the opponent's team is skipped";
  EXPECT_EQ(TextOf("myTeamNameText"), "VELMORAN ROYALS");
  Press("NextBtn");
  // Stored only when going on, with the player's team first.
  EXPECT_EQ(ProtectedPrefs::GetString("ETM"), "2|1");
}

TEST_F(Teams, EitherArrowSwapsTheSpecialPair) {
  Open("SM_Btn");
  MainPage* page = MainPage::instance();
  // The pair comes from the landing page's two codes, so the test looks the indexes up and does
  // not assume fixed ones.
  int a = TeamSelection::GetTeamIndexByCode(page->team_A_Name);
  int b = TeamSelection::GetTeamIndexByCode(page->team_B_Name);
  EXPECT_EQ(GC::myTeamIndex, a);
  EXPECT_EQ(GC::opponentTeamIndex, b);
  EXPECT_EQ(ProtectedPrefs::GetString("exdiff"), "medium");
  EXPECT_TRUE(GC::isSelectedMatch);
  // With only two teams in the pair either direction means the same swap, so left and then right
  // ends where it began.
  Press("myLeft");
  EXPECT_EQ(GC::myTeamIndex, b);
  EXPECT_EQ(GC::opponentTeamIndex, a);
  Press("myRight");
  EXPECT_EQ(GC::myTeamIndex, a);
}

TEST_F(Teams, TheSearchRollsOpponentsThenChargesTheFeeOnce) {
  Open("MP_Btn");
  EXPECT_EQ(ProtectedPrefs::GetString("exdiff"), "hard");
  EXPECT_TRUE(GC::isMultiplayerMatch);
  Press("NextBtn");  // find a match
  ASSERT_TRUE(teams->searching());
  // Taken right after the search starts, so that the change 0.1 s later is the roulette's doing.
  int before = GC::opponentTeamIndex;
  Wait(0.1f);
  EXPECT_NE(GC::opponentTeamIndex, before) << "the roulette steps every 0.1 s";
  EXPECT_NE(GC::opponentTeamIndex, GC::myTeamIndex);
  EXPECT_FALSE(Shown("BackBtn"));
  // The search is over by now and the fee is taken: 1000 - 500 = 500. The countdown to the next
  // page still runs.
  Wait(teams->searchSeconds + 1.5f);
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 500);
  EXPECT_EQ(GC::Coins, 500);
  EXPECT_EQ(TextOf("totalFeeText"), "500");
  Wait(2.5f);
  EXPECT_FALSE(teams->searching());
  EXPECT_EQ(GC::pageName, "playingxi") << "the playing eleven follows";
  // Looked at again after the countdown, since a second charge would leave 0.
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 500);
}

TEST_F(Teams, ASecondSearchNeedsTheFeeAgain) {
  // 700 pays one fee of 500 and leaves 200, too little for another.
  Open("MP_Btn", 700);
  Press("NextBtn");
  Wait(teams->searchSeconds + 3.2f);
  ASSERT_EQ(ProtectedPrefs::GetInt("userCoins"), 200);
  ASSERT_EQ(GC::pageName, "playingxi");
  Back();  // the countdown stops and team selection opens again
  Wait(0.3f);
  Press("NextBtn");
  EXPECT_FALSE(teams->searching()) << "200 coins do not cover a second fee";
  EXPECT_EQ(TextOf("teamsMessage"), "You Dont have sufficient coins Right now.");
  // Longer than a whole search, so a charge that came late would be caught too.
  Wait(teams->searchSeconds + 4);
  EXPECT_EQ(ProtectedPrefs::GetInt("userCoins"), 200);
}

TEST_F(Teams, BackReturnsToTheOversByButtonAndByKey) {
  Open("quickPlayBtn");
  Press("BackBtn");
  EXPECT_EQ(GC::pageName, "entryFees");
  // The way in is walked a second time because the button and the key each need a team page to
  // leave.
  Press("package1");
  Press("NextButton");
  Back();
  EXPECT_EQ(GC::pageName, "entryFees");
  EXPECT_TRUE(Shown("package1"));
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

TEST_F(Teams, TheLeagueStoresItsDifficultyAndChoosesOnlyTheTeam) {
  PlainPrefs::SetFloat("isluagueUnlock", 1);
  ToLanding();
  Press("leagueBtn");
  Press("package2");
  // The overs are stored as soon as the package is pressed; the difficulty waits for NextButton.
  EXPECT_EQ(ProtectedPrefs::GetInt("PremierLeagueOvers"), 3);
  Press("NextButton");
  EXPECT_EQ(ProtectedPrefs::GetString("premierleaguediff"), "medium");
  EXPECT_FALSE(Shown("oppRight")) << "the league has no opponent to pick";
  // 5 is the last of six teams, so one step right reaches 0 and one step left returns to 5.
  GC::myTeamIndex = 5;
  Press("myRight");
  EXPECT_EQ(GC::myTeamIndex, 0) << "it wraps at the end";
  Press("myLeft");
  EXPECT_EQ(GC::myTeamIndex, 5);
}

}  // namespace
}  // namespace vc::test
