#include <gtest/gtest.h>

#include "league_fixture.h"
#include "platform/store/prefs.h"
#include "progression/league_texts.h"
#include "progression/premier_league.h"
#include "progression/tournament_reset.h"
#include "state/game_controller.h"

namespace vc {
namespace {

using GC = GameController;

class PlayOffs : public test::LeagueTest {
 protected:
  // The league ends with the table order 4, 1, 2, 0, 3, 5 and the player at `position` of it; the hand-over
  // draws the bracket and the bracket page walks to the player's first fixture.
  void Qualify(int position) {
    NewSeason(kOrder[position]);
    GC::PremierLeaguePointsTable = StagedTable({10, 14, 12, 8, 16, 2});
    PremierLeague::DeleteLeagueInfo();
    PremierLeaguePlayOff::CheckForTeam();
  }
  // Plays the player's play-off matches with these results until the tournament ends; how far it got.
  std::string PlayOut(std::vector<bool> wins) {
    for (size_t i = 0; i < wins.size(); ++i) {
      if (GC::PremierLeagueData.empty()) return "ended early";
      int stage = GC::PremierLeagueTournamentStage;
      EXPECT_NE(GC::opponentTeamIndex, GC::myTeamIndex);
      wins[i] ? PlayOwn(200, 100) : PlayOwn(100, 200);
      if (GC::PremierLeagueData.empty()) return (wins[i] ? "won stage " : "lost stage ") + std::to_string(stage);
      PremierLeaguePlayOff::CheckForTeam();
    }
    return "still playing";
  }

