// Seasons played on a real save file, with the game restarted between matches and before results are
// recorded: every season ends as champion, in a play-off defeat or outside the top four, its table adds up
// at every step, and the next season starts clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/store/data_store.h"
#include "platform/store/prefs.h"
#include "progression/league_texts.h"
#include "progression/premier_league.h"
#include "state/game_controller.h"
#include "state/xml_reader.h"
#include "support/temp_dir.h"

namespace vc {
namespace {

using GC = GameController;

std::string Fixtures() {
  auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  std::ifstream in(root / "assets/PremierLeagueMatches/PremierLeagueMatches.xml");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SeasonSoak : public ::testing::Test {
 protected:
  ~SeasonSoak() override {
    if (engine) engine->Shutdown();
  }

  // A cold start: a new engine on the same save, memory wiped, and the league page's loading steps.
  void Start(uint64_t runSeed) {
    if (engine) engine->Shutdown();
    engine.reset();
    engine.emplace(EngineOptions{runSeed, {}});
    ASSERT_TRUE(engine->Get<DataStore>().Open(dir.path()).ok());
    GC::myTeamIndex = 5, GC::opponentTeamIndex = 5, GC::PremierLeagueMatchIndex = 99;
    GC::PremierLeaguePointsTable.clear(), GC::PremierLeagueData = "stale";
    GC::PlayModeSelected = PlayMode::PremierLeague;
    GC::InitializeOvers();
    GC::oversSelectedIndex = 3;
    ASSERT_FALSE(XMLReader::ParsePremierLeagueTeams(Fixtures()));
    PremierLeague::GetPremierLeagueTournamentList();
    GC::PremierLeaguePointsTable = PremierLeague::SetPointsTable(6);
    PremierLeague::LoadSchedule();
  }

  void Restart() { Start(++seed); }

  bool Maybe() { return Random::Range(0, 3) == 0; }

  void PlayOwn(bool win) {
    if (Maybe()) {  // quit in the middle of the match: nothing is recorded; the saved match knows the sides
      int opponent = GC::opponentTeamIndex;
      Restart();
      GC::opponentTeamIndex = opponent;
    }
    TeamInfo &mine = GC::TeamList[GC::myTeamIndex], &theirs = GC::TeamList[GC::opponentTeamIndex];
    int runs = Random::Range(90, 220), margin = Random::Range(0, 40);
    mine.currentMatchScores = win ? runs + margin : runs, theirs.currentMatchScores = win ? runs : runs + margin;
    mine.currentMatchBalls = Random::Range(60, 121), theirs.currentMatchBalls = Random::Range(60, 121);
    mine.currentMatchWickets = Random::Range(0, 11), theirs.currentMatchWickets = Random::Range(0, 11);
    int winner = mine.currentMatchScores >= theirs.currentMatchScores ? GC::myTeamIndex : GC::opponentTeamIndex;
    PremierLeague::UpdateMorvidIndiaTournamentData(win ? "You WON" : "They WON", winner);
    if (Maybe()) Restart();
  }

  void ExpectTableAddsUp() {
    int points = 0, played = 0, scored = 0, conceded = 0;
    for (const std::string& text : GC::PremierLeaguePointsTable) {
      std::optional<PointsTableRow> row = PointsTableRow::Parse(text);
      ASSERT_TRUE(row) << text;
      points += row->points, played += row->played, scored += row->runsScored, conceded += row->runsConceded;
      if (row->played == 0) continue;
      double rate = row->runsScored / double(row->oversFaced) - row->runsConceded / double(row->oversBowled);
      EXPECT_NEAR(row->netRunRate, rate, 0.0006) << text;
    }
    EXPECT_EQ(points, played);
    EXPECT_EQ(scored, conceded);
  }

  // One season for `team` with the player winning each match at `winRate`; how it ended.
  std::string Season(int team, int winRate) {
    GC::myTeamIndex = team, GC::PremierLeagueTournamentStage = 0;
    TournamentFailedPopUp::showMe = false;
    for (int own = 0; own < PremierLeague::kOwnMatches; ++own) {
      PremierLeague::checkForLeagueMatchCompletion();  // the league page opens
      EXPECT_EQ(GC::PremierLeagueMyCurrentMatchIndex, own);
      GC::opponentTeamIndex = GC::TeamList[GC::myTeamIndex].MatchList[own].teamID;
      PlayOwn(Random::Range(0, 100) < winRate);
      if (TournamentFailedPopUp::showMe) return "outside the top four";
      ExpectTableAddsUp();
    }
    if (Maybe()) Restart();
    PremierLeague::DeleteLeagueInfo();  // the league page's continue
    for (int match = 0; match < 3; ++match) {
      if (Maybe()) Restart();
      PremierLeaguePlayOff::CheckForTeam();  // the bracket page opens
      int stage = GC::PremierLeagueTournamentStage, index = GC::PremierLeagueMatchIndex;
      bool win = Random::Range(0, 100) < winRate;
      PlayOwn(win);
      if (!GC::PremierLeagueData.empty()) continue;
      if (stage == 3) return win ? "champion" : "lost the final";
      return stage == 2 ? "lost qualifier 2" : index == 0 ? "lost qualifier 1" : "lost the eliminator";
    }
    return "unfinished";
  }

  test::TempDir dir;
  std::optional<Engine> engine;
  uint64_t seed = 1;
};

TEST_F(SeasonSoak, SeasonsEndEveryWayAndStartAgain) {
  Start(seed);
  std::map<std::string, int> ends;
  for (int season = 0; season < 60; ++season) {
    int winRate = season % 3 == 0 ? 25 : season % 3 == 1 ? 60 : 90;
    std::string end = Season(season % 6, winRate);
    ++ends[end];
    for (const char* key :
         {"PremierLeague", "PremierLeaguePlayOff", "PremierLeaguePointsTable", "PremierLeagueMatchIndex"})
      EXPECT_FALSE(ProtectedPrefs::HasKey(key)) << end << ": " << key;
    Restart();
    EXPECT_EQ(GC::PremierLeagueMyCurrentMatchIndex, 0);
    EXPECT_EQ(GC::PremierLeagueMatchIndex, 0);
    EXPECT_EQ(GC::PremierLeaguePointsTable, std::vector<std::string>(6, PointsTableRow{}.Text()));
  }
  EXPECT_EQ(ends.count("unfinished"), 0u);
  for (const char* end :
       {"champion", "lost the final", "lost qualifier 2", "lost the eliminator", "outside the top four"})
    EXPECT_GT(ends[end], 0) << end;
  for (const auto& [end, count] : ends) std::cout << end << ": " << count << "\n";
}

}  // namespace
}  // namespace vc