  static constexpr int kOrder[4] = {4, 1, 2, 0};
};

TEST_F(PlayOffs, HandOverDrawsTheBracketAndDropsTheLeagueKeys) {
  NewSeason(3);
  GC::PremierLeaguePointsTable = StagedTable({12, 0, 16, 14, 2, 10});  // order 2, 3, 0, 5
  PremierLeague::checkForLeagueMatchCompletion();                      // something stored, as a real league has
  ASSERT_EQ(StoredLeagueKeys().size(), 3u);
  PremierLeague::DeleteLeagueInfo();
  EXPECT_EQ(GC::PremierLeagueData, "1&3&0&2-3|0-5##");
  EXPECT_EQ(StoredLeagueKeys(), std::vector<std::string>{"PremierLeaguePlayOff"});
  // A restart here reads the bracket back.
  GC::PremierLeagueData.clear(), GC::PremierLeagueTournamentStage = 0;
  PremierLeague::GetPremierLeagueTournamentList();
  EXPECT_EQ(GC::PremierLeagueData, "1&3&0&2-3|0-5##");
  EXPECT_EQ(GC::PremierLeagueTournamentStage, 1);
  PremierLeaguePlayOff::CheckForTeam();
  EXPECT_EQ(GC::opponentTeamIndex, 2);  // qualifier 1 first; the eliminator waits
  EXPECT_EQ(GC::PremierLeagueMatchIndex, 0);
}

TEST_F(PlayOffs, ThirdPlaceWaitsForQualifierOneToBeDecided) {
  Qualify(2);  // bracket 4-1|2-0: team 4 ranks 4, team 1 ranks 1
  EXPECT_EQ(GC::PremierLeagueData, "1&2&1&4-1|2-0#4-#1-");
  EXPECT_EQ(GC::PremierLeagueMatchIndex, 1);
  EXPECT_EQ(GC::opponentTeamIndex, 0);
}

TEST_F(PlayOffs, EveryRoadEndsAndANewSeasonStartsAfter) {
  struct Case {
    int position;
    std::vector<bool> wins;
    const char* end;
  };
  const Case cases[] = {
      {0, {true, true}, "won stage 3"},          // qualifier 1, final
      {1, {false, true, true}, "won stage 3"},   // qualifier 1 lost, qualifier 2, final
      {2, {true, true, true}, "won stage 3"},    // eliminator, qualifier 2, final
      {0, {false, false}, "lost stage 2"},       // both qualifiers lost
      {3, {false}, "lost stage 1"},              // the eliminator lost
      {2, {true, false}, "lost stage 2"},        // qualifier 2 lost
      {1, {true, false}, "lost stage 3"},        // runner-up
      {3, {true, true, false}, "lost stage 3"},  // runner-up from fourth
  };
  for (const Case& c : cases) {
    Qualify(c.position);
    EXPECT_EQ(PlayOut(c.wins), c.end) << "from position " << c.position;
    EXPECT_TRUE(StoredLeagueKeys().empty()) << c.end;
    EXPECT_EQ(GC::CurrentMenu, "mainmenu");
    NewSeason(kOrder[c.position]);
    EXPECT_EQ(GC::PremierLeagueTournamentStage, 0);
    EXPECT_EQ(GC::PremierLeagueMatchIndex, 0);
    PlayLeague(true);
    EXPECT_EQ(GC::PremierLeagueMyCurrentMatchIndex, 8);
    ExpectTableAddsUp(GC::PremierLeaguePointsTable);
  }
}

TEST_F(PlayOffs, FinalPathsFillTheBracket) {
  Qualify(1);         // player 1 in qualifier 1 against 4
  PlayOwn(100, 200);  // lost: qualifier 2 awaits the eliminator's winner
  EXPECT_EQ(GC::PremierLeagueData, "1&1&1&4-1|2-0#1-#4-");
  PremierLeaguePlayOff::CheckForTeam();  // the eliminator: 2 (rank 2) beats 0 (rank 3), no upset in round 1
  EXPECT_EQ(GC::PremierLeagueData, "2&1&0&4-1|2-0#1-2-1#4-");
  EXPECT_EQ(GC::opponentTeamIndex, 2);
  PlayOwn(200, 100);
  PremierLeaguePlayOff::CheckForTeam();
  EXPECT_EQ(GC::PremierLeagueData, "3&1&0&4-1|2-0#1-2-1#4-1");
  EXPECT_EQ(GC::opponentTeamIndex, 4);
}

TEST_F(PlayOffs, UpsetsOnlyFromCloseRanksAfterRoundOne) {
  // Teams 3 and 4 rank 5 and 4.
  auto weakerWins = [](int stage) {
    GC::PremierLeagueTournamentStage = stage;
    int upsets = 0;
    for (int i = 0; i < 3500; ++i) upsets += PremierLeaguePlayOff::AutoGenerate(4, 3) == 3;
    return upsets;
  };
  EXPECT_EQ(weakerWins(1), 0);
  int q2 = weakerWins(2);  // d = 2: even draws of 1..35, 17 in 35
  EXPECT_GT(q2, 1500);
  EXPECT_LT(q2, 1900);
  int final = weakerWins(3);  // d = 1: every draw
  EXPECT_EQ(final, 3500);
  GC::TeamList[3].rank = GC::TeamList[4].rank;
  EXPECT_EQ(PremierLeaguePlayOff::AutoGenerate(3, 4), 3);  // equal ranks: the first team
}

}  // namespace
}  // namespace vc

namespace vc {
namespace {

class Reset : public test::LeagueTest {};

TEST_F(Reset, ConfirmingWipesTheLeagueMidPlayOffs) {
  NewSeason(1);
  PlayLeague(true);
  PremierLeague::DeleteLeagueInfo();
  PremierLeaguePlayOff::CheckForTeam();
  ProtectedPrefs::SetInt("PremierLeagueTeamsSelected", 1);
  ASSERT_FALSE(StoredLeagueKeys().empty());
  ResetTournament();
  EXPECT_TRUE(StoredLeagueKeys().empty());
  EXPECT_EQ(ProtectedPrefs::GetInt("PremierLeagueTeamsSelected", -1), 0);
  EXPECT_EQ(GameController::myTeamIndex, 0);
  EXPECT_EQ(GameController::PremierLeagueTournamentStage, 0);
  EXPECT_EQ(GameController::PremierLeaguePointsTable, std::vector<std::string>(6, "0&0&0&0&0&0&0&0&0&0&0"));
  NewSeason(4);  // and a new season runs
  PlayLeague(true);
  ExpectTableAddsUp(GameController::PremierLeaguePointsTable);
}

}  // namespace
}  // namespace vc
